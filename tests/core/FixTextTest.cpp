/*
 * Checks the fixed-width text helpers: TrimFixStr, FixText<N> storage, the bounds of IndexedArray,
 * and the Latin-1 and UTF-8 conversions, which must round-trip every byte and turn anything
 * outside Latin-1 into question marks.
 */
#include <gtest/gtest.h>

#include "FixText.h"

namespace zt {
namespace {

TEST(FixText, TrimFixStrTrimsBlanksThenCutsAtNul)
{
    using namespace std::string_literals;
    EXPECT_EQ(TrimFixStr("ABC\0  "s), "ABC");
    EXPECT_EQ(TrimFixStr("\0      "s), "");
    // Blanks go first, then the NUL cut: here the NUL is last, so no blank trails it and the two
    // inner blanks stay.
    EXPECT_EQ(TrimFixStr("AB  \0"s), "AB  ");
    EXPECT_EQ(TrimFixStr("AB   "s), "AB");
    EXPECT_EQ(TrimFixStr(""s), "");
}

TEST(FixText, StoringPadsWithBlanksAndCuts)
{
    FixText<5> t;
    // A fresh FixText holds N NUL bytes, which Trim reads as empty.
    EXPECT_EQ(t.Raw(), std::string(5, '\0'));
    EXPECT_EQ(t.Trim(), "");
    t.Set("AB");
    EXPECT_EQ(t.Raw(), "AB   ");
    t.Set("ABCDEFG");
    EXPECT_EQ(t.Raw(), "ABCDE");
    // SetWithNul writes the text, one NUL, then blanks up to N, so "000" in five bytes becomes
    // "000\0 " and Trim stops at the NUL.
    t.SetWithNul("");
    EXPECT_EQ(t.Raw(), std::string("\0    ", 5));
    EXPECT_EQ(t.Trim(), "");
    t.SetWithNul("000");
    EXPECT_EQ(t.Raw(), std::string("000\0 ", 5));
    EXPECT_EQ(t.Trim(), "000");
}

TEST(FixText, IndexedArrayChecksItsRange)
{
    // Both bounds are inclusive: indices 1 through 8 are valid, while 0 and 9 throw
    // std::out_of_range.
    IndexedArray<int, 1, 8> a;
    a[1] = 5;
    a[8] = 9;
    EXPECT_EQ(a[1], 5);
    EXPECT_EQ(a[8], 9);
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[9], std::out_of_range);
}

TEST(FixText, Latin1BytesAndUtf8Text)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string latin1;
        std::string utf8;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"ASCII with NUL", "A\0z~"s, "A\0z~"s},
        {"first byte above ASCII", "\x80", "\xC2\x80"},
        {"e acute and y diaeresis", "\xE9\xFF", "\xC3\xA9\xC3\xBF"},
        {"middle dot between letters", "A\xB7" "B", "A\xC2\xB7" "B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Latin1ToUtf8(c.latin1), c.utf8) << c.what;
        EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << c.what;
    }
    // Every byte survives the way there and back.
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(all)), all);
}

TEST(FixText, Utf8OutsideLatin1BecomesQuestionMarks)
{
    struct Case {
        const char* what;
        std::string utf8;
        std::string latin1;
    };
    const Case cases[] = {
        {"Chinese character", "A\xE4\xB8\xAD" "B", "A?B"},
        {"four-byte character", "\xF0\x9F\x93\xBB", "?"},
        {"U+0100, first beyond Latin-1", "\xC4\x80", "?"},
        {"overlong encoding of A", "\xC1\x81", "?"},
        {"lone continuation byte", "\x80" "A", "?A"},
        {"cut sequence at the end", "A\xE4\xB8", "A??"},
        {"lead byte before ASCII", "\xC3" "A", "?A"},
    };
    // A cut sequence gives one question mark per leftover byte, and an ASCII byte after a stray
    // lead byte is kept.
    for (const Case& c : cases) EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << c.what;
}

} // namespace
} // namespace zt
