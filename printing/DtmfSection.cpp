/*
 * Prints the DTMF section on one page: settings rows in kDtmfSettingsPrinted order, the side-tone
 * row, then all twenty code rows.
 */
#include "DtmfSection.h"

namespace zt {

void Prt_DTMF(PrintJob& job, const DtmfEditorTexts& e)
{
    PrintSectionHead(job, e.Caption, 2);
    for (const int i : kDtmfSettingsPrinted) job.PrintRow({{10, e.Labels[i]}, {50, e.Values[i]}});
    job.PrintRow({{10, e.SideToneLabel}, {50, OnOffText(job, e.SideTone)}});
    for (int i = 0; i < kDtmfCodeRows; ++i) job.PrintRow({{10, e.CodeLabels[i]}, {35, e.Codes[i]}});
    EndSectionPage(job);
}

} // namespace zt
