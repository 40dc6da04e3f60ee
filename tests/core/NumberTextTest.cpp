/*
 * Checks the helpers in NumberText.h, mostly through tables. It covers which strings count as
 * numbers and what they parse to, and rounding half to even into 16 and 32-bit integers with a
 * range check. It also covers boolean text, mask formatting that rounds half away from zero on the
 * decimal form, the shortest round-trip text and zero filling. Each table loop sets a SCOPED_TRACE
 * so that a failure names the case that broke.
 */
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
    // Accepted forms include blanks around the number, a sign, a bare leading or trailing dot and
    // an exponent. Commas, hex, inf, nan, a dangling exponent and 1e999, which overflows a double,
    // are rejected.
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
        // ParseNumber is dereferenced only for texts that count as numeric, so a rejected case
        // never reads an empty optional.
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(*ParseNumber(c.text), c.value);
        }
    }
}

TEST(NumberText, IntegerConversionsRoundHalfToEvenAndCheckTheRange)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt16(32767.0), 32767);
    // 32767.4 rounds down into range, but 32767.5 ties to the even 32768 and is refused, so the
    // range check applies to the rounded value.
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_FALSE(ToInt16(32767.5).has_value());
    EXPECT_FALSE(ToInt16(-32769.0).has_value());
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_FALSE(ToInt32(2147483648.0).has_value());
    // Values far outside the range and NaN both give no value.
    EXPECT_FALSE(ToInt32(1e300).has_value());
    EXPECT_FALSE(ToInt32(NAN).has_value());
    // The text converters parse first and then round the same way: " 12.5 " ties to 12, and
    // "99999" is out of the 16-bit range.
    EXPECT_EQ(TextToInt16(" 12.5 "), 12);
    EXPECT_FALSE(TextToInt16("99999").has_value());
    EXPECT_FALSE(TextToInt32("x").has_value());
}

TEST(NumberText, BooleanText)
{
    EXPECT_EQ(TextToBool("True"), true);
    EXPECT_EQ(TextToBool("false"), false);
    EXPECT_EQ(TextToBool("1"), true);
    // Any nonzero number reads as true, so -1 counts as well as 1. Both "True" and "false" are
    // accepted, while other words and the empty string give no value.
    EXPECT_EQ(TextToBool("-1"), true);
    EXPECT_EQ(TextToBool("0"), false);
    EXPECT_FALSE(TextToBool("yes").has_value());
    EXPECT_FALSE(TextToBool("").has_value());
}

TEST(NumberText, FormatMasksRoundHalfAwayFromZeroOnTheDecimalForm)
{
    struct Case {
        double value;
        const char* mask;
        const char* text;
    };
    // In a mask, 0 is a digit that always shows and # is one that may be left out. The whole part
    // grows past the mask when needed, as in 1234.5 giving 1234.50000. A mask with no decimals
    // rounds whole numbers, so 0.5 with "0000" gives 0001.
    const Case cases[] = {
        {144.5, "000.00000", "144.50000"},
        {144.123455, "000.00000", "144.12346"},
        {145.000015, "000.00000", "145.00002"}, // the double lies just below ...015
        {431.123455, "000.00000", "431.12346"}, // the same
        {5.5, "000.00000", "005.50000"},
        {1234.5, "000.00000", "1234.50000"},
        {431.5, "000.0000", "431.5000"},
        {462, "000.0000", "462.0000"},
        {88.5, "#0.00", "88.50"},
        {0.004, "#0.00", "0.00"},
        {0.005, "#0.00", "0.01"},
        {2.675, "#0.00", "2.68"},   // 2.67499999... as a double
        {-2.675, "#0.00", "-2.68"}, // away from zero on the negative side too
        {-0.001, "#0.00", "0.00"},  // no sign on a zero result
        {9.995, "#0.00", "10.00"},  // the carry runs into the whole part
        {99.99995, "#0.0000", "100.0000"},
        {76, "#0.0000", "76.0000"},
        {145, "0000", "0145"},
        {0.5, "0000", "0001"},
        {14450000.000000002, "000000000", "014450000"},
        {14412344.499999998, "000000000", "014412345"}, // 15 digits give ...44.5000000
        {0.25, "#.00", ".25"},
        {2147483647, "0", "2147483647"},
        {1e-20, "#0.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatNumber(c.value, c.mask), std::string(c.text));
    }
}

TEST(NumberText, FormatFailsCleanlyOutsideThe32BitRangeAndForBadMasks)
{
    // -2147483648 is refused as well as 2147483648, so the accepted range is narrower than the
    // int32 minimum on the negative side.
    EXPECT_FALSE(FormatNumber(2147483648.0, "0").has_value());
    EXPECT_FALSE(FormatNumber(-2147483648.0, "#0.00").has_value());
    EXPECT_FALSE(FormatNumber(1e300, "000000000").has_value());
    EXPECT_FALSE(FormatNumber(INFINITY, "#0.00").has_value());
    EXPECT_FALSE(FormatNumber(NAN, "#0.00").has_value());
    // An empty mask, a comma, a # after a 0, a second dot and a letter each make the mask invalid.
    for (const char* mask : {"", "0,00", "0#", "0.0.0", "x"}) EXPECT_FALSE(FormatNumber(1, mask).has_value()) << mask;
}

TEST(NumberText, ShortestText)
{
    // The result is the shortest text that reads back as the same double. It has no exponent for
    // 100000 and no sign for negative zero.
    EXPECT_EQ(NumberToText(136), "136");
    EXPECT_EQ(NumberToText(144.5), "144.5");
    EXPECT_EQ(NumberToText(100000), "100000");
    EXPECT_EQ(NumberToText(-0.25), "-0.25");
    EXPECT_EQ(NumberToText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberToText(-0.0), "0");
}

TEST(NumberText, ZeroFilled)
{
    // Padding is on the left up to the given width.
    EXPECT_EQ(ZeroFilled(7, 2), "07");
    EXPECT_EQ(ZeroFilled(12, 2), "12");
    EXPECT_EQ(ZeroFilled(123, 2), "123"); // never cut
    EXPECT_EQ(ZeroFilled(2024, 4), "2024");
    EXPECT_EQ(ZeroFilled(5, 4), "0005");
    EXPECT_EQ(ZeroFilled(0, 2), "00");
}

} // namespace
} // namespace zt
