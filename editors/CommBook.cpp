/*
 * Reads and writes the Call ID and name cells of one communication-book entry; every other column
 * reads empty and stores nothing.
 */
#include "CommBook.h"

namespace zt {

std::string BookCellText(const CommBookEntry& e, int col)
{
    if (col == kBookCallIdCol) return e.CallID.Trim();
    if (col == kBookNameCol) return e.Name.Trim();
    return {};
}

void StoreBookCell(CommBookEntry& e, int col, std::string_view v)
{
    if (col == kBookCallIdCol) {
        if (v.empty())
            e.CallID.Set(std::string("\0\0", 2));
        else
            e.CallID.SetWithNul(v);
    } else if (col == kBookNameCol) {
        e.Name.SetWithNul(v);
    }
}

} // namespace zt
