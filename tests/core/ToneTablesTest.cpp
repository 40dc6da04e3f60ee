/*
 * Checks the tone table lookups. These map a CTCSS index to its frequency text and a DCS code to
 * three octal digits, and give the text for a roger-beep set in two languages. The roger-beep part
 * uses a test environment so that RbText can read the model and the language.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "LangText.h"
#include "ToneTables.h"
#include "Variant.h"

namespace zt::test {
namespace {

TEST(ToneTables, CtcssTones)
{
    struct Case {
        int index;
        const char* text;
    };
    // Indices outside 0 to 50, including 51, 255 and -1, fall back to the first tone, 62.5.
    const Case cases[] = {{0, "62.5"},  {1, "67.0"},  {13, "100.0"}, {27, "159.8"}, {44, "218.1"},
                          {49, "250.3"}, {50, "254.1"}, {51, "62.5"},  {255, "62.5"}, {-1, "62.5"}};
    for (const Case& c : cases) EXPECT_EQ(CtcssToneText(c.index), c.text) << c.index;
    EXPECT_EQ(kCtcssToneCount, 51);
}

TEST(ToneTables, DcsCodesInOctal)
{
    struct Case {
        int code;
        const char* text;
    };
    // Codes print as three octal digits, so 8 gives 010 and 83 gives 123. Both 512 and -1 give
    // 000.
    const Case cases[] = {{0, "000"}, {7, "007"},   {8, "010"},   {19, "023"}, {83, "123"},
                          {511, "777"}, {512, "000"}, {-1, "000"}};
    for (const Case& c : cases) EXPECT_EQ(DcsCodeText(c.code), c.text) << c.code;
    EXPECT_EQ(kDcsCodeCount, 512);
}

TEST(ToneTables, RogerBeepReferenceText)
{
    TestEnv env(VhfVariant());
    struct Case {
        Integer set;
        const char* text;
    };
    // No set is defined (RecycleTimes 0): the numbers show all the same.
    for (RBToneSet& set : env.model->RogerBeep()) set.RecycleTimes = 0;
    // Sets 1 to 8 show their number, and 0, 9 and -1 show the language's Off text.
    const Case english[] = {{1, "1"}, {3, "3"}, {8, "8"}, {0, "Off"}, {9, "Off"}, {-1, "Off"}};
    for (const Case& c : english) EXPECT_EQ(RbText(env.ctx, c.set), c.text) << c.set;

    // Switching to language 2 changes only the Off text; set numbers show the same.
    SetLanguage(*env.model, 2);
    EXPECT_EQ(RbText(env.ctx, 0), "关");
    EXPECT_EQ(RbText(env.ctx, 5), "5");
}

} // namespace
} // namespace zt::test
