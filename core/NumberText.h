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

// Formats a number with a mask of digit places: "0" is a digit that is always
// written, "#" one written only when needed, "." the decimal point. The whole part
// gets at least as many digits as the mask has "0" before the point (more when the
// number needs them), the fraction exactly as many as the mask has "0" after it.
// The value is first written with 15 significant digits and that decimal form is
// rounded half away from zero, so 144.123455 gives "144.12346" with "000.00000"
// although the nearest double lies slightly below. A result that rounds to zero
// has no sign. Examples: "000.00000", "000.0000", "#0.00", "#0.0000", "0000".
// Fails for a mask of other characters, for infinity and NaN, and for numbers
// whose whole part lies outside the 32-bit range.
std::optional<std::string> FormatNumber(double value, std::string_view mask);

// A whole number with "0" in front up to width digits (7 with width 2 gives
// "07"); a number with more digits is written whole.
std::string ZeroFilled(int value, int width);

// The shortest text that reads back as the same number, never with an exponent
// ("136", "144.5", "-0.25"); empty text for infinity and NaN.
std::string NumberToText(double value);

} // namespace zt
