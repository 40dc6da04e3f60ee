#pragma once
// Numbers as text, independent of the user's locale: the decimal separator is
// always ".". Every routine of the program that turns text into numbers or
// numbers into text goes through here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

// True when the whole text (blanks around it allowed) is a decimal number:
// an optional sign, digits with an optional "." fraction, an optional exponent.
bool IsNumeric(std::string_view text);

// The value of numeric text, or nothing.
std::optional<double> ParseNumber(std::string_view text);

// Conversions to 16- and 32-bit integers round half to even and fail outside the range.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);
std::optional<std::int16_t> TextToInt16(std::string_view text);
std::optional<std::int32_t> TextToInt32(std::string_view text);

// Text to Boolean: numeric text (non-zero is true) or the words "True" and "False"
// in any letter case.
std::optional<bool> TextToBool(std::string_view text);

} // namespace zt
