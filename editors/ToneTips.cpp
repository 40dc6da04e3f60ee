/*
 * Builds the roger-beep editor's list items from number ranges and language texts, and decides
 * whether a repeat-count or tone-length choice is ignored, refused or stored. Each choice function
 * first checks the set and tone numbers, then compares the item with the value the set already
 * holds in the model, and only then uses CountDefinedRb to refuse a choice that would empty the
 * last defined set.
 */
#include "ToneTips.h"

#include <algorithm>

#include "ItemLists.h"
#include "LangText.h"
#include "RogerBeep.h"
#include "ToneTables.h"

namespace zt {
namespace {

constexpr Long kTabTextId = 29001;
constexpr Long kNoneTextId = 29201;

// The tenfold values first to kRbHighestFreqValue (lengths in ms, frequencies in Hz).
std::vector<std::string> TensFrom(int first)
{
    // With first = 40 the range runs from 400 to 2550 in steps of 10; with first = 0 it starts at
    // "0", which makes the 256 time items.
    return NumberItems(first * 10, kRbHighestFreqValue * 10, 10);
}

} // namespace

std::vector<std::string> RbRepeatItems(const Context& ctx)
{
    return WithFirstItem(GetLangText(ctx, kRbOffTextId), NumberItems(1, kRbMaxRepeat));
}

std::vector<std::string> RbTimeItems()
{
    return TensFrom(0);
}

std::vector<std::string> RbFreqItems(const Context& ctx)
{
    return WithFirstItem(GetLangText(ctx, kNoneTextId), TensFrom(kRbLowestFreqValue));
}

std::vector<std::string> RbFreqValueItems(const Context& ctx)
{
    return WithFirstItem(GetLangText(ctx, kNoneTextId), TensFrom(1));
}

std::string RbTabCaption(const Context& ctx, int k)
{
    return GetLangText(ctx, kTabTextId) + " " + std::to_string(k);
}

RbChoice RbRepeatChoice(const Model& m, Integer set, int item)
{
    // Sets are numbered from 1 and index RogerBeep directly, so a set outside 1 to kRbSetCount is
    // reported as Same and nothing is read or stored.
    if (set < 1 || set > kRbSetCount) return RbChoice::Same;
    if (item == m.RadioDataAll.RogerBeep[set].RecycleTimes) return RbChoice::Same;
    if (CountDefinedRb(m) == 1 && item == 0) return RbChoice::Refused;
    return RbChoice::Store;
}

RbChoice RbLengthChoice(const Model& m, Integer set, int tone, int item, std::span<const int> shownLengthItems)
{
    if (set < 1 || set > kRbSetCount || tone < 1 || tone > kRbToneCount) return RbChoice::Same;
    if (item == m.RadioDataAll.RogerBeep[set].Tone[tone].ToneLong) return RbChoice::Same;
    // std::all_of is true on an empty span, so an empty span counts as all zero; a value of -1
    // (nothing shown) and item 0 both count as zero.
    const bool allZero = std::all_of(shownLengthItems.begin(), shownLengthItems.end(),
                                     [](int shown) { return shown <= 0; });
    if (CountDefinedRb(m) == 1 && allZero) return RbChoice::Refused;
    return RbChoice::Store;
}

} // namespace zt
