#pragma once
#include "Context.h"

namespace zt {

// Fill the built-in message tables and button captions.
void InitMessageTexts(Model& m);
void InitDialogButtonTexts(Model& m);

} // namespace zt
