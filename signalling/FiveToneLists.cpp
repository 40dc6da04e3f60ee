/*
 * Maps the items of each FiveToneList to stored values and builds the texts shown. ValueAt is the
 * single item-to-value mapping: FiveToneItemValue uses it forward, FiveToneValueItem searches it
 * backward, and the millisecond lists take their first and last texts from it, so a change there
 * moves items, saves and shown values together.
 */
#include "FiveToneLists.h"

#include <array>

#include "ItemLists.h"

namespace zt {
namespace {

constexpr std::array<int, 5> kPauseCodes = {0, 11, 12, 13, 15};
constexpr std::array<const char*, 4> kPauseDigits = {"B", "C", "D", "F"}; // items 1 to 4

int ValueAt(FiveToneList list, int item)
{
    switch (list) {
    case FiveToneList::ToneLen: return item + kMinToneLen;
    case FiveToneList::Time4:
    case FiveToneList::Time6:
    case FiveToneList::FirstDelay: return item + 1;
    case FiveToneList::Time5:
    case FiveToneList::PauseTime: return item;
    // Item 1 stores 5 and item 2 stores 6, so no item stores 1 to 4.
    case FiveToneList::Value7: return item == 0 ? 0 : item + 4;
    // There is no range check here: both callers keep item below FiveToneListCount, which for
    // PauseCode is the size of this table.
    case FiveToneList::PauseCode: return kPauseCodes[static_cast<std::size_t>(item)];
    }
    return 0;
}

} // namespace

int FiveToneListCount(FiveToneList list)
{
    switch (list) {
    case FiveToneList::ToneLen: return kMaxToneLen - kMinToneLen + 1;
    case FiveToneList::Time4:
    case FiveToneList::Time6:
    case FiveToneList::FirstDelay: return 255;
    case FiveToneList::Time5: return kResetTimeItemCount;
    case FiveToneList::PauseTime: return 256;
    case FiveToneList::Value7: return kPauseTimeItemCount;
    case FiveToneList::PauseCode: return static_cast<int>(kPauseCodes.size());
    }
    return 0;
}

std::vector<std::string> FiveToneListItems(FiveToneList list, std::string_view offText)
{
    switch (list) {
    case FiveToneList::Time5: return ResetTimeItems();
    case FiveToneList::Value7: return PauseTimeItems(offText);
    case FiveToneList::PauseCode: return WithFirstItem(offText, {kPauseDigits.begin(), kPauseDigits.end()});
    default: // milliseconds, stored in 10 ms
        // Example: ToneLen runs from 3*10 to 10*10 in steps of 10, giving "30" to "100"; Time4
        // gives "10" to "2550".
        return NumberItems(ValueAt(list, 0) * 10, ValueAt(list, FiveToneListCount(list) - 1) * 10, 10);
    }
}

int FiveToneItemValue(FiveToneList list, int item)
{
    if (item < 0 || item >= FiveToneListCount(list)) item = 0;
    return ValueAt(list, item);
}

int FiveToneValueItem(FiveToneList list, int value)
{
    const int count = FiveToneListCount(list);
    for (int i = 0; i < count; ++i)
        if (ValueAt(list, i) == value) return i;
    return list == FiveToneList::ToneLen ? kDefaultToneLen - kMinToneLen : 0;
}

void RepairToneLen(Byte& toneLen)
{
    if (toneLen < kMinToneLen || toneLen > kMaxToneLen) toneLen = kDefaultToneLen;
}

} // namespace zt
