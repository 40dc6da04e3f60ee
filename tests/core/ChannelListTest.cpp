/*
 * Exercises the channel-list operations on a Model: lookup, deletion, copy, cut and paste, the
 * sorted number list, and the repair of references to channels and to 2-Tone and 5-Tone entries.
 * Each test fills the list through SetList, which also sets ChannelCount, and reads it back
 * through Numbers, so only entries below the count matter. Number 513 is the VFO. The clipboard,
 * ChannelClipboard, is model state: a paste uses whatever the last copy or cut left there.
 */
#include <gtest/gtest.h>

#include "ChannelList.h"
#include "Fakes.h"

namespace zt::test {
namespace {

// A list of channels by number, in list order; each record carries its number in
// Offset too, so that moved records can be recognised.
void SetList(Model& m, const std::vector<int>& numbers)
{
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ChannelRecord r;
        r.ChNo = static_cast<Integer>(numbers[i]);
        r.Used = 1;
        r.Offset = numbers[i] * 100;
        m.ChannelList[static_cast<int>(i)] = r;
    }
    m.ChannelCount() = static_cast<Integer>(numbers.size());
}

// The channel numbers of the entries below ChannelCount, in list order.
std::vector<int> Numbers(const Model& m)
{
    std::vector<int> out;
    for (int i = 0; i < m.ChannelCount(); ++i) out.push_back(m.ChannelList[i].ChNo);
    return out;
}

// Nothing here differs between the deliverables.
class ChannelList : public ::testing::Test {
protected:
    TestEnv env{VhfVariant()};
    Model& m = *env.model;
};

TEST_F(ChannelList, ExistsAndNumberTexts)
{
    SetList(m, {513, 1, 7});
    m.ChannelList[3].ChNo = 9; // beyond ChannelCount
    EXPECT_TRUE(ChannelExists(m, 7));
    EXPECT_TRUE(ChannelExists(m, 513));
    EXPECT_FALSE(ChannelExists(m, 9));
    EXPECT_FALSE(ChannelExists(m, 2));
    // Numbers of 513 and above print as VFO; lower ones print as plain decimals.
    EXPECT_EQ(ChannelNumberText(1), "1");
    EXPECT_EQ(ChannelNumberText(512), "512");
    EXPECT_EQ(ChannelNumberText(513), "VFO");
    EXPECT_EQ(ChannelNumberText(600), "VFO");
    // Memory channel numbers run from 1 to 512; 0, negatives and the VFO number are invalid.
    for (const auto& [no, valid] : {std::pair{0, false}, std::pair{1, true}, std::pair{512, true},
                                    std::pair{513, false}, std::pair{-4, false}}) {
        ChannelRecord r;
        r.ChNo = static_cast<Integer>(no);
        EXPECT_EQ(IsChannelNumberValid(r), valid) << no;
    }
}

TEST_F(ChannelList, DeleteShiftsDownAndKeepsTheVfo)
{
    SetList(m, {513, 1, 5, 3, 5});
    DeleteChannel(m, 5); // the first of a repeated number
    EXPECT_EQ(Numbers(m), (std::vector<int>{513, 1, 3, 5}));
    // Index 2 now holds the record that was at index 3 (Offset 300), so the later entries have
    // moved down one place.
    EXPECT_EQ(m.ChannelList[2].Offset, 300);
    // The VFO entry cannot be deleted and an absent number is ignored, so both calls leave the
    // list as it was.
    DeleteChannel(m, 513);
    DeleteChannel(m, 44);
    EXPECT_EQ(Numbers(m), (std::vector<int>{513, 1, 3, 5}));

    SetList(m, {1, 513});
    DeleteChannel(m, 1); // the only memory channel may go
    EXPECT_EQ(Numbers(m), (std::vector<int>{513}));
}

// Clipboard sequences: grid, operation, channel, and the list afterwards.
TEST_F(ChannelList, CopyCutAndPaste)
{
    enum Op { Copy, Cut, Paste };
    struct Step {
        Op op;
        int grid;
        int channel;
    };
    const struct {
        const char* name;
        std::vector<int> list;
        std::vector<Step> steps;
        std::vector<int> expected;
        long offsetOf9; // Offset of channel 9 afterwards, -1 when there is none
    } cases[] = {
        {"copy empty row then paste deletes", {513, 1, 7}, {{Copy, 0, 4}, {Paste, 0, 7}}, {513, 1}, -1},
        {"cut 3 paste 9 appends", {513, 1, 3, 5}, {{Cut, 0, 3}, {Paste, 0, 9}}, {513, 1, 5, 9}, 300},
        {"copy 5 paste over 9", {513, 9, 5}, {{Copy, 0, 5}, {Paste, 0, 9}}, {513, 9, 5}, 500},
        {"paste twice", {513, 1}, {{Copy, 0, 1}, {Paste, 0, 9}, {Paste, 0, 9}}, {513, 1, 9}, 100},
        {"other grid does nothing", {513, 1, 3}, {{Cut, 1, 3}, {Paste, 2, 9}, {Copy, 1, 3}}, {513, 1, 3}, -1},
        {"cut missing then paste deletes", {513, 1, 3}, {{Copy, 0, 1}, {Cut, 0, 8}, {Paste, 0, 3}}, {513, 1}, -1},
    };
    // An unused clipboard pasted onto a number deletes that channel. A paste onto an absent number
    // appends the clipboard's record under that number, while a paste onto an existing number
    // overwrites its fields in place. Any grid other than 0 is ignored, and a cut of an absent
    // number clears what an earlier copy left.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        SetList(m, tc.list);
        // Emptied before each case so that one case's copy cannot reach the next.
        m.ChannelClipboard = ChannelRecord{};
        for (const Step& s : tc.steps) {
            if (s.op == Copy) CopyChannel(m, s.grid, s.channel);
            if (s.op == Cut) CutChannel(m, s.grid, s.channel);
            if (s.op == Paste) PasteChannel(m, s.grid, s.channel);
        }
        EXPECT_EQ(Numbers(m), tc.expected);
        long offset9 = -1;
        for (int i = 0; i < m.ChannelCount(); ++i)
            if (m.ChannelList[i].ChNo == 9) offset9 = m.ChannelList[i].Offset;
        EXPECT_EQ(offset9, tc.offsetOf9);
    }
}

TEST_F(ChannelList, CopySkipsUnusedEntries)
{
    SetList(m, {513, 4, 4});
    m.ChannelList[1].Used = 0;
    m.ChannelList[1].Offset = 1;
    // Entry 1 is unused, so the copy takes the used entry at index 2 (Offset 400); once both are
    // unused, the clipboard ends up unused.
    CopyChannel(m, 0, 4);
    EXPECT_EQ(m.ChannelClipboard.Used, 1);
    EXPECT_EQ(m.ChannelClipboard.Offset, 400);
    m.ChannelList[2].Used = 0;
    CopyChannel(m, 0, 4);
    EXPECT_EQ(m.ChannelClipboard.Used, 0);
}

// A damaged file can hold 513 entries with repeated numbers; a paste of a number
// not in the list must not write past the end.
TEST_F(ChannelList, PasteIntoAFullListIsRefused)
{
    std::vector<int> numbers(kMaxChannels, 2);
    numbers[0] = 513;
    SetList(m, numbers);
    m.ChannelClipboard.Used = 1;
    m.ChannelClipboard.Offset = 77;
    EXPECT_FALSE(PasteChannel(m, 0, 9));
    EXPECT_EQ(m.ChannelCount(), kMaxChannels);
    EXPECT_FALSE(ChannelExists(m, 9));
    // The paste finds the first entry numbered 2, at index 1, and gives it the clipboard's Offset
    // 77.
    EXPECT_TRUE(PasteChannel(m, 0, 2)); // over an existing number it still works
    EXPECT_EQ(m.ChannelList[1].Offset, 77);
}

TEST_F(ChannelList, ChannelNumberListIsSortedNumerically)
{
    const struct {
        std::vector<int> list;
        std::vector<std::string> expected;
    } cases[] = {
        {{10, 2, 1}, {"1", "2", "10"}},
        {{513}, {"1"}},
        {{513, 512, 100, 3, 20}, {"3", "20", "100", "512"}},
        {{0, 513, 7}, {"7"}},
    };
    // Texts are ordered by value, so 10 follows 2. The VFO and 0 are left out, and a list with no
    // memory channel gives just "1".
    for (const auto& tc : cases) {
        SetList(m, tc.list);
        EXPECT_EQ(ChannelNumberList(m), tc.expected);
    }
}

TEST_F(ChannelList, ResolveChannelNo)
{
    const struct {
        std::vector<int> list;
        int ref;
        int expected;
    } cases[] = {
        {{513, 1, 5, 3}, 4, 4},   // channel 5 exists
        {{513, 1, 8, 3}, 4, 2},   // the last memory channel in list order is 3
        {{1, 8, 513}, 4, 7},      // the VFO is skipped
        {{513, 1}, 40, 0},        // channel 1 gives 0
        {{513}, 4, 0},            // no memory channel
        {{513, 3, 1}, -1, 0},
    };
    // A reference r is zero-based: 4 names channel 5. If that channel exists, r is kept. Otherwise
    // the last memory channel in list order, skipping the VFO, is used less one: with 1, 8, 3 that
    // is 3, giving 2. With no memory channel, the result is 0.
    for (const auto& tc : cases) {
        SetList(m, tc.list);
        EXPECT_EQ(ResolveChannelNo(m, static_cast<Integer>(tc.ref)), tc.expected) << tc.ref;
    }
    SetList(m, {513, 1, 8, 3});
    m.RadioData().Options.MemChannel = 7;
    m.RadioData().Options.Group2 = 4;
    m.RadioData().Options.Group3 = 0;
    // The same rule applied to the options: MemChannel 7 names channel 8, which exists, so it
    // stays. Group2 4 names the absent channel 5 and becomes 2. Group3 0 names channel 1 and
    // stays.
    RepairChannelRefs(m);
    EXPECT_EQ(m.RadioData().Options.MemChannel, 7);
    EXPECT_EQ(m.RadioData().Options.Group2, 2);
    EXPECT_EQ(m.RadioData().Options.Group3, 0);
}

TEST_F(ChannelList, CheckToneCodeIndexes)
{
    for (auto& e : m.Tone2List()) e.Empty = 1;
    // A 2-Tone index i stands for list entry i + 1; with every entry marked Empty, the result is
    // 0.
    EXPECT_EQ(Check2ToneCodeIndex(m, 5), 0);
    m.Tone2List()[2].Empty = 0;
    m.Tone2List()[4].Empty = 0;
    EXPECT_EQ(Check2ToneCodeIndex(m, 5), 1); // entry 6 empty: the first in use
    // Index 3 names entry 4, which is in use, so it is kept; 32 and -1 fall back to 1, the index
    // of entry 2.
    EXPECT_EQ(Check2ToneCodeIndex(m, 3), 3);
    EXPECT_EQ(Check2ToneCodeIndex(m, 32), 1);
    EXPECT_EQ(Check2ToneCodeIndex(m, -1), 1);

    for (auto& e : m.Tone5List()) e.Empty = 7; // any non-zero value means free
    EXPECT_EQ(Check5ToneCodeIndex(m, 50), 0);
    m.Tone5List()[100].Empty = 0;
    // Only entry 100 is in use, so index 50 (entry 51) falls back to 99, and 99 itself is kept.
    EXPECT_EQ(Check5ToneCodeIndex(m, 50), 99);
    EXPECT_EQ(Check5ToneCodeIndex(m, 99), 99);
}

TEST_F(ChannelList, RepairsSignallingReferences)
{
    for (auto& e : m.Tone2List()) e.Empty = 1;
    for (auto& e : m.Tone5List()) e.Empty = 1;
    m.Tone2List()[3].Empty = 0;
    m.Tone5List()[10].Empty = 0;
    SetList(m, {513, 1, 2, 3, 4});
    const struct {
        // Each row sets one channel's OptSignal and its 2-Tone and 5-Tone indexes, followed by the
        // indexes expected after the repair. With only 2-Tone entry 3 and 5-Tone entry 10 in use,
        // the valid indexes are 2 and 9.
        int opt, two, five, expectTwo, expectFive;
    } rows[] = {
        {2, 7, 7, 2, 7},  // 2-Tone: moved to the first entry in use
        {3, 7, 7, 7, 9},  // 5-Tone
        {1, 7, 7, 7, 7},  // DTMF: untouched
        {0, 7, 7, 7, 7},
        {2, 2, 0, 2, 0},  // already valid
    };
    for (int i = 0; i < 5; ++i) {
        m.ChannelList[i].OptSignal = static_cast<Integer>(rows[i].opt);
        m.ChannelList[i].TwoToneNo = static_cast<Integer>(rows[i].two);
        m.ChannelList[i].FiveToneNo = static_cast<Integer>(rows[i].five);
    }
    m.ChannelList[5].OptSignal = 2; // beyond ChannelCount: left alone
    m.ChannelList[5].TwoToneNo = 7;

    RepairChannelSignalling(env.ctx); // without a main window
    CountingView view;
    env.ctx.view = &view;
    // Only this call has a view set, and it must be shown exactly once.
    RepairChannelSignalling(env.ctx);
    EXPECT_EQ(view.shown, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.ChannelList[i].TwoToneNo, rows[i].expectTwo) << i;
        EXPECT_EQ(m.ChannelList[i].FiveToneNo, rows[i].expectFive) << i;
    }
    EXPECT_EQ(m.ChannelList[5].TwoToneNo, 7);

    AlertData& a = m.RadioData().Alert;
    // With IdType 1, the group stays at 40. With IdType 2, it is checked against the 5-Tone list,
    // so 40 and 255 both become 9, the only entry in use.
    a.IdType = 1;
    a.IdGroup = 40;
    RepairAlertSignalling(m);
    EXPECT_EQ(a.IdGroup, 40);
    a.IdType = 2;
    RepairAlertSignalling(m);
    EXPECT_EQ(a.IdGroup, 9);
    a.IdGroup = 255;
    RepairAlertSignalling(m);
    EXPECT_EQ(a.IdGroup, 9);
}

TEST_F(ChannelList, DamagedCountsAreWalkedSafely)
{
    SetList(m, {513, 1});
    // One count below zero and one above the list size; no call may throw with either.
    for (Integer bad : {Integer{-3}, Integer{600}}) {
        m.ChannelCount() = bad;
        EXPECT_NO_THROW({
            (void)ChannelExists(m, 9);
            (void)ChannelNumberList(m);
            (void)ResolveChannelNo(m, 3);
            DeleteChannel(m, 9);
            m.ChannelClipboard.Used = 1;
            PasteChannel(m, 0, 9);
            m.ChannelCount() = bad;
        });
    }
}

} // namespace
} // namespace zt::test
