/*
 * Tests roger-beep sets: which ones count as defined, and the choice list and channel repair built
 * on that. It also covers a set's total length, its preparation, and how RbPlay turns tones and
 * pauses into calls on a fake PC speaker. Playing goes through RbPrepare and then RbPlay with one
 * set-number variable, which RbPlay reads again at each tone. A stop flag of -1, set from the
 * speaker's afterCall hook, ends play. Lengths and frequencies appear ten times larger in the
 * recorded calls. RbDraw lays a set out as coloured bars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fakes.h"
#include "LangText.h"
#include "RogerBeep.h"
#include "RogerBeepSets.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

// The player drives the fake speaker held in env's platform and plays sets from env's model. It is
// declared after env, so it binds to parts that already exist.
class RogerBeepSets : public EachVariant {
protected:
    TestEnv env{V()};
    Model& m = *env.model;
    FakePcSpeaker& speaker = env.pcSpeaker;
    RbPlayer player{*env.platform.pcSpeaker, *env.model};

    // Prepares and plays set `set` as the editor's Play does; the sounds heard.
    Strings Play(Integer set)
    {
        Integer state = set;
        // RbPlay runs only when RbPrepare accepts the set.
        if (player.RbPrepare(state)) player.RbPlay(state);
        // Sounds() lists the tone and pause calls; calls also holds the "events" entries.
        return speaker.Sounds();
    }
};

// A set is defined when its repeat is positive and at least one tone has a positive length,
// frequency 0 included. RbDefined returns the set number for such a set and 0 otherwise, also for
// the numbers 0, 9, -1 and 32767.
TEST_P(RogerBeepSets, WhichSetsAreDefined)
{
    struct Case {
        const char* name;
        RBToneSet set;
        bool defined;
    };
    const Case cases[] = {
        {"repeat and a length", MakeSet(1, 0, {{100, 3}}), true},
        {"length in tone 14 only", [] { auto s = MakeSet(1, 0, {}); s.Tone[14].ToneLong = 1; return s; }(), true},
        {"pause tone (no frequency) counts", MakeSet(1, 0, {{0, 2}}), true},
        {"repeat off", MakeSet(0, 0, {{100, 3}}), false},
        {"negative repeat", MakeSet(-1, 0, {{100, 3}}), false},
        {"no length", MakeSet(1, 50, {{100, 0}, {120, 0}}), false},
        {"only negative lengths", MakeSet(1, 0, {{100, -3}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m.RogerBeep()[4] = c.set;
        EXPECT_EQ(RbDefined(m, 4), c.defined ? 4 : 0);
        EXPECT_EQ(CountDefinedRb(m), c.defined ? 1 : 0);
    }
    for (Integer k : {0, 9, -1, 32767}) EXPECT_EQ(RbDefined(m, k), 0) << k;
}

TEST_P(RogerBeepSets, ChoiceListOffersDefinedSets)
{
    EXPECT_EQ(FillRbCombo(env.ctx), Strings{"Off"});

    m.RogerBeep()[2] = MakeSet(1, 0, {{100, 3}});
    m.RogerBeep()[5] = MakeSet(3, 0, {{0, 0}, {0, 1}});
    m.RogerBeep()[7] = MakeSet(0, 0, {{100, 3}});
    // Set 7 has repeat 0, so it is left out; defined sets follow the Off item as their numbers, in
    // order.
    EXPECT_EQ(FillRbCombo(env.ctx), (Strings{"Off", "2", "5"}));
    EXPECT_EQ(CountDefinedRb(m), 2);

    SetLanguage(m, 2);
    // With language 2, only the first item's text changes.
    EXPECT_EQ(FillRbCombo(env.ctx), (Strings{"\xE5\x85\xB3", "2", "5"}));
}

// RepairChannelRb sets to 0 any call or roger tone that names a set RbDefined rejects, negative
// numbers included, and keeps references to defined sets.
TEST_P(RogerBeepSets, RepairTurnsOffReferencesToUndefinedSets)
{
    m.RogerBeep()[2] = MakeSet(1, 0, {{100, 3}});
    m.RogerBeep()[4] = MakeSet(0, 0, {{100, 3}});
    struct Case {
        const char* name;
        int callTone, rogerTone;
        int callAfter, rogerAfter;
    };
    const Case cases[] = {
        {"roger tone 9", 0, 9, 0, 0},
        {"roger tone of undefined set 4", 2, 4, 2, 0},
        {"call tone of defined set 2 kept", 2, 0, 2, 0},
        {"negative references", -1, -32768, 0, 0},
        {"both undefined", 4, 8, 0, 0},
    };
    const int count = static_cast<int>(std::size(cases));
    // There is one channel per case, so the count is the number of cases.
    m.ChannelCount() = static_cast<Integer>(count);
    for (int i = 0; i < count; ++i) {
        m.ChannelList[i].CallTone = static_cast<Integer>(cases[i].callTone);
        m.ChannelList[i].RogerTone = static_cast<Integer>(cases[i].rogerTone);
    }
    m.ChannelList[count].RogerTone = 9; // past the end of the list: left alone

    RepairChannelRb(m);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(m.ChannelList[i].CallTone, cases[i].callAfter);
        EXPECT_EQ(m.ChannelList[i].RogerTone, cases[i].rogerAfter);
    }
    EXPECT_EQ(m.ChannelList[count].RogerTone, 9);

    // A damaged count never reaches outside the list.
    m.ChannelList[512].CallTone = 9;
    // With a count of 600, channel 512 is still reached, while a negative count touches no
    // channel.
    m.ChannelCount() = 600;
    RepairChannelRb(m);
    EXPECT_EQ(m.ChannelList[512].CallTone, 0);
    m.ChannelList[0].CallTone = 9;
    m.ChannelCount() = -3;
    RepairChannelRb(m);
    EXPECT_EQ(m.ChannelList[0].CallTone, 9);
}

// RbTotalLength is ten times the sum of the tone lengths, without the pause or the repeat. Set 1
// gives (3 + 2) * 10 = 50. Fourteen tones of 32767 give 4587380, beyond 16 bits. Sets 0 and 9 give
// 0.
TEST_P(RogerBeepSets, LengthAndPrepareIn32Bits)
{
    m.RogerBeep()[1] = MakeSet(2, 5, {{100, 3}, {0, 2}});
    m.RogerBeep()[2] = MakeSet(1, 4000, {{100, 4000}, {100, 4000}});
    m.RogerBeep()[3] = MakeSet(1, 0, {});
    m.RogerBeep()[4] = MakeSet(0, 0, {{100, 1}});
    for (int j = 1; j <= 14; ++j) m.RogerBeep()[5].Tone[j].ToneLong = 32767;

    EXPECT_EQ(RbTotalLength(m, 1), 50);
    EXPECT_EQ(RbTotalLength(m, 2), 80000);
    EXPECT_EQ(RbTotalLength(m, 5), 14 * 327670);
    EXPECT_EQ(RbTotalLength(m, 0), 0);
    EXPECT_EQ(RbTotalLength(m, 9), 0);

    // RbPrepare clears a pending stop and takes the repeat and ten times the pause: pause 5 gives
    // 50, and pause 4000 gives 40000.
    player.RbStopFlag = -1;
    EXPECT_TRUE(player.RbPrepare(1));
    EXPECT_EQ(player.RbStopFlag, 0);
    EXPECT_EQ(player.RbRepeat, 2);
    EXPECT_EQ(player.RbInterval, 50);
    EXPECT_TRUE(player.RbPrepare(2));
    EXPECT_EQ(player.RbInterval, 40000);
    EXPECT_FALSE(player.RbPrepare(3)); // all lengths 0
    EXPECT_TRUE(player.RbPrepare(4));  // repeat off: prepared, but plays nothing
    EXPECT_EQ(player.RbRepeat, 0);
    Integer four = 4;
    player.RbPlay(four);
    EXPECT_TRUE(speaker.calls.empty());
}

// Each tone of positive length becomes "tone" with frequency and length times ten. At the
// frequencies tested up to 4 (0, 3, 4 and negative), it becomes "pause" with the length instead.
// Each pass ends with a pause of ten times the set's pause.
TEST_P(RogerBeepSets, PlaysSequences)
{
    struct Case {
        const char* name;
        RBToneSet set;
        Strings sounds;
    };
    const Case cases[] = {
        {"tone, silence, pause after the pass", MakeSet(1, 5, {{100, 3}, {0, 2}}),
         {"tone 1000 30", "pause 20", "pause 50"}},
        {"two passes", MakeSet(2, 5, {{100, 3}, {0, 2}}),
         {"tone 1000 30", "pause 20", "pause 50", "tone 1000 30", "pause 20", "pause 50"}},
        {"30 Hz is a silence", MakeSet(1, 0, {{3, 4}}), {"pause 40", "pause 0"}},
        {"40 Hz is a silence", MakeSet(1, 0, {{4, 2}}), {"pause 20", "pause 0"}},
        {"50 Hz sounds", MakeSet(1, 0, {{5, 2}}), {"tone 50 20", "pause 0"}},
        {"tones without length skipped", MakeSet(1, 1, {{100, 0}, {120, 1}, {0, 0}, {130, -2}, {255, 255}}),
         {"tone 1200 10", "tone 2550 2550", "pause 10"}},
        {"length 4000", MakeSet(1, 0, {{100, 4000}}), {"tone 1000 40000", "pause 0"}},
        {"frequency 4000", MakeSet(1, 0, {{4000, 1}}), {"tone 40000 10", "pause 0"}},
        {"pause 4000", MakeSet(1, 4000, {{100, 1}}), {"tone 1000 10", "pause 40000"}},
        {"negative frequency is a silence", MakeSet(1, 0, {{-100, 1}}), {"pause 10", "pause 0"}},
        {"repeat off", MakeSet(0, 5, {{100, 3}}), {}},
        {"no length", MakeSet(3, 5, {{100, 0}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        speaker.calls.clear();
        m.RogerBeep()[6] = c.set;
        EXPECT_EQ(Play(6), c.sounds);
    }
}

TEST_P(RogerBeepSets, EventsRunAfterEveryTone)
{
    m.RogerBeep()[1] = MakeSet(1, 5, {{100, 3}, {0, 2}});
    Play(1);
    EXPECT_EQ(speaker.calls, (Strings{"tone 1000 30", "events", "pause 20", "events", "pause 50"}));
}

TEST_P(RogerBeepSets, StopRequestEndsBeforeTheNextTone)
{
    m.RogerBeep()[1] = MakeSet(3, 5, {{100, 3}, {0, 2}, {120, 3}});
    speaker.afterCall = [&] {
        // The flag is set inside the first tone call, so neither the silent tone nor the pass
        // pause follows.
        if (speaker.calls.back().starts_with("tone")) player.RbStopFlag = -1;
    };
    EXPECT_EQ(Play(1), Strings{"tone 1000 30"});

    // A request during a silence lets it finish first.
    speaker.calls.clear();
    m.RogerBeep()[1] = MakeSet(3, 5, {{0, 2}, {100, 3}});
    speaker.afterCall = [&] {
        if (speaker.calls.back().starts_with("pause")) player.RbStopFlag = -1;
    };
    EXPECT_EQ(Play(1), Strings{"pause 20"});
}

TEST_P(RogerBeepSets, RepeatAbove256PlaysUntilStopped)
{
    struct Case {
        int repeat;
        int tones;
    };
    const int stopAfter = 700;
    // Repeats up to 256 play that many passes. Above 256, play goes on until the hook stops it at
    // the 700th tone, with LimitCalls set to ten times that on the speaker.
    const Case cases[] = {{10, 10}, {256, 256}, {257, stopAfter}, {1000, stopAfter}, {32767, stopAfter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repeat);
        speaker.calls.clear();
        int tones = 0;
        speaker.afterCall = [&] {
            if (speaker.calls.back().starts_with("tone") && ++tones == stopAfter) player.RbStopFlag = -1;
        };
        LimitCalls(speaker, 10 * stopAfter);
        m.RogerBeep()[8] = MakeSet(c.repeat, 0, {{100, 1}});
        EXPECT_NO_THROW(Play(8));
        EXPECT_EQ(tones, c.tones);
    }
}

TEST_P(RogerBeepSets, SetNumberIsReadAtEveryTone)
{
    m.RogerBeep()[1] = MakeSet(1, 7, {{100, 1}, {110, 1}, {120, 1}});
    m.RogerBeep()[2] = MakeSet(5, 9, {{200, 1}, {210, 1}, {220, 1}, {230, 1}});
    Integer state = 1;
    speaker.afterCall = [&] {
        // The switch lands after set 1's first tone, so play goes on from set 2's second tone
        // ("tone 2100") instead of starting set 2 over.
        if (speaker.calls.size() == 1) state = 2; // a tab change during the first tone
    };
    ASSERT_TRUE(player.RbPrepare(state));
    player.RbPlay(state);
    // The remaining tones of the new set, with the repeat count and pause of the first.
    EXPECT_EQ(speaker.Sounds(), (Strings{"tone 1000 10", "tone 2100 10", "tone 2200 10", "tone 2300 10", "pause 70"}));
}

TEST_P(RogerBeepSets, EndlessPlayOfASetWithoutTonesCanBeStopped)
{
    m.RogerBeep()[1] = MakeSet(300, 2, {{100, 1}});
    m.RogerBeep()[3] = MakeSet(1, 0, {}); // nothing to sound, so no tone checks the flag
    Integer state = 1;
    int pauses = 0;
    speaker.afterCall = [&] {
        // From the first call on, the state names set 3, which has no tones. Each pass is then
        // only its pause of 20, and set 1's repeat of 300 keeps the passes coming until the fifth
        // pause sets the stop flag.
        if (speaker.calls.size() == 1) state = 3;
        if (speaker.calls.back().starts_with("pause") && ++pauses == 5) player.RbStopFlag = -1;
    };
    LimitCalls(speaker, 1000);
    ASSERT_TRUE(player.RbPrepare(state));
    EXPECT_NO_THROW(player.RbPlay(state));
    EXPECT_EQ(speaker.Sounds(), (Strings{"tone 1000 10", "pause 20", "pause 20", "pause 20", "pause 20", "pause 20"}));
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(RogerBeepSets);

// RbDraw shares the width, less a 50 margin on each side, among the tones by their share of the
// lengths, rounding each bar's width separately half to even. Each top stands frequency * (height
// - 100) / 256 above a baseline at height - 50, also rounded half to even. Tones of length 0 draw
// nothing but keep their place in the odd/even colour order, and the repeat plays no part.
TEST(RbDraw, BarsShareTheWidthAndScaleTheFrequency)
{
    struct Case {
        const char* name;
        RBToneSet set;
        Long width, height;
        std::vector<RbBar> bars;
    };
    // In the first case, the usable width of 8000 splits 10 : 30 into 2000 and 6000. The usable
    // height is 1000, so frequency 100 rises 390.625, which rounds to 391, giving a top of 1050 -
    // 391 = 659; frequency 200 rises 781, giving a top of 269.
    const Case cases[] = {
        {"lengths 10, 0, 30: a quarter and three quarters, both red",
         MakeSet(1, 0, {{100, 10}, {50, 0}, {200, 30}}),
         8100,
         1100,
         {{50, 1050, 2050, 659, kRbOddToneRgb}, {2050, 1050, 8050, 269, kRbOddToneRgb}}},
        {"even tones blue", MakeSet(0, 0, {{256, 1}, {128, 1}}), 300, 356,
         {{50, 306, 150, 50, kRbOddToneRgb}, {150, 306, 250, 178, kRbEvenToneRgb}}},
        {"width 2.5 rounds down to even", MakeSet(1, 0, {{0, 1}, {0, 1}}), 105, 200,
         {{50, 150, 52, 150, kRbOddToneRgb}, {52, 150, 54, 150, kRbEvenToneRgb}}},
        {"width 3.5 rounds up to even", MakeSet(1, 0, {{0, 1}, {0, 1}}), 107, 200,
         {{50, 150, 54, 150, kRbOddToneRgb}, {54, 150, 58, 150, kRbEvenToneRgb}}},
        {"heights 0.5 and 1.5 to even", MakeSet(1, 0, {{1, 1}, {3, 1}}), 300, 228,
         {{50, 178, 150, 178, kRbOddToneRgb}, {150, 178, 250, 176, kRbEvenToneRgb}}},
        {"frequency above 255 stands higher", MakeSet(1, 0, {{512, 1}}), 200, 356, {{50, 306, 150, -206, kRbOddToneRgb}}},
        {"no lengths: nothing", MakeSet(1, 0, {{100, 0}}), 8100, 1100, {}},
        {"lengths adding up below 1: nothing", MakeSet(1, 0, {{100, 2}, {100, -2}}), 8100, 1100, {}},
        {"box smaller than the margins", MakeSet(1, 0, {{256, 1}}), 60, 60, {{50, 10, 10, 50, kRbOddToneRgb}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RbDraw(c.set, c.width, c.height), c.bars);
    }
}

// Bars that would lie past the range are dropped. With two billion as width and height, the first
// one already does, so nothing is drawn. A negative frequency puts the top below the baseline:
// -32768 * 1000 / 256 is exactly -128000.
TEST(RbDraw, ExtremeValuesDrawWhatFitsWithoutFailing)
{
    auto set = MakeSet(1, 0, {{32767, 32767}, {32767, -32766}, {100, 32767}});
    const auto bars = RbDraw(set, 2'000'000'000, 2'000'000'000);
    EXPECT_TRUE(bars.empty()); // the first bar is already out of range
    set = MakeSet(1, 0, {{32767, 32767}, {-32768, 32767}});
    const auto tall = RbDraw(set, 8100, 1100);
    ASSERT_EQ(tall.size(), 2u);
    EXPECT_EQ(tall[0].top, 1050 - 127996); // 32767 * 1000 / 256 = 127996.09
    EXPECT_EQ(tall[1].top, 1050 + 128000);
}

} // namespace
} // namespace zt::test
