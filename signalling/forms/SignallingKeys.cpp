/*
 * Builds the dialogs' key filters from CharSetFilter by handing each one its accepted characters;
 * two of the sets are the printable ASCII range with some characters removed.
 */
#include "SignallingKeys.h"

#include <string_view>

namespace zt {
namespace {

// The printable characters 32 to 126 but those in left.
std::string PrintableExcept(std::string_view left)
{
    std::string accepted;
    for (char c = 32; c < 127; ++c)
        if (left.find(c) == std::string_view::npos) accepted.push_back(c);
    return accepted;
}

} // namespace

KeyFilter DtmfCodeKeyFilter()
{
    return CharSetFilter("0123456789*#ABCD", true);
}

KeyFilter Tone2NameKeyFilter()
{
    return CharSetFilter(PrintableExcept("\\~"));
}

KeyFilter DecodeNameKeyFilter()
{
    return CharSetFilter(PrintableExcept(""), false, false);
}

} // namespace zt
