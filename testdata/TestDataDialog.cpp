/*
 * Holds the fixed table of test value boxes and their labels in two languages, and turns typed
 * text into a number kept inside a range. LimitNumberText parses the text in the chosen radix,
 * clamps it between the minimum and maximum, and writes it back in that radix. LimitTestBoxText
 * applies it with the range 0 to the box's maximum, but only to boxes marked as limited.
 */
#include "TestDataDialog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "NumberText.h"
#include "SharedText.h"

namespace zt {
namespace {

constexpr TestBox kByte{3, 255, true, true};
constexpr TestBox kTenBits{4, 1023, true, true};
constexpr TestBox kSixBits{3, 63, true, true};
constexpr TestBox kHiddenTenBits{4, 1023, true, false};

// Entries 5, 15 and 16 are not limited and have maximum 0. Entries 18 to 22 share the range 0 to
// 1023 with entries 6 to 8 and differ only in the last flag.
constexpr std::array<TestBox, kTestBoxCount> kBoxes = {
    kByte, kByte, kByte, kByte, kByte,             // 0 to 4
    TestBox{2, 0, false, false},                   // 5
    kTenBits, kTenBits, kTenBits,                  // 6 to 8
    kSixBits, kSixBits, kSixBits, kSixBits, kSixBits, kSixBits, // 9 to 14
    TestBox{3, 0, false, false}, TestBox{3, 0, false, false},   // 15, 16
    kByte,                                         // 17
    kHiddenTenBits, kHiddenTenBits, kHiddenTenBits, kHiddenTenBits, kHiddenTenBits, // 18 to 22
};

struct Label {
    const char* english;
    const char* chinese;
};
// The empty labels match the unlimited boxes 5, 15 and 16.
constexpr std::array<Label, kTestBoxCount> kLabels = {{
    {"Frequency Adjust", "频率调整"},
    {"Low Power", "低功率"},
    {"Middle Power", "中功率"},
    {"High Power", "高功率"},
    {"SQL", "SQ设置"},
    {"", ""},
    {"Narrow Offset frequency", "窄带频偏"},
    {"Middle Offset frequency", "中带频偏"},
    {"Wide Offset frequency", "宽带频偏"},
    {"Wide CTCSS", "宽带CTCSS幅度"},
    {"Middle CTCSS", "中带CTCSS幅度"},
    {"Narrow CTCSS", "窄带CTCSS幅度"},
    {"Wide DCS", "宽带DCS幅度"},
    {"Middle DCS", "中带DCS幅度"},
    {"Narrow DCS", "窄带DCS幅度"},
    {"", ""},
    {"", ""},
    {"RX RSSI", "接收RSSI"},
    {"MODE 1 Offset frequency", "MODE 1 频偏"},
    {"MODE 2 Offset frequency", "MODE 2 频偏"},
    {"MODE 3 Offset frequency", "MODE 3 频偏"},
    {"MODE 4 Offset frequency", "MODE 4 频偏"},
    {"MODE 5 Offset frequency", "MODE 5 频偏"},
}};

// Captions, buttons and the file filter use Chinese only for language index 2.
bool Chinese(Integer langIndex)
{
    return langIndex == 2;
}

// Digits of the radix, blanks around them allowed; nothing for any other text. A
// value beyond any 32-bit range stops growing, which keeps it beyond the range.
std::optional<double> ParseDigits(std::string_view text, int radix)
{
    text = TrimBlanks(text);
    if (text.empty()) return std::nullopt;
    double v = 0;
    for (char c : text) {
        const int d = HexDigit(c);
        // A character that is not a digit of the radix, such as "8" in octal, rejects the whole
        // text.
        if (d < 0 || d >= radix) return std::nullopt;
        if (v < 1e12) v = v * radix + d;
    }
    return v;
}

std::string Digits(Long value, int radix)
{
    static const char kDigits[] = "0123456789ABCDEF";
    // The value is read as unsigned 32-bit, so a negative one shows its two's-complement digits:
    // -1 in hex gives "FFFFFFFF".
    auto u = static_cast<std::uint32_t>(value);
    std::string out;
    do {
        out.insert(out.begin(), kDigits[u % static_cast<std::uint32_t>(radix)]);
        u /= static_cast<std::uint32_t>(radix);
    } while (u != 0);
    return out;
}

} // namespace

const TestBox& TestBoxOf(int index)
{
    // An index outside the table throws instead of returning a box.
    if (index < 0 || index >= kTestBoxCount) throw std::out_of_range("no test value box");
    return kBoxes[static_cast<std::size_t>(index)];
}

std::string TestValueLabel(int index, Integer langIndex)
{
    if (index < 0 || index >= kTestBoxCount) return {};
    const Label& l = kLabels[static_cast<std::size_t>(index)];
    // A label uses the English text only for index 1; every other index gives the Chinese text.
    return langIndex == 1 ? l.english : l.chinese;
}

std::string TestDataCaption(Integer langIndex)
{
    return Chinese(langIndex) ? "测试数据" : "Test Data";
}

std::string TestDataButtonCaption(int index, Integer langIndex)
{
    if (index == 0) return Chinese(langIndex) ? "加载(&L)" : "&Load";
    if (index == 1) return Chinese(langIndex) ? "保存(&S)" : "&Save";
    return {};
}

std::string TestDataFileFilter(Integer langIndex)
{
    return std::string(Chinese(langIndex) ? "测试数据文件" : "Test Data File") + " (*.ted)|*.ted";
}

std::string LimitNumberText(std::string_view text, Long minimum, Long maximum, NumberBase base)
{
    const int radix = base == NumberBase::Hex ? 16 : base == NumberBase::Oct ? 8 : 10;
    // Decimal text goes through ParseNumber, while hex and octal take plain digits only. Text that
    // does not parse counts as 0 before the clamp.
    const std::optional<double> parsed = radix == 10 ? ParseNumber(text) : ParseDigits(text, radix);
    double v = parsed.value_or(0.0);
    if (v < minimum)
        v = minimum;
    else if (v > maximum)
        v = maximum;
    // A clamped value that does not fit in 32 bits falls back to the minimum.
    const Long whole = ToInt32(v).value_or(minimum);
    // Example: hex with range 0 to 255 turns "1FF" into 511, which is clamped to 255 and written
    // as "FF".
    return radix == 10 ? std::to_string(whole) : Digits(whole, radix);
}

std::string LimitTestBoxText(int index, std::string_view text)
{
    const TestBox& box = TestBoxOf(index);
    // An unlimited box keeps its text exactly as typed.
    if (!box.limited) return std::string(text);
    // For example, box 6, with maximum 1023, turns "2000" into "1023".
    return LimitNumberText(text, 0, box.maximum, NumberBase::Dec);
}

} // namespace zt
