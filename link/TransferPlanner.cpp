#include "TransferPlanner.h"

namespace zt {

void InitIndexRanges(Model&) {}

} // namespace zt
