#pragma once
// The rules of the eight 5-Tone decode codes: what each decode function allows
// in the panel, and the check that kill, stun and wake codes fit together.
#include <string>
#include <string_view>
#include <vector>

#include "Records.h"

namespace zt {

// Decode functions (the item of the function list).
inline constexpr int kDecodeFunctionCount = 7;
inline constexpr int kDecodeKill = 3;
inline constexpr int kDecodeStun = 4;
inline constexpr int kDecodeWake = 5;

// Message keys (section "OPTION") of the check.
inline constexpr Long kMsgKillStunWithoutWake = 60300;
inline constexpr Long kMsgDecodeCodeClash = 60301;

using InfoCodeArray = IndexedArray<TInfoCode, 1, 8>;

// What a decode function does to the response list and the name box.
struct DecodeFunctionRule {
    int responseCount;       // 2 for function 1, else 3
    int fixedResponse;       // the response selected by the rule; -1: the one selected stays
    bool responseEnabled;
    bool nameEnabled;        // false: the name box is emptied and disabled
};
DecodeFunctionRule DecodeFunctionRuleOf(int func);

// The function item that shows a stored Func (item 0 for one above 6), and the
// response item that shows a stored Response under it (item 0 when the
// function's list has no such item).
int ShownDecodeFunction(int func);
int ShownDecodeResponse(int func, int response);

// The code of a decode code: its first CodeLen characters (the whole field when
// CodeLen is larger), empty for CodeLen 0.
std::string InfoCodeText(const TInfoCode& c);

// The decode panel into its decode code: the function and response items (no
// item stores 0), the code with its length (at most the field's 12
// characters) and the name read back as a fixed-length field (trailing blanks
// removed, cut at a NUL, then at 7 characters).
void StoreInfoCode(TInfoCode& c, int funcItem, int responseItem, std::string_view code, std::string_view name);

// The message keys that the eight decode codes call for, in the order they are
// shown: kMsgKillStunWithoutWake when a kill or stun code exists but no wake
// code, then kMsgDecodeCodeClash when a kill, stun or wake code equals the code
// of a decode code with another function. Empty when the codes fit together.
std::vector<Long> CheckInfoKillStunWaken(const InfoCodeArray& codes);

} // namespace zt
