/*
 * Decides which 16-byte blocks of the image a read or write moves, and tells the exchange where
 * the next block lies; all state lives in m.Plan. The first read pass walks only the two index
 * ranges. The second read pass and the write start from the fixed skip ranges, add the slots of
 * unused channels and of all-unused FM groups, then normalize the list into sorted, merged,
 * block-aligned ranges. NextTransferAddress relies on that normal form, and CountTransferBlocks
 * takes the progress total from it.
 */
#include "TransferPlanner.h"

#include <algorithm>

#include "ChannelCodec.h"
#include "ImageCodec.h"

namespace zt {
namespace {

constexpr AddressRange kFixedSkipRanges[] = {
    {0x40B0, 0x58BF}, // power-on message's neighbours up to the options, scan block inside
    {0x58E0, 0x58FF},
    {0x5AB0, 0x5ABF},
    {0x5AE0, 0x5AFF},
};

Long BlockSizeOr16(Long size) { return size > 0 ? size : kPlanBlockSize; }

// Skips each group of four FM presets (16 bytes) whose presets are all unused.
// The walk ends at entry 98, so the last group, with the FM VFO, always travels.
template <class IsUsed>
void SkipUnusedFmGroups(Model& m, IsUsed isUsed)
{
    int n = 0;
    // Example: presets 0 to 3 all unused give n = 1, 2, 3, 4, so at k = 3 the 16 bytes at
    // kFmSlotAddress + 0 are skipped. A used preset anywhere in a group resets n to 0, and later
    // unused entries of that group leave it at 0, so that group travels.
    for (int k = 0; k <= 98; ++k) {
        if (isUsed(k)) {
            n = 0;
        } else if (k % 4 == 0) {
            n = 1;
        } else if (n > 0) {
            ++n;
        }
        if (n == 4) {
            AddSkipRange(m, kFmSlotAddress + (k - 3) * 4, 16);
            n = 0;
        }
    }
}

} // namespace

void InitIndexRanges(Model& m)
{
    auto& p = m.Plan;
    p.IndexRange[0] = {kUsedBitmapAddress, kUsedBitmapAddress + 0x3F};
    p.IndexRange[1] = {kFmUsedBitmapAddress, kFmUsedBitmapAddress + 0x0F};
    p.IndexRangeCount = 2;
}

void InitSkipRanges(Model& m)
{
    auto& p = m.Plan;
    p.SkipCount = 0;
    for (const auto& r : kFixedSkipRanges) p.SkipRange[p.SkipCount++] = r;
}

Long NextTransferAddress(const Model& m, Long a)
{
    const auto& p = m.Plan;
    // A negative mode (the identification read) moves every address as asked.
    if (p.PlanMode < 0) return a;
    if (p.PlanMode == kPlanFirstPass) {
        // Ranges are taken in ascending order: from 0 the walk jumps to 0x4040, goes block by
        // block to 0x407F, then from 0x4080 jumps to 0x5A90; an address past 0x5A9F gives -1.
        for (int i = 0; i < p.IndexRangeCount; ++i) {
            const auto& r = p.IndexRange[i];
            if (a <= r.Start) return r.Start;
            if (a <= r.End) return a;
        }
        return -1;
    }
    // One lookup is enough because normalized ranges never touch: End + 1 of one range cannot lie
    // inside the next.
    for (int i = 0; i < p.SkipCount; ++i) {
        const auto& r = p.SkipRange[i];
        if (r.Start <= a && a <= r.End) return r.End + 1;
    }
    return a;
}

void AddSkipRange(Model& m, Long start, Long length)
{
    auto& p = m.Plan;
    if (p.SkipCount > 0 && start == p.SkipRange[p.SkipCount - 1].End + 1) {
        p.SkipRange[p.SkipCount - 1].End = start + length - 1;
        return;
    }
    // The plans need at most 274 ranges; a full table leaves the range out,
    // which only means that its blocks travel.
    if (p.SkipCount >= kMaxSkipRanges) return;
    p.SkipRange[p.SkipCount++] = {start, start + length - 1};
}

void NormalizeSkipRanges(Model& m, Long blockSize)
{
    const Long b = BlockSizeOr16(blockSize);
    auto& p = m.Plan;
    auto* first = p.SkipRange.data();
    auto* last = first + p.SkipCount;
    std::stable_sort(first, last, [](const AddressRange& x, const AddressRange& y) { return x.Start < y.Start; });

    // Ranges that overlap or meet end to start are merged in place; count never passes the read
    // position, so no unread entry is overwritten.
    int count = 0;
    for (auto* r = first; r != last; ++r) {
        if (count > 0 && r->Start <= p.SkipRange[count - 1].End + 1)
            p.SkipRange[count - 1].End = std::max(p.SkipRange[count - 1].End, r->End);
        else
            p.SkipRange[count++] = *r;
    }

    int kept = 0;
    for (int i = 0; i < count; ++i) {
        AddressRange r = p.SkipRange[i];
        // Partial blocks at either edge still travel: with blocks of 16, {0x0005, 0x0024} becomes
        // {0x0010, 0x001F}. A range that covers no whole block is dropped.
        if (r.Start % b != 0) r.Start = (r.Start / b + 1) * b;
        if ((r.End + 1) % b != 0) r.End = ((r.End + 1) / b) * b - 1;
        if (r.Start <= r.End) p.SkipRange[kept++] = r;
    }
    p.SkipCount = static_cast<Integer>(kept);
}

void PlanReadFromBitmaps(Model& m)
{
    const auto& d = m.CommData;
    // Bit i of the used bitmap, lowest bit first, stands for channel slot i; a clear bit skips
    // that slot.
    for (int i = 0; i < 512; ++i)
        if (((d[kUsedBitmapAddress + i / 8] >> (i % 8)) & 1) == 0) AddSkipRange(m, i * kChannelSlotSize, kChannelSlotSize);
    // The index ranges already came in with the first pass, so the second pass skips them.
    for (int i = 0; i < m.Plan.IndexRangeCount; ++i) {
        const auto r = m.Plan.IndexRange[i];
        AddSkipRange(m, r.Start, r.End - r.Start + 1);
    }
    SkipUnusedFmGroups(m, [&d](int k) { return ((d[kFmUsedBitmapAddress + k / 8] >> (k % 8)) & 1) != 0; });
    NormalizeSkipRanges(m, m.ReadBlockSize);
}

void PlanWriteFromData(Model& m)
{
    std::array<bool, 513> present{};
    const int count = std::clamp<int>(m.ChannelCount(), 0, kMaxChannels);
    for (int idx = 0; idx < count; ++idx) {
        const int n = m.ChannelList[idx].ChNo;
        // Channel numbers start at 1, so number n occupies slot n - 1; numbers outside 1 to 512
        // are ignored.
        if (n >= 1 && n <= 512) present[n] = true;
    }
    for (int n = 1; n <= 512; ++n)
        if (!present[n]) AddSkipRange(m, (n - 1) * kChannelSlotSize, kChannelSlotSize);
    SkipUnusedFmGroups(m, [&m](int k) { return m.FmList()[k].Used != 0; });
    NormalizeSkipRanges(m, m.ReadBlockSize);
}

Integer CountTransferBlocks(const Model& m, Long from, Long to)
{
    const Long b = BlockSizeOr16(m.WriteBlockSize);
    // From 0 to 0x5BF0 with 16-byte blocks this is 1472 blocks; the fixed range 0x40B0-0x58BF
    // alone takes 385 of them off.
    Long blocks = (to - from) / b + 1;
    for (int i = 0; i < m.Plan.SkipCount; ++i) {
        const auto& r = m.Plan.SkipRange[i];
        blocks -= (r.End - r.Start + 1) / b;
    }
    return static_cast<Integer>(blocks);
}

void BeginReadPlan(Model& m, Integer mode)
{
    auto& p = m.Plan;
    p.PlanMode = mode;
    // The first pass needs no skip list; PlanBlocks keeps whatever value it had.
    if (mode == kPlanFirstPass) {
        p.SkipCount = 0;
        p.DoneBlocks = 0;
        return;
    }
    // InitSkipRanges discards the first pass's list; the two bitmaps must already be in CommData
    // here.
    InitSkipRanges(m);
    PlanReadFromBitmaps(m);
    p.DoneBlocks = 0;
    p.PlanBlocks = CountTransferBlocks(m, 0, kImageLastBlock);
}

void BeginWritePlan(Model& m)
{
    auto& p = m.Plan;
    p.PlanMode = kPlanWrite;
    p.DoneBlocks = 0;
    InitSkipRanges(m);
    PlanWriteFromData(m);
    p.PlanBlocks = CountTransferBlocks(m, 0, kImageLastBlock);
}

} // namespace zt
