#pragma once
// Small text and number routines that many windows share.
#include <string>
#include <string_view>

#include "Records.h"

namespace zt {

// The number when the text is numeric, else the fallback.
double ValOrDefault(std::string_view text, double fallback);

// The number as a 32-bit integer (half to even) when the text is numeric and the
// value fits; the fallback for empty, non-numeric or out-of-range text.
Long LongOrDefault(std::string_view text, Long fallback);

// The number formed by the text's leading digits; the fallback when it starts
// with anything else.
double LeadingNumber(std::string_view text, double fallback);

// 0 for 0, 1 for 1, the fallback for any other value (0/1 settings in check boxes).
Integer ChoiceToVariant(Integer value, Integer fallback);

// DTMF codes are stored with "E" for "*" and "F" for "#" (upper case only).
std::string DTMFCodeToShow(std::string_view code);
std::string DTMFShowToCode(std::string_view shown);

// Two upper-case hexadecimal digits.
std::string HexByte(Byte b);

// The text after the last "\" or "/"; the whole text when there is none.
std::string FileNameOf(std::string_view path);

} // namespace zt
