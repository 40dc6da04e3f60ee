/*
 * Turns 5-Tone codes into their stored repeat-tone form and reads stored codes back. AddRepeatTone
 * and AddRepeatToneANI share one loop and differ only in which positions they keep as typed;
 * Encode5Tone picks between them with IsANICode, Mid5ToneNoE undoes the repeats when taking part
 * of a stored code, and FitCodeToLen cuts or pads to a stored length.
 */
#include "FiveToneCode.h"

namespace zt {
namespace {

// The shared repeat rule: keep(i) tells which 1-based positions are never replaced.
template <class Keep>
std::string EncodeRepeats(std::string_view code, Keep keep)
{
    std::string out;
    out.reserve(code.size());
    // Positions count from 1. Each character is compared with the last character written, not the
    // last one read, so a run alternates: "111" gives "1E1" and "1122" gives "1E2E".
    for (std::size_t i = 1; i <= code.size(); ++i) {
        const char c = code[i - 1];
        if (i == 1 || keep(i) || c != out.back())
            out.push_back(c);
        else
            out.push_back('E');
    }
    return out;
}

} // namespace

std::string AddRepeatTone(std::string_view code)
{
    const bool message = code.starts_with("E1");
    return EncodeRepeats(code, [message](std::size_t i) { return message && i > 8; });
}

std::string AddRepeatToneANI(std::string_view code)
{
    return EncodeRepeats(code, [](std::size_t i) { return i == 6 || i == 7; });
}

bool IsANICode(std::string_view code, std::string_view ownId)
{
    if (ownId != kSelfIdPlaceholder && ownId.size() != 5) return false;
    if (code.size() == 12 && code.ends_with(kSelfIdPlaceholder)) return true;
    if (code.size() != 11) return false;
    // The tail is positions 7 to 11, five characters, so an own ID of "SelfID" can only match
    // through the 12-character form above.
    const std::string_view tail = code.substr(6);
    return tail == ownId || tail == AddRepeatTone(ownId);
}

std::string Encode5Tone(std::string_view code, std::string_view ownId)
{
    return IsANICode(code, ownId) ? AddRepeatToneANI(code) : AddRepeatTone(code);
}

std::string Mid5ToneNoE(std::string_view text, int rStart, int rLen)
{
    std::string out;
    const long long size = static_cast<long long>(text.size());
    // The end position is summed in long long so that a large rStart plus rLen cannot overflow
    // int; a rLen of zero or below gives an empty result.
    for (long long pos = rStart; pos < static_cast<long long>(rStart) + rLen; ++pos) {
        if (pos < 1 || pos > size) continue;
        const char c = text[static_cast<std::size_t>(pos - 1)];
        out.push_back(c == 'E' && pos > 1 ? text[static_cast<std::size_t>(pos - 2)] : c);
    }
    return out;
}

std::string FitCodeToLen(std::string_view code, int codeLen)
{
    const std::size_t len = codeLen > 0 ? static_cast<std::size_t>(codeLen) : 0;
    std::string out(code.substr(0, len));
    out.resize(len, 'E');
    return out;
}

} // namespace zt
