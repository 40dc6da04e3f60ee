/*
 * Exercises the 2-Tone grid helpers on a default 2-Tone block. It checks how an entry's bytes
 * become the three cell texts, which cells may be edited, what committing a typed cell writes into
 * the entry and which cells that returns, and where Enter moves the editor. Rows 1–32 hold
 * entries, and rows 1–20 keep their tones unless template mode is on. Columns 1 and 2 hold the
 * tones and column 3 the name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TwoTone.h"
#include "TwoToneDefaults.h"
#include "TwoToneGrid.h"

namespace zt {
// These printers make gtest show cells readably in failure messages.
void PrintTo(const Tone2CellText& c, std::ostream* os) { *os << "col " << c.col << " \"" << c.text << "\""; }
void PrintTo(const Tone2Cell& c, std::ostream* os) { *os << "(" << c.row << ", " << c.col << ")"; }
} // namespace zt

namespace zt::test {
namespace {

using Cells = std::vector<Tone2CellText>;
using Row = std::array<std::string, 3>;

// An entry in use with both tones and a name.
T2ToneCode InUse(int freq1, int freq2, std::string_view name)
{
    // Frequencies are given in tenths of Hz, and each divisor is 6,000,000 divided by them,
    // truncated. InUse(5000, …) gives 500.0 Hz with divisor 1200, which SetHiLo splits as 4 and
    // 176 (4*256+176).
    T2ToneCode e;
    e.Empty = 0;
    SetHiLo(600000 * 10 / freq1, e.Div1Hi, e.Div1Lo);
    SetHiLo(freq1, e.Freq1Hi, e.Freq1Lo);
    // A freq2 of 0 leaves tone 2's bytes as a new entry has them, and the row then shows an empty
    // tone-2 cell.
    if (freq2 != 0) {
        SetHiLo(600000 * 10 / freq2, e.Div2Hi, e.Div2Lo);
        SetHiLo(freq2, e.Freq2Hi, e.Freq2Lo);
    }
    e.Name.Set(name);
    return e;
}

TEST(Tone2Grid, RowTexts)
{
    const T2ToneData t = DefaultTone2Block();
    // Row 1 of the default block is in use with no name; row 2 is free and shows three empty
    // cells.
    EXPECT_EQ(Tone2GridRow(t.List[1]), (Row{"321.7", "928.1", ""}));
    EXPECT_EQ(Tone2GridRow(t.List[2]), Row{});
    EXPECT_EQ(Tone2GridRow(InUse(5000, 0, "AB")), (Row{"500.0", "", "AB"}));
    EXPECT_EQ(Tone2GridRow(InUse(31060, 2880, "SEVEN77")), (Row{"3106.0", "288.0", "SEVEN77"}));

    // An entry shows as free when Empty is set or tone 1's divisor is zero, whatever its other
    // bytes hold.
    T2ToneCode noDivisor = InUse(5000, 6000, "X");
    noDivisor.Div1Hi = noDivisor.Div1Lo = 0;
    EXPECT_EQ(Tone2GridRow(noDivisor), Row{}) << "in use without a tone-1 divisor shows as free";
    T2ToneCode notInUse = InUse(5000, 6000, "X");
    notInUse.Empty = 1;
    EXPECT_EQ(Tone2GridRow(notInUse), Row{});
}

TEST(Tone2Grid, EditableCells)
{
    struct Case {
        int row, col;
        Integer templateMode;
        bool editable;
    };
    // Only columns 1–3 of rows 1–32 can be edited, and on rows 1–20 only the name column unless
    // templateMode is 1.
    const std::vector<Case> cases = {
        {1, 3, 0, true},   {20, 3, 0, true},  {1, 1, 0, false}, {20, 2, 0, false}, {21, 1, 0, true},
        {32, 2, 0, true},  {1, 1, 1, true},   {20, 2, 1, true}, {0, 1, 0, false},  {21, 0, 0, false},
        {33, 1, 0, false}, {21, 4, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tone2CellEditable(c.row, c.col, c.templateMode), c.editable)
            << "row " << c.row << " col " << c.col << " template " << c.templateMode;
    }
}

// Each case commits one cell of a list whose row 21 is in use (500.0, 600.0 Hz,
// "NAME"); the expected entry and cells follow, and no other entry changes.
TEST(Tone2Grid, Commit)
{
    const T2ToneCode row21 = InUse(5000, 6000, "NAME");
    T2ToneCode freed;
    freed.Empty = 1;
    freed.Name.Set("");
    struct Case {
        std::string name;
        int row, col;
        std::string text;
        Integer templateMode;
        Cells cells;
        std::function<void(T2ToneCode&)> entry; // applied to the entry as it was
    };
    const auto same = [](T2ToneCode&) {};
    // Clearing tone 1, or typing something that is not a number, frees the whole entry and blanks
    // all three cells. Clearing tone 2 zeroes only its four bytes. Names are trimmed for display.
    // A commit to a tone cell on a fixed row is dropped and returns no cells. Template mode lets
    // such commits through: "500" stores 19*256+136 = 5000 with divisor 1200.
    const std::vector<Case> cases = {
        {"tone 1 above the top", 22, 1, "5000", 0, {{1, "3106.0"}},
         [](T2ToneCode& e) {
             e.Empty = 0;
             // "5000" is clamped to the top, 3106.0 Hz: 121*256+84 = 31060 tenths, with divisor
             // 6,000,000/31060 truncated to 193.
             e.Div1Hi = 0, e.Div1Lo = 193, e.Freq1Hi = 121, e.Freq1Lo = 84;
         }},
        {"tone 1 below the floor", 22, 1, "100", 0, {{1, "288.0"}},
         [](T2ToneCode& e) {
             e.Empty = 0;
             // "100" is raised to the floor, 288.0 Hz: 11*256+64 = 2880 tenths, with divisor
             // 8*256+35 = 2083.
             e.Div1Hi = 8, e.Div1Lo = 35, e.Freq1Hi = 11, e.Freq1Lo = 64;
         }},
        {"tone 2 typed", 21, 2, "321.7", 0, {{2, "321.7"}},
         [](T2ToneCode& e) { e.Div2Hi = 7, e.Div2Lo = 73, e.Freq2Hi = 12, e.Freq2Lo = 145; }},
        {"tone 1 tie to even", 21, 1, "321.25", 0, {{1, "321.3"}},
         [](T2ToneCode& e) { e.Div1Hi = 7, e.Div1Lo = 75, e.Freq1Hi = 12, e.Freq1Lo = 140; }},
        {"tone 1 cleared frees the entry", 21, 1, "", 0, {{1, ""}, {2, ""}, {3, ""}},
         [&](T2ToneCode& e) { e = freed; }},
        {"tone 1 not a number frees the entry", 21, 1, "1..2", 0, {{1, ""}, {2, ""}, {3, ""}},
         [&](T2ToneCode& e) { e = freed; }},
        {"tone 2 cleared", 21, 2, "", 0, {{2, ""}},
         [](T2ToneCode& e) { e.Div2Hi = e.Div2Lo = e.Freq2Hi = e.Freq2Lo = 0; }},
        {"name trimmed, stored padded", 21, 3, "AB  ", 0, {{3, "AB"}}, [](T2ToneCode& e) { e.Name.Set("AB"); }},
        {"name of seven", 21, 3, "ABCDEFG", 0, {{3, "ABCDEFG"}}, [](T2ToneCode& e) { e.Name.Set("ABCDEFG"); }},
        {"name on a fixed row", 1, 3, "zero", 0, {{3, "zero"}}, [](T2ToneCode& e) { e.Name.Set("zero"); }},
        {"tone on a fixed row dropped", 1, 1, "500", 0, {}, same},
        {"tone cleared on a fixed row dropped", 1, 1, "", 0, {}, same},
        {"tone on a fixed row in template mode", 1, 2, "500", 1, {{2, "500.0"}},
         [](T2ToneCode& e) { e.Div2Hi = 4, e.Div2Lo = 176, e.Freq2Hi = 19, e.Freq2Lo = 136; }},
        {"no cell under the editor", 0, 0, "500", 0, {}, same},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T2ToneData t = DefaultTone2Block();
        t.List[21] = row21;
        T2ToneData expected = t;
        // Row 0 means no cell is under the editor, so no entry is expected to change.
        if (c.row >= 1) c.entry(expected.List[c.row]);

        EXPECT_EQ(CommitTone2Cell(t, c.row, c.col, c.text, c.templateMode), c.cells);
        // Every entry is compared, so a commit that touches any other row also fails.
        for (int r = 1; r <= kTone2LastRow; ++r) EXPECT_EQ(t.List[r], expected.List[r]) << "entry " << r;
    }
}

TEST(Tone2Grid, CommittedRowShowsWhatWasCommitted)
{
    T2ToneData t = DefaultTone2Block();
    // Row 32, the last, is filled by three commits into a free entry; "2000.04" is stored as 20000
    // tenths and shown as "2000.0".
    CommitTone2Cell(t, 32, 1, "1000", 0);
    CommitTone2Cell(t, 32, 2, "2000.04", 0);
    CommitTone2Cell(t, 32, 3, "LAST", 0);
    EXPECT_EQ(Tone2GridRow(t.List[32]), (Row{"1000.0", "2000.0", "LAST"}));
    EXPECT_EQ(HiLoValue(t.List[32].Freq2Hi, t.List[32].Freq2Lo), 20000);
}

TEST(Tone2Grid, EnteringColumnsTwoAndThreeNeedsTone1)
{
    struct Case {
        std::string name;
        int row, col;
        std::string col1;
        int curRow, curCol;
        std::string editor;
        bool toColumn1;
    };
    // Entering column 2 or 3 jumps to column 1 while the row's tone-1 cell is empty. The exception
    // is leaving the tone-1 editor of that same row with text in it.
    const std::vector<Case> cases = {
        {"col 2 of a free row", 22, 2, "", 5, 3, "", true},
        {"col 3 of a free row", 22, 3, "", 5, 3, "", true},
        {"col 1 of a free row", 22, 1, "", 5, 3, "", false},
        {"col 2 of a row in use", 22, 2, "500.0", 5, 3, "", false},
        {"leaving tone 1 of that row with a number", 22, 2, "", 22, 1, "500", false},
        {"leaving tone 1 of that row empty", 22, 2, "", 22, 1, "", true},
        {"leaving tone 1 of another row", 22, 2, "", 23, 1, "500", true},
        {"leaving the name of that row", 22, 2, "", 22, 3, "500", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tone2EnterGoesToColumn1(c.row, c.col, c.col1, c.curRow, c.curCol, c.editor), c.toColumn1)
            << c.name;
    }
}

TEST(Tone2Grid, EnterInTheEditors)
{
    struct Case {
        std::string name;
        int row, col;
        std::string text;
        bool commitFirst;
        Tone2Cell next;
    };
    // Enter in an empty tone-1 editor moves to the next row's tone 1, wrapping after row 32. A
    // typed tone 1 commits and then moves right. Tone 2 moves right without a commit, even when
    // empty.
    const std::vector<Case> cases = {
        {"empty tone 1 moves down", 21, 1, "", false, {22, 1}},
        {"empty tone 1 on the last row wraps", 32, 1, "", false, {1, 1}},
        {"tone 1 commits and moves right", 21, 1, "500", true, {21, 2}},
        {"tone 2 moves right", 21, 2, "600", false, {21, 3}},
        {"empty tone 2 moves right", 21, 2, "", false, {21, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tone2ToneEnter e = Tone2ToneEditorEnter(c.row, c.col, c.text);
        EXPECT_EQ(e.commitFirst, c.commitFirst);
        EXPECT_EQ(e.next, c.next);
    }
    // Enter in the name editor goes to tone 1 of the next row, and row 32 wraps to row 1.
    EXPECT_EQ(Tone2NameEditorEnter(5), (Tone2Cell{6, 1}));
    EXPECT_EQ(Tone2NameEditorEnter(32), (Tone2Cell{1, 1}));
}

TEST(Tone2Grid, ColumnWidth)
{
    // Widths round to the nearest whole number rather than truncating.
    EXPECT_EQ(Tone2GridColumnWidth(6000), 1733); // 1733.33
    EXPECT_EQ(Tone2GridColumnWidth(6001), 1734); // 1733.67
    EXPECT_EQ(Tone2GridColumnWidth(6002), 1734);
}

} // namespace
} // namespace zt::test
