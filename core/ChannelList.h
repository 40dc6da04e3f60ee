#pragma once
// The channel list and the references to channels and signalling entries.
//
// ChannelList entries 0 to ChannelCount - 1 are the channels, packed, in no
// particular order; a channel is found by its number. The VFO (513) is never
// deleted. Copy, cut and paste go through the one-record ChannelClipboard; they
// act only for grid 0 (the channel grid).
#include <string>
#include <vector>

#include "Context.h"

namespace zt {

// ChannelCount limited to 0..513, for walking the list safely.
int ChannelEntries(const Model& m);

// The index of the first entry 0 to ChannelCount - 1 with that number, or -1.
int FindChannel(const Model& m, int channelNo);
// True when an entry 0 to ChannelCount - 1 has that number.
bool ChannelExists(const Model& m, int channelNo);

// Copies the first used channel of that number into the clipboard, or marks the
// clipboard empty (Used 0) when there is none.
void CopyChannel(Model& m, int grid, int channelNo);
// Copy, then delete the channel when one was copied.
void CutChannel(Model& m, int grid, int channelNo);
// Pastes the clipboard as channel channelNo: over the channel of that number, or
// appended when there is none; an empty clipboard deletes the channel instead.
// Appending to a full list (513 entries) is refused and changes nothing.
// Result: false when the paste was refused or the grid is not the channel grid.
bool PasteChannel(Model& m, int grid, int channelNo);
// Removes the first channel of that number and closes the gap; the VFO stays.
void DeleteChannel(Model& m, int channelNo);

// "VFO" for numbers above 512, else the number.
std::string ChannelNumberText(int channelNo);
// True when the record's number is a memory channel's (1 to 512).
bool IsChannelNumberValid(const ChannelRecord& r);

// The numbers of the memory channels (1 to 512), sorted, repeats kept.
std::vector<int> MemoryChannelNumbers(const Model& m);

// The items of a channel-number list box (FillChannelNumberCombo fills the box
// with them): the memory channel numbers sorted numerically, or just "1" when
// there is no memory channel.
std::vector<std::string> ChannelNumberList(const Model& m);

// A stored channel reference (channel number minus 1) moved to a channel that
// exists: ref itself when channel ref + 1 exists, else the last memory channel in
// list order minus 1, else 0.
Integer ResolveChannelNo(const Model& m, Integer ref);
// Repairs MemChannel, Group2 and Group3 of the options.
void RepairChannelRefs(Model& m);

// The numbers k, as text, of the entries in use (Empty 0) of the 2-Tone or
// 5-Tone code list (entry k + 1).
template <class List>
std::vector<std::string> EntriesInUse(const List& list)
{
    std::vector<std::string> items;
    for (int k = 0; k < static_cast<int>(list.size()); ++k)
        if (list[k + List::kLow].Empty == 0) items.push_back(std::to_string(k));
    return items;
}

// n when 2-Tone entry n + 1 is in use, else the first index in use, else 0.
Integer Check2ToneCodeIndex(const Model& m, int n);
// n when 5-Tone entry n + 1 is in use, else the first index in use, else 0.
Integer Check5ToneCodeIndex(const Model& m, int n);

// Moves every channel's 2-Tone or 5-Tone reference to an entry in use, then
// redraws the main window.
void RepairChannelSignalling(Context& ctx);
// Moves the alert block's 5-Tone reference to an entry in use.
void RepairAlertSignalling(Model& m);

} // namespace zt
