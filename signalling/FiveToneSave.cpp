/*
 * Moves the 5-Tone dialog's values into a T5ToneData block and back. ShowSystemItems and
 * StoreSystemItems go through the list mappings in both directions. The codes go through
 * EncodeForSave, which keeps the ANI form of a code tied to the previous own ID so that
 * ReplaceSelfIDInCodes can still find it. Begin5ToneEdit and Confirm5ToneEdit bracket the dialog
 * with its edit copy.
 */
#include "FiveToneSave.h"

#include <algorithm>

#include "ChannelList.h"
#include "FiveToneCode.h"
#include "FiveToneLists.h"
#include "FiveToneStandards.h"
#include "SharedText.h"

namespace zt {
namespace {

constexpr int kSelfResponseCount = 3;

// The prefixed codes that carry the own ID after their first two characters.
bool CarriesOwnIdAfterPrefix(std::string_view code)
{
    return code.starts_with("E2") || code.starts_with("E6");
}

} // namespace

int ShownStandardItem(int standard)
{
    return standard >= 0 && standard < kFiveToneStandardCount ? standard : 0;
}

FiveToneSystemItems ShowSystemItems(T5ToneData& d)
{
    if (d.ToneLen == 0) d.ToneLen = kDefaultToneLen;
    // A Value7 of 1 to 4 has no item (item 1 stores 5), so it is written back into the block as 0,
    // the off item.
    if (d.Value7 < 5) d.Value7 = 0;
    FiveToneSystemItems items;
    items.standard = ShownStandardItem(d.Standard);
    items.selfResponse = d.SelfResponse < kSelfResponseCount ? d.SelfResponse : 0;
    items.toneLen = FiveToneValueItem(FiveToneList::ToneLen, d.ToneLen);
    items.time4 = FiveToneValueItem(FiveToneList::Time4, d.Time4);
    items.time5 = FiveToneValueItem(FiveToneList::Time5, d.Time5);
    items.time6 = FiveToneValueItem(FiveToneList::Time6, d.Time6);
    items.value7 = FiveToneValueItem(FiveToneList::Value7, d.Value7);
    items.firstDelay = FiveToneValueItem(FiveToneList::FirstDelay, d.FirstDelay);
    items.pauseTime = FiveToneValueItem(FiveToneList::PauseTime, d.PauseTime);
    items.pauseCode = FiveToneValueItem(FiveToneList::PauseCode, d.PauseCode);
    items.sideTone = d.SideTone == 1;
    return items;
}

void StoreSystemItems(const FiveToneSystemItems& items, T5ToneData& d)
{
    d.Standard = static_cast<Byte>(ShownStandardItem(items.standard));
    d.SelfResponse = static_cast<Byte>(items.selfResponse >= 0 && items.selfResponse < kSelfResponseCount
                                           ? items.selfResponse
                                           : 0);
    d.ToneLen = static_cast<Byte>(FiveToneItemValue(FiveToneList::ToneLen, items.toneLen));
    d.Time4 = static_cast<Byte>(FiveToneItemValue(FiveToneList::Time4, items.time4));
    d.Time5 = static_cast<Byte>(FiveToneItemValue(FiveToneList::Time5, items.time5));
    d.Time6 = static_cast<Byte>(FiveToneItemValue(FiveToneList::Time6, items.time6));
    d.Value7 = static_cast<Byte>(FiveToneItemValue(FiveToneList::Value7, items.value7));
    d.FirstDelay = static_cast<Integer>(FiveToneItemValue(FiveToneList::FirstDelay, items.firstDelay));
    d.PauseCode = static_cast<Integer>(FiveToneItemValue(FiveToneList::PauseCode, items.pauseCode));
    d.PauseTime = static_cast<Integer>(FiveToneItemValue(FiveToneList::PauseTime, items.pauseTime));
    d.SideTone = items.sideTone ? 1 : 0;
}

void StoreOwnId(T5ToneData& d, std::string_view ownId)
{
    d.SelfID.Set(ownId);
    d.SelfIDLen = static_cast<Byte>(std::min<std::size_t>(ownId.size(), 255));
}

std::string EncodeForSave(std::string_view code, std::string_view ownId, std::string_view previousOwnId)
{
    // Example: with the own ID changed from "12345" to "67890", "98765112345" is no ANI call for
    // "67890" but is one for "12345", so it gets the ANI encoding with positions 6 and 7 kept as
    // typed.
    if (!IsANICode(code, ownId) && IsANICode(code, previousOwnId)) return AddRepeatToneANI(code);
    return Encode5Tone(code, ownId);
}

void StorePttCode(T5ToneCode& c, std::string_view text, std::string_view ownId, std::string_view previousOwnId,
                  int standardItem, int toneLenItem)
{
    const std::string code = EncodeForSave(text, ownId, previousOwnId);
    c.CodeLen = static_cast<Byte>(std::min<std::size_t>(code.size(), 255));
    c.Code.Set(code);
    c.Standard = static_cast<Byte>(ShownStandardItem(standardItem));
    c.ToneLen = static_cast<Byte>(FiveToneItemValue(FiveToneList::ToneLen, toneLenItem));
}

void SaveListCodes(T5ToneData& d, std::string_view ownId, std::string_view previousOwnId)
{
    // The raw field goes after each prefix, and any blank padding is removed by TrimBlanks before
    // the code is encoded.
    const std::string selfId = d.SelfID.Raw();
    for (T5ToneCode& e : d.List) {
        const std::string s = TrimFixStr(e.Code.Raw());
        // Codes of two characters or fewer keep their stored text; their CodeLen is still reset
        // below.
        if (s.size() > 2) {
            std::string code = e.Code.Raw();
            if (CarriesOwnIdAfterPrefix(s)) code = s.substr(0, 2) + selfId;
            // Example: "123451SelfID" with a stored SelfID of "67890" becomes "12345167890".
            if (IsANICode(TrimFixStr(code), ownId)) code = s.substr(0, 6) + selfId;
            e.Code.Set(EncodeForSave(TrimBlanks(code), ownId, previousOwnId));
        }
        e.CodeLen = static_cast<Byte>(TrimBlanks(e.Code.Raw()).size());
        RepairToneLen(e.ToneLen);
    }
}

void ReplaceSelfIDInCodes(T5ToneData& d, std::string_view oldOwnId, std::string_view ownId)
{
    auto replace = [&](T5ToneCode& c) {
        std::string code = c.Code.Raw();
        if (TrimBlanks(code).size() <= 1) return;
        if (CarriesOwnIdAfterPrefix(code)) code = code.substr(0, 2) + std::string(ownId);
        // This test runs on the code after any prefix rewrite and checks it against oldOwnId. An
        // ANI call keeps its first six characters, the called ID and the function digit, and takes
        // the new own ID.
        if (IsANICode(TrimFixStr(code), oldOwnId)) code = code.substr(0, 6) + std::string(ownId);
        c.Code.Set(code);
    };
    for (T5ToneCode& e : d.List) replace(e);
    replace(d.PttBegin);
    replace(d.PttEnd);
}

void Begin5ToneEdit(Model& m)
{
    m.RadioDataEdit = m.RadioData();
}

void Confirm5ToneEdit(Context& ctx)
{
    // The copy comes first, so the two repairs that follow are given a model that already holds
    // the confirmed settings.
    ctx.model.RadioData() = ctx.model.RadioDataEdit;
    RepairChannelSignalling(ctx);
    RepairAlertSignalling(ctx.model);
}

} // namespace zt
