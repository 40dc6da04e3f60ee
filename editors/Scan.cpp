/*
 * Builds the scan editor's item lists from language texts and channel numbers. It also holds the
 * rules that tie the priority mode to the usable revert choices and priority lists.
 * RevertOptionsFor returns indices into RevertMasterItems, and the priority channel text is stored
 * as a zero-based byte.
 */
#include "Scan.h"

#include <algorithm>

#include "ChannelList.h"
#include "ItemLists.h"
#include "LangText.h"
#include "SharedText.h"

namespace zt {
namespace {

constexpr Long kOff = 2430, kOn = 2431, kPriority = 2403;
constexpr Long kSelected = 2432, kTalkback = 2433, kLastCalled = 2434, kLastUsed = 2435;

} // namespace

std::vector<std::string> ScanModeItems(const Context& ctx)
{
    return {GetLangText(ctx, kOff), GetLangText(ctx, kOn)};
}

std::vector<std::string> PriorityModeItems(const Context& ctx)
{
    const std::string prio = GetLangText(ctx, kPriority);
    return {GetLangText(ctx, kOff), prio + "1", prio + "2", prio + "1 + " + prio + "2"};
}

std::vector<std::string> RevertMasterItems(const Context& ctx)
{
    const std::string prio = GetLangText(ctx, kPriority);
    const std::string selected = GetLangText(ctx, kSelected);
    const std::string talkback = GetLangText(ctx, kTalkback);
    return {selected,
            selected + " + " + talkback,
            prio + "1",
            prio + "2",
            GetLangText(ctx, kLastCalled),
            GetLangText(ctx, kLastUsed),
            prio + "1 + " + talkback,
            prio + "2 + " + talkback};
}

std::vector<int> RevertOptionsFor(int priorityMode)
{
    switch (priorityMode) {
    // Mode 0 keeps the four choices without a priority channel. Mode 1 adds items 2 and 6
    // (Priority1), mode 2 adds items 3 and 7, and mode 3 keeps all eight. Any other mode gives
    // none.
    case 0: return {0, 1, 4, 5};
    case 1: return {0, 1, 2, 4, 5, 6};
    case 2: return {0, 1, 3, 4, 5, 7};
    case 3: return {0, 1, 2, 3, 4, 5, 6, 7};
    default: return {};
    }
}

bool PriorityListUsed(int list, int priorityMode)
{
    // Lists 2, 3 and 11 belong to priority channel 1, and lists 4, 5 and 12 to channel 2.
    const bool channel1 = list == 2 || list == 3 || list == 11;
    const bool channel2 = list == 4 || list == 5 || list == 12;
    switch (priorityMode) {
    case 1: return channel1;
    case 2: return channel2;
    case 3: return channel1 || channel2;
    default: return false;
    }
}

std::vector<std::string> LookBackItems()
{
    return TenthsItems(kLookBackFirst, 50);
}

std::vector<std::string> ResumeDelayItems()
{
    return TenthsItems(kResumeDelayFirst, 50);
}

std::vector<std::string> PriorityChannelItems(const Model& m)
{
    std::vector<int> numbers = MemoryChannelNumbers(m);
    std::erase_if(numbers, [](int no) { return no > kHighestPriorityChannel; });
    std::vector<std::string> items = NumberTexts(numbers);
    // An empty list still offers "1", which PriorityChannelByte stores as 0.
    if (items.empty()) items.push_back("1");
    return items;
}

Byte PriorityChannelByte(std::string_view text)
{
    // The default 1 stores byte 0, the same byte a channel outside 1 to kHighestPriorityChannel
    // gives; "5" stores 4.
    const Long channel = LongOrDefault(text, 1);
    if (channel < 1 || channel > kHighestPriorityChannel) return 0;
    return static_cast<Byte>(channel - 1);
}

} // namespace zt
