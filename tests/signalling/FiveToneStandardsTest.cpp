/*
 * Checks the 5-Tone standard tables and value lists through their public functions alone.
 * ShowStandardInfo text is split into CR LF lines and compared either whole or by the lines it
 * must contain. The standard names are matched to their indexes and default tone lengths. Each
 * list's items are checked against their stored numbers in both directions, and unknown or
 * out-of-range input is fed in to pin down the fallbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FiveToneLists.h"
#include "FiveToneStandards.h"

namespace zt {
namespace {

// Placeholder headings make it easy to see where each one lands in the text: H1 with "(Hz)" above
// the digit table, H2 with "(ms)" before the tone length, and H3 and H4 before one digit each.
const StandardHeadings kHeadings{"H1", "H2", "H3", "H4"};

// Splits only on CR LF, so "a\r\nb\r\n" gives {"a", "b"}. The test fails if the text lacks a final
// CR LF or holds a lone CR or LF anywhere.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    // from jumps past the two-character separator each time, so after the loop it equals
    // text.size() only when the text ended exactly on CR LF.
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "the last line must end with CR LF";
    for (const auto& l : lines) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << "bare CR or LF";
    return lines;
}

TEST(FiveToneStandards, EeaTableExactly)
{
    const std::string text = ShowStandardInfo("EEA", kHeadings);
    EXPECT_EQ(text, "EEA\r\nH1(Hz)\r\n0 1981\r\n1 1124\r\n2 1197\r\n3 1275\r\n4 1358\r\n5 1446\r\n6 1540\r\n"
                    "7 1640\r\n8 1747\r\n9 1860\r\nA 1055\r\nB 930\r\nC 2400\r\nD 991\r\nE 2110\r\nF 2247\r\n"
                    "H2(ms) 40\r\nH3 A\r\nH4 E\r\n");
    EXPECT_EQ(Lines(text).size(), 21u);
}

TEST(FiveToneStandards, ShowStandardInfoCases)
{
    struct Case {
        const char* name;
        const char* standard;
        StandardHeadings headings;
        std::vector<std::string> expectedLines; // lines that must be present
        std::size_t lineCount;
    };
    // Names are matched exactly: another letter case, a trailing blank or an unknown name gives
    // only the name and the H1 line. A known name gives all 21 lines. With empty headings the
    // units and values still appear, as "(Hz)", "(ms) 70" and " A". A digit the standard lacks
    // shows as the digit and a blank, such as "B ".
    const Case cases[] = {
        {"other letter case", "zvei1", kHeadings, {"zvei1", "H1(Hz)"}, 2},
        {"empty name", "", kHeadings, {"", "H1(Hz)"}, 2},
        {"unknown name", "ZVEI4", kHeadings, {"ZVEI4", "H1(Hz)"}, 2},
        {"trailing blank", "EEA ", kHeadings, {"EEA ", "H1(Hz)"}, 2},
        {"empty headings", "ZVEI1", {}, {"(Hz)", "(ms) 70", " A", " E"}, 21},
        {"missing tones", "ZVEI3", kHeadings, {"B ", "C ", "D ", "F ", "E 2400", "A 885"}, 21},
        {"two frequencies", "DZVEI", kHeadings, {"A 825/885"}, 21},
        {"zero frequency", "CCITT", kHeadings, {"F 0.0", "0 400.0"}, 21},
        {"decimals kept", "EURO SIGNAL", kHeadings, {"5 652.0", "E 1062.9", "A ", "H2(ms) 100"}, 21},
        {"MODAT", "MODAT", kHeadings, {"0 637.5", "E 487.5", "H2(ms) 40"}, 21},
        {"PDZVEI has no F", "PDZVEI", kHeadings, {"F ", "B 886"}, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = Lines(ShowStandardInfo(c.standard, c.headings));
        EXPECT_EQ(lines.size(), c.lineCount);
        // Each expected line only has to appear somewhere, so the order of lines is not checked
        // here.
        for (const auto& l : c.expectedLines) EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << l;
    }
}

TEST(FiveToneStandards, CcirOneAndTwoDifferInNameAndToneLength)
{
    const auto one = Lines(ShowStandardInfo("CCIR1", kHeadings));
    const auto two = Lines(ShowStandardInfo("CCIR2", kHeadings));
    ASSERT_EQ(one.size(), 21u);
    ASSERT_EQ(two.size(), 21u);
    for (std::size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == 0 || i == 18) continue;
        EXPECT_EQ(one[i], two[i]);
    }
    EXPECT_EQ(one[18], "H2(ms) 100");
    EXPECT_EQ(two[18], "H2(ms) 70");
    EXPECT_EQ(one[0], "CCIR1");
    EXPECT_EQ(two[0], "CCIR2");
}

TEST(FiveToneStandards, NamesIndexesAndDefaultToneLengths)
{
    const std::vector<std::string> names = {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1",
                                            "CCIR2", "PCCIR", "EEA", "EURO SIGNAL", "NATEL", "MODAT", "CCITT"};
    // Default tone lengths in ms, in the same order as names, so position i in both arrays refers
    // to the same standard.
    const int toneLen[] = {70, 70, 70, 70, 70, 70, 100, 70, 100, 40, 100, 70, 40, 70};
    EXPECT_EQ(FiveToneStandardNames(), names);
    for (int i = 0; i < kFiveToneStandardCount; ++i) {
        SCOPED_TRACE(names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(FiveToneStandardIndex(names[static_cast<std::size_t>(i)]), i);
        EXPECT_EQ(DefaultToneLenMs(names[static_cast<std::size_t>(i)]), toneLen[i]);
    }
    // Near misses test that there is no trimming, no case folding and no prefix matching; each one
    // gives nullopt from both lookups.
    for (const char* other : {"", "eea", "EURO", "EURO SIGNAL ", "CCIR"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(FiveToneStandardIndex(other), std::nullopt);
        EXPECT_EQ(DefaultToneLenMs(other), std::nullopt);
    }
}

TEST(FiveToneLists, ItemCountsAndEnds)
{
    using L = FiveToneList;
    struct Case {
        const char* name;
        L list;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // "Off" is passed in as the text of the off item, which comes first in Value7 and PauseCode.
    const Case cases[] = {
        {"tone length", L::ToneLen, 8, "30", "100"},        {"Time4", L::Time4, 255, "10", "2550"},
        {"Time5", L::Time5, 251, "0.0", "25.0"},           {"Time6", L::Time6, 255, "10", "2550"},
        {"Value7", L::Value7, 72, "Off", "75"},            {"first delay", L::FirstDelay, 255, "10", "2550"},
        {"pause time", L::PauseTime, 256, "0", "2550"},    {"pause digit", L::PauseCode, 5, "Off", "F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = FiveToneListItems(c.list, "Off");
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(FiveToneListCount(c.list), static_cast<int>(c.count));
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
    }
    // Called without the off text, Time5 has no off item and its labels are index/10 with one
    // decimal, so index 127 gives "12.7".
    const auto time5 = FiveToneListItems(L::Time5);
    EXPECT_EQ(time5[1], "0.1");
    EXPECT_EQ(time5[3], "0.3");
    EXPECT_EQ(time5[10], "1.0");
    EXPECT_EQ(time5[127], "12.7");
    EXPECT_EQ(FiveToneListItems(L::Value7, "Off")[1], "5");
    EXPECT_EQ(FiveToneListItems(L::PauseCode, "Off"), (std::vector<std::string>{"Off", "B", "C", "D", "F"}));
}

TEST(FiveToneLists, StoredValueOfItems)
{
    using L = FiveToneList;
    // Gives the label's position in the list, or the list size when the label is absent, which the
    // ASSERT_LT below then catches.
    auto itemOf = [](L list, const std::string& text) {
        const auto items = FiveToneListItems(list, "Off");
        return static_cast<int>(std::find(items.begin(), items.end(), text) - items.begin());
    };
    struct Case {
        const char* name;
        L list;
        const char* item;
        int stored;
    };
    // ToneLen item i stores i+3 (30→3, 100→10). Time4, Time6 and FirstDelay store the index plus
    // one (10→1). Time5 and PauseTime store the index itself. Value7 stores 0 for Off and the
    // shown number otherwise. PauseCode stores each letter's hex digit value, from B→11 to F→15.
    const Case cases[] = {
        {"tone length 30", L::ToneLen, "30", 3},    {"tone length 100", L::ToneLen, "100", 10},
        {"Time4 first", L::Time4, "10", 1},         {"Time4 last", L::Time4, "2550", 255},
        {"Time6 20", L::Time6, "20", 2},            {"first delay 200", L::FirstDelay, "200", 20},
        {"Time5 0.0", L::Time5, "0.0", 0},          {"Time5 25.0", L::Time5, "25.0", 250},
        {"Time5 1.5", L::Time5, "1.5", 15},         {"Value7 off", L::Value7, "Off", 0},
        {"Value7 5", L::Value7, "5", 5},            {"Value7 75", L::Value7, "75", 75},
        {"pause time 0", L::PauseTime, "0", 0},     {"pause time 2550", L::PauseTime, "2550", 255},
        {"pause off", L::PauseCode, "Off", 0},      {"pause B", L::PauseCode, "B", 11},
        {"pause C", L::PauseCode, "C", 12},         {"pause D", L::PauseCode, "D", 13},
        {"pause F", L::PauseCode, "F", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int item = itemOf(c.list, c.item);
        ASSERT_LT(item, FiveToneListCount(c.list));
        EXPECT_EQ(FiveToneItemValue(c.list, item), c.stored);
        // The stored value must map back to the same item, so a load after a save shows the same
        // selection.
        EXPECT_EQ(FiveToneValueItem(c.list, c.stored), item); // shown again as the same item
    }
    // Covers all eight tone-length items, storing 3 through 10.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(FiveToneItemValue(L::ToneLen, i), i + 3);
    // No selection or an item past the end stores item 0's value.
    EXPECT_EQ(FiveToneItemValue(L::Time4, -1), 1);
    EXPECT_EQ(FiveToneItemValue(L::PauseCode, 5), 0);
    // ToneLen has eight items, so index 8 is one past the end and stores item 0's value, 3.
    EXPECT_EQ(FiveToneItemValue(L::ToneLen, 8), 3);
}

TEST(FiveToneLists, StoredValuesNoItemHolds)
{
    using L = FiveToneList;
    struct Case {
        const char* name;
        L list;
        int stored;
        int item;
    };
    // A stored value with no matching item selects item 0, except in ToneLen, which falls back to
    // item 4, the "70" entry. In PauseCode the digits A, E and 1 have no item.
    const Case cases[] = {
        {"tone length 0 shows 70", L::ToneLen, 0, 4},   {"tone length 2 shows 70", L::ToneLen, 2, 4},
        {"tone length 12 shows 70", L::ToneLen, 12, 4}, {"Time4 0", L::Time4, 0, 0},
        {"Time5 251", L::Time5, 251, 0},                {"Time6 256", L::Time6, 256, 0},
        {"Value7 3", L::Value7, 3, 0},                  {"Value7 76", L::Value7, 76, 0},
        {"first delay 0", L::FirstDelay, 0, 0},         {"pause time 256", L::PauseTime, 256, 0},
        {"pause time -1", L::PauseTime, -1, 0},         {"pause digit A", L::PauseCode, 10, 0},
        {"pause digit E", L::PauseCode, 14, 0},         {"pause digit 1", L::PauseCode, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FiveToneValueItem(c.list, c.stored), c.item);
    }
}

} // namespace
} // namespace zt
