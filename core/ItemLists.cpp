#include "ItemLists.h"

#include "NumberText.h"

namespace zt {

std::vector<std::string> NumberItems(int first, int last, int step)
{
    std::vector<std::string> items;
    for (int v = first; v <= last; v += step) items.push_back(NumberToText(v));
    return items;
}

std::vector<std::string> TenthsItems(int first, int last)
{
    std::vector<std::string> items;
    for (int v = first; v <= last; ++v) items.push_back(TenthsText(v));
    return items;
}

std::string TenthsText(long long tenths)
{
    return FormatNumber(static_cast<double>(tenths) / 10.0, "#0.0").value_or(std::string());
}

int ListItemOf(long long position, int count, int fallback)
{
    return position >= 0 && position < count ? static_cast<int>(position) : fallback;
}

} // namespace zt
