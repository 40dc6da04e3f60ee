/*
 * Builds the report's section table: each entry pairs a print choice box index with a callable.
 * That callable reads its editor's texts only when the section prints.
 */
#include "Report.h"

#include "BookSection.h"
#include "EditorReaders.h"

namespace zt {

std::vector<ReportSection> ReportSections(Context& ctx)
{
    // Each callable captures ctx by reference, so the table must not outlive that Context.
    return {
        {0, [&ctx](PrintJob& job) { Prt_UHFChannel(job, [&ctx] { return ReadChannelEditor(ctx); }); }},
        {3, [&ctx](PrintJob& job) { Prt_Option(job, ReadOptionEditor(ctx)); }},
        {4, [&ctx](PrintJob& job) { Prt_DTMF(job, ReadDtmfEditor(ctx)); }},
        {5, [&ctx](PrintJob& job) { Prt_2Tone(job, ReadTwoToneEditor(ctx)); }},
        {6, [&ctx](PrintJob& job) { Prt_5Tone(job, ReadFiveToneEditor(ctx)); }},
        {7, [](PrintJob& job) { Prt_CommBook(job); }},
        {8, [&ctx](PrintJob& job) { Prt_EMG(job, ReadEmbeddedMessage(ctx)); }},
        {9, [&ctx](PrintJob& job) { Prt_Alert(job, ReadAlertEditor(ctx)); }},
    };
}

} // namespace zt
