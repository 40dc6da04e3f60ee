#pragma once
// The DTMF section of the report: the DTMF settings, the sixteen code memories
// and the PTT-ID, kill and stun codes, as the DTMF editor shows them.
#include <array>
#include <string>

#include "PrintDriver.h"

namespace zt {

// The editor's settings column (Label3(i) / Combo1(i), the own-ID box at 4)
// and its twenty code boxes.
inline constexpr int kDtmfSettings = 13;
inline constexpr int kDtmfCodeRows = 20;

// What the DTMF editor shows, as the section prints it.
struct DtmfEditorTexts {
    std::string Caption;                                // the editor's caption
    std::array<std::string, kDtmfSettings> Labels;      // Label3(i)
    std::array<std::string, kDtmfSettings> Values;      // text shown by Combo1(i); 4: Text3 (own ID)
    std::string SideToneLabel;                          // Check1
    int SideTone = 0;                                   // Check1: 0 unticked, 1 ticked, 2 greyed
    std::array<std::string, kDtmfCodeRows> CodeLabels;  // Label1(i)
    std::array<std::string, kDtmfCodeRows> Codes;       // Text2(i), in shown form ("*", "#")
};

// The settings rows in printed order; the PTT-ID mode (3, a hidden list) is
// not printed.
inline constexpr int kDtmfSettingsPrinted[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The section: one page with the header, the editor's caption, 12 settings
// rows and 20 code rows; no page test.
void Prt_DTMF(PrintJob& job, const DtmfEditorTexts& e);

} // namespace zt
