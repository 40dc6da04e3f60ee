#include "Report.h"

#include "BookSection.h"
#include "ChannelSection.h"
#include "EditorReaders.h"

namespace zt {

std::vector<ReportSection> ReportSections(Context& ctx)
{
    return {
        {0, [&ctx](PrintJob& job) { Prt_UHFChannel(job, [&ctx] { return ReadChannelEditor(ctx); }); }},
        {3, [&ctx](PrintJob& job) { Prt_Option(job, [&ctx] { return ReadOptionEditor(ctx); }); }},
        {7, [](PrintJob& job) { Prt_CommBook(job); }},
    };
}

} // namespace zt
