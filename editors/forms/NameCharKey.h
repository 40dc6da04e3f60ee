#pragma once
// The printable keys of the one-character boxes that spell a text for the radio's
// display (channel names, the power-on message).
#include "KeyFilter.h"
#include "Variant.h"

namespace zt {

// What a printable key (code 32 to 126) does in such a box: digits, upper-case
// letters, "-" and ":" are entered and the focus moves on; lower-case letters are
// entered upper-cased and the focus moves on; with the deliverable's blank-to-dash
// names the blank and "!" to "," are entered too; "\", "~" and the other printable
// keys are discarded. Each box has its own rule for the other codes.
KeyAction NameCharKey(const Variant& v, int code);

} // namespace zt
