#pragma once
// The rules of the roger-beep editor: the items of its lists, and whether a
// choice is stored or refused. The editor writes every stored choice into the
// data set at once; while exactly one set is defined it refuses any choice that
// would leave a set without passes or without tone lengths, so that the last
// defined set cannot be lost.
#include <span>
#include <string>
#include <vector>

#include "Context.h"

namespace zt {

inline constexpr int kRbTimeItemCount = 256;  // lengths and pause: 0 to 2,550 ms in steps of 10
inline constexpr int kRbMaxRepeat = 10;       // repeat counts the list offers
inline constexpr int kRbLowestFreqValue = 40; // 400 Hz, the lowest frequency the tone lists offer
inline constexpr int kRbHighestFreqValue = 255;

// Repeat counts: "Off", then "1" to "10"; item i is i passes.
std::vector<std::string> RbRepeatItems(const Context& ctx);
// Lengths and pause: "0", "10" ... "2550"; item i is i tens of ms.
std::vector<std::string> RbTimeItems();
// Tone frequencies: "None", then "400" ... "2550".
std::vector<std::string> RbFreqItems(const Context& ctx);
// Frequency values: "None", then "10" ... "2550"; item j is the text of value j.
std::vector<std::string> RbFreqValueItems(const Context& ctx);
// The caption of tab k (1 to 8).
std::string RbTabCaption(const Context& ctx, int k);

enum class RbChoice {
    Same,    // the list shows what the set holds: nothing to do
    Refused, // the list goes back to the stored value; nothing is stored
    Store,   // stored, then the channel references are repaired
};

// Choosing repeat-count item `item` for set `set`: refused when it is "Off" while
// exactly one set is defined.
RbChoice RbRepeatChoice(const Model& m, Integer set, int item);

// Choosing length item `item` for tone `tone` (1 to 14) of set `set`, given the
// items that the set's 14 length lists show with this choice (-1: nothing shown):
// refused while exactly one set is defined when every list shows item 0 or nothing.
RbChoice RbLengthChoice(const Model& m, Integer set, int tone, int item, std::span<const int> shownLengthItems);

} // namespace zt
