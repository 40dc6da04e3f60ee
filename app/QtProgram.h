#pragma once
#include "Variant.h"

namespace zt {

// Runs the deliverable: wires the real platform services, runs Main and the
// event loop. Returns the process exit code.
int RunProgram(const Variant& variant, int argc, char** argv);

} // namespace zt
