/*
 * Prints the option section as one page: the message boxes joined into one text, then one row for
 * each printed list and one on/off row for each printed box.
 */
#include "OptionSection.h"

namespace zt {

void Prt_Option(PrintJob& job, const OptionEditorTexts& e)
{
    PrintSectionHead(job, e.Caption, 2);

    // An empty box is a blank of the message.
    std::string message;
    for (const std::string& box : e.MessageBoxes) message += box.empty() ? std::string(" ") : box;
    job.PrintRow({{10, e.MessageLabel}, {35, message}});

    for (const int i : kOptionListsPrinted) {
        std::string value = e.Values[i];
        // The sub-mode's text is appended with no space between, onto the display mode's row.
        if (i == kOptionDisplayModeList && e.DisplayModeIndex == kDisplayModeWithSub)
            value += e.Values[kOptionDisplaySubModeList];
        job.PrintRow({{10, e.Labels[i]}, {50, value}});
    }
    for (const int j : kOptionChecksPrinted) job.PrintRow({{10, e.CheckLabels[j]}, {55, OnOffText(job, e.CheckValues[j])}});
    EndSectionPage(job);
}

} // namespace zt
