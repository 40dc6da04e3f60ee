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

// The value 0 to 15 of a hexadecimal digit (either letter case); -1 for any
// other character.
int HexDigit(char c);

// True when the text is made of decimal digits only (and is not empty).
bool AllDigits(std::string_view s);

// The text without the characters of `blanks` on both sides.
std::string_view TrimBlanks(std::string_view s, std::string_view blanks = " ");

// The text after the last "\" or "/"; the whole text when there is none.
std::string FileNameOf(std::string_view path);

} // namespace zt
