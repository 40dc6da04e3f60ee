/*
 * Builds the text lists of numbers that editors show, each value going through NumberToText or
 * TenthsText, and maps a stored value back to the position of its item.
 */
#include "ItemLists.h"

#include "NumberText.h"

namespace zt {

std::vector<std::string> NumberItems(int first, int last, int step)
{
    std::vector<std::string> items;
    // The list is empty when first exceeds last; step must be positive for the loop to end.
    for (int v = first; v <= last; v += step) items.push_back(NumberToText(v));
    return items;
}

std::vector<std::string> NumberTexts(const std::vector<int>& numbers)
{
    std::vector<std::string> items;
    for (int n : numbers) items.push_back(NumberToText(n));
    return items;
}

std::vector<std::string> TenthsItems(int first, int last)
{
    std::vector<std::string> items;
    for (int v = first; v <= last; ++v) items.push_back(TenthsText(v));
    return items;
}

std::vector<std::string> WithFirstItem(std::string_view first, std::vector<std::string> items)
{
    items.insert(items.begin(), std::string(first));
    return items;
}

std::vector<std::string> ResetTimeItems()
{
    // Items 0 to 250, so item i shows i tenths: item 37 gives "3.7".
    return TenthsItems(0, kResetTimeItemCount - 1);
}

std::vector<std::string> PauseTimeItems(std::string_view off)
{
    constexpr int kFirst = 5, kLast = 75;
    // One off item plus the 71 numbers 5 to 75 make the 72 items.
    static_assert(kPauseTimeItemCount == 1 + kLast - kFirst + 1);
    return WithFirstItem(off, NumberItems(kFirst, kLast));
}

std::string TenthsText(long long tenths)
{
    // Divides by ten, then formats: 3217 gives 321.7 and "321.7". The text is empty only when
    // FormatNumber fails.
    return FormatNumber(static_cast<double>(tenths) / 10.0, "#0.0").value_or(std::string());
}

int ListItemOf(long long position, int count, int fallback)
{
    return position >= 0 && position < count ? static_cast<int>(position) : fallback;
}

} // namespace zt
