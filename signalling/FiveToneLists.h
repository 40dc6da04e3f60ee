#pragma once
// The value lists of the 5-Tone settings: their items, the value that a picked
// item stores in the block, and the item that shows a stored value. Numbers are
// written by the shared number module ("." as decimal separator).
#include <string>
#include <string_view>
#include <vector>

#include "Records.h"

namespace zt {

// Tone lengths are stored in units of 10 ms, 3 to 10 (30 to 100 ms); a stored
// value outside that range stands for 7 (70 ms).
inline constexpr int kMinToneLen = 3;
inline constexpr int kMaxToneLen = 10;
inline constexpr int kDefaultToneLen = 7;
inline constexpr std::string_view kDefaultToneLenText = "70";

// The longest code an entry of the code list holds.
inline constexpr int kMaxFiveToneCodeLen = static_cast<int>(decltype(T5ToneCode::Code)::size());

// A tone length outside 3 to 10 becomes 7.
void RepairToneLen(Byte& toneLen);

enum class FiveToneList {
    ToneLen,    // system, list-entry and PTT-ID tone lengths: "30" to "100" ms; stores 3 to 10
    Time4,      // "10" to "2550" ms; stores item + 1 (1 to 255)
    Time5,      // "0.0" to "25.0" s; stores item (0 to 250, units of 0.1 s)
    Time6,      // as Time4
    Value7,     // the off text, then "5" to "75"; stores 0, then the number
    FirstDelay, // as Time4
    PauseTime,  // "0" to "2550" ms; stores item (0 to 255)
    PauseCode,  // the off text, then "B", "C", "D", "F"; stores 0, 11, 12, 13, 15
};

// The number of items of a list.
int FiveToneListCount(FiveToneList list);

// The items in order. offText is the first item of Value7 and PauseCode (the
// entry that switches the setting off); the other lists ignore it.
std::vector<std::string> FiveToneListItems(FiveToneList list, std::string_view offText = {});

// The value stored for a picked item; an item outside the list counts as item 0.
int FiveToneItemValue(FiveToneList list, int item);

// The item that shows a stored value: the item storing it, else item 0; a tone
// length outside 3 to 10 shows "70" (a stored 0 means 7).
int FiveToneValueItem(FiveToneList list, int value);

} // namespace zt
