#pragma once
// The rules of the scan editor: its lists, the revert options each priority mode
// allows, which priority-channel lists a priority mode uses, and how a list's
// text becomes a stored byte. ScanData's fields are one byte each.
#include <string>
#include <string_view>
#include <vector>

#include "Context.h"

namespace zt {

// The scan-mode list: off, on.
std::vector<std::string> ScanModeItems(const Context& ctx);
// The priority-mode list: none, priority channel 1, 2, 1 + 2.
std::vector<std::string> PriorityModeItems(const Context& ctx);
// The eight revert options; RevertCh is an index into this list and is found
// again by comparing texts, so the eight texts must differ.
std::vector<std::string> RevertMasterItems(const Context& ctx);
inline constexpr int kRevertOptionCount = 8;

// The master indexes of the revert options a priority mode offers, in master
// order; none for a mode outside 0 to 3 (no selection).
std::vector<int> RevertOptionsFor(int priorityMode);

// The six priority-channel lists (Combo1 indexes) and the field each stores, in
// the order the editor stores them.
struct PriorityField {
    int list;
    Byte ScanData::*field;
};
inline constexpr PriorityField kPriorityFields[] = {
    {2, &ScanData::Prio1Group1},  {4, &ScanData::Prio2Group1},  {3, &ScanData::Prio1Group2},
    {5, &ScanData::Prio2Group2},  {11, &ScanData::Prio1Group3}, {12, &ScanData::Prio2Group3},
};
// Whether a priority mode uses the priority-channel list Combo1(list): mode 1
// the lists of priority channel 1, mode 2 those of priority channel 2, mode 3 all
// six, any other mode none.
bool PriorityListUsed(int list, int priorityMode);

// Look-back times 0.5 to 5.0 s (stored value - 5 is the item) and resume delays
// 0.1 to 5.0 s (stored value - 1).
std::vector<std::string> LookBackItems();
std::vector<std::string> ResumeDelayItems();
inline constexpr int kLookBackFirst = 5;
inline constexpr int kResumeDelayFirst = 1;

// The channels a priority field can hold: a field stores channel number - 1 in
// one byte, so the memory channels 1 to 256 of the channel list, sorted; the
// single item "1" when there is none.
std::vector<std::string> PriorityChannelItems(const Model& m);
inline constexpr int kHighestPriorityChannel = 256;
// The stored byte of a priority list's text: the channel number - 1; text that is
// empty, not a number or outside 1 to 256 counts as channel 1 (0).
Byte PriorityChannelByte(std::string_view text);

} // namespace zt
