#pragma once
// The 2-Tone section of the report: the decode settings, the encode settings
// and the encode list, as the 2-Tone dialog shows them.
#include <array>
#include <string>

#include "PrintDriver.h"

namespace zt {

inline constexpr int kTwoToneListRows = 32;

// What the 2-Tone dialog shows, as the section prints it.
struct TwoToneEditorTexts {
    std::string Caption;                      // the dialog's caption
    std::string EncodeTab;                    // caption of tab 0 (encode settings)
    std::string DecodeTab;                    // caption of tab 1 (decode settings)
    std::array<std::string, 2> DecodeLabels;  // Label2(j)
    std::array<std::string, 2> DecodeValues;  // text of Combo2(j): decode pair, decode response
    std::array<std::string, 4> ToneLabels;    // Label3(k)
    std::array<std::string, 4> Tones;         // Text2(k): tones A to D
    std::array<std::string, 5> TimeLabels;    // Label1(i)
    std::array<std::string, 5> Times;         // text of Combo1(i)
    std::string SideToneLabel;                // Check1
    int SideTone = 0;                         // Check1: 0 unticked, 1 ticked, 2 greyed
    // The grid's rows 1 to 32 (code numbers 0 to 31): tone 1, tone 2, name.
    std::array<std::array<std::string, 3>, kTwoToneListRows> List;
};

// The section: one page with the decode settings, the encode settings and the
// entries that have a tone 1, two to a line.
void Prt_2Tone(PrintJob& job, const TwoToneEditorTexts& e);

} // namespace zt
