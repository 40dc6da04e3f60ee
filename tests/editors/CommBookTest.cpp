/*
 * Checks how the communication book writes one cell into an entry's fixed-width fields and reads
 * it back. A Call ID keeps five bytes and a name seven. A shorter value leaves a NUL and blanks in
 * the raw bytes listed per case. A column that is neither field leaves the whole entry unchanged
 * and shows nothing.
 */
#include <gtest/gtest.h>

#include "CommBook.h"

namespace zt::test {
namespace {

TEST(BookRules, StoredBytesOfEachValue)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        int col;
        std::string v;
        std::string stored;
    };
    const Case cases[] = {
        {"full Call ID", kBookCallIdCol, "12345", "12345"},
        {"short Call ID", kBookCallIdCol, "12", "12\0  "s},
        {"empty Call ID", kBookCallIdCol, "", "\0\0   "s},
        {"long Call ID is cut", kBookCallIdCol, "1234567", "12345"},
        {"full name", kBookNameCol, "ABCDEFG", "ABCDEFG"},
        {"short name", kBookNameCol, "AB 1", "AB 1\0  "s},
        {"empty name", kBookNameCol, "", "\0      "s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommBookEntry e;
        // Both fields start full, so any old byte left behind, or any write to the wrong field,
        // shows up in the raw comparisons.
        e.CallID.Set("99999");
        e.Name.Set("ZZZZZZZ");
        StoreBookCell(e, c.col, c.v);
        const std::string stored = c.col == kBookCallIdCol ? e.CallID.Raw() : e.Name.Raw();
        EXPECT_EQ(stored, c.stored);
        // The text read back is the value cut to the field width: "1234567" shows "12345", and
        // substr leaves shorter values whole.
        EXPECT_EQ(BookCellText(e, c.col), c.v.substr(0, c.col == kBookCallIdCol ? 5 : 7));
        // The other field is untouched.
        EXPECT_EQ(c.col == kBookCallIdCol ? e.Name.Raw() : e.CallID.Raw(),
                  c.col == kBookCallIdCol ? "ZZZZZZZ" : "99999");
    }
}

TEST(BookRules, OtherColumnsStoreAndShowNothing)
{
    CommBookEntry e;
    e.BookNo = 7;
    e.CallID.Set("1");
    // The whole entry is copied, BookNo included, so that storing into column 0 can be checked
    // against every field at once.
    const CommBookEntry before = e;
    StoreBookCell(e, 0, "5");
    EXPECT_EQ(e, before);
    EXPECT_EQ(BookCellText(e, 0), "");
}

} // namespace
} // namespace zt::test
