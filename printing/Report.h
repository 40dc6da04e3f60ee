#pragma once
// The sections of the printed report, in the order they print.
#include <vector>

#include "PrintDriver.h"

namespace zt {

// Each section with the box of the print choice dialog that selects it:
// channels (0), options (3), DTMF (4), 2-Tone (5), 5-Tone (6), communication
// book (7), embedded message (8), alert (9). The sections that read an editor
// load their own hidden instance of it when their turn comes (never before the
// job starts) and delete it again on every path.
std::vector<ReportSection> ReportSections(Context& ctx);

} // namespace zt
