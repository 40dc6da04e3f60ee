#include "FixText.h"

namespace zt {

std::string TrimFixStr(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    const auto nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return std::string(s);
}

} // namespace zt
