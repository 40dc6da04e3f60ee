/*
 * Turns a stored 5-Tone list entry into the texts of its grid row, after out-of-range bytes have
 * been repaired. ListRowView trims the stored code and checks it for a message call ("E1"), a
 * PTT-ID call ("E6") or an ANI code for the own ID. A special call gets a readable form in place
 * of the plain code, and any other code gets its text from ShownCode, fitted to CodeLen.
 * MessageOfCall reads the hexadecimal pairs of a message call as Latin-1 bytes, and every returned
 * text is converted to UTF-8.
 */
#include "FiveToneShow.h"

#include "FiveToneCode.h"
#include "FiveToneLists.h"
#include "FiveToneStandards.h"
#include "NumberText.h"
#include "SharedText.h"

namespace zt {
namespace {

std::string StandardName(int standard)
{
    // An index that is negative or past the table gives an empty name instead of reading outside
    // the array.
    if (standard < 0 || standard >= kFiveToneStandardCount) return {};
    return std::string(FiveToneStandards()[static_cast<std::size_t>(standard)].name);
}

} // namespace

void RepairPttCode(T5ToneCode& e)
{
    if (e.CodeLen > kMaxFiveToneCodeLen) e.CodeLen = 0;
    if (e.Standard > 15) e.Standard = 0;
}

void RepairListEntry(T5ToneCode& e)
{
    RepairPttCode(e);
    RepairToneLen(e.ToneLen);
}

std::string ShownCode(const T5ToneCode& e)
{
    const std::string raw = e.Code.Raw();
    const std::string_view t = TrimBlanks(raw);
    // A trimmed code of one character or none is kept as trimmed; a longer one goes through
    // TrimFixStr on the raw text.
    const std::string code = t.size() > 1 ? TrimFixStr(raw) : std::string(t);
    return Latin1ToUtf8(FitCodeToLen(code, e.CodeLen));
}

std::string MessageOfCall(std::string_view code, std::size_t textLen)
{
    std::string bytes; // one Latin-1 byte per message character
    // A code shorter than 8 characters carries no message, so the text is empty.
    if (textLen < 8) return bytes;
    // Example: textLen 12 gives (12 - 8) / 2 = 2 pairs, where k = 1 reads indexes 8 and 9 and k =
    // 2 reads indexes 10 and 11; an odd trailing digit is not read.
    for (std::size_t k = 1; k <= (textLen - 8) / 2; ++k) {
        const std::size_t at = 2 * k + 6; // positions 2k + 7 and 2k + 8, from 0
        // A position past the end of code counts as not hexadecimal, so that character shows '?'.
        const int hi = at < code.size() ? HexDigit(code[at]) : -1;
        const int lo = at + 1 < code.size() ? HexDigit(code[at + 1]) : -1;
        bytes.push_back(hi < 0 || lo < 0 ? '?' : static_cast<char>(hi * 16 + lo));
    }
    return Latin1ToUtf8(bytes);
}

FiveToneRowView ListRowView(const T5ToneCode& e, std::string_view ownId, const FiveToneRowLabels& labels)
{
    FiveToneRowView row;
    // An empty entry gets an empty type rather than none, the name of standard 0 and the default
    // tone length, with no code and no name.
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
            row.code = Latin1ToUtf8(Mid5ToneNoE(raw, 3, 5)) + std::string(8, ' ') + labels.message +
                       MessageOfCall(raw, t.size());
        } else if (t.starts_with("E6") && t.size() >= 6) {
            row.type = "PTTID";
        }
        // The ANI test runs after the E1 and E6 tests, so a match replaces the type and code they
        // set.
        if (IsANICode(TrimFixStr(raw), ownId)) {
            row.type = "ANI";
            row.code = Latin1ToUtf8(Mid5ToneNoE(raw, 1, 5) + raw.substr(5, 1));
        }
    }
    // A PTTID row has a type but no code, so its code cell stays empty.
    if (!row.type) row.code = ShownCode(e);
    row.standard = StandardName(e.Standard);
    // ToneLen is kept in tens of milliseconds, so a stored 7 shows "70".
    row.toneLen = NumberToText(e.ToneLen * 10);
    row.name = Latin1ToUtf8(e.Name.Trim());
    return row;
}

} // namespace zt
