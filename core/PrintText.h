#pragma once
#include "Context.h"

namespace zt {

// Fills the caption tables of the printed report in both languages.
void InitPrintText(Context& ctx);

} // namespace zt
