/*
 * Converts between text and numbers with "." as the decimal separator whatever the locale, since
 * std::from_chars and std::to_chars ignore it. Reading trims blanks and tabs and lets WellFormed
 * admit only plain decimal forms. from_chars then produces the double, and the integer conversions
 * round from it. FormatNumber parses its mask into digit places, writes the value with 15
 * significant digits and rounds that digit string by hand.
 */
#include "NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "SharedText.h"

namespace zt {
namespace {

// Numbers may have blanks and tabs around them.
constexpr std::string_view kSpaceAround = " \t";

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
    // digits counts whole and fraction digits together, so "5." and ".5" pass while "." and "-"
    // alone fail.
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
    // The range is checked after rounding: for 16 bits, 32767.4 gives 32767 but 32767.6 fails.
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

struct MaskPlaces {
    int minWhole = 0; // "0" places before the point
    int fraction = 0; // "0" places after it
};

std::optional<MaskPlaces> ParseMask(std::string_view mask)
{
    MaskPlaces p;
    std::size_t i = 0;
    // Only "#" places may lead the "0" places. "#0.00" gives one whole place and two fraction
    // places, while "0#" or a comma rejects the mask.
    while (i < mask.size() && (mask[i] == '#' || mask[i] == '0')) {
        if (mask[i] == '0') {
            ++p.minWhole;
        } else if (p.minWhole > 0) {
            return std::nullopt; // "#" after "0" has no meaning
        }
        ++i;
    }
    if (i < mask.size() && mask[i] == '.') {
        ++i;
        while (i < mask.size() && mask[i] == '0') ++i, ++p.fraction;
    }
    if (mask.empty() || i != mask.size()) return std::nullopt;
    return p;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // A carry out of every digit adds a place: "999" becomes "1000".
    digits.insert(digits.begin(), '1');
}

} // namespace

bool IsNumeric(std::string_view text)
{
    return ParseNumber(text).has_value();
}

std::optional<double> ParseNumber(std::string_view text)
{
    std::string_view s = TrimBlanks(text, kSpaceAround);
    if (!WellFormed(s)) return std::nullopt;
    // from_chars takes no leading '+', so the sign is dropped after WellFormed has approved it.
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
    const std::string_view s = TrimBlanks(text, kSpaceAround);
    const auto equalsNoCase = [&](std::string_view word) {
        return s.size() == word.size() && std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    // A number counts as true unless it is zero: "-2" is true, "0.0" is false, and "yes" gives
    // nothing.
    if (auto v = ParseNumber(s)) return *v != 0.0;
    return std::nullopt;
}

std::optional<std::string> FormatNumber(double value, std::string_view mask)
{
    const auto places = ParseMask(mask);
    if (!places || !std::isfinite(value)) return std::nullopt;
    constexpr double kLimit = 2147483648.0; // 2^31
    if (std::fabs(value) >= kLimit) return std::nullopt;

    // The decimal form: 15 significant digits d.dddddddddddddd and an exponent.
    constexpr int kSignificant = 15;
    char buf[48];
    // Precision 14 after the point gives 15 significant digits. 144.5 becomes
    // "1.44500000000000e+02", so digits holds "144500000000000" and exponent is 2.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, kSignificant - 1);
    if (res.ec != std::errc()) return std::nullopt;
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    // Keep the digits down to the last fraction place and round on the next one.
    const int wholeDigits = exponent + 1; // digits before the point (may be <= 0)
    // keep counts the digits up to the last fraction place. 144.123455 with "000.00000" has
    // exponent 2, three whole digits and keep 8, so units is "14412345". The next digit, 5, then
    // rounds it to "14412346".
    const int keep = wholeDigits + places->fraction;
    std::string units; // the result in units of the last fraction place
    if (keep >= 0) {
        for (int i = 0; i < keep; ++i)
            units.push_back(i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0');
        const char next = keep < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(keep)] : '0';
        // With keep 0 the value lies below one last place: 0.006 with "#0.00" starts from "0", and
        // its next digit 6 rounds it to "1", giving 0.01.
        if (units.empty()) units = "0";
        if (next >= '5') IncrementDigits(units);
    } else {
        // keep below 0 means the value is under a tenth of the last place, so it rounds to zero.
        units = "0";
    }

    const std::size_t frac = static_cast<std::size_t>(places->fraction);
    // Pads so that at least one whole digit exists: units "1" with two fraction places becomes
    // "001", split into "0" and "01".
    if (units.size() < frac + 1) units.insert(0, frac + 1 - units.size(), '0');
    std::string whole = units.substr(0, units.size() - frac);
    const std::string fraction = units.substr(units.size() - frac);
    const auto firstNonZero = whole.find_first_not_of('0');
    // Leading zeros are removed, then minWhole puts back the ones the mask needs: "#0.00" keeps
    // "0.01", while "#.00" gives ".01".
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (whole.size() < static_cast<std::size_t>(places->minWhole))
        whole.insert(0, static_cast<std::size_t>(places->minWhole) - whole.size(), '0');

    std::string out;
    if (value < 0 && !isZero) out.push_back('-');
    out += whole;
    if (frac > 0) out += "." + fraction;
    return out;
}

std::string ZeroFilled(int value, int width)
{
    // A width below 1 counts as 1. The mask is that many "0", so 7 with width 3 gives "007".
    return FormatNumber(value, std::string(static_cast<std::size_t>(std::max(width, 1)), '0')).value_or(std::string());
}

std::string NumberToText(double value)
{
    if (!std::isfinite(value)) return std::string();
    // This also catches -0.0, which compares equal, so it gives "0" and not "-0".
    if (value == 0.0) return "0";
    char buf[400]; // enough for every finite double in fixed notation
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

} // namespace zt
