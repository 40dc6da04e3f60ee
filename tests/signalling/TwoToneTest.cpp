/*
 * Covers the 2-Tone form end to end. It tests conversion between Hz text, tenths, divisors and
 * byte pairs, then the decode-pair table, the time lists and the tone box limits. Loading runs
 * through CheckLoadTable against the default block and DefaultShown, checking repairs and
 * fallbacks. Saving is checked for the decode pair's tones and divisors, and for the record's byte
 * order. Confirming an edit copy into the live data is checked last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "ConfirmFixture.h"
#include "LoadTable.h"
#include "RecordIo.h"
#include "TwoTone.h"
#include "TwoToneDefaults.h"
#include "TwoToneGrid.h"

namespace zt {
// The '+' or '-' after each tone shows whether its box is enabled.
void PrintTo(const Tone2FormValues& v, std::ostream* os)
{
    *os << "{times " << v.time1 << "/" << v.time2 << "/" << v.time3 << ", gap " << v.gapTime << ", reset "
        << v.resetTime << ", side " << v.sideTone << ", pair " << v.decPair << ", option " << v.option << ", tones";
    for (std::size_t i = 0; i < v.tones.size(); ++i) *os << " \"" << v.tones[i] << "\"" << (v.toneEnabled[i] ? "+" : "-");
    *os << "}";
}
} // namespace zt

namespace zt::test {
namespace {

// What the controls show for the default block. Time3 is at item 5, the four tones are filled, and
// boxes A and B are enabled for the default pair A-B. Other fields keep Tone2FormValues' own
// defaults.
Tone2FormValues DefaultShown()
{
    Tone2FormValues v;
    v.time3 = 5; // 1.0
    v.tones = {"321.7", "928.1", "626.5", "2043.8"};
    v.toneEnabled = {true, true, false, false};
    return v;
}

// Splits a value the way SetHiLo does, so byte pairs compare as numbers; 31060 gives (121, 84),
// since 121*256+84 = 31060.
std::pair<int, int> Bytes(int value)
{
    Byte hi = 0, lo = 0;
    SetHiLo(value, hi, lo);
    return {hi, lo};
}

TEST(Tone2Values, TenthsDivisorsAndBytes)
{
    using P = std::pair<int, int>;
    // ToneTenths rounds Hz to tenths. ListDivisor is 6,000,000 over the tenths, truncated (3106.0
    // → 193). The DecodeDivisor results equal 48,000,000 over the tenths, truncated: 280.0 Hz
    // gives 17142, which is 66*256+246.
    EXPECT_EQ(Bytes(ToneTenths(3106.0)), P(121, 84));
    EXPECT_EQ(Bytes(ListDivisor(3106.0)), P(0, 193));
    EXPECT_EQ(Bytes(ToneTenths(288.0)), P(11, 64));
    EXPECT_EQ(Bytes(ListDivisor(288.0)), P(8, 35));
    EXPECT_EQ(Bytes(DecodeDivisor(280.0)), P(66, 246));
    EXPECT_EQ(Bytes(DecodeDivisor(3106.0)), P(6, 9));
    EXPECT_EQ(Bytes(DecodeDivisor(321.7)), P(58, 72));
    EXPECT_EQ(ListDivisor(321.7), 1865);
    EXPECT_EQ(ToneTenths(321.7), 3217);
    // 321.25 Hz is 3212.5 tenths, and the tie goes to the even neighbour 3212; 321.75 goes up to
    // 3218.
    EXPECT_EQ(ToneTenths(321.25), 3212) << "a tie goes to the even value";
    EXPECT_EQ(ToneTenths(321.75), 3218);
    EXPECT_EQ(HiLoValue(121, 84), 31060);
}

TEST(Tone2Values, PairTable)
{
    const auto items = Tone2PairItems();
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kTone2Pairs));
    const char letters[] = "ABCD";
    for (int i = 0; i < kTone2Pairs; ++i) {
        const Tone2Pair p = Tone2PairOf(i);
        // Builds the expected text as "X-Y" for a two-tone pair, or "Long X" when the second tone
        // is kNoTone. Both tones' boxes are checked, or only the first.
        const std::string text = p.second == kNoTone ? std::string("Long ") + letters[p.first]
                                                     : std::string{letters[p.first], '-', letters[p.second]};
        EXPECT_EQ(items[static_cast<std::size_t>(i)], text) << i;
        std::array<bool, 4> boxes{};
        boxes[static_cast<std::size_t>(p.first)] = true;
        if (p.second != kNoTone) boxes[static_cast<std::size_t>(p.second)] = true;
        EXPECT_EQ(Tone2PairBoxes(i), boxes) << i;
    }
    EXPECT_EQ(items[14], "Long C");
    // Indexes outside the table check no box.
    EXPECT_EQ(Tone2PairBoxes(15), (std::array<bool, 4>{}));
    EXPECT_EQ(Tone2PairBoxes(-1), (std::array<bool, 4>{}));
}

TEST(Tone2Values, ListItems)
{
    // Times run from 0.5 s in 0.1 s steps, 96 items up to 10.0. Gaps run from 0 to 2000 ms in 100
    // ms steps. Resets run from 0.0 to 25.0 in 0.1 steps.
    const auto times = Tone2TimeItems();
    ASSERT_EQ(times.size(), 96u);
    EXPECT_EQ(times.front(), "0.5");
    EXPECT_EQ(times[5], "1.0");
    EXPECT_EQ(times.back(), "10.0");
    const auto gaps = Tone2GapTimeItems();
    ASSERT_EQ(gaps.size(), 21u);
    EXPECT_EQ(gaps[10], "1000");
    EXPECT_EQ(gaps.back(), "2000");
    const auto resets = Tone2ResetTimeItems();
    ASSERT_EQ(resets.size(), 251u);
    EXPECT_EQ(resets.front(), "0.0");
    EXPECT_EQ(resets.back(), "25.0");
}

TEST(Tone2Boxes, LeavingAndOkLimits)
{
    struct Case {
        std::string text, left, ok;
    };
    // Leaving a box clamps the value to 288–3106 and turns empty text into 288. The OK check
    // clamps to 280–3106 and turns empty text into 2000. Text that is not a number becomes 2000 in
    // both, and trailing zeros are dropped ("321.70" → "321.7").
    const std::vector<Case> cases = {
        {"", "288", "2000"},        {"5000", "3106", "3106"},   {"285", "288", "285"},
        {"100.0", "288", "280"},    {"279.9", "288", "280"},    {"288", "288", "288"},
        {"3106", "3106", "3106"},   {"321.70", "321.7", "321.7"}, {"0", "288", "280"},
        {"1..2", "2000", "2000"},   {".", "2000", "2000"},       {"3106.01", "3106", "3106"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeaveToneBox(c.text), c.left) << '"' << c.text << '"';
        EXPECT_EQ(CheckToneFreqText(c.text), c.ok) << '"' << c.text << '"';
    }
}

TEST(Tone2Show, StoredValuesAndFallbacks)
{
    const auto none = [](auto&) {};
    // Stored times are the item index plus 5, so Time2 100 shows item 95 and Time3 5 shows item 0.
    // Gap time is the item index itself, and a stored 21 falls back to item 10. Other out-of-range
    // times, reset, option and pair values show defaults without touching the block. Only SideTone
    // and the tone bytes are repaired in the block.
    const std::vector<LoadCase<T2ToneData, Tone2FormValues>> cases = {
        {"defaults", none, none, none},
        {"Time1 4", [](auto& t) { t.Time1 = 4; }, none, none},
        {"Time1 101", [](auto& t) { t.Time1 = 101; }, none, none},
        {"Time2 100", [](auto& t) { t.Time2 = 100; }, none, [](auto& v) { v.time2 = 95; }},
        {"Time3 4 shows 1.0", [](auto& t) { t.Time3 = 4; }, none, none},
        {"Time3 101 shows 1.0", [](auto& t) { t.Time3 = 101; }, none, none},
        {"Time3 5", [](auto& t) { t.Time3 = 5; }, none, [](auto& v) { v.time3 = 0; }},
        {"GapTime 20", [](auto& t) { t.GapTime = 20; }, none, [](auto& v) { v.gapTime = 20; }},
        {"GapTime 21 shows 1000", [](auto& t) { t.GapTime = 21; }, none, [](auto& v) { v.gapTime = 10; }},
        {"ResetTime 250", [](auto& t) { t.ResetTime = 250; }, none, [](auto& v) { v.resetTime = 250; }},
        {"ResetTime 251", [](auto& t) { t.ResetTime = 251; }, none, none},
        {"Option 2", [](auto& t) { t.Option = 2; }, none, [](auto& v) { v.option = 2; }},
        {"Option 3", [](auto& t) { t.Option = 3; }, none, none},
        {"SideTone 1", [](auto& t) { t.SideTone = 1; }, none, [](auto& v) { v.sideTone = true; }},
        {"SideTone 2", [](auto& t) { t.SideTone = 2; }, [](auto& t) { t.SideTone = 0; }, none},
        {"DecPair 14 (Long C)", [](auto& t) { t.DecPair = 14; }, none,
         [](auto& v) {
             v.decPair = 14;
             // Long C checks only box C.
             v.toneEnabled = {false, false, true, false};
         }},
        {"DecPair 20 shows A-B, no box", [](auto& t) { t.DecPair = 20; }, none,
         [](auto& v) { v.toneEnabled = {}; }},
        {"tone B high byte 0", [](auto& t) { t.ToneBHi = 0; t.ToneBLo = 7; },
         [](auto& t) { t.ToneBHi = 36; t.ToneBLo = 65; }, none},
        {"tone D high byte 255", [](auto& t) { t.ToneDHi = 255; }, [](auto& t) { t.ToneDHi = 79; t.ToneDLo = 214; },
         none},
        {"tone A 100.0 Hz kept", [](auto& t) { t.ToneAHi = 3; t.ToneALo = 232; }, none,
         [](auto& v) { v.tones[0] = "100.0"; }},
        {"tone C 5000.0 Hz kept", [](auto& t) { t.ToneCHi = 195; t.ToneCLo = 80; }, none,
         [](auto& v) { v.tones[2] = "5000.0"; }},
    };
    // Tone bytes out of range are rewritten to the default tones. B becomes 36*256+65 = 9281
    // (928.1 Hz) and D becomes 79*256+214 = 20438. Tone A at 100.0 Hz (3*256+232) and tone C at
    // 5000.0 Hz (195*256+80) load unchanged, even though the box limits are narrower.
    CheckLoadTable(cases, DefaultTone2Block(), DefaultShown(), ShowTone2Data);
}

TEST(Tone2Save, DefaultsSaveTheirOwnDecodeDivisors)
{
    T2ToneData t = DefaultTone2Block();
    // Saving recomputes the decode divisors from the tones, so an unchanged form differs from the
    // defaults only in DecDiv2Lo.
    Tone2FormValues v = ShowTone2Data(t);
    SaveTone2Data(v, t);
    T2ToneData expected = DefaultTone2Block();
    expected.DecDiv2Lo = 51; // the default 5,172 is one above the formula's 5,171 for 928.1 Hz
    EXPECT_EQ(t, expected);
}

TEST(Tone2Save, ControlsIntoTheBlock)
{
    T2ToneData t = DefaultTone2Block();
    t.Time1 = 4;
    t.Time3 = 101;
    t.GapTime = 21;
    t.ResetTime = 251;
    t.SideTone = 2;
    t.ToneAHi = 3; // 100.0 Hz, never visited
    t.ToneALo = 232;
    Tone2FormValues v = ShowTone2Data(t);
    v.option = 2;
    v.time2 = 95;
    v.tones[1] = "";
    SaveTone2Data(v, t);

    // The OK check rewrites the boxes: tone A's never-edited 100.0 Hz is raised to 280, and the
    // cleared tone B becomes 2000.
    EXPECT_EQ(v.tones, (std::array<std::string, 4>{"280", "2000", "626.5", "2043.8"}));
    // Time1 4 and Time3 101 were shown as items 0 and 5, so they save back as 5 and 10. GapTime 21
    // was shown at item 10 and saves as 10. ResetTime 251 and SideTone 2 both save as 0.
    EXPECT_EQ(t.Time1, 5);
    EXPECT_EQ(t.Time2, 100);
    EXPECT_EQ(t.Time3, 10);
    EXPECT_EQ(t.GapTime, 10);
    EXPECT_EQ(t.ResetTime, 0);
    EXPECT_EQ(t.SideTone, 0);
    EXPECT_EQ(t.Option, 2);
    EXPECT_EQ(Tone2Tone(t, kToneA), 2800);
    EXPECT_EQ(Tone2Tone(t, kToneB), 20000);
    // Pair A-B from the checked boxes.
    EXPECT_EQ(HiLoValue(t.DecFreq1Hi, t.DecFreq1Lo), 2800);
    // 17142 is DecodeDivisor(280.0), and 2400 follows the same rule for 2000.0 Hz: 48,000,000 /
    // 20000.
    EXPECT_EQ(HiLoValue(t.DecDiv1Hi, t.DecDiv1Lo), 17142);
    EXPECT_EQ(HiLoValue(t.DecFreq2Hi, t.DecFreq2Lo), 20000);
    EXPECT_EQ(HiLoValue(t.DecDiv2Hi, t.DecDiv2Lo), 2400);
}

TEST(Tone2Save, DecodePairFromItsTones)
{
    struct Case {
        int pair;
        int freq1, div1, freq2, div2;
    };
    // Boxes A to D: 321.7, 928.1, 626.5, 2043.8 Hz.
    const std::vector<Case> cases = {
        {0, 3217, 14920, 9281, 5171},  {10, 20438, 2348, 9281, 5171}, {6, 6265, 7661, 3217, 14920},
        {12, 3217, 14920, 0, 0},       {14, 6265, 7661, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Tone2PairItems()[static_cast<std::size_t>(c.pair)]);
        T2ToneData t = DefaultTone2Block();
        // Presetting the second decode words to 99 shows that Long pairs actively zero them rather
        // than leaving old bytes behind.
        t.DecFreq2Hi = t.DecFreq2Lo = t.DecDiv2Hi = t.DecDiv2Lo = 99;
        Tone2FormValues v = ShowTone2Data(t);
        v.decPair = c.pair;
        SaveTone2Data(v, t);
        EXPECT_EQ(t.DecPair, c.pair);
        EXPECT_EQ(HiLoValue(t.DecFreq1Hi, t.DecFreq1Lo), c.freq1);
        EXPECT_EQ(HiLoValue(t.DecDiv1Hi, t.DecDiv1Lo), c.div1);
        EXPECT_EQ(HiLoValue(t.DecFreq2Hi, t.DecFreq2Lo), c.freq2);
        EXPECT_EQ(HiLoValue(t.DecDiv2Hi, t.DecDiv2Lo), c.div2);
    }
}

TEST(Tone2Save, StoredPairOutOfRangeSavesPairZero)
{
    T2ToneData t = DefaultTone2Block();
    // 20 is past the table, so the pair shows as A-B and saves as pair 0 with tones A and B.
    t.DecPair = 20;
    Tone2FormValues v = ShowTone2Data(t);
    SaveTone2Data(v, t);
    EXPECT_EQ(t.DecPair, 0);
    EXPECT_EQ(HiLoValue(t.DecFreq1Hi, t.DecFreq1Lo), 3217);
    EXPECT_EQ(HiLoValue(t.DecFreq2Hi, t.DecFreq2Lo), 9281);
}

TEST(Tone2Save, ToneBytesInTheFileForm)
{
    T2ToneData t = DefaultTone2Block();
    Tone2FormValues v = ShowTone2Data(t);
    // "321.25" is stored as 3212 tenths, which is 12*256+140.
    v.tones[kToneA] = "321.25";
    SaveTone2Data(v, t);
    ByteWriter w;
    WriteRecord(w, t);
    const std::string& bytes = w.Bytes();
    ASSERT_EQ(bytes.size(), kTone2DataSize);
    EXPECT_EQ(static_cast<Byte>(bytes[12]), 140) << "low byte first";
    EXPECT_EQ(static_cast<Byte>(bytes[13]), 12);
    // The decode tone keeps the high byte first.
    EXPECT_EQ(static_cast<Byte>(bytes[0]), 12);
    EXPECT_EQ(static_cast<Byte>(bytes[1]), 140);
}

class Tone2Confirm : public ConfirmFixture {};

TEST_P(Tone2Confirm, OkCopiesTheEditBackAndMovesChannelsOffFreedEntries)
{
    // Channel 1 gets OptSignal 2 and TwoToneNo 20. The assertions show that confirming keeps
    // TwoToneNo while row 21 is in use and resets it to 0 once that row is freed.
    m.ChannelList[1].OptSignal = 2;
    m.ChannelList[1].TwoToneNo = 20;

    BeginTone2Edit(m);
    // Commits go into RadioDataEdit, the copy BeginTone2Edit sets up, while Tone2List() reads the
    // live block.
    CommitTone2Cell(m.RadioDataEdit.Tone2Data, 21, kTone2Col1, "500", m.TemplateEditMode);
    EXPECT_EQ(m.Tone2List()[21].Empty, 1) << "the live block waits for OK";
    ConfirmTone2Edit(env.ctx);
    EXPECT_EQ(m.Tone2List()[21].Empty, 0);
    EXPECT_EQ(m.ChannelList[1].TwoToneNo, 20);
    EXPECT_EQ(view.shown, 1);

    BeginTone2Edit(m);
    CommitTone2Cell(m.RadioDataEdit.Tone2Data, 21, kTone2Col1, "", m.TemplateEditMode);
    ConfirmTone2Edit(env.ctx);
    EXPECT_EQ(m.Tone2List()[21].Empty, 1);
    EXPECT_EQ(m.ChannelList[1].TwoToneNo, 0);
    // After confirm, the live data equals the edit copy in full.
    EXPECT_EQ(m.RadioData(), m.RadioDataEdit);
    EXPECT_EQ(view.shown, 2);
}

// Runs each test of the fixture once for each of the two variants.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(Tone2Confirm);

} // namespace
} // namespace zt::test
