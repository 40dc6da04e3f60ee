/*
 * Checks the scan editor's rules without opening a window. It covers which revert options and
 * priority lists each priority mode offers, which channels a priority list may hold and how a
 * channel text becomes its stored byte, and the size and end items of the look-back and
 * resume-delay lists. It also checks that the shipped revert texts are distinct in both languages.
 * Each table case runs under SCOPED_TRACE, so a failure names its case.
 */
#include <gtest/gtest.h>

#include <set>

#include "ChannelEditorSetup.h"
#include "Fakes.h"
#include "LangText.h"
#include "Scan.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

TEST(ScanRules, RevertOptionsAndPriorityListsOfEachMode)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<int> revert;
        std::vector<int> lists; // Combo1 indexes of the priority lists it uses
    };
    // Mode -1 offers nothing. Mode 1 adds revert option 2 and lists 2, 3 and 11 to the no-priority
    // set. Mode 2 adds option 3 and lists 4, 5 and 12 instead, and mode 3 is the union of modes 1
    // and 2.
    const Case cases[] = {
        {"no priority", 0, {0, 1, 4, 5}, {}},
        {"priority 1", 1, {0, 1, 2, 4, 5, 6}, {2, 3, 11}},
        {"priority 2", 2, {0, 1, 3, 4, 5, 7}, {4, 5, 12}},
        {"both", 3, {0, 1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 11, 12}},
        {"no selection", -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RevertOptionsFor(c.mode), c.revert);
        std::vector<int> used;
        // Every Combo1 index from 0 to 12 is probed, so a list that is wrongly used outside its
        // mode also shows up.
        for (int list = 0; list <= 12; ++list)
            if (PriorityListUsed(list, c.mode)) used.push_back(list);
        EXPECT_EQ(used, c.lists);
    }
}

TEST(ScanRules, PriorityListsOfferOnlyChannelsThatFitTheirByte)
{
    auto m = std::make_unique<Model>();
    struct Case {
        const char* name;
        std::initializer_list<int> channels;
        Strings items;
    };
    // Channels above 256 and the VFO entry are never offered, and the rest come sorted: {257, 256,
    // 1} gives "1" and "256". When nothing fits, the list still offers "1".
    const Case cases[] = {
        {"5 and 300", {300, 5, kVfoChannelNo}, {"5"}},
        {"256 and 257", {257, 256, 1}, {"1", "256"}},
        {"only above 256", {512, 300, kVfoChannelNo}, {"1"}},
        {"no memory channel", {kVfoChannelNo}, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetChannels(*m, c.channels);
        EXPECT_EQ(PriorityChannelItems(*m), c.items);
    }
}

TEST(ScanRules, PriorityChannelByteIsNumberLessOne)
{
    // "256" gives 255, the largest byte. "257", an empty text, a non-number, zero and a negative
    // number all give 0, the same byte as "1".
    const std::pair<const char*, int> cases[] = {{"1", 0}, {"10", 9}, {"256", 255}, {"257", 0},
                                                 {"", 0},  {"x", 0},  {"0", 0},     {"-4", 0}};
    for (const auto& [text, byte] : cases) EXPECT_EQ(PriorityChannelByte(text), byte) << text;
}

TEST(ScanRules, TimeLists)
{
    const Strings lookBack = LookBackItems();
    // 46 items from 0.5 with "1.0" at index 5 means steps of 0.1, so the last item is 0.5 + 45 ×
    // 0.1 = 5.0. The resume list is 0.1 + 49 × 0.1 = 5.0 over 50 items.
    ASSERT_EQ(lookBack.size(), 46u);
    EXPECT_EQ(lookBack.front(), "0.5");
    EXPECT_EQ(lookBack[5], "1.0");
    EXPECT_EQ(lookBack.back(), "5.0");
    const Strings resume = ResumeDelayItems();
    ASSERT_EQ(resume.size(), 50u);
    EXPECT_EQ(resume.front(), "0.1");
    EXPECT_EQ(resume.back(), "5.0");
}

// RevertCh is found again by its text, so the shipped texts of the eight options
// must all differ, in both languages.
TEST(ScanRules, ShippedRevertTextsAllDiffer)
{
    TestEnv env(VhfVariant());
    UseShippedLanguageFiles(env.folder.path());
    for (Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(*env.model, lang);
        const Strings master = RevertMasterItems(env.ctx);
        ASSERT_EQ(master.size(), 8u);
        EXPECT_EQ(std::set<std::string>(master.begin(), master.end()).size(), 8u);
        for (const auto& text : master) EXPECT_FALSE(text.empty());
        const Strings prio = PriorityModeItems(env.ctx);
        // Priority modes 1 and 2 show the same texts as revert options 2 and 3, the options those
        // modes add in the first test.
        EXPECT_EQ(prio[1], master[2]);
        EXPECT_EQ(prio[2], master[3]);
    }
}

} // namespace
} // namespace zt::test
