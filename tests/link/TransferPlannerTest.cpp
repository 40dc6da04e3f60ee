/*
 * Tests the planner that picks which 16-byte blocks of the radio image an exchange reads or
 * writes. A read has two steps: BeginReadPlan(m, 0) plans a first pass over the bitmaps at 0x4040
 * and 0x5A90. BeginReadPlan(m, 1) then builds skip ranges from the bits in CommData, and
 * BeginWritePlan builds them from the channel and FM lists. NextTransferAddress returns the first
 * address at or after its argument that no skip range covers, and the tests walk it block by
 * block.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CodecFixture.h"
#include "Fakes.h"
#include "ImageCodec.h"
#include "TransferPlanner.h"

namespace zt::test {
namespace {

using Addresses = std::vector<Long>;

// Block start addresses from `from` through `to` inclusive, 16 apart; Range(0x4000, 0x4030) gives
// four addresses.
Addresses Range(Long from, Long to)
{
    Addresses out;
    for (Long a = from; a <= to; a += 16) out.push_back(a);
    return out;
}

Addresses Join(std::initializer_list<Addresses> parts)
{
    Addresses out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class Planner : public ::testing::Test {
protected:
    Planner()
    {
        m.ReadBlockSize = 16;
        m.WriteBlockSize = 16;
        InitIndexRanges(m);
    }

    // The blocks of the plan in force, as the exchange asks for them.
    Addresses Walk(Long from = 0)
    {
        Addresses out;
        // Each call starts at the block after the last one returned, so a whole skip range is
        // jumped in one step. The walk stops past kImageLastBlock.
        for (Long a = NextTransferAddress(m, from); a <= kImageLastBlock; a = NextTransferAddress(m, a + 16))
            out.push_back(a);
        return out;
    }

    // A read: the first pass, then the read plan from the bitmaps it fetched.
    Addresses ReadFirstPass()
    {
        BeginReadPlan(m, 0);
        Addresses out;
        // -16 + 16 is 0, so the pass starts at address 0 and ends when NextTransferAddress returns
        // -1. Mode 1 then plans from whatever bits CommData holds.
        for (Long a = NextTransferAddress(m, -16 + 16); a >= 0; a = NextTransferAddress(m, a + 16)) out.push_back(a);
        BeginReadPlan(m, 1);
        return out;
    }

    // Channel n counts from 1 and sets bit (n-1)%8 of byte 0x4040+(n-1)/8, so channel 9 is bit 0
    // of 0x4041. FM preset k counts from 0 in the bitmap at 0x5A90.
    void SetChannelUsedBit(int n) { m.CommData[0x4040 + (n - 1) / 8] |= static_cast<Byte>(1 << ((n - 1) % 8)); }
    void SetFmUsedBit(int k) { m.CommData[0x5A90 + k / 8] |= static_cast<Byte>(1 << (k % 8)); }

    Model m;
};

TEST_F(Planner, FirstPassFetchesTheTwoBitmaps)
{
    BeginReadPlan(m, 0);
    // The channel bitmap fills the four blocks 0x4040 to 0x4070, then comes the FM bitmap block,
    // then -1.
    EXPECT_EQ(NextTransferAddress(m, 0), 0x4040);
    EXPECT_EQ(NextTransferAddress(m, 0x4050), 0x4050);
    EXPECT_EQ(NextTransferAddress(m, 0x4080), 0x5A90);
    EXPECT_EQ(NextTransferAddress(m, 0x5AA0), -1);
    EXPECT_EQ(ReadFirstPass(), (Addresses{0x4040, 0x4050, 0x4060, 0x4070, 0x5A90}));
}

TEST_F(Planner, StartingAReadResetsTheCountsButKeepsTheTotal)
{
    m.Plan.SkipCount = 9;
    m.Plan.DoneBlocks = 12;
    m.Plan.PlanBlocks = 77;
    BeginReadPlan(m, 0);
    EXPECT_EQ(m.Plan.PlanMode, 0);
    EXPECT_EQ(m.Plan.SkipCount, 0);
    EXPECT_EQ(m.Plan.DoneBlocks, 0);
    EXPECT_EQ(m.Plan.PlanBlocks, 77);
}

TEST_F(Planner, EmptyRadioReadPlan)
{
    ReadFirstPass();
    // With no bits set, 4+3+2+1+3+16 = 29 blocks remain. The five bitmap blocks are absent because
    // the first pass already fetched them.
    const Addresses expected = Join({Range(0x4000, 0x4030), Range(0x4080, 0x40A0), Range(0x58C0, 0x58D0), {0x5A80},
                                     {0x5AA0, 0x5AC0, 0x5AD0}, Range(0x5B00, 0x5BF0)});
    EXPECT_EQ(Walk(), expected);
    EXPECT_EQ(m.Plan.PlanBlocks, 29);
    EXPECT_EQ(m.Plan.PlanMode, 1);
    // The unused channels and presets join the fixed ranges next to them.
    bool joined = false;
    for (int i = 0; i < m.Plan.SkipCount; ++i)
        if (m.Plan.SkipRange[i] == AddressRange{0x58E0, 0x5A7F}) joined = true;
    EXPECT_TRUE(joined);
    // When no channel is used, the whole channel area 0x0000 to 0x3FFF is one skip range.
    EXPECT_EQ(m.Plan.SkipRange[0], (AddressRange{0x0000, 0x3FFF}));
}

TEST_F(Planner, FullRadioReadAndWrite)
{
    for (int n = 1; n <= 512; ++n) SetChannelUsedBit(n);
    for (int k = 0; k <= 98; ++k) SetFmUsedBit(k);
    EXPECT_EQ(ReadFirstPass().size(), 5u);
    const Addresses read = Walk();
    EXPECT_EQ(read.size(), 1077u);
    EXPECT_EQ(m.Plan.PlanBlocks, 1077);
    for (Long a : {0x4040, 0x4070, 0x5A90, 0x40B0, 0x58E0, 0x5AB0, 0x5AE0})
        EXPECT_EQ(std::count(read.begin(), read.end(), a), 0) << std::hex << a;

    Model full;
    full.ReadBlockSize = full.WriteBlockSize = 16;
    FillFullDataSet(full);
    BeginWritePlan(full);
    // Walk reads m, so the swap makes it walk the write plan. The write has 1082 blocks, which is
    // 1077 plus the five bitmap blocks that a read fetches in its first pass.
    std::swap(m, full);
    EXPECT_EQ(m.Plan.PlanMode, 10);
    EXPECT_EQ(Walk().size(), 1082u);
    EXPECT_EQ(m.Plan.PlanBlocks, 1082);
}

TEST_F(Planner, OneChannelAndVfoWritePlan)
{
    m.ChannelList[0] = SampleChannel(1);
    m.ChannelList[1] = SampleChannel(kVfoChannelNo);
    m.ChannelCount() = 2;
    m.Plan.DoneBlocks = 5;
    BeginWritePlan(m);
    // 36 blocks: channel 1's two blocks, 11 from 0x4000 to 0x40A0, then 2, 5 and 16.
    const Addresses expected = Join({{0x0000, 0x0010}, Range(0x4000, 0x40A0), {0x58C0, 0x58D0},
                                     {0x5A80, 0x5A90, 0x5AA0, 0x5AC0, 0x5AD0}, Range(0x5B00, 0x5BF0)});
    EXPECT_EQ(Walk(), expected);
    EXPECT_EQ(m.Plan.PlanBlocks, 36);
    EXPECT_EQ(m.Plan.DoneBlocks, 0);
}

TEST_F(Planner, WriteWithoutVfoEntryStillSendsItsSlotAndTheBitmaps)
{
    m.ChannelList[0] = SampleChannel(300);
    m.ChannelList[0].Used = 0; // in the list, so its slot travels
    m.ChannelCount() = 1;
    BeginWritePlan(m);
    // Channel 300's 32-byte slot starts at 299*32 and spans two blocks; an entry in the list
    // travels even when it is unused.
    const Addresses expected = Join({{299 * 32, 299 * 32 + 16}, Range(0x4000, 0x40A0), {0x58C0, 0x58D0},
                                     {0x5A80, 0x5A90, 0x5AA0, 0x5AC0, 0x5AD0}, Range(0x5B00, 0x5BF0)});
    EXPECT_EQ(Walk(), expected);
    EXPECT_EQ(m.Plan.PlanBlocks, 36);
}

TEST_F(Planner, FmGroupsTravelUnlessAllFourAreUnused)
{
    struct Case {
        std::string name;
        std::vector<int> unused; // FM list entries
        std::vector<Long> skipped, sent;
    };
    // Each 16-byte block holds four presets, at 0x5900 + (k/4)*16. A block is skipped only when
    // all four are unused; presets 93 to 96 (k 92 to 95) give 0x5A70.
    const std::vector<Case> cases = {
        {"presets 1 to 4 unused", {0, 1, 2, 3}, {0x5900}, {0x5910}},
        {"presets 1 to 3 unused", {0, 1, 2}, {}, {0x5900}},
        {"presets 2 to 5 unused", {1, 2, 3, 4}, {}, {0x5900, 0x5910}},
        {"presets 93 to 96 unused", {92, 93, 94, 95}, {0x5A70}, {0x5A60, 0x5A80}},
        {"presets 97 to 99 unused", {96, 97, 98}, {}, {0x5A80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The read plan from the radio's bitmap, the write plan from the list.
        Model read, write;
        read.ReadBlockSize = read.WriteBlockSize = write.ReadBlockSize = write.WriteBlockSize = 16;
        InitIndexRanges(read);
        for (int k = 0; k <= 99; ++k) write.FmList()[k].Used = 1;
        for (int k = 0; k <= 98; ++k) read.CommData[0x5A90 + k / 8] |= static_cast<Byte>(1 << (k % 8));
        for (int k : c.unused) {
            write.FmList()[k].Used = 0;
            read.CommData[0x5A90 + k / 8] &= static_cast<Byte>(~(1 << (k % 8)));
        }
        BeginReadPlan(read, 1);
        BeginWritePlan(write);
        for (Model* p : {&read, &write}) {
            // A different return address means the block was skipped.
            for (Long a : c.skipped) EXPECT_NE(NextTransferAddress(*p, a), a) << std::hex << a;
            for (Long a : c.sent) EXPECT_EQ(NextTransferAddress(*p, a), a) << std::hex << a;
        }
    }
}

TEST_F(Planner, IdentificationReadTakesEveryAddress)
{
    // PlanMode -1 ignores skip ranges.
    m.Plan.PlanMode = -1;
    for (Long a : {0x7A00L, 0x7A10L, 0x7AF0L, 0x40B0L}) EXPECT_EQ(NextTransferAddress(m, a), a);
}

TEST_F(Planner, SkipRangesAreSortedMergedAndAligned)
{
    // Arguments are start and length. 0x220 adjoins 0x200 to 0x21F, so the last range grows to
    // 0x22F.
    AddSkipRange(m, 0x200, 0x20);
    AddSkipRange(m, 0x220, 0x10); // follows on: extends the last range
    EXPECT_EQ(m.Plan.SkipCount, 1);
    AddSkipRange(m, 0x10, 0x10);
    AddSkipRange(m, 0x0, 0x10);
    AddSkipRange(m, 0x305, 0x30); // not block aligned
    AddSkipRange(m, 0x403, 0x8);  // smaller than a block once aligned
    AddSkipRange(m, 0x210, 0x40); // overlaps
    // Ranges shrink inward to whole blocks, so 0x305 to 0x334 becomes 0x310 to 0x32F. 0x403 to
    // 0x40A holds no whole block and is dropped, and overlapping or adjoining ranges merge.
    NormalizeSkipRanges(m, 16);
    ASSERT_EQ(m.Plan.SkipCount, 3);
    EXPECT_EQ(m.Plan.SkipRange[0], (AddressRange{0x000, 0x01F}));
    EXPECT_EQ(m.Plan.SkipRange[1], (AddressRange{0x200, 0x24F}));
    EXPECT_EQ(m.Plan.SkipRange[2], (AddressRange{0x310, 0x32F}));
    m.Plan.PlanMode = 1;
    EXPECT_EQ(NextTransferAddress(m, 0x000), 0x020);
    EXPECT_EQ(NextTransferAddress(m, 0x230), 0x250);
    EXPECT_EQ(NextTransferAddress(m, 0x300), 0x300);
    // The image 0 to 0x5BF0 has 1472 blocks, less the 2 + 5 + 2 skipped ones.
    EXPECT_EQ(CountTransferBlocks(m, 0, 0x5BF0), 1472 - 2 - 5 - 2);
}

TEST_F(Planner, FixedRangesAndTheirCount)
{
    InitSkipRanges(m);
    ASSERT_EQ(m.Plan.SkipCount, 4);
    EXPECT_EQ(m.Plan.SkipRange[0], (AddressRange{0x40B0, 0x58BF}));
    EXPECT_EQ(m.Plan.SkipRange[3], (AddressRange{0x5AE0, 0x5AFF}));
    EXPECT_EQ(CountTransferBlocks(m, 0, 0x5BF0), 1472 - 390);
}

} // namespace
} // namespace zt::test
