#pragma once
// The 5-Tone section of the report: the system settings, the side tone, the
// eight decode codes and the PTT-ID codes as the 5-Tone editor shows them,
// then the list of defined codes, which runs on over as many pages as it needs.
#include <array>
#include <string>
#include <vector>

#include "PrintDriver.h"
#include "Records.h"

namespace zt {

inline constexpr int kFiveToneSettings = 10;
inline constexpr int kFiveToneGridCols = 6;

// What the 5-Tone editor shows, as the section prints it, with the 5-Tone block
// whose decode codes and code list the section prints as stored.
struct FiveToneEditorTexts {
    std::string Caption;                                   // the editor's caption
    std::array<std::string, kFiveToneSettings> Labels;     // Label1(i)
    std::array<std::string, kFiveToneSettings> Values;     // 0: Text2 (own ID); i: text of Combo1(i)
    std::string SideToneLabel;                             // Check1
    int SideTone = 0;                                      // Check1: 0 unticked, 1 ticked, 2 greyed
    std::string DecodeLabel;                               // Label3
    std::array<std::string, 4> DecodeHeads;                // Label4(k)
    std::vector<std::string> FunctionItems;                // items of Combo7(0): decode functions
    std::vector<std::string> ResponseItems;                // the three decode responses (items of Combo1(2))
    std::vector<std::string> StandardItems;                // items of Combo2: the standards
    std::array<std::string, kFiveToneGridCols> GridHeads;  // header cells of the code grid
    std::array<std::string, 2> PttCaptions;                // Frame1(k): begin, end
    std::array<std::string, 2> PttCodes;                   // Text4(k)
    std::array<std::string, 2> PttStandards;               // text of Combo4(k)
    std::array<std::string, 2> PttToneLens;                // text of Combo5(k)
    T5ToneData Tone5Data;                                  // the live block, as the editor's load left it
};

// The section. A list entry is printed when its CodeLen is 1 to 40, whatever
// its Empty flag. After a row that reaches 95 % of the page height, when
// another row follows, the list goes on on a new page under the page header,
// the heading "5Tone" and the list's header row.
void Prt_5Tone(PrintJob& job, const FiveToneEditorTexts& e);

} // namespace zt
