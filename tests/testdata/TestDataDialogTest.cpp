/*
 * Checks the plain helpers behind the test-data dialog without building the dialog.
 * LimitNumberText reads typed text in a number base, holds it inside a range and prints it back in
 * that base. TestBoxOf, LimitTestBoxText and TestValueLabel cover the per-box table, and further
 * helpers pick the caption, button and file-filter texts by language number. Each test walks a
 * table of cases and tags every failure with the case's name or index.
 */
#include <gtest/gtest.h>

#include "TestDataDialog.h"

namespace zt::test {
namespace {

// The range is applied before any narrowing to 32 bits, so 99999999999 ends as 1023 rather than as
// a wrapped value. Unreadable text counts as 0 and is then clamped: "x" with 5..9 gives 5, and in
// hex with -5..-1 the empty text becomes -1, printed as the 32-bit FFFFFFFF.
TEST(LimitNumberText, ClampsBeforeConverting)
{
    struct Case {
        const char* name;
        const char* text;
        Long min, max;
        NumberBase base;
        const char* result;
    };
    const Case cases[] = {
        {"in range", "200", 0, 255, NumberBase::Dec, "200"},
        {"above", "300", 0, 255, NumberBase::Dec, "255"},
        {"far above", "9E9", 0, 255, NumberBase::Dec, "255"},
        {"beyond 32 bits", "99999999999", 0, 1023, NumberBase::Dec, "1023"},
        {"below", "-7", 0, 63, NumberBase::Dec, "0"},
        {"empty", "", 0, 255, NumberBase::Dec, "0"},
        {"hex letter in a decimal box", "F", 0, 255, NumberBase::Dec, "0"},
        {"not numeric, minimum above 0", "x", 5, 9, NumberBase::Dec, "5"},
        {"fraction rounds half to even", "2.5", 0, 9, NumberBase::Dec, "2"},
        {"blanks around", " 12 ", 0, 255, NumberBase::Dec, "12"},
        {"negative range", "-300", -100, 100, NumberBase::Dec, "-100"},
        {"hex", "1f", 0, 255, NumberBase::Hex, "1F"},
        {"hex above", "FFFFFFFFFF", 0, 1023, NumberBase::Hex, "3FF"},
        {"hex not numeric", "G1", 0, 255, NumberBase::Hex, "0"},
        {"hex negative limit", "", -5, -1, NumberBase::Hex, "FFFFFFFF"},
        {"octal", "17", 0, 255, NumberBase::Oct, "17"},
        {"octal above", "777", 0, 63, NumberBase::Oct, "77"},
        {"octal digit 8", "18", 0, 63, NumberBase::Oct, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(LimitNumberText(c.text, c.min, c.max, c.base), c.result) << c.name;
}

// Hidden boxes 5, 15 and 16 pass typed text through untouched, even "x" or -1000. Hidden box 22 is
// still clamped to 1023 and keeps its label. Index 23 lies past the table and throws.
TEST(TestDataBoxes, RangesLengthsAndLabels)
{
    struct Case {
        int index;
        int length;
        const char* typed;
        const char* shown;
        bool visible;
        const char* english;
    };
    const Case cases[] = {
        {0, 3, "300", "255", true, "Frequency Adjust"},
        {1, 3, "300", "255", true, "Low Power"},
        {5, 2, "300", "300", false, ""},
        {8, 4, "2000", "1023", true, "Wide Offset frequency"},
        {9, 3, "99", "63", true, "Wide CTCSS"},
        {15, 3, "-1000", "-1000", false, ""},
        {16, 3, "x", "x", false, ""},
        {17, 3, "256", "255", true, "RX RSSI"},
        {22, 4, "1024", "1023", false, "MODE 5 Offset frequency"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(TestBoxOf(c.index).maxLength, c.length);
        EXPECT_EQ(TestBoxOf(c.index).shown, c.visible);
        EXPECT_EQ(LimitTestBoxText(c.index, c.typed), c.shown);
        EXPECT_EQ(TestValueLabel(c.index, 1), c.english);
    }
    EXPECT_THROW(TestBoxOf(23), std::out_of_range);
    EXPECT_EQ(TestValueLabel(4, 2), "SQ设置");
}

// The labels follow "English when 1"; the caption, buttons and filter "Chinese when 2".
TEST(TestDataBoxes, LanguageRules)
{
    // Language 3 therefore gets the Chinese label but the English caption.
    EXPECT_EQ(TestValueLabel(1, 3), "低功率");
    EXPECT_EQ(TestDataCaption(3), "Test Data");
    EXPECT_EQ(TestDataCaption(2), "测试数据");
    EXPECT_EQ(TestDataButtonCaption(0, 1), "&Load");
    EXPECT_EQ(TestDataButtonCaption(1, 2), "保存(&S)");
    EXPECT_EQ(TestDataFileFilter(1), "Test Data File (*.ted)|*.ted");
    EXPECT_EQ(TestDataFileFilter(2), "测试数据文件 (*.ted)|*.ted");
}

} // namespace
} // namespace zt::test
