/*
 * Tests the shared helpers in SharedText.h. These read whole numbers and values with a fallback,
 * take the leading digits of a text and map a two-item choice to a variant value. The rest covers
 * the DTMF display mapping both ways, two-digit hex bytes, file names from paths with either
 * separator, trimming, hex digits and the all-digits check.
 */
#include <gtest/gtest.h>

#include "SharedText.h"

namespace zt {
namespace {

TEST(SharedText, LongOrDefaultTable)
{
    struct Case {
        const char* text;
        Long expected;
    };
    // LongOrDefault rounds half to even (12.5 gives 12, 13.5 gives 14, -2.5 gives -2). It returns
    // the default for blank or non-numeric text and for results outside the 32-bit range, such as
    // 2147483648 or 1e300.
    const Case cases[] = {
        {"", -9},           {"   ", -9},         {"abc", -9},          {"12", 12},
        {" 12 ", 12},       {"12.5", 12},        {"13.5", 14},         {"-2.5", -2},
        {"1e3", 1000},      {"2147483647", 2147483647},                {"-2147483648", -2147483647 - 1},
        {"2147483648", -9}, {"-2147483649", -9}, {"99999999999", -9},  {"1e300", -9},
        {"12a", -9},        {"1,5", -9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LongOrDefault(c.text, -9), c.expected);
    }
}

TEST(SharedText, ValOrDefaultAndLeadingNumber)
{
    EXPECT_EQ(ValOrDefault("144.5", 7), 144.5);
    // Blanks around the number are allowed, but anything else after it, as in "3x", gives the
    // default.
    EXPECT_EQ(ValOrDefault(" -3 ", 7), -3);
    EXPECT_EQ(ValOrDefault("", 7), 7);
    EXPECT_EQ(ValOrDefault("3x", 7), 7);

    struct Case {
        const char* text;
        double expected;
    };
    // LeadingNumber takes only the digits at the very start, with no blank, sign or dot allowed.
    // "12.5" stops at 12, while " 5", "-5" and "min 30" give the default.
    const Case cases[] = {
        {"30 min", 30}, {"12.5", 12},   {"1200Hz", 1200}, {"min 30", -1}, {"", -1},
        {" 5", -1},     {"-5", -1},     {"007", 7},       {"9", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(c.text, -1), c.expected);
    }
}

TEST(SharedText, ChoiceToVariant)
{
    // Choices 0 and 1 pass through unchanged; any other index, including -1, maps to the given
    // variant value.
    EXPECT_EQ(ChoiceToVariant(0, 5), 0);
    EXPECT_EQ(ChoiceToVariant(1, 5), 1);
    EXPECT_EQ(ChoiceToVariant(2, 5), 5);
    EXPECT_EQ(ChoiceToVariant(-1, 5), 5);
}

TEST(SharedText, DtmfDisplayMapping)
{
    // Only upper-case E and F swap with * and #, so converting to display and back restores each
    // stored string listed below.
    EXPECT_EQ(DTMFCodeToShow("12E4F0"), "12*4#0");
    EXPECT_EQ(DTMFShowToCode("12*4#0"), "12E4F0");
    EXPECT_EQ(DTMFCodeToShow("ef"), "ef"); // lower case is left alone
    EXPECT_EQ(DTMFShowToCode("ef"), "ef");
    for (const char* stored : {"", "E", "FFFF", "0123456789ABCDEF", "12ef"}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(DTMFShowToCode(DTMFCodeToShow(stored)), stored);
    }
}

TEST(SharedText, HexByteAndFileNameOf)
{
    // The result is always two upper-case hex digits, with zero padding for values below 16.
    EXPECT_EQ(HexByte(0), "00");
    EXPECT_EQ(HexByte(10), "0A");
    EXPECT_EQ(HexByte(0x5B), "5B");
    EXPECT_EQ(HexByte(255), "FF");

    struct Case {
        const char* path;
        const char* name;
    };
    // Whichever of slash or backslash comes last ends the folder part, and a trailing separator
    // leaves an empty name.
    const Case cases[] = {
        {"C:\\data\\radio.dat", "radio.dat"}, {"/home/u/radio.dat", "radio.dat"}, {"a/b\\c.dat", "c.dat"},
        {"a\\b/c.dat", "c.dat"},              {"new.dat", "new.dat"},             {"dir/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileNameOf(c.path), c.name);
    }
}

TEST(SharedText, TrimBlanksHexDigitAndAllDigits)
{
    EXPECT_EQ(TrimBlanks("  12 3  "), "12 3");
    EXPECT_EQ(TrimBlanks("\t12 "), "\t12"); // only the given characters go
    // The second argument lists the characters to strip; without it only spaces are stripped, as
    // the tab case above shows.
    EXPECT_EQ(TrimBlanks("\t12 \t", " \t"), "12");
    EXPECT_EQ(TrimBlanks("    "), "");
    EXPECT_EQ(TrimBlanks(""), "");

    EXPECT_EQ(HexDigit('0'), 0);
    EXPECT_EQ(HexDigit('9'), 9);
    EXPECT_EQ(HexDigit('A'), 10);
    EXPECT_EQ(HexDigit('f'), 15);
    // Characters just outside the digit and letter ranges ('/', ':', '@') and letters past F give
    // -1.
    for (char c : {'G', 'g', ' ', '/', ':', '@'}) EXPECT_EQ(HexDigit(c), -1) << c;

    EXPECT_TRUE(AllDigits("0123456789"));
    // An empty string fails, as does any sign, dot, blank or hex letter.
    for (const char* s : {"", "12a", " 12", "1.5", "-1", "FF"}) EXPECT_FALSE(AllDigits(s)) << '"' << s << '"';
}

} // namespace
} // namespace zt
