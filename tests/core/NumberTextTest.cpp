#include <gtest/gtest.h>

#include <cmath>

#include "NumberText.h"

namespace zt {
namespace {

TEST(NumberText, NumericTextTable)
{
    struct Case {
        const char* text;
        bool numeric;
        double value;
    };
    const Case cases[] = {
        {"0", true, 0},        {" 12 ", true, 12},     {"-3.5", true, -3.5}, {"+7", true, 7},
        {".5", true, 0.5},     {"5.", true, 5},        {"1e3", true, 1000},  {"144.50000", true, 144.5},
        {"", false, 0},        {" ", false, 0},        {"abc", false, 0},    {"1,5", false, 0},
        {"1.2.3", false, 0},   {"0x10", false, 0},     {"inf", false, 0},    {"nan", false, 0},
        {"1e", false, 0},      {"-", false, 0},        {"12a", false, 0},    {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(*ParseNumber(c.text), c.value);
        }
    }
}

TEST(NumberText, IntegerConversionsRoundHalfToEvenAndCheckTheRange)
{
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt16(32767.0), 32767);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_FALSE(ToInt16(32767.5).has_value());
    EXPECT_FALSE(ToInt16(-32769.0).has_value());
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_FALSE(ToInt32(2147483648.0).has_value());
    EXPECT_FALSE(ToInt32(1e300).has_value());
    EXPECT_FALSE(ToInt32(NAN).has_value());
    EXPECT_EQ(TextToInt16(" 12.5 "), 12);
    EXPECT_FALSE(TextToInt16("99999").has_value());
    EXPECT_FALSE(TextToInt32("x").has_value());
}

TEST(NumberText, BooleanText)
{
    EXPECT_EQ(TextToBool("True"), true);
    EXPECT_EQ(TextToBool("false"), false);
    EXPECT_EQ(TextToBool("1"), true);
    EXPECT_EQ(TextToBool("-1"), true);
    EXPECT_EQ(TextToBool("0"), false);
    EXPECT_FALSE(TextToBool("yes").has_value());
    EXPECT_FALSE(TextToBool("").has_value());
}

} // namespace
} // namespace zt
