/*
 * Maintains the packed channel list and the references that point into it. Every lookup walks
 * entries 0 to ChannelEntries - 1 by channel number, so an out-of-range count never indexes past
 * the array. Delete closes the gap by shifting later entries down. Paste overwrites the channel of
 * that number or appends one at the end. The repair routines move stored channel and tone-code
 * references to entries that exist.
 */
#include "ChannelList.h"

#include <algorithm>

#include "ItemLists.h"

namespace zt {
namespace {

constexpr int kMaxMemoryChannelNo = 512;
constexpr int kChannelGrid = 0;

// Walks list entries 1 to size in order, skipping any with Empty nonzero; index i stands for entry
// i + 1. It returns n when index n is reached while in use, otherwise the first in-use index, or 0
// when none is in use. Example: entries 1 and 2 empty and entry 3 in use, with n 0, gives 2.
template <class List>
Integer FirstInUseOr(const List& list, int n)
{
    int firstInUse = -1;
    for (int i = 0; i < static_cast<int>(List::size()); ++i) {
        if (list[i + 1].Empty != 0) continue;
        if (firstInUse < 0) firstInUse = i;
        if (i == n) return static_cast<Integer>(n);
    }
    return static_cast<Integer>(firstInUse < 0 ? 0 : firstInUse);
}

} // namespace

int ChannelEntries(const Model& m)
{
    // Negative counts give 0, and counts above kMaxChannels give kMaxChannels.
    return std::clamp<int>(m.ChannelCount(), 0, kMaxChannels);
}

int FindChannel(const Model& m, int channelNo)
{
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i)
        if (m.ChannelList[i].ChNo == channelNo) return i;
    return -1;
}

bool ChannelExists(const Model& m, int channelNo)
{
    return FindChannel(m, channelNo) >= 0;
}

void CopyChannel(Model& m, int grid, int channelNo)
{
    if (grid != kChannelGrid) return;
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& r = m.ChannelList[i];
        // Only a record with Used 1 is copied. An unused channel of that number leaves the
        // clipboard marked empty.
        if (r.ChNo == channelNo && r.Used == 1) {
            m.ChannelClipboard = r;
            return;
        }
    }
    m.ChannelClipboard.Used = 0;
}

void CutChannel(Model& m, int grid, int channelNo)
{
    if (grid != kChannelGrid) return;
    CopyChannel(m, grid, channelNo);
    // Deletion depends on the copy succeeding. Cutting a missing or unused channel therefore
    // changes only the clipboard's Used flag.
    if (m.ChannelClipboard.Used == 1) DeleteChannel(m, channelNo);
}

bool PasteChannel(Model& m, int grid, int channelNo)
{
    if (grid != kChannelGrid) return false;
    if (m.ChannelClipboard.Used != 1) {
        DeleteChannel(m, channelNo);
        return true;
    }
    const int at = FindChannel(m, channelNo);
    if (at >= 0) {
        m.ChannelList[at] = m.ChannelClipboard;
        m.ChannelList[at].ChNo = static_cast<Integer>(channelNo);
        return true;
    }
    // A damaged file can fill the list with repeated numbers; never write past it.
    const int count = ChannelEntries(m);
    if (count >= kMaxChannels) return false;
    m.ChannelList[count] = m.ChannelClipboard;
    m.ChannelList[count].ChNo = static_cast<Integer>(channelNo);
    m.ChannelCount() = static_cast<Integer>(count + 1);
    return true;
}

void DeleteChannel(Model& m, int channelNo)
{
    if (channelNo == kVfoChannelNo) return;
    const int at = FindChannel(m, channelNo);
    if (at < 0) return;
    const int count = ChannelEntries(m);
    // Shifting the later entries down one place keeps the list packed. The old last entry stays in
    // place beyond the new count.
    for (int i = at; i + 1 < count; ++i) m.ChannelList[i] = m.ChannelList[i + 1];
    m.ChannelCount() = static_cast<Integer>(count - 1);
}

std::string ChannelNumberText(int channelNo)
{
    return channelNo > kMaxMemoryChannelNo ? std::string("VFO") : std::to_string(channelNo);
}

bool IsChannelNumberValid(const ChannelRecord& r)
{
    return r.ChNo >= 1 && r.ChNo <= kMaxMemoryChannelNo;
}

std::vector<int> MemoryChannelNumbers(const Model& m)
{
    std::vector<int> numbers;
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i)
        if (IsChannelNumberValid(m.ChannelList[i])) numbers.push_back(m.ChannelList[i].ChNo);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<std::string> ChannelNumberList(const Model& m)
{
    std::vector<std::string> items = NumberTexts(MemoryChannelNumbers(m));
    if (items.empty()) items.push_back("1");
    return items;
}

Integer ResolveChannelNo(const Model& m, Integer ref)
{
    int last = 0;
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i) {
        const int no = m.ChannelList[i].ChNo;
        if (no > kMaxMemoryChannelNo) continue;
        // Example: numbers 1, 3 and 513 in list order with ref 1. Number 1 is not 2, so last is 0;
        // number 3 is not 2, so last is 2; 513 is skipped. The result is 2, meaning channel 3.
        if (no == ref + 1) return ref;
        last = no - 1;
    }
    return static_cast<Integer>(last > 0 ? last : 0);
}

void RepairChannelRefs(Model& m)
{
    OptionData& o = m.RadioData().Options;
    o.MemChannel = ResolveChannelNo(m, o.MemChannel);
    o.Group2 = ResolveChannelNo(m, o.Group2);
    o.Group3 = ResolveChannelNo(m, o.Group3);
}

Integer Check2ToneCodeIndex(const Model& m, int n)
{
    return FirstInUseOr(m.RadioData().Tone2Data.List, n);
}

Integer Check5ToneCodeIndex(const Model& m, int n)
{
    return FirstInUseOr(m.RadioData().Tone5Data.List, n);
}

void RepairChannelSignalling(Context& ctx)
{
    Model& m = ctx.model;
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i) {
        ChannelRecord& r = m.ChannelList[i];
        if (r.OptSignal == 2)
            r.TwoToneNo = Check2ToneCodeIndex(m, r.TwoToneNo);
        else if (r.OptSignal == 3)
            r.FiveToneNo = Check5ToneCodeIndex(m, r.FiveToneNo);
    }
    // The redraw happens only when a main window exists.
    if (ctx.view) ctx.view->ShowListByData();
}

void RepairAlertSignalling(Model& m)
{
    AlertData& a = m.RadioData().Alert;
    if (a.IdType == 2) a.IdGroup = static_cast<Byte>(Check5ToneCodeIndex(m, a.IdGroup));
}

} // namespace zt
