/*
 * Tests the checks and helpers behind the decode-code dialog. CheckInfoKillStunWaken takes an
 * array of info codes and returns message keys, in order, for the problems it finds; an empty list
 * means none. InfoCodeText and StoreInfoCode move a code between its fixed fields and dialog text.
 * DecodeFunctionRuleOf and the Shown helpers give each function's response-list rules and the list
 * items that stored bytes select. The table tests run each case under SCOPED_TRACE, so a failure
 * names its case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FiveToneDecode.h"

namespace zt {
namespace {

// One record to fill: the array index, the function byte, and the code text.
struct Set {
    int record;
    Byte func;
    std::string code;
};

// Every record first gets an empty code, and then each listed Set overwrites Func, Code and
// CodeLen of its record. CodeLen is the text's byte count, so "1234" gives 4. A later Set for the
// same record replaces an earlier one, and record must be a valid index.
InfoCodeArray Codes(const std::vector<Set>& sets)
{
    InfoCodeArray codes;
    for (auto& c : codes) c.Code.SetWithNul(""); // as a new data set holds them
    for (const auto& s : sets) {
        codes[s.record].Func = s.func;
        codes[s.record].Code.Set(s.code);
        codes[s.record].CodeLen = static_cast<Byte>(s.code.size());
    }
    return codes;
}

TEST(FiveToneDecode, KillStunWakeCheck)
{
    // Record 8 holds a wake code, so that the kill and stun cases can include one.
    const Set wake{8, kDecodeWake, "999"};
    struct Case {
        const char* name;
        std::vector<Set> sets;
        std::vector<Long> keys;
    };
    // Going by the cases, codes are compared by text and length: "123" against "1234" gives no
    // key. Two kills with the same code pass. Functions 1, 2 and 6 may share "555". A kill sharing
    // its code with function 1, a stun or function 9 is reported. With a stun on record 1 and an
    // empty wake on record 8, the other records' empty codes are reported too.
    const Case cases[] = {
        {"all unused", {}, {}},
        {"stun without wake", {{1, kDecodeStun, "111"}}, {60300}},
        {"kill without wake", {{3, kDecodeKill, "123"}}, {60300}},
        {"kill with wake", {{1, kDecodeKill, "123"}, wake}, {}},
        {"wake alone", {wake}, {}},
        {"kill and function 1 share a code", {{1, kDecodeKill, "123"}, {2, 1, "123"}, wake}, {60301}},
        {"two kills share a code", {{1, kDecodeKill, "123"}, {2, kDecodeKill, "123"}, wake}, {}},
        {"kill and stun share a code", {{1, kDecodeKill, "123"}, {2, kDecodeStun, "123"}, wake}, {60301}},
        {"wake equals a stun code", {{1, kDecodeStun, "999"}, wake}, {60301}},
        {"empty wake beside an empty function-0 code", {{1, kDecodeStun, "111"}, {8, kDecodeWake, ""}}, {60301}},
        {"stun without wake plus a clash", {{1, kDecodeStun, "111"}, {2, 2, "111"}}, {60300, 60301}},
        {"other functions may share", {{1, 1, "555"}, {2, 2, "555"}, {3, 6, "555"}}, {}},
        {"function above 6 differs too", {{1, kDecodeKill, "123"}, {2, 9, "123"}, wake}, {60301}},
        {"codes differ by length", {{1, kDecodeKill, "123"}, {2, 1, "1234"}, wake}, {}},
    };
    // Each case builds a fresh array, so no record carries over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckInfoKillStunWaken(Codes(c.sets)), c.keys);
    }
}

// At full lengths, "1234" (CodeLen 4) and "123" (CodeLen 3) differ. Setting the kill's CodeLen to
// 3 makes the check read only "123", which matches function 1's code.
TEST(FiveToneDecode, CodesCompareOverTheirCodeLen)
{
    InfoCodeArray codes = Codes({{1, kDecodeKill, "1234"}, {2, 1, "123"}, {8, kDecodeWake, "999"}});
    EXPECT_TRUE(CheckInfoKillStunWaken(codes).empty());
    codes[1].CodeLen = 3; // "123" as far as the code goes
    EXPECT_EQ(CheckInfoKillStunWaken(codes), std::vector<Long>{kMsgDecodeCodeClash});
}

// The Code field is 12 characters, with "ABCDEF" padded by six blanks. A CodeLen above that
// returns the whole field, so 13 yields 12 characters.
TEST(FiveToneDecode, InfoCodeText)
{
    TInfoCode c;
    c.Code.Set("ABCDEF");
    c.CodeLen = 0;
    EXPECT_EQ(InfoCodeText(c), "");
    c.CodeLen = 4;
    EXPECT_EQ(InfoCodeText(c), "ABCD");
    c.CodeLen = 13; // the whole field, trailing blanks included
    EXPECT_EQ(InfoCodeText(c), "ABCDEF      ");
}

// Going by the cases, a list item of -1 stores 0. The code is cut to 12 characters and CodeLen is
// set to the stored length, so the 13-character code gives 12. The name is cut at a NUL and then
// to 7 characters.
TEST(FiveToneDecode, StoreInfoCode)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        int funcItem, responseItem;
        std::string code, nameText;
        Byte func, response, codeLen;
        std::string storedCode, storedName; // the fields without their blank padding
    };
    const Case cases[] = {
        {"kill code with a name", 3, 2, "12345", "DOOR", 3, 2, 5, "12345", "DOOR"},
        {"nothing selected, empty boxes", -1, -1, "", "", 0, 0, 0, "", ""},
        {"code longer than the field", 1, 0, "1234567890ABC", "N", 1, 0, 12, "1234567890AB", "N"},
        {"name cut at a NUL", 2, 1, "7", "AB\0CD"s, 2, 1, 1, "7", "AB"},
        {"name longer than the field", 6, 0, "9", "ABCDEFGHI", 6, 0, 1, "9", "ABCDEFG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every field starts with a value no case expects, so a field that StoreInfoCode leaves
        // untouched fails the equality.
        TInfoCode info;
        info.Func = 5;
        info.Response = 1;
        info.CodeLen = 9;
        info.Code.Set("ZZZZZZZZZZZZ");
        info.Name.Set("OLDNAME");
        StoreInfoCode(info, c.funcItem, c.responseItem, c.code, c.nameText);
        TInfoCode expected;
        expected.Func = c.func;
        expected.Response = c.response;
        expected.CodeLen = c.codeLen;
        expected.Code.Set(c.storedCode);
        expected.Name.Set(c.storedName);
        EXPECT_EQ(info, expected);
    }
}

// For each function 0 to 6, the case gives the number of responses offered, the response forced on
// the list (-1 for none), and whether the response and name boxes are enabled. For example,
// function 0 offers three responses with none forced, enables the response box and disables the
// name box.
TEST(FiveToneDecode, FunctionRules)
{
    struct Case {
        int func;
        int responseCount, fixedResponse;
        bool responseEnabled, nameEnabled;
    };
    const Case cases[] = {
        {0, 3, -1, true, false}, {1, 2, 0, true, true},  {2, 3, 0, false, true}, {3, 3, 2, false, true},
        {4, 3, 2, false, true},  {5, 3, 2, false, true}, {6, 3, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.func);
        const DecodeFunctionRule r = DecodeFunctionRuleOf(c.func);
        EXPECT_EQ(r.responseCount, c.responseCount);
        EXPECT_EQ(r.fixedResponse, c.fixedResponse);
        EXPECT_EQ(r.responseEnabled, c.responseEnabled);
        EXPECT_EQ(r.nameEnabled, c.nameEnabled);
    }
}

// Functions above 6 show as function 0. A response shows as stored only when it falls within the
// response count of the function being shown.
TEST(FiveToneDecode, StoredValuesNoItemHolds)
{
    EXPECT_EQ(ShownDecodeFunction(6), 6);
    EXPECT_EQ(ShownDecodeFunction(7), 0);
    EXPECT_EQ(ShownDecodeFunction(255), 0);
    EXPECT_EQ(ShownDecodeResponse(0, 2), 2);
    EXPECT_EQ(ShownDecodeResponse(1, 1), 1);
    EXPECT_EQ(ShownDecodeResponse(1, 2), 0);  // function 1 offers two responses
    EXPECT_EQ(ShownDecodeResponse(3, 0), 0);  // shown as stored under the disabled list
    EXPECT_EQ(ShownDecodeResponse(3, 3), 0);
    EXPECT_EQ(ShownDecodeResponse(9, 2), 2);  // shown under function 0
}

} // namespace
} // namespace zt
