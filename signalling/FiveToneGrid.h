#pragma once
// The rules of the 5-Tone code-list grid: which cell offers an editor, how a
// floating editor's value goes into its list entry, and where Enter moves.
// Row r (1 to 100) edits list entry r; columns: 0 code number, 1 special-call
// type, 2 code, 3 standard, 4 tone length in ms, 5 name. Codes and names are
// record text (one byte per character).
#include <string>
#include <string_view>

#include "Records.h"

namespace zt {

inline constexpr int kFiveToneRows = 100; // the last row of the grid
inline constexpr int kFiveToneCols = 6;
inline constexpr int kColCodeNo = 0;
inline constexpr int kColType = 1;
inline constexpr int kColCode = 2;
inline constexpr int kColStandard = 3;
inline constexpr int kColToneLen = 4;
inline constexpr int kColName = 5;

// Entering the cell (row, col) does nothing when it is the cell the floating
// editors belong to (curRow, curCol) or the code cell of a special call (its
// type cell is not empty): special calls are composed or reset, not typed.
bool EnterCellIgnored(int row, int col, int curRow, int curCol, std::string_view typeCell);

// Whether an entered cell gets its editor (no editor for column 1), with the
// row's code cell as it is once the cell left behind has been committed: a row
// without a code offers none past its code, except a PTT-ID call (whose code
// cell is empty).
bool CellOffersEditor(int col, std::string_view typeCell, std::string_view codeCell);

// The row after row; the first after the last.
int NextCodeRow(int row);

// Commits of the four editable columns. Each returns the text the cell shows
// afterwards.
// The code as typed, stored encoded for the own ID; an empty code empties the entry.
std::string CommitCodeCell(T5ToneCode& e, std::string_view typed, std::string_view ownId);
// The standard's list item and name; the tone length comes from the tone-length
// cell, which becomes "70" when it is empty.
std::string CommitStandardCell(T5ToneCode& e, int standardItem, std::string_view standardName,
                               std::string& toneLenCell);
// The tone length in ms ("30" to "100").
std::string CommitToneLenCell(T5ToneCode& e, std::string_view toneLenText);
// The name, trimmed as a record field and cut to 7 characters in the entry.
std::string CommitNameCell(T5ToneCode& e, std::string_view typed);

// The reset of a special call by double-click: no code, CodeLen 0; Empty stays.
void ResetSpecialCode(T5ToneCode& e);

} // namespace zt
