#pragma once
#include "Context.h"

namespace zt {

// Builds a new default data set for the current model and band.
void NewData(Context& ctx);

// The defaults of the radio's identification record.
void InitRadioInfoDefaults(Context& ctx);

} // namespace zt
