#pragma once
// Tables that several windows and the printed report share: the CTCSS tones,
// the DCS codes and the texts through which a channel refers to a roger-beep set.
#include <string>

#include "Context.h"

namespace zt {

// A channel's CTCSS index (RxCtcss, TxCtcss) is an index into the 51 tones.
inline constexpr int kCtcssToneCount = 51;
// A channel's DCS code value (RxDcs, TxDcs) is 0 to 511, the octal code read as a number.
inline constexpr int kDcsCodeCount = 512;

// The tone of a CTCSS index in Hz ("62.5" ... "254.1"); an index outside
// 0 to 50 gives the first tone.
std::string CtcssToneText(int index);

// A DCS code value as three octal digits ("000" ... "777": 19 gives "023"); a
// value outside 0 to 511 gives the first code, "000".
std::string DcsCodeText(int code);

// The language text of a roger-beep set reference to no set ("Off").
inline constexpr Long kRbOffTextId = 29200;

// The text of a roger-beep set reference (CallTone, RogerTone): the set number
// 1 to 8 in decimal, whether or not the set is defined; any other number is off
// (built-in text 29200, "Off" in the current language).
std::string RbText(const Context& ctx, Integer n);

} // namespace zt
