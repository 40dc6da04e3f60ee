/*
 * Converts between the stored DTMF block and the values the DTMF form shows, and rewrites code
 * texts when the separator or own ID changes. RepairDTMFData forces each out-of-range stored field
 * to a default in place and returns the form values. SaveDTMFData writes form values back with the
 * opposite offsets. ForEachCode visits the codes in one fixed box order, so both directions meet
 * the same box index. The item-list builders give the lists whose indices those form values are.
 */
#include "Dtmf.h"

#include <algorithm>

#include "ItemLists.h"
#include "SharedText.h"

namespace zt {
namespace {

constexpr int kSendTimeItems = 6;
constexpr int kPttIdModeItems = 4;
constexpr int kDecodeRespItems = 3;
constexpr int kFirstDelayItems = 251; // 0 to 2500 in steps of 10
constexpr int kDelayItems = 250;      // 10 to 2500 in steps of 10
constexpr int kPauseTimeOffset = 4;   // item i (from 1) is pause time i + 4
// The stored group code that SaveDTMFData writes for list item 0.
constexpr Integer kGroupCodeOff = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Three characters of a code box that read as a number: three digits, or a digit,
// "D" and a digit (an exponent, as "1D2" reads 100).
bool IsCodeNumber(std::string_view s)
{
    return s.size() == 3 && IsDigit(s[0]) && IsDigit(s[2]) && (IsDigit(s[1]) || s[1] == 'D');
}

// A list field: values outside 0 to count - 1 become 0.
Integer InRangeOrZero(Integer& field, int count)
{
    if (field < 0 || field >= count) field = 0;
    return field;
}

// The text padded with "0" at its end to n characters, after cutting it to n.
std::string ZeroPadded(std::string_view text, std::size_t n)
{
    std::string s(text.substr(0, n));
    // Example: "12" with n 3 gives "120"; "123456" gives "123".
    s.append(n - s.size(), '0');
    return s;
}

// The own ID as the block holds it: the stored digits cut or completed to n
// digits; anything that is not plain digits becomes n zeros.
std::string RepairOwnId(const std::string& stored, int n)
{
    const auto len = static_cast<std::size_t>(n);
    return AllDigits(stored) ? ZeroPadded(stored, len) : std::string(len, '0');
}

// Rewrites the memories and the PTT-ID codes (not the kill and stun codes).
void RewriteCodes(DtmfCodeTexts& codes, std::string_view sep, std::string_view ownId,
                  std::string (*rewrite)(std::string_view, std::string_view, std::string_view))
{
    for (int i = 0; i <= kDtmfPttEndBox; ++i) {
        auto& s = codes[static_cast<std::size_t>(i)];
        s = rewrite(s, sep, ownId);
    }
}

template <class C>
std::string ShownCode(const C& c)
{
    // A zero or negative length shows as empty text.
    if (c.CodeLen <= 0) return {};
    // Cuts the shown text to CodeLen, bounded by the stored field's size.
    const auto len = std::min(static_cast<std::size_t>(c.CodeLen), c.Code.size());
    return DTMFCodeToShow(c.Code.Raw()).substr(0, len);
}

template <class C>
void StoreCode(C& c, const std::string& text)
{
    // The length is the shown text's length, taken before the text is converted for storage.
    c.CodeLen = static_cast<Integer>(text.size());
    c.Code.Set(DTMFShowToCode(text));
}

// Calls f with the stored code of each box.
template <class D, class F>
void ForEachCode(D& d, F f)
{
    // The 16 memories take boxes 0 to 15, then PTT begin and end, kill and stun take their named
    // boxes.
    for (int i = 0; i < 16; ++i) f(i, d.Codes[i]);
    f(kDtmfPttBeginBox, d.PttBegin);
    f(kDtmfPttEndBox, d.PttEnd);
    f(kDtmfKillBox, d.KillCode);
    f(kDtmfStunBox, d.StunCode);
}

} // namespace

int DtmfCodeWidth(int box)
{
    // 14 for the kill and stun boxes, 24 for every other box.
    return box == kDtmfKillBox || box == kDtmfStunBox ? 14 : 24;
}

DtmfFormValues RepairDTMFData(TDTMFData& d)
{
    DtmfFormValues v;
    // Only values above 1 are reset; whatever d.ANI holds, the form value is always 1.
    if (d.ANI > 1) d.ANI = 0;
    v.ani = 1;
    v.sendTime = InRangeOrZero(d.SendTime, kSendTimeItems);
    v.pttIdMode = InRangeOrZero(d.PttIdMode, kPttIdModeItems);
    if (d.IDLen < 3 || d.IDLen > 5) d.IDLen = 3;
    v.ownId = RepairOwnId(d.OwnID.Trim(), d.IDLen);
    d.OwnID.SetWithNul(v.ownId);
    // Example: stored 14 shows as item 4, "*" in DtmfSeparatorItems.
    if (d.Separator < 10 || d.Separator > 15) d.Separator = 14;
    v.separator = d.Separator - 10;
    // Out-of-range values, the saved 255 among them, become 9, which shows as item 0, the "off"
    // item of DtmfGroupCodeItems.
    if (d.GroupCode < 10 || d.GroupCode > 15) d.GroupCode = 9;
    v.groupCode = d.GroupCode - 9;
    ForEachCode(d, [&](int box, const auto& c) { v.codes[static_cast<std::size_t>(box)] = ShownCode(c); });
    v.decodeResp = InRangeOrZero(d.DecodeResp, kDecodeRespItems);
    v.firstDelay = InRangeOrZero(d.FirstDelay, kFirstDelayItems);
    // Stored n is item n - 1, so a stored 1 is the first item, 10; SaveDTMFData adds the 1 back.
    v.preDelay = ListItemOf(d.PreDelay - 1LL, kDelayItems, 0);
    v.resetTime = ListItemOf(d.ResetTime, kResetTimeItemCount, 0);
    v.postDelay = ListItemOf(d.PostDelay - 1LL, kDelayItems, 0);
    if (d.PauseTime <= kPauseTimeOffset) d.PauseTime = 0;
    // Example: stored 7 shows as item 3; stored values up to 4 become 0 and show as item 0.
    v.pauseTime = d.PauseTime == 0 ? 0 : ListItemOf(d.PauseTime - kPauseTimeOffset, kPauseTimeItemCount, 0);
    if (d.SideTone < 0 || d.SideTone > 1) d.SideTone = 0;
    v.sideTone = d.SideTone == 1;
    return v;
}

void SaveDTMFData(const DtmfFormValues& v, TDTMFData& d)
{
    d.ANI = static_cast<Integer>(v.ani);
    d.SendTime = static_cast<Integer>(v.sendTime);
    d.PttIdMode = static_cast<Integer>(v.pttIdMode);
    std::size_t n = v.ownId.size();
    // Example: an own ID "12" has length 2, so n becomes 3 and the stored ID "120".
    if (n < 3 || n > 5) n = 3;
    d.IDLen = static_cast<Integer>(n);
    d.OwnID.SetWithNul(ZeroPadded(TrimFixStr(v.ownId), n));
    d.Separator = static_cast<Integer>(v.separator + 10);
    // Item k of the group list maps to k + 9, so item 1 ("A") stores 10, the same value the
    // separator list stores for "A".
    d.GroupCode = v.groupCode == 0 ? kGroupCodeOff : static_cast<Integer>(v.groupCode + 9);
    d.DecodeResp = static_cast<Integer>(v.decodeResp);
    d.FirstDelay = static_cast<Integer>(v.firstDelay);
    d.PreDelay = static_cast<Integer>(v.preDelay + 1);
    d.ResetTime = static_cast<Integer>(v.resetTime);
    d.PostDelay = static_cast<Integer>(v.postDelay + 1);
    d.PauseTime = v.pauseTime == 0 ? Integer{0} : static_cast<Integer>(v.pauseTime + kPauseTimeOffset);
    d.SideTone = v.sideTone ? 1 : 0;
    ForEachCode(d, [&](int box, auto& c) { StoreCode(c, v.codes[static_cast<std::size_t>(box)]); });
}

std::string CompleteDigits(std::string_view text)
{
    // Pads with "0" at the end to at least three characters: "7" becomes "700".
    std::string s(text);
    while (s.size() <= 2) s.push_back('0');
    return s;
}

std::string SeparatorRewrite(std::string_view code, std::string_view sep, std::string_view ownId)
{
    // Example: "123A456" with own ID "456" and separator "B" becomes "123B456". A seven-character
    // code only matches when the own ID has three characters.
    if (code.size() == 7 && IsCodeNumber(code.substr(0, 3)) && IsCodeNumber(code.substr(4)) &&
        code.substr(4) == ownId && !IsDigit(code[3]))
        return std::string(code.substr(0, 3)).append(sep).append(code.substr(4));
    // Example: "A456" becomes "B456" under the same own ID and separator.
    if (code.size() == 4 && IsCodeNumber(code.substr(1)) && code.substr(1) == ownId && !IsDigit(code[0]))
        return std::string(sep).append(code.substr(1));
    return std::string(code);
}

std::string OwnIdRewrite(std::string_view code, std::string_view sep, std::string_view ownId)
{
    // Example: "123B456" with separator "B" and own ID "789" becomes "123B789"; the old ID need
    // not match.
    if (code.size() == 7 && IsCodeNumber(code.substr(4)) && IsCodeNumber(code.substr(0, 3)) &&
        code.substr(3, 1) == sep)
        return std::string(code.substr(0, 4)).append(ownId);
    if (code.size() == 4 && IsCodeNumber(code.substr(1)) && code.substr(0, 1) == sep)
        return std::string(code.substr(0, 1)).append(ownId);
    return std::string(code);
}

void RewriteForSeparator(DtmfCodeTexts& codes, std::string_view sep, std::string_view ownId)
{
    RewriteCodes(codes, sep, ownId, SeparatorRewrite);
}

void RewriteForOwnId(DtmfCodeTexts& codes, std::string_view sep, std::string_view ownId)
{
    RewriteCodes(codes, sep, ownId, OwnIdRewrite);
}

bool KillStunClash(std::string_view kill, std::string_view stun)
{
    const std::string k = TrimFixStr(kill);
    // An empty kill code never clashes, even with an empty stun code.
    return !k.empty() && k == TrimFixStr(stun);
}

bool SpecialCallAllowed(int box)
{
    // The memories and the two PTT-ID boxes; the kill and stun boxes get no special call.
    return box >= 0 && box <= kDtmfPttEndBox;
}

std::string ComposeSpecialCall(std::string_view number, std::string_view sep, std::string_view ownId)
{
    // Example: "5", separator "A" and own ID "123" give "500A123".
    return CompleteDigits(number).append(sep).append(ownId);
}

std::vector<std::string> DtmfSendTimeItems(std::string_view unit)
{
    std::vector<std::string> items;
    // Six items, matching kSendTimeItems, so a stored send time indexes this list directly.
    for (const char* t : {"30", "50", "100", "200", "300", "500"}) items.push_back(std::string(t).append(unit));
    return items;
}

std::vector<std::string> DtmfSeparatorItems()
{
    return {"A", "B", "C", "D", "*", "#"};
}

std::vector<std::string> DtmfGroupCodeItems(std::string_view off)
{
    // The "off" text comes first, so separator item k appears as group item k + 1.
    return WithFirstItem(off, DtmfSeparatorItems());
}

std::vector<std::string> DtmfFirstDelayItems()
{
    return NumberItems(0, 2500, 10);
}

std::vector<std::string> DtmfDelayItems()
{
    return NumberItems(10, 2500, 10);
}

std::vector<std::string> DtmfResetTimeItems()
{
    return ResetTimeItems();
}

std::vector<std::string> DtmfPauseTimeItems(std::string_view off)
{
    return PauseTimeItems(off);
}

} // namespace zt
