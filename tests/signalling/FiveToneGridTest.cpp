// The code-list grid's rules.
#include <gtest/gtest.h>

#include <string>

#include "FiveToneGrid.h"

namespace zt {
namespace {

// The type argument is the row's type-column text and code is its code-cell text. Entering the
// cell that is already under edit is ignored. For a row that has a type, entering its code cell is
// ignored too. The standard and name cells offer no editor on a plain row without a code, but they
// do on PTTID and message rows.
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
    // Rows run from 1 to 100, and NextCodeRow wraps from 100 back to 1.
    EXPECT_EQ(NextCodeRow(7), 8);
    EXPECT_EQ(NextCodeRow(99), 100);
    EXPECT_EQ(NextCodeRow(100), 1);
}

// A committed code is stored in E-repeat form, so "11234" becomes "1E234"; the commit sets CodeLen
// to 5 and clears Empty. An ANI code ending in the own ID keeps its ANI form. An empty cell blanks
// the 40-character field, zeroes CodeLen and sets Empty.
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

    // Committing a standard rewrites the tone-length cell from the stored ToneLen, so 7 shows as
    // "70". Going by the cases, a tone-length cell is stored as its value divided by ten: "100"
    // stores 10 and "30" stores 3.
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

    // The cell shows the trimmed name, while the field keeps the trailing blank.
    EXPECT_EQ(CommitNameCell(e, "Base 1 "), "Base 1");
    EXPECT_EQ(e.Name.Raw(), "Base 1 ");

    // Resetting a special code blanks the code and zeroes CodeLen. Empty stays 0 and the name is
    // left as it was.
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

} // namespace
} // namespace zt
