#include "ToneTips.h"

#include <algorithm>

#include "LangText.h"
#include "RogerBeep.h"

namespace zt {
namespace {

constexpr Long kTabTextId = 29001;
constexpr Long kNoneTextId = 29201;

std::vector<std::string> TensFrom(int first, std::vector<std::string> items)
{
    for (int k = first; k <= kRbHighestFreqValue; ++k) items.push_back(std::to_string(k * 10));
    return items;
}

} // namespace

std::vector<std::string> RbRepeatItems(const Context& ctx)
{
    std::vector<std::string> items{GetLangText(ctx, kRbOffTextId)};
    for (int n = 1; n <= kRbMaxRepeat; ++n) items.push_back(std::to_string(n));
    return items;
}

std::vector<std::string> RbTimeItems()
{
    return TensFrom(0, {});
}

std::vector<std::string> RbFreqItems(const Context& ctx)
{
    return TensFrom(kRbLowestFreqValue, {GetLangText(ctx, kNoneTextId)});
}

std::vector<std::string> RbFreqValueItems(const Context& ctx)
{
    return TensFrom(1, {GetLangText(ctx, kNoneTextId)});
}

std::string RbTabCaption(const Context& ctx, int k)
{
    return GetLangText(ctx, kTabTextId) + " " + std::to_string(k);
}

RbChoice RbRepeatChoice(const Model& m, Integer set, int item)
{
    if (set < 1 || set > kRbSetCount) return RbChoice::Same;
    if (item == m.RadioDataAll.RogerBeep[set].RecycleTimes) return RbChoice::Same;
    if (CountDefinedRb(m) == 1 && item == 0) return RbChoice::Refused;
    return RbChoice::Store;
}

RbChoice RbLengthChoice(const Model& m, Integer set, int tone, int item, std::span<const int> shownLengthItems)
{
    if (set < 1 || set > kRbSetCount || tone < 1 || tone > kRbToneCount) return RbChoice::Same;
    if (item == m.RadioDataAll.RogerBeep[set].Tone[tone].ToneLong) return RbChoice::Same;
    const bool allZero = std::all_of(shownLengthItems.begin(), shownLengthItems.end(),
                                     [](int shown) { return shown <= 0; });
    if (CountDefinedRb(m) == 1 && allZero) return RbChoice::Refused;
    return RbChoice::Store;
}

} // namespace zt
