#pragma once
// The option section of the report: the radio's option settings, one labelled
// value per line, as the option editor shows them.
#include <array>
#include <string>

#include "PrintDriver.h"

namespace zt {

// The option editor's lists 0 to 23 and boxes 0 to 3 as the section reads them.
inline constexpr int kOptionLists = 24;
inline constexpr int kOptionChecks = 4;

// What the option editor shows, as the section prints it.
struct OptionEditorTexts {
    std::string Caption;                                   // the editor's caption
    std::string MessageLabel;                              // Label2
    std::array<std::string, 8> MessageBoxes;               // Text1(0) to Text1(7), one character each
    std::array<std::string, kOptionLists> Labels;          // Label1(i)
    std::array<std::string, kOptionLists> Values;          // text shown by Combo1(i)
    int DisplayModeIndex = -1;                             // list index of Combo1(0)
    std::array<std::string, kOptionChecks> CheckLabels;    // Check1(j)
    std::array<int, kOptionChecks> CheckValues{};          // Check1(j): 0 unticked, 1 ticked
};

// The lists of the rows, in printed order: the display mode (0) first, then one
// row each; the sub-mode list (18) joins the display mode's row when the display
// mode shows its item 1. The boxes of the on/off rows.
inline constexpr int kOptionListsPrinted[] = {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23};
inline constexpr int kOptionDisplayModeList = 0;
inline constexpr int kOptionDisplaySubModeList = 18;
inline constexpr int kDisplayModeWithSub = 1;
inline constexpr int kOptionChecksPrinted[] = {1, 2, 3};

// The section: one page with the header, the editor's caption and 22 rows.
void Prt_Option(PrintJob& job, const OptionEditorTexts& e);

} // namespace zt
