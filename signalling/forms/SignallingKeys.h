#pragma once
// The key filters of the DTMF, 2-Tone and 5-Tone dialogs' own boxes. Each is the common
// rule of filtered boxes (clipboard keys and codes above 127 discarded, Enter
// moves on or runs the box's own Enter action, Backspace passes) with its own set
// of printable characters. The own-ID and number boxes take DigitsKeyFilter, the
// tone boxes DecimalKeyFilter (KeyFilter.h).
#include "KeyFilter.h"

namespace zt {

// DTMF code boxes: the sixteen DTMF digits "0" to "9", "*", "#", "A" to "D";
// "a" to "d" are typed upper-cased.
KeyFilter DtmfCodeKeyFilter();
// The grid's name editor: every printable character but "\" and "~", as typed.
KeyFilter Tone2NameKeyFilter();
// The 5-Tone decode name box: every printable character as typed; Enter does
// nothing. The box takes pasted text (allowPaste), filtered as typed.
KeyFilter DecodeNameKeyFilter();

} // namespace zt
