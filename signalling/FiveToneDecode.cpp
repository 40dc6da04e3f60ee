/*
 * Decides how the decode panel treats each decode function, turns stored Func and Response bytes
 * back into list items, writes a panel into a TInfoCode and checks the eight codes against each
 * other. ShownDecodeResponse takes its item count from DecodeFunctionRuleOf, and the check
 * compares codes only through InfoCodeText, so characters past CodeLen never count.
 */
#include "FiveToneDecode.h"

#include <algorithm>

namespace zt {

DecodeFunctionRule DecodeFunctionRuleOf(int func)
{
    switch (func) {
    case 1: return {2, 0, true, true};
    case 2: return {3, 0, false, true};
    case 6: return {3, 0, false, false};
    case kDecodeKill:
    case kDecodeStun:
    case kDecodeWake: return {3, 2, false, true};
    // Function 0 and any function without its own case keep the selected response; only function 0
    // also disables the name box.
    default: return {3, -1, true, func != 0};
    }
}

int ShownDecodeFunction(int func)
{
    return func >= 0 && func < kDecodeFunctionCount ? func : 0;
}

int ShownDecodeResponse(int func, int response)
{
    const int count = DecodeFunctionRuleOf(ShownDecodeFunction(func)).responseCount;
    // Example: function 1 allows two responses, so a stored Response of 2 shows item 0.
    return response >= 0 && response < count ? response : 0;
}

std::string InfoCodeText(const TInfoCode& c)
{
    return c.Code.Raw().substr(0, c.CodeLen);
}

void StoreInfoCode(TInfoCode& c, int funcItem, int responseItem, std::string_view code, std::string_view name)
{
    c.Func = static_cast<Byte>(std::max(funcItem, 0));
    c.Response = static_cast<Byte>(std::max(responseItem, 0));
    c.Code.Set(code);
    c.CodeLen = static_cast<Byte>(std::min(code.size(), c.Code.size()));
    c.Name.Set(TrimFixStr(name));
}

std::vector<Long> CheckInfoKillStunWaken(const InfoCodeArray& codes)
{
    bool killOrStun = false, wake = false, clash = false;
    for (const TInfoCode& a : codes) {
        if (a.Func == kDecodeKill || a.Func == kDecodeStun) killOrStun = true;
        if (a.Func == kDecodeWake) wake = true;
        if (a.Func < kDecodeKill || a.Func > kDecodeWake) continue;
        const std::string code = InfoCodeText(a);
        for (const TInfoCode& b : codes)
            if (b.Func != a.Func && InfoCodeText(b) == code) clash = true;
    }
    std::vector<Long> keys;
    if (killOrStun && !wake) keys.push_back(kMsgKillStunWithoutWake);
    if (clash) keys.push_back(kMsgDecodeCodeClash);
    return keys;
}

} // namespace zt
