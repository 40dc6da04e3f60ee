#pragma once
// The communication-book section of the report: all 128 entries on one page,
// in three column groups.
#include "PrintDriver.h"

namespace zt {

// The section, read from the data set's book; an entry's number is its place.
void Prt_CommBook(PrintJob& job);

} // namespace zt
