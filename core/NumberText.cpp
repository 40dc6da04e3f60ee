#include "NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace zt {
namespace {

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Checks the form strictly so that from_chars never sees anything it would
// read differently (hex floats, "inf", "nan").
bool WellFormed(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

template <class Int>
std::optional<Int> ToInt(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value); // the default rounding mode is half to even
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

} // namespace

bool IsNumeric(std::string_view text)
{
    return ParseNumber(text).has_value();
}

std::optional<double> ParseNumber(std::string_view text)
{
    std::string_view s = TrimBlanks(text);
    if (!WellFormed(s)) return std::nullopt;
    if (s.front() == '+') s.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int16_t> ToInt16(double value) { return ToInt<std::int16_t>(value); }
std::optional<std::int32_t> ToInt32(double value) { return ToInt<std::int32_t>(value); }

std::optional<std::int16_t> TextToInt16(std::string_view text)
{
    auto v = ParseNumber(text);
    return v ? ToInt16(*v) : std::nullopt;
}

std::optional<std::int32_t> TextToInt32(std::string_view text)
{
    auto v = ParseNumber(text);
    return v ? ToInt32(*v) : std::nullopt;
}

std::optional<bool> TextToBool(std::string_view text)
{
    const std::string_view s = TrimBlanks(text);
    const auto equalsNoCase = [&](std::string_view word) {
        return s.size() == word.size() && std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    if (auto v = ParseNumber(s)) return *v != 0.0;
    return std::nullopt;
}

} // namespace zt
