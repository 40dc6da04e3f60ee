/*
 * Text and number helpers. Each one is standalone, keeps no state and works on its arguments only,
 * and none of them throws for malformed text: each returns a fallback, -1, false or an empty
 * result instead.
 */
#include "SharedText.h"

#include "NumberText.h"

namespace zt {

double ValOrDefault(std::string_view text, double fallback)
{
    return ParseNumber(text).value_or(fallback);
}

Long LongOrDefault(std::string_view text, Long fallback)
{
    // Empty text returns the fallback before any parsing is tried.
    if (text.empty()) return fallback;
    return TextToInt32(text).value_or(fallback);
}

double LeadingNumber(std::string_view text, double fallback)
{
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    // Only the digits 0 to 9 count, so "12abc" gives 12, "2.5" gives 2, and "-3" or "abc" gives
    // the fallback.
    if (n == 0) return fallback;
    return ParseNumber(text.substr(0, n)).value_or(fallback);
}

Integer ChoiceToVariant(Integer value, Integer fallback)
{
    return (value == 0 || value == 1) ? value : fallback;
}

std::string DTMFCodeToShow(std::string_view code)
{
    std::string s(code);
    for (char& c : s) {
        if (c == 'E') c = '*';
        else if (c == 'F') c = '#';
    }
    return s;
}

std::string DTMFShowToCode(std::string_view shown)
{
    std::string s(shown);
    for (char& c : s) {
        if (c == '*') c = 'E';
        else if (c == '#') c = 'F';
    }
    return s;
}

std::string HexByte(Byte b)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The high nibble comes first: 0xA7 gives "A7".
    return {kDigits[b >> 4], kDigits[b & 0x0F]};
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool AllDigits(std::string_view s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string_view TrimBlanks(std::string_view s, std::string_view blanks)
{
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // "  ab " gives "ab". Text made only of blanks, or empty text, gives an empty view.
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string FileNameOf(std::string_view path)
{
    const auto cut = path.find_last_of("\\/");
    // "C:\\dir/file.dat" gives "file.dat". A path that ends in a separator gives an empty name.
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

} // namespace zt
