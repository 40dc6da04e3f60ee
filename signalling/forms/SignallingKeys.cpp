#include "SignallingKeys.h"

namespace zt {

KeyFilter DtmfCodeKeyFilter()
{
    return CharSetFilter("0123456789*#ABCD", true);
}

KeyFilter Tone2NameKeyFilter()
{
    std::string accepted;
    for (char c = 32; c < 127; ++c)
        if (c != '\\' && c != '~') accepted.push_back(c);
    return CharSetFilter(accepted);
}

} // namespace zt
