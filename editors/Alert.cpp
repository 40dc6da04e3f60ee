/*
 * Builds the item lists of the alert editor from language texts and number ranges, and converts
 * between a stored ID-group byte and the text of the ID-code list. IdCodeText turns a stored byte
 * into list text and IdGroupOf turns the selected text back into a byte. For DTMF, "Mn" stands for
 * byte n - 1; for 5-Tone, the number is the byte itself.
 */
#include "Alert.h"

#include <algorithm>

#include "ChannelList.h"
#include "ItemLists.h"
#include "LangText.h"
#include "SharedText.h"

namespace zt {
namespace {

constexpr Long kAlarmTypeIds[] = {2630, 2631, 2632, 2633};
constexpr Long kNoId = 2436;
constexpr Long kAlarmChannel = 2634, kCurrentChannel = 2635, kContinuous = 2636;

} // namespace

std::vector<std::string> AlarmTypeItems(const Context& ctx)
{
    std::vector<std::string> items;
    for (Long id : kAlarmTypeIds) items.push_back(GetLangText(ctx, id));
    return items;
}

std::vector<std::string> IdTypeItems(const Context& ctx)
{
    return {GetLangText(ctx, kNoId), "DTMF", "5Tone"};
}

std::vector<std::string> ChannelChoiceItems(const Context& ctx)
{
    return {GetLangText(ctx, kAlarmChannel), GetLangText(ctx, kCurrentChannel)};
}

std::vector<std::string> CycleItems(const Context& ctx)
{
    return WithFirstItem(GetLangText(ctx, kContinuous), NumberItems(1, 255));
}

std::vector<std::string> AlertTimeItems()
{
    return NumberItems(1, 255);
}

std::vector<std::string> PreAlertTimeItems()
{
    return NumberItems(1, 254);
}

std::vector<std::string> LoneWorkTimeItems()
{
    return NumberItems(5, 255);
}

std::vector<std::string> IdCodeItems(const Model& m, int idType)
{
    std::vector<std::string> items;
    if (idType == kIdTypeDtmf) {
        const auto& codes = m.RadioData().DTMFData.Codes;
        for (int k = 0; k < static_cast<int>(codes.size()); ++k)
            if (codes[k].CodeLen > 0) items.push_back("M" + std::to_string(k + 1));
    } else if (idType == kIdTypeFiveTone) {
        items = EntriesInUse(m.RadioData().Tone5Data.List);
        // The 5-Tone list is never empty: when no entry is in use it offers "0", so a stored
        // IdGroup of 0 still finds an item.
        if (items.empty()) items.push_back("0");
    }
    return items;
}

std::string IdCodeText(int idType, Byte idGroup)
{
    if (idType == kIdTypeDtmf) return "M" + std::to_string(idGroup + 1);
    if (idType == kIdTypeFiveTone) return std::to_string(idGroup);
    return {};
}

Byte IdGroupOf(int idType, std::string_view text)
{
    if (idType == kIdTypeDtmf) {
        if (text.empty()) return 0;
        // substr(1) drops the leading "M", so "M3" reads as 3 and stores 2; "M0", "M300" or "Mx"
        // store 0, and the 1 to 256 check keeps memory - 1 within a byte.
        const Long memory = LongOrDefault(text.substr(1), 0);
        return memory >= 1 && memory <= 256 ? static_cast<Byte>(memory - 1) : Byte{0};
    }
    if (idType == kIdTypeFiveTone) return NumberTextByte(text);
    return 0;
}

std::vector<std::string> AlarmChannelItems(const Model& m)
{
    std::vector<int> numbers = MemoryChannelNumbers(m);
    std::erase_if(numbers, [](int no) { return no > kHighestAlarmChannel; });
    // std::unique drops only repeats that sit next to each other, so each number appears once only
    // when equal numbers arrive side by side.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return NumberTexts(numbers);
}

bool AlarmTypeUsesId(int alarmType)
{
    return alarmType != 0;
}

bool ChannelChoiceUsesAlarmChannel(int channelChoice)
{
    return channelChoice == 0;
}

Byte NumberTextByte(std::string_view text)
{
    const Long n = LongOrDefault(text, 0);
    // A number outside the byte range stores 0 rather than wrapping: "300" and "-1" both give 0,
    // and "42" gives 42.
    return n >= 0 && n <= 255 ? static_cast<Byte>(n) : Byte{0};
}

} // namespace zt
