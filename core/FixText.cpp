/*
 * Converts between the records' one-byte text fields and the program's UTF-8 text, and trims fixed
 * fields read back from a record. Utf8ToLatin1 walks its input with Utf8CharLength, which gives
 * the length of the next character, or 0 when it is not whole.
 */
#include "FixText.h"

namespace zt {

std::string TrimFixStr(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    const auto nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return std::string(s);
}

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // A byte from 0x80 up becomes two bytes; 0xE9 gives 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::size_t Utf8CharLength(std::string_view text)
{
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                          : (lead & 0xF8) == 0xF0 ? 4 : 0;
    // A lead byte that is a continuation byte or longer than four, a truncated sequence, or a
    // missing continuation byte all give 0.
    if (n == 0 || text.size() < n) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 0;
    return n;
}

std::string Utf8ToLatin1(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = Utf8CharLength(text.substr(i));
        const auto lead = static_cast<unsigned char>(text[i]);
        if (n == 1) {
            out.push_back(text[i]);
        } else if (n == 2 && (lead == 0xC2 || lead == 0xC3)) {
            // U+0080 to U+00FF: the only characters of more than one byte that Latin-1 has.
            out.push_back(static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F)));
        } else {
            // A whole character outside Latin-1 gives a single "?" for all of its bytes, such as
            // the three bytes of U+20AC.
            out.push_back('?');
        }
        i += n == 0 ? 1 : n; // a broken sequence: one "?" per byte
    }
    return out;
}

} // namespace zt
