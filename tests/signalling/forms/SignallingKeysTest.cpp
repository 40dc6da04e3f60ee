// The key filters of the DTMF, 2-Tone and 5-Tone boxes, as tables.
#include <gtest/gtest.h>

#include "SignallingKeys.h"

namespace zt::test {
namespace {

struct KeyCase {
    const char* filter;
    int code;
    KeyAction want;
};

KeyFilter FilterNamed(const std::string& name)
{
    if (name == "code") return DtmfCodeKeyFilter();
    if (name == "digits") return DigitsKeyFilter();
    if (name == "tone") return DecimalKeyFilter();
    if (name == "decode name") return DecodeNameKeyFilter();
    return Tone2NameKeyFilter();
}

TEST(SignallingKeys, Tables)
{
    using enum KeyAction;
    const KeyCase cases[] = {
        // DTMF code boxes: the sixteen DTMF digits, "a" to "d" upper-cased.
        {"code", '0', Pass}, {"code", '9', Pass}, {"code", '*', Pass}, {"code", '#', Pass},
        {"code", 'A', Pass}, {"code", 'D', Pass}, {"code", 'b', PassUpper}, {"code", 'd', PassUpper},
        {"code", 'e', Discard}, {"code", 'E', Discard}, {"code", ' ', Discard}, {"code", '.', Discard},
        {"code", 13, MoveFocus}, {"code", 22, Discard}, {"code", 3, Discard}, {"code", 24, Discard},
        {"code", 8, Pass}, {"code", 0xB7, Discard},
        // Own ID and the composer's number: digits only.
        {"digits", '5', Pass}, {"digits", 'a', Discard}, {"digits", '#', Discard}, {"digits", '.', Discard},
        {"digits", 13, MoveFocus}, {"digits", 8, Pass}, {"digits", 0x4E2D, Discard},
        // Tone boxes: digits and "." (more than once).
        {"tone", '.', Pass}, {"tone", '3', Pass}, {"tone", 'a', Discard}, {"tone", '-', Discard},
        {"tone", ',', Discard}, {"tone", 13, MoveFocus}, {"tone", 8, Pass}, {"tone", 22, Discard},
        // Grid names: every printable character as typed, but "\" and "~".
        {"name", 'a', Pass}, {"name", 'Z', Pass}, {"name", ' ', Pass}, {"name", '}', Pass}, {"name", '#', Pass},
        {"name", '\\', Discard}, {"name", '~', Discard}, {"name", 0xE9, Discard}, {"name", 13, MoveFocus},
        {"name", 3, Discard}, {"name", 8, Pass},
        // The decode name: every printable character; Enter does nothing, above 127 is discarded.
        {"decode name", 'a', Pass}, {"decode name", ' ', Pass}, {"decode name", '\\', Pass},
        {"decode name", '~', Pass}, {"decode name", 13, Discard}, {"decode name", 8, Pass},
        {"decode name", 1, Pass}, {"decode name", 0xE9, Discard}, {"decode name", 0x4E2D, Discard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + std::to_string(c.code));
        EXPECT_EQ(FilterNamed(c.filter)(c.code), c.want);
    }
}

} // namespace
} // namespace zt::test
