/*
 * Picks a key's action by testing code ranges in order; the first match wins, and anything
 * unmatched is discarded.
 */
#include "NameCharKey.h"

namespace zt {

KeyAction NameCharKey(const Variant& v, int code)
{
    if (code == '\\' || code == '~') return KeyAction::Discard;
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || code == '-' || code == ':')
        return KeyAction::PassThenMove;
    if (code >= 'a' && code <= 'z') return KeyAction::PassUpperThenMove;
    if (v.nameAllowsSpaceToDash && code >= ' ' && code <= ',') return KeyAction::PassThenMove;
    return KeyAction::Discard;
}

} // namespace zt
