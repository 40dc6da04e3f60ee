#pragma once
// The rules of the 2-Tone encode-list grid, without the window: what each row
// shows, which cells take edits, how an edit is written into the list, and where
// the cell editor goes next. Row r (1 to 32) stands for code number r - 1, that is
// List(r); row 0 and column 0 are the fixed header and code numbers.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Records.h"

namespace zt {

inline constexpr int kTone2GridRows = 33;
inline constexpr int kTone2GridCols = 4;
inline constexpr int kTone2LastRow = 32;
inline constexpr int kTone2FirstFreeRow = 21; // codes 20 to 31 take tone edits
inline constexpr int kTone2Col1 = 1;          // tone 1
inline constexpr int kTone2Col2 = 2;          // tone 2
inline constexpr int kTone2NameCol = 3;
// The width of column 0 (the code numbers) in twips.
inline constexpr int kTone2Col0Width = 500;

// Columns 1 to 3 of an entry's row: tone 1 and tone 2 in Hz ("#0.0"; tone 2 empty
// when its divisor is 0) and the name. An entry counts as free, all empty, unless
// it is in use and its tone-1 divisor is not 0.
std::array<std::string, 3> Tone2GridRow(const T2ToneCode& e);

// The name column always; the tone columns of codes 20 to 31, and of codes 0 to 19
// only while templateEditMode is not 0.
bool Tone2CellEditable(int row, int col, Integer templateEditMode);

struct Tone2CellText {
    int col;
    std::string text;
    bool operator==(const Tone2CellText&) const = default;
};

// Writes the editor's text into cell (row, col) of the list and returns the cells
// of that row whose text changes (none when the cell takes no edit):
// - name: trailing blanks dropped, stored blank-padded or cut to 7 characters;
// - tone, no number (empty included): the cell empties; tone 1 frees the entry
//   (bytes 0, blank name, all three cells empty), tone 2 clears tone 2 only;
// - tone, a number: moved into 288..3106 Hz, shown "#0.0", stored x 10 with its
//   list divisor; tone 1 puts the entry in use.
std::vector<Tone2CellText> CommitTone2Cell(T2ToneData& t, int row, int col, std::string_view text,
                                           Integer templateEditMode);

// Entering cell (row, col) from the editor's cell (curRow, curCol): true when the
// move must go to column 1 instead, because column 1 of that row (col1Text) is
// empty, unless the user is just leaving tone 1 of the same row with a number.
bool Tone2EnterGoesToColumn1(int row, int col, std::string_view col1Text, int curRow, int curCol,
                             std::string_view toneEditorText);

struct Tone2Cell {
    int row;
    int col;
    bool operator==(const Tone2Cell&) const = default;
};

// The row below, row 32 going to row 1.
int Tone2NextRow(int row);

// Enter in the tone editor on (row, col) holding text: an empty tone 1 moves down a
// row in column 1; otherwise the editor moves one column right, committing tone 1
// at once first (commitFirst).
struct Tone2ToneEnter {
    bool commitFirst;
    Tone2Cell next;
};
Tone2ToneEnter Tone2ToneEditorEnter(int row, int col, std::string_view text);
// Enter in the name editor: column 1 of the row below.
Tone2Cell Tone2NameEditorEnter(int row);

// The width of each of columns 1 to 3 in twips, for a grid that wide (column 0
// takes kTone2Col0Width, 300 are left for the scroll bar).
int Tone2GridColumnWidth(int gridWidth);

} // namespace zt
