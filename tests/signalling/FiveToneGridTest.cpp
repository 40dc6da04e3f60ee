// The code-list grid's rules and the special-call composer.
#include <gtest/gtest.h>

#include <string>

#include "FiveToneGrid.h"
#include "FiveToneSpecial.h"

namespace zt {
namespace {

TEST(FiveToneGrid, WhatEnteringACellDoes)
{
    struct Case {
        const char* name;
        int row, col, curRow, curCol;
        const char* type;
        const char* code;
        bool ignored;
        bool editor;
    };
    const Case cases[] = {
        {"the cell under edit", 3, 2, 3, 2, "", "123", true, true},
        {"code cell of a plain row", 3, 2, 1, 4, "", "123", false, true},
        {"code cell of an empty row", 3, 2, 1, 4, "", "", false, true},
        {"code cell of a special row", 3, 2, 1, 4, "ANI", "12345D", true, true},
        {"standard of a row without code", 3, 3, 1, 2, "", "", false, false},
        {"name of a row without code", 3, 5, 1, 2, "", "", false, false},
        {"standard of a PTT-ID row", 3, 3, 1, 2, "PTTID", "", false, true},
        {"standard of a message row", 3, 3, 1, 2, "MsgCall", "12345 AB", false, true},
        {"tone length of a plain row", 3, 4, 3, 3, "", "1E2", false, true},
        {"type column, by the program", 4, 1, 3, 5, "", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnterCellIgnored(c.row, c.col, c.curRow, c.curCol, c.type), c.ignored);
        EXPECT_EQ(CellOffersEditor(c.col, c.type, c.code), c.editor);
    }
    EXPECT_EQ(NextCodeRow(7), 8);
    EXPECT_EQ(NextCodeRow(99), 100);
    EXPECT_EQ(NextCodeRow(100), 1);
}

TEST(FiveToneGrid, CommitsOfTheEditableColumns)
{
    T5ToneCode e;
    e.Empty = 1;
    e.ToneLen = 7;
    EXPECT_EQ(CommitCodeCell(e, "11234", "54321"), "1E234");
    EXPECT_EQ(e.Code.Trim(), "1E234");
    EXPECT_EQ(e.CodeLen, 5);
    EXPECT_EQ(e.Empty, 0);
    EXPECT_EQ(CommitCodeCell(e, "11234333456", "33456"), "1E23433E456"); // an ANI code in its ANI form
    EXPECT_EQ(CommitCodeCell(e, "", "54321"), "");
    EXPECT_EQ(e.Code.Raw(), std::string(40, ' '));
    EXPECT_EQ(e.CodeLen, 0);
    EXPECT_EQ(e.Empty, 1);

    std::string toneLenCell;
    EXPECT_EQ(CommitStandardCell(e, 9, "EEA", toneLenCell), "EEA");
    EXPECT_EQ(e.Standard, 9);
    EXPECT_EQ(toneLenCell, "70");
    EXPECT_EQ(e.ToneLen, 7);
    toneLenCell = "100";
    CommitStandardCell(e, 6, "CCIR1", toneLenCell);
    EXPECT_EQ(e.ToneLen, 10);
    EXPECT_EQ(CommitToneLenCell(e, "30"), "30");
    EXPECT_EQ(e.ToneLen, 3);

    EXPECT_EQ(CommitNameCell(e, "Base 1 "), "Base 1");
    EXPECT_EQ(e.Name.Raw(), "Base 1 ");

    T5ToneCode special = e;
    special.Empty = 0;
    special.Code.Set("E6SelfID");
    special.CodeLen = 8;
    ResetSpecialCode(special);
    EXPECT_EQ(special.CodeLen, 0);
    EXPECT_EQ(special.Code.Raw(), std::string(40, ' '));
    EXPECT_EQ(special.Empty, 0);
    EXPECT_EQ(special.Name, e.Name);
}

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
    const std::string sixteen = "ABCDEFGHIJKLMNOP";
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
