#pragma once
// The rules of the communication-book editor: what a grid cell shows of an entry
// and how an edited cell is stored.
#include <string>
#include <string_view>

#include "Records.h"

namespace zt {

// The grid's columns: 0 the entry index, 1 the Call ID, 2 the name.
inline constexpr int kBookCallIdCol = 1;
inline constexpr int kBookNameCol = 2;
inline constexpr int kBookRows = 129; // the header row and the 128 entries
inline constexpr int kBookCols = 3;

// The text a cell shows: the field read back (blanks on the right removed, cut
// at the first NUL); empty for any other column. Bytes are Latin-1.
std::string BookCellText(const CommBookEntry& e, int col);

// Stores the value v (already read back) into the column's field: a full-width
// value as it is; a shorter one followed by one NUL and blanks; an empty Call ID
// as two NULs and three blanks, an empty name as one NUL and six blanks. A longer
// value is cut to the field. Other columns store nothing.
void StoreBookCell(CommBookEntry& e, int col, std::string_view v);

} // namespace zt
