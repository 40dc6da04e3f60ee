// The roger-beep editor's lists and its refusals.
#include <gtest/gtest.h>

#include "Fakes.h"
#include "LangText.h"
#include "ToneTips.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// Runs once per variant. m refers to the model that env holds at construction, so a test that
// replaces env.model must use the new model rather than m.
class ToneTipsRules : public EachVariant {
protected:
    // Defines a set: one pass, tone 1 of 1,000 Hz for 30 ms.
    void Define(int set)
    {
        m.RogerBeep()[set].RecycleTimes = 1;
        m.RogerBeep()[set].Tone[1] = {100, 3};
    }
    TestEnv env{V()};
    Model& m = *env.model;
};

TEST_P(ToneTipsRules, ItemsOfTheLists)
{
    SetLanguage(m, 1);
    const auto repeat = RbRepeatItems(env.ctx);
    // Eleven repeat items: Off, then 1 to 10.
    ASSERT_EQ(repeat.size(), 11u);
    EXPECT_EQ(repeat.front(), "Off");
    EXPECT_EQ(repeat.back(), "10");
    const auto times = RbTimeItems();
    // 256 time items where item i shows i × 10, so index 1 is "10" and index 255 is "2550".
    ASSERT_EQ(times.size(), 256u);
    EXPECT_EQ(times[1], "10");
    EXPECT_EQ(times.back(), "2550");
    const auto freqs = RbFreqItems(env.ctx);
    // "None" plus 400 to 2550 in steps of 10: (2550 − 400) / 10 + 1 = 216, plus one makes 217.
    ASSERT_EQ(freqs.size(), 217u);
    EXPECT_EQ(freqs[0], "None");
    EXPECT_EQ(freqs[1], "400");
    EXPECT_EQ(freqs.back(), "2550");
    const auto values = RbFreqValueItems(env.ctx);
    // The value list is indexed by the stored value, item i showing i × 10, so index 40 is "400".
    ASSERT_EQ(values.size(), 256u);
    EXPECT_EQ(values[0], "None");
    EXPECT_EQ(values[40], "400");
    EXPECT_EQ(RbTabCaption(env.ctx, 3), "RB Tone 3");
    SetLanguage(m, 2);
    EXPECT_EQ(RbFreqItems(env.ctx)[0], "无");
}

TEST_P(ToneTipsRules, RefusalsKeepTheLastDefinedSet)
{
    // These arrays are the length lists the form would show. oneLength keeps one other nonzero
    // length at index 4, standing for the Tone[5] length that set 3 holds below.
    const std::array<int, 14> allZero{};
    std::array<int, 14> oneLength{};
    oneLength[4] = 2;
    struct Case {
        const char* name;
        std::vector<int> defined;
        int set;
        bool repeat; // the repeat list, else the length list of tone 1
        int item;
        RbChoice choice;
    };
    const Case cases[] = {
        {"only set 3: Off on set 3", {3}, 3, true, 0, RbChoice::Refused},
        {"only set 3: Off on undefined set 4", {3}, 4, true, 0, RbChoice::Refused},
        {"only set 3: last length of set 5 to 0", {3}, 5, false, 0, RbChoice::Refused},
        {"only set 3: a length of set 3 to 0 while another remains", {3}, 3, false, 0, RbChoice::Store},
        {"only set 3: two passes", {3}, 3, true, 2, RbChoice::Store},
        {"only set 3: the value it holds", {3}, 3, true, 1, RbChoice::Same},
        {"sets 2 and 3: Off on set 2", {2, 3}, 2, true, 0, RbChoice::Store},
        {"sets 2 and 3: all lengths of set 2 to 0", {2, 3}, 2, false, 0, RbChoice::Store},
        {"no set defined: Off", {}, 4, true, 0, RbChoice::Store},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new model, so the sets one case defines do not carry into the
        // next.
        env.model = std::make_unique<Model>();
        Model& fresh = *env.model;
        for (int s : c.defined) {
            fresh.RogerBeep()[s].RecycleTimes = 1;
            fresh.RogerBeep()[s].Tone[1] = {100, 3};
        }
        // Set 5 holds a length in tone 1 but no pass; set 4 a pass but no length.
        fresh.RogerBeep()[5].Tone[1] = {100, 2};
        fresh.RogerBeep()[4].RecycleTimes = 1;
        // Set 3 has a second length, so one of them can go.
        fresh.RogerBeep()[3].Tone[5] = {100, 2};
        // Only set 3 has a second length, so only its case shows a list with another nonzero
        // entry.
        const bool otherLength = c.set == 3;
        const RbChoice choice = c.repeat ? RbRepeatChoice(fresh, c.set, c.item)
                                         : RbLengthChoice(fresh, c.set, 1, c.item, otherLength ? oneLength : allZero);
        EXPECT_EQ(choice, c.choice);
    }
}

TEST_P(ToneTipsRules, ALengthListShowingNothingCountsAsZero)
{
    Define(2);
    std::array<int, 14> shown;
    // -1 marks an entry that shows nothing. With every other entry -1 and tone 1 going to 0, set 2
    // would lose its last length while it is the only defined set, so the choice is refused.
    shown.fill(-1);
    shown[0] = 0;
    EXPECT_EQ(RbLengthChoice(m, 2, 1, 0, shown), RbChoice::Refused);
    // One length left in the last of the 14 entries is enough for the change to be stored.
    shown[13] = 1;
    EXPECT_EQ(RbLengthChoice(m, 2, 1, 0, shown), RbChoice::Store);
    // Set numbers and tones outside the sets change nothing.
    EXPECT_EQ(RbRepeatChoice(m, 9, 0), RbChoice::Same);
    EXPECT_EQ(RbLengthChoice(m, 2, 15, 0, shown), RbChoice::Same);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ToneTipsRules);

} // namespace
} // namespace zt::test
