#pragma once
// Which 16-byte blocks of the radio image 0x0000-0x5BFF a transfer moves.
//
// A read runs in two passes: BeginReadPlan(0) before the transfer, then
// NextTransferAddress walks the index ranges (the channel and FM used bitmaps)
// and returns -1 when they are done; the exchange then calls BeginReadPlan(1),
// which plans the rest from the bitmaps now in CommData, and goes on at
// NextTransferAddress(0). A write calls BeginWritePlan after SetCommData. The
// identification read sets Plan.PlanMode := -1 and takes every address as it
// is. Before every block the exchange asks NextTransferAddress(previous + 16);
// an address past 0x5BF0 ends the image.
#include "Model.h"

namespace zt {

inline constexpr Long kImageLastBlock = 0x5BF0;
inline constexpr Long kPlanBlockSize = 16;
inline constexpr Integer kPlanNone = -1;
inline constexpr Integer kPlanFirstPass = 0;
inline constexpr Integer kPlanRead = 1;
inline constexpr Integer kPlanWrite = 10;

// The two ranges of the first read pass: 0x4040-0x407F and 0x5A90-0x5A9F.
void InitIndexRanges(Model& m);

// The four ranges that never travel.
void InitSkipRanges(Model& m);

// The next block address at or after a under the plan's mode; -1 when the
// first pass is over.
Long NextTransferAddress(const Model& m, Long a);

// Adds start to start + length - 1 (joined to the last range when it follows on).
void AddSkipRange(Model& m, Long start, Long length);

// Sorts, merges, aligns to whole blocks and drops ranges smaller than a block.
void NormalizeSkipRanges(Model& m, Long blockSize);

// The read plan from the used bitmaps in CommData; the write plan from the
// channel list and the FM presets. Both start from InitSkipRanges.
void PlanReadFromBitmaps(Model& m);
void PlanWriteFromData(Model& m);

// Blocks from `from` to `to` less those of every skip range.
Integer CountTransferBlocks(const Model& m, Long from, Long to);

void BeginReadPlan(Model& m, Integer mode);
void BeginWritePlan(Model& m);

} // namespace zt
