/*
 * Builds the code of a message, ANI or PTT-ID call from the composer's inputs, for either a
 * code-list entry or a PTT-ID code box. ComposeSpecialCall picks the text for each type and
 * target. A box code is passed through Encode5Tone with the own ID after the switch. A list code
 * is completed inside the switch and returned with its length, and StoreSpecialCall then writes it
 * into the entry.
 */
#include "FiveToneSpecial.h"

#include "FiveToneCode.h"
#include "SharedText.h"

namespace zt {
namespace {

std::string HexOf(std::string_view message)
{
    std::string hex;
    // Each message byte becomes its HexByte text, so a message of n characters gives n hexadecimal
    // pairs.
    for (char c : message) hex += HexByte(static_cast<Byte>(c));
    return hex;
}

} // namespace

bool CalledIdTooShort(std::string_view id)
{
    return id.size() < static_cast<std::size_t>(kCalledIdChars);
}

SpecialCall ComposeSpecialCall(const SpecialCallInput& in)
{
    SpecialCall out;
    const bool toList = in.target == SpecialTarget::CodeList;
    std::string code;
    switch (in.type) {
    case SpecialType::Message: {
        // A called ID that is too short returns at once with only idTooShort set, and no code is
        // composed.
        if (CalledIdTooShort(in.messageId)) {
            out.idTooShort = true;
            return out;
        }
        const std::string head = "E1" + in.messageId + "E";
        const std::string hex = HexOf(in.message);
        if (!toList) {
            // The head "E1", five ID characters and "E" take 8 characters, so the 24-character box
            // keeps at most 8 message bytes.
            out.pttCode = (head + hex).substr(0, kPttCodeBoxChars);
        } else {
            // The message digits after position 8 are never replaced.
            code = AddRepeatTone(AddRepeatTone(head) + hex);
            out.codeCell = in.messageId + " " + in.messageLabel + in.message;
        }
        break;
    }
    case SpecialType::Ani:
        if (CalledIdTooShort(in.aniId)) {
            out.idTooShort = true;
            return out;
        }
        if (!toList) {
            out.pttCode = in.aniId + in.aniDigit + in.ownId;
        } else {
            // The list code holds kSelfIdPlaceholder where a box code holds the own ID, and
            // Encode5Tone receives the own ID separately.
            code = Encode5Tone(in.aniId + in.aniDigit + std::string(kSelfIdPlaceholder), in.ownId);
            out.codeCell = in.aniId + in.aniDigit;
        }
        break;
    case SpecialType::PttId:
        if (!toList)
            out.pttCode = "E6" + in.ownId;
        else
            code = Encode5Tone("E6" + std::string(kSelfIdPlaceholder), in.ownId);
        break;
    }
    // Box codes of all three types are encoded here, once, while list codes keep the form the
    // switch gave them.
    if (!toList) {
        out.pttCode = Encode5Tone(out.pttCode, in.ownId);
    } else {
        out.entryCode = code;
        // The length is the size of the finished code, and StoreSpecialCall narrows it to a Byte.
        out.entryCodeLen = static_cast<int>(code.size());
    }
    return out;
}

void StoreSpecialCall(const SpecialCall& call, T5ToneCode& e)
{
    e.Code.Set(call.entryCode);
    e.CodeLen = static_cast<Byte>(call.entryCodeLen);
    // Writing a code always marks the entry as in use, even if it was empty before.
    e.Empty = 0;
}

} // namespace zt
