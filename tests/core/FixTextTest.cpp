#include <gtest/gtest.h>

#include "FixText.h"

namespace zt {
namespace {

TEST(FixText, TrimFixStrTrimsBlanksThenCutsAtNul)
{
    using namespace std::string_literals;
    EXPECT_EQ(TrimFixStr("ABC\0  "s), "ABC");
    EXPECT_EQ(TrimFixStr("\0      "s), "");
    EXPECT_EQ(TrimFixStr("AB  \0"s), "AB  ");
    EXPECT_EQ(TrimFixStr("AB   "s), "AB");
    EXPECT_EQ(TrimFixStr(""s), "");
}

TEST(FixText, StoringPadsWithBlanksAndCuts)
{
    FixText<5> t;
    EXPECT_EQ(t.Raw(), std::string(5, '\0'));
    EXPECT_EQ(t.Trim(), "");
    t.Set("AB");
    EXPECT_EQ(t.Raw(), "AB   ");
    t.Set("ABCDEFG");
    EXPECT_EQ(t.Raw(), "ABCDE");
    t.SetWithNul("");
    EXPECT_EQ(t.Raw(), std::string("\0    ", 5));
    EXPECT_EQ(t.Trim(), "");
    t.SetWithNul("000");
    EXPECT_EQ(t.Raw(), std::string("000\0 ", 5));
    EXPECT_EQ(t.Trim(), "000");
}

TEST(FixText, IndexedArrayChecksItsRange)
{
    IndexedArray<int, 1, 8> a;
    a[1] = 5;
    a[8] = 9;
    EXPECT_EQ(a[1], 5);
    EXPECT_EQ(a[8], 9);
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[9], std::out_of_range);
}

} // namespace
} // namespace zt
