#pragma once
#include <functional>

#include "Context.h"

namespace zt {

// The start of the program: program-wide values, configuration, a new default
// data set, the built-in texts, the splash window (shown through showSplash) and
// the factory mode.
void Main(Context& ctx, const std::function<void()>& showSplash);

} // namespace zt
