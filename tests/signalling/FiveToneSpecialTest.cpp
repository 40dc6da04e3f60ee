// The special calls the 5-Tone composer makes.
#include <gtest/gtest.h>

#include <string>

#include "FiveToneSpecial.h"

namespace zt {
namespace {

TEST(FiveToneSpecial, ComposedCalls)
{
    using T = SpecialTarget;
    using Y = SpecialType;
    struct Case {
        const char* name;
        SpecialCallInput in;
        const char* entryCode; // code list
        const char* codeCell;
        const char* pttCode;   // PTT-ID boxes
    };
    // Each message character becomes two hex digits. The list entry holds all 40 characters, the
    // 8-character "E123456E" header plus 32 digits, while a PTT code stops at 24.
    const std::string sixteen = "ABCDEFGHIJKLMNOP";
    // List targets fill only entryCode and codeCell, and PTT targets only pttCode. In list codes,
    // "SelfID" stands where the own ID goes. PTT codes instead carry the encoded own ID, such as
    // "E63E456" for own ID 33456.
    const Case cases[] = {
        {"ANI to the list", {.target = T::CodeList, .type = Y::Ani, .aniId = "12345", .aniDigit = 'D', .ownId = "33456"},
         "12345DSelfID", "12345D", ""},
        {"ANI to the list, repeat in the ID", {.target = T::CodeList, .type = Y::Ani, .aniId = "11234", .aniDigit = '3'},
         "1E2343SelfID", "112343", ""},
        {"message to the list",
         {.target = T::CodeList, .type = Y::Message, .messageId = "23456", .message = "AB", .messageLabel = "Msg:"},
         "E123456E4142", "23456 Msg:AB", ""},
        {"message with repeats", {.target = T::CodeList, .type = Y::Message, .messageId = "55555", .message = "AB"},
         "E15E5E5E4142", "55555 AB", ""},
        {"empty message", {.target = T::CodeList, .type = Y::Message, .messageId = "12345"}, "E1E2345E", "12345 ", ""},
        {"PTT-ID to the list", {.target = T::CodeList, .type = Y::PttId, .ownId = "33456"}, "E6SelfID", "", ""},
        {"PTT-ID to the end code", {.target = T::PttEnd, .type = Y::PttId, .ownId = "33456"}, "", "", "E63E456"},
        {"ANI to the begin code",
         {.target = T::PttBegin, .type = Y::Ani, .aniId = "11234", .aniDigit = '3', .ownId = "33456"}, "", "",
         "1E23433E456"},
        {"16-character message keeps 24 characters",
         {.target = T::PttBegin, .type = Y::Message, .messageId = "23456", .message = sixteen}, "", "",
         "E123456E4142434445464748"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SpecialCall call = ComposeSpecialCall(c.in);
        EXPECT_FALSE(call.idTooShort);
        EXPECT_EQ(call.entryCode, c.entryCode);
        EXPECT_EQ(call.entryCodeLen, static_cast<int>(std::string(c.entryCode).size()));
        EXPECT_EQ(call.codeCell, c.codeCell);
        EXPECT_EQ(call.pttCode, c.pttCode);
    }
    // A called ID shorter than 5 characters writes nothing.
    for (const auto& in : {SpecialCallInput{.type = Y::Ani, .aniId = "1234", .ownId = "33456"},
                           SpecialCallInput{.target = T::PttEnd, .type = Y::Message, .messageId = "1234"}}) {
        const SpecialCall call = ComposeSpecialCall(in);
        EXPECT_TRUE(call.idTooShort);
        EXPECT_EQ(call.entryCode, "");
        EXPECT_EQ(call.pttCode, "");
    }

    // The stored call sets the code, CodeLen 40 and Empty 0, and keeps the entry's standard, tone
    // length and name.
    T5ToneCode e;
    e.Empty = 1;
    e.Standard = 4;
    e.ToneLen = 10;
    e.Name.Set("Base");
    StoreSpecialCall(ComposeSpecialCall({.type = Y::Message, .messageId = "23456", .message = sixteen}), e);
    EXPECT_EQ(e.CodeLen, 40);
    EXPECT_EQ(e.Code.Raw(), "E123456E4142434445464748494A4B4C4D4E4F50");
    EXPECT_EQ(e.Empty, 0);
    EXPECT_EQ(e.Standard, 4);
    EXPECT_EQ(e.ToneLen, 10);
    EXPECT_EQ(e.Name.Trim(), "Base");
}

} // namespace
} // namespace zt
