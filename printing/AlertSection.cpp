/*
 * Prints the alert section from texts already read from the alert dialog: every list row but
 * kAlertListNotPrinted, the group heading, then the auto-detect row and two time rows further
 * indented.
 */
#include "AlertSection.h"

namespace zt {

void Prt_Alert(PrintJob& job, const AlertEditorTexts& e)
{
    PrintSectionHead(job, e.Caption, 2);
    for (int i = 0; i < kAlertLists; ++i)
        if (i != kAlertListNotPrinted) job.PrintRow({{10, e.Labels[i]}, {45, e.Values[i]}});
    job.PrintRow({{10, e.GroupCaption}});
    job.PrintRow({{15, e.AutoDetectLabel}, {50, OnOffText(job, e.AutoDetect)}});
    for (int r = 0; r < 2; ++r) job.PrintRow({{15, e.TimeLabels[r]}, {50, e.Times[r]}});
    EndSectionPage(job);
}

} // namespace zt
