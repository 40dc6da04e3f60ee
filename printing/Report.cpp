#include "Report.h"

#include "BookSection.h"
#include "EditorReaders.h"

namespace zt {

std::vector<ReportSection> ReportSections(Context& ctx)
{
    return {
        {0, [&ctx](PrintJob& job) { Prt_UHFChannel(job, [&ctx] { return ReadChannelEditor(ctx); }); }},
        {3, [&ctx](PrintJob& job) { Prt_Option(job, [&ctx] { return ReadOptionEditor(ctx); }); }},
        {4, [&ctx](PrintJob& job) { Prt_DTMF(job, [&ctx] { return ReadDtmfEditor(ctx); }); }},
        {5, [&ctx](PrintJob& job) { Prt_2Tone(job, [&ctx] { return ReadTwoToneEditor(ctx); }); }},
        {6, [&ctx](PrintJob& job) { Prt_5Tone(job, [&ctx] { return ReadFiveToneEditor(ctx); }); }},
        {7, [](PrintJob& job) { Prt_CommBook(job); }},
        {8, [&ctx](PrintJob& job) { Prt_EMG(job, [&ctx] { return ReadEmbeddedMessage(ctx); }); }},
        {9, [&ctx](PrintJob& job) { Prt_Alert(job, [&ctx] { return ReadAlertEditor(ctx); }); }},
    };
}

} // namespace zt
