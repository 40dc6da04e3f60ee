#pragma once
// The special calls of the 5-Tone composer: a message call, an ANI call or a
// PTT-ID call, composed for a code-list entry or for a PTT-ID code box.
#include <string>
#include <string_view>

#include "Records.h"

namespace zt {

// Where the composed code goes.
enum class SpecialTarget { CodeList = 0, PttBegin = 1, PttEnd = 2 };
// The type of call (the item of the type list).
enum class SpecialType { Message = 0, Ani = 1, PttId = 2 };

inline constexpr int kCalledIdChars = 5;
inline constexpr int kSpecialMessageChars = 16;
// A PTT-ID code box keeps this many characters of a composed code.
inline constexpr int kPttCodeBoxChars = 24;

struct SpecialCallInput {
    SpecialTarget target = SpecialTarget::CodeList;
    SpecialType type = SpecialType::Message;
    std::string messageId{}; // the called ID of a message call
    std::string message{};   // "0" to "9", "A" to "Z"
    std::string aniId{};     // the called ID of an ANI call
    char aniDigit = 'D';   // the ANI function digit "0" to "F"
    std::string ownId{};     // the own ID as the editor shows it
    std::string messageLabel{}; // display text between the called ID and the message in the grid
};

struct SpecialCall {
    // The called ID of a message or ANI call is shorter than 5 characters:
    // nothing is written.
    bool idTooShort = false;
    // Targets PttBegin and PttEnd: the text of the PTT-ID code box.
    std::string pttCode;
    // Target CodeList: the entry's stored code and length (the entry is then in
    // use) and the text of the row's code cell (display text).
    std::string entryCode;
    int entryCodeLen = 0;
    std::string codeCell;
};

// True when a called ID is too short for a message or ANI call.
bool CalledIdTooShort(std::string_view id);

SpecialCall ComposeSpecialCall(const SpecialCallInput& in);

// Writes a composed call into its list entry (Standard, ToneLen and Name stay).
void StoreSpecialCall(const SpecialCall& call, T5ToneCode& e);

} // namespace zt
