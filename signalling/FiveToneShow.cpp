#include "FiveToneShow.h"

#include "FiveToneCode.h"
#include "FiveToneStandards.h"
#include "NumberText.h"

namespace zt {
namespace {

constexpr int kMaxCodeLen = 40;
constexpr int kDefaultToneLen = 7;

// One byte of a record as display text.
void AppendLatin1(std::string& out, unsigned char c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Latin1ToDisplay(std::string_view s)
{
    std::string out;
    for (char c : s) AppendLatin1(out, static_cast<unsigned char>(c));
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Blanks removed on both sides.
std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string StandardName(int standard)
{
    if (standard < 0 || standard >= kFiveToneStandardCount) return {};
    return std::string(FiveToneStandards()[static_cast<std::size_t>(standard)].name);
}

} // namespace

void RepairPttCode(T5ToneCode& e)
{
    if (e.CodeLen > kMaxCodeLen) e.CodeLen = 0;
    if (e.Standard > 15) e.Standard = 0;
}

void RepairListEntry(T5ToneCode& e)
{
    RepairPttCode(e);
    if (e.ToneLen < 3 || e.ToneLen > 10) e.ToneLen = kDefaultToneLen;
}

std::string ShownCode(const T5ToneCode& e)
{
    const std::string raw = e.Code.Raw();
    const std::string_view t = TrimBlanks(raw);
    const std::string code = t.size() > 1 ? TrimFixStr(raw) : std::string(t);
    return Latin1ToDisplay(FitCodeToLen(code, e.CodeLen));
}

std::string MessageOfCall(std::string_view code, std::size_t textLen)
{
    std::string out;
    if (textLen < 8) return out;
    for (std::size_t k = 1; k <= (textLen - 8) / 2; ++k) {
        const std::size_t at = 2 * k + 6; // positions 2k + 7 and 2k + 8, from 0
        const int hi = at < code.size() ? HexDigit(code[at]) : -1;
        const int lo = at + 1 < code.size() ? HexDigit(code[at + 1]) : -1;
        if (hi < 0 || lo < 0)
            out.push_back('?');
        else
            AppendLatin1(out, static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

FiveToneRowView ListRowView(const T5ToneCode& e, std::string_view ownId, const FiveToneRowLabels& labels)
{
    FiveToneRowView row;
    if (e.Empty != 0) {
        row.type = std::string();
        row.standard = StandardName(0);
        row.toneLen = NumberToText(kDefaultToneLen * 10);
        return row;
    }
    const std::string raw = e.Code.Raw();
    const std::string_view t = TrimBlanks(raw);
    if (t.size() > 1) {
        if (t.starts_with("E1") && t.size() >= 8) {
            row.type = labels.messageCall;
            row.code = Latin1ToDisplay(Mid5ToneNoE(raw, 3, 5)) + std::string(8, ' ') + labels.message +
                       MessageOfCall(raw, t.size());
        } else if (t.starts_with("E6") && t.size() >= 6) {
            row.type = "PTTID";
        }
        if (IsANICode(TrimFixStr(raw), ownId)) {
            row.type = "ANI";
            row.code = Latin1ToDisplay(Mid5ToneNoE(raw, 1, 5) + raw.substr(5, 1));
        }
    }
    if (!row.type) row.code = ShownCode(e);
    row.standard = StandardName(e.Standard);
    row.toneLen = NumberToText(e.ToneLen * 10);
    row.name = Latin1ToDisplay(e.Name.Trim());
    return row;
}

} // namespace zt
