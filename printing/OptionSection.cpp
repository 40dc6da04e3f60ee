#include "OptionSection.h"

namespace zt {
namespace {

// The lists printed after the display mode, in this order.
constexpr int kListRows[] = {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23};
constexpr int kDisplayModeList = 0;
constexpr int kDisplaySubModeList = 18;

} // namespace

void Prt_Option(PrintJob& job, const OptionEditorLoader& loadEditor)
{
    const OptionEditorTexts e = loadEditor();
    PrintSectionHead(job, e.Caption, 2);

    // An empty box is a blank of the message.
    std::string message;
    for (const std::string& box : e.MessageBoxes) message += box.empty() ? std::string(" ") : box;
    job.PrintRow({{10, e.MessageLabel}, {35, message}});

    std::string displayMode = e.Values[kDisplayModeList];
    if (e.DisplayModeIndex == kDisplayModeWithSub) displayMode += e.Values[kDisplaySubModeList];
    job.PrintRow({{10, e.Labels[kDisplayModeList]}, {50, displayMode}});

    for (const int i : kListRows) job.PrintRow({{10, e.Labels[i]}, {50, e.Values[i]}});
    for (int j = 1; j < kOptionChecks; ++j) job.PrintRow({{10, e.CheckLabels[j]}, {55, OnOffText(job, e.CheckValues[j])}});
    EndSectionPage(job);
}

} // namespace zt
