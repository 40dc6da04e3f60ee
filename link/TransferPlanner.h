#pragma once
#include "Model.h"

namespace zt {

// Sets up the fixed address ranges of the transfer planner.
void InitIndexRanges(Model& m);

} // namespace zt
