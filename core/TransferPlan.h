#pragma once
// The state of the transfer planner: which address ranges of the radio image a
// transfer skips, the ranges that the first pass of a read fetches, the mode of
// the plan and the block counts of the progress bar. The rules that fill it
// live in link/TransferPlanner.h.
#include <array>

#include "Records.h"

namespace zt {

// An inclusive range of radio addresses.
struct AddressRange {
    Long Start = 0;
    Long End = 0;
    bool operator==(const AddressRange&) const = default;
};

inline constexpr int kMaxSkipRanges = 501;
inline constexpr int kMaxIndexRanges = 16;

struct TransferPlan {
    std::array<AddressRange, kMaxSkipRanges> SkipRange{};
    Integer SkipCount = 0;
    std::array<AddressRange, kMaxIndexRanges> IndexRange{};
    Integer IndexRangeCount = 0;
    Integer PlanMode = 0;   // -1 no plan, 0 first read pass, 1 read plan, 10 write plan
    Integer PlanBlocks = 0; // blocks of the current read or write plan
    Integer DoneBlocks = 0; // blocks counted so far (the progress bar)
};

} // namespace zt
