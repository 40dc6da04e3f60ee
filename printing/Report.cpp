#include "Report.h"

#include "BookSection.h"

namespace zt {

std::vector<ReportSection> ReportSections(Context& /*ctx*/)
{
    return {
        {7, [](PrintJob& job) { Prt_CommBook(job); }},
    };
}

} // namespace zt
