// The option editor's rules: the lists' items, what a choice stores, what a
// stored value shows, the relations, the message boxes and the key password.
#include <gtest/gtest.h>

#include "Fakes.h"
#include "LangText.h"
#include "OptionRules.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

// Only Index and Used are set; the lists treat Used 1 as a used preset and Used 0 as unused.
FmPreset Preset(int index, int used)
{
    FmPreset p;
    p.Index = static_cast<Integer>(index);
    p.Used = static_cast<Integer>(used);
    return p;
}

// Texts as the shipped files have them, and one tone-burst item that is no number.
const char* const kLanguage = "[OTHER]\n5300=Freq\n5301=Channel\n5302=Name\n5303=Off\n5304=On\n5306=Sec\n"
                              "5315=1750Hz\n5316=21x0Hz\n5317=1000Hz\n5318=1450Hz\n"
                              "5333=30 Min\n5334=60 Min\n5335=120 Min\n5336=Min\n";

// Before each test, this fixture writes kLanguage as the language file of the fake environment and
// selects language 1, so list items taken from text numbers read the entries above.
class OptionRules : public EachVariant {
protected:
    OptionRules()
    {
        WriteFile(env.folder.path() / "language" / "english.ini", kLanguage);
        SetLanguage(m, 1);
    }
    const OptionListSpec& List(int i) const { return OptionLists()[i]; }
    // The items depend on the model's state through env.ctx, as the channel and preset cases show.
    Strings Items(int i) const { return OptionListItems(env.ctx, List(i)); }

    // env is declared before m, so the model reference binds only after env is built.
    TestEnv env{V()};
    Model& m = *env.model;
};

TEST_P(OptionRules, ItemsOfTheLists)
{
    ASSERT_EQ(OptionLists().size(), 29u);
    for (int i = 0; i < 29; ++i) EXPECT_EQ(List(i).index, i);

    EXPECT_EQ(Items(0), (Strings{"Freq", "Channel", "Name"}));
    EXPECT_EQ(Items(1), (Strings{"Off", "1", "2", "3", "4", "5"}));
    // The time-out list is "Off" followed by 1 to 30, each number joined with the Sec text.
    const Strings tot = Items(2);
    ASSERT_EQ(tot.size(), 31u);
    EXPECT_EQ(tot[0], "Off");
    EXPECT_EQ(tot[1], "1 Sec");
    EXPECT_EQ(tot[30], "30 Sec");
    EXPECT_EQ(Items(3), (Strings{"Off", "30 Min", "60 Min", "120 Min"}));
    EXPECT_EQ(Items(5).size(), 36u);
    EXPECT_EQ(Items(5).front(), "1");
    EXPECT_EQ(Items(7).back(), "30");
    // Tone-burst items are the language texts as they stand, including the one that is not a
    // number.
    EXPECT_EQ(Items(9), (Strings{"1750Hz", "21x0Hz", "1000Hz", "1450Hz"}));
    EXPECT_EQ(Items(11).size(), 16u);
    EXPECT_EQ(Items(23), (Strings{"5K", "6.25K", "8.33K", "10K", "12.5K", "20K", "25K", "30K", "50K"}));
    EXPECT_EQ(Items(28), (Strings{"Mode1", "Mode2", "Mode3", "Mode4", "Mode5"}));
    // A text missing from the language file is an empty item.
    EXPECT_EQ(Items(14), (Strings{"Off", "", "", "", ""}));
}

TEST_P(OptionRules, ChannelAndPresetNumbers)
{
    // No memory channel and no used preset: the single item "1".
    EXPECT_EQ(Items(19), Strings{"1"});
    EXPECT_EQ(Items(20), Strings{"1"});

    m.ChannelList[0].ChNo = 12;
    m.ChannelList[1].ChNo = 3;
    m.ChannelList[2].ChNo = kVfoChannelNo;
    m.ChannelCount() = 3;
    // The items come back sorted ascending, and the VFO channel number is left out; lists 15, 16,
    // 17 and 19 share these items.
    for (int i : {15, 16, 17, 19}) EXPECT_EQ(Items(i), (Strings{"3", "12"})) << i;

    // Used presets in list order with their Index, below 101 only; 99 (the FM VFO) never.
    auto& fm = m.RadioDataAll.FmList;
    fm[5] = Preset(6, 1);
    fm[2] = Preset(3, 1);
    fm[3] = Preset(4, 0);
    fm[7] = Preset(101, 1);
    fm[98] = Preset(100, 1);
    fm[99] = Preset(100, 1);
    // Slot 2 (Index 3) comes before slot 5 (Index 6), even though it was set later. Slot 3 is
    // unused and slot 7 has Index 101, so both drop out. Slot 98 gives 100, and slot 99 is
    // skipped.
    EXPECT_EQ(Items(20), (Strings{"3", "6", "100"}));
}

// OptionChoiceValue turns a chosen item, given as index and text, into the value for the list's
// field, or nullopt where nothing is stored.
TEST_P(OptionRules, WhatAChoiceStores)
{
    struct Case {
        const char* name;
        int list, index;
        const char* text;
        std::optional<Integer> stored;
    };
    // Power-off "120 Min" stores its leading digits, 120, while "99999 Min" overflows 16 bits and
    // stores nothing. Channel "12" stores 11 and preset "3" stores 2, one below the shown number.
    // Texts that are not numbers fall back per list: speaker 1, tone burst 1000, group channel 0.
    const Case cases[] = {
        {"display mode: the index", 0, 2, "Name", 2},
        {"power-off item 0 (no digits)", 3, 0, "Off", 0},
        {"power-off leading digits", 3, 3, "120 Min", 120},
        {"power-off number too big for 16 bits", 3, 1, "99999 Min", std::nullopt},
        {"speaker volume", 5, 35, "36", 36},
        {"speaker volume not a number", 5, 0, "loud", 1},
        {"tone burst: first four characters", 9, 0, "1750Hz", 1750},
        {"tone burst not a number", 9, 1, "21x0Hz", 1000},
        {"tone burst with a blank", 9, 0, "900 Hz", 900},
        {"memory channel 12", 19, 1, "12", 11},
        {"FM preset 3", 20, 0, "3", 2},
        {"group channel not a number", 16, 0, "", 0},
        {"step: the index", 23, 4, "12.5K", 4},
        {"group 1 stores nothing", 15, 0, "1", std::nullopt},
        {"spare list stores nothing", 28, 2, "Mode3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OptionChoiceValue(List(c.list), c.index, c.text), c.stored);
    }
}

// Every item of every list with a field shows itself again once stored ("Off" of
// the power-off list stores 0, which no item shows: item 0 again).
TEST_P(OptionRules, EveryStoredItemShowsItsItem)
{
    m.ChannelList[0].ChNo = 7;
    m.ChannelList[1].ChNo = 300;
    m.ChannelCount() = 2;
    m.RadioDataAll.FmList[4] = Preset(5, 1);
    for (const OptionListSpec& list : OptionLists()) {
        if (!list.field) continue;
        const Strings items = OptionListItems(env.ctx, list);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (list.index == 9 && i == 1) continue; // "21x0Hz" stores the fallback 1000, which is "1000Hz"
            SCOPED_TRACE(std::to_string(list.index) + " " + items[i]);
            OptionData o;
            // value() would throw on nullopt; the test expects every item of a list that has a
            // field to store something.
            o.*list.field = OptionChoiceValue(list, i, items[i]).value();
            // OptionShownIndex goes back from the stored field to the item's position. Channels 7
            // and 300 and preset slot 4 give the channel and preset lists more than their single
            // default item.
            EXPECT_EQ(OptionShownIndex(env.ctx, list, o, items), i);
        }
    }
}

// Values that match no item still show a text built from the value. Speaker 0 shows "0". Tone
// burst 100 is zero-padded to "0100Hz". Power-off 0 shows "0 Min" instead of "Off". Memory channel
// 41 shows 42, one above. An unmatched display mode gives back its index, 7.
TEST_P(OptionRules, ValuesNoItemShows)
{
    OptionData o;
    o.SpeakerVol = 0;
    o.TBST = 100;
    o.AutoPowerOff = 0;
    o.MemChannel = 41;
    o.DisplayMode = 7;
    EXPECT_EQ(OptionShownItem(env.ctx, List(5), o).text, "0");
    EXPECT_EQ(OptionShownItem(env.ctx, List(9), o).text, "0100Hz");
    EXPECT_EQ(OptionShownItem(env.ctx, List(3), o).text, "0 Min");
    EXPECT_EQ(OptionShownItem(env.ctx, List(19), o).text, "42");
    EXPECT_EQ(OptionShownItem(env.ctx, List(0), o).index, 7);
    // List 15 shows neither an index nor a text.
    EXPECT_FALSE(OptionShownItem(env.ctx, List(15), o).index || OptionShownItem(env.ctx, List(15), o).text);
}

// Display-mode item 1 narrows the box to 1420, shows the sub part and disables VFO/MR. Items -1, 0
// and 2 give 3000, hidden and enabled. FM radio item 0 disables its lists, 1 enables them, and
// other items give nullopt.
TEST(OptionRelations, DisplayModeAndFmRadio)
{
    const DisplayModeLayout one = DisplayModeRelation(1);
    EXPECT_EQ(one.displayModeWidth, 1420);
    EXPECT_TRUE(one.subShown);
    EXPECT_FALSE(one.vfoMrEnabled);
    for (int item : {-1, 0, 2}) {
        const DisplayModeLayout other = DisplayModeRelation(item);
        EXPECT_EQ(other.displayModeWidth, 3000) << item;
        EXPECT_FALSE(other.subShown) << item;
        EXPECT_TRUE(other.vfoMrEnabled) << item;
    }
    EXPECT_EQ(FmRadioListsEnabled(0), false);
    EXPECT_EQ(FmRadioListsEnabled(1), true);
    EXPECT_EQ(FmRadioListsEnabled(-1), std::nullopt);
    EXPECT_EQ(FmRadioListsEnabled(2), std::nullopt);
}

// Each of the eight stored bytes becomes one box, and a blank or a NUL gives an empty box.
// MessageOfBoxes joins the boxes back, turning each empty box into one blank, so both results here
// are eight characters.
TEST(OptionMessage, BoxesAndBack)
{
    struct Case {
        const char* name;
        std::string stored;
        std::array<std::string, 8> boxes;
    };
    const Case cases[] = {
        {"two characters", "AB", {"A", "B", "", "", "", "", "", ""}},
        {"an inner blank", "A B", {"A", "", "B", "", "", "", "", ""}},
        {"full", "ABCDEFGH", {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {"empty with a NUL", std::string("\0", 1), {}},
        {"a Latin-1 byte", "\xC4:", {"\xC4", ":", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixText<8> message;
        message.Set(c.stored);
        EXPECT_EQ(MessageBoxTexts(message), c.boxes);
    }
    const std::array<std::string, 8> typed = {"A", "", "B", "", "", "", "", ""};
    EXPECT_EQ(MessageOfBoxes(typed), "A B     ");
    EXPECT_EQ(MessageOfBoxes(std::array<std::string, 8>{}), std::string(8, ' '));
}

// The character at position k gives keys 0 to 7. A missing character, 8, 9 or any non-digit gives
// 8, the value the SetPassWordKey cases use for no key; only the first three characters are read.
TEST(OptionPassWord, KeysOfAPassword)
{
    struct Case {
        std::string password;
        std::array<int, 3> keys;
    };
    const Case cases[] = {
        {"", {8, 8, 8}},        {"2", {2, 8, 8}},     {"25", {2, 5, 8}},   {"017", {0, 1, 7}},
        {"8", {8, 8, 8}},       {"12345", {1, 2, 3}}, {"9", {8, 8, 8}},    {"a2", {8, 2, 8}},
        {" 3", {8, 3, 8}},      {"/:", {8, 8, 8}},
    };
    for (const auto& c : cases)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(GetPassWordKey(c.password, k), c.keys[k]) << c.password << " " << k;
}

// Key 8 removes the character at pos, if there is one. Other keys replace that character, or
// append when pos is at or past the end: "4" with key 6 at pos 2 gives "46", with no padding.
TEST(OptionPassWord, SetPassWordKey)
{
    struct Case {
        const char* name;
        std::string s;
        int pos, key;
        std::string result;
    };
    const Case cases[] = {
        {"no key for the middle of three", "123", 1, 8, "13"},
        {"no key for the first", "123", 0, 8, "23"},
        {"no key beyond the end", "1", 2, 8, "1"},
        {"no key on an empty password", "", 0, 8, ""},
        {"key for the third of one", "4", 2, 6, "46"},
        {"key at the end", "45", 2, 0, "450"},
        {"key replaces", "450", 1, 7, "470"},
        {"key on an empty password", "", 0, 3, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(SetPassWordKey(c.s, c.pos, c.key, 8), c.result) << c.name;
}

// SqueezeChar cuts at a NUL and drops trailing blanks, then moves the '8's behind the other
// characters in their order. So "181" gives "118", "3 " gives "3", and "8 8" gives " 88".
TEST(OptionPassWord, SqueezeChar)
{
    struct Case {
        std::string s, result;
    };
    const Case cases[] = {
        {"838", "388"}, {"8", "8"},   {"", ""},         {"3 ", "3"},  {"88", "88"},
        {"181", "118"}, {"72", "72"}, {std::string("2\0" "8", 3), "2"}, {"8 8", " 88"},
    };
    for (const auto& c : cases) EXPECT_EQ(SqueezeChar(c.s, '8'), c.result) << c.s;
    FixText<5> stored;
    stored.Set(SqueezeChar("838", '8'));
    // In a five-byte field the squeezed "388" is padded with blanks, so the moved 8s sit before
    // the padding.
    EXPECT_EQ(stored.Raw(), "388  ");
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(OptionRules);

} // namespace
} // namespace zt::test
