/*
 * Holds the option editor's 29 combo lists as one static table of specs, plus the conversions
 * between a list item and the OptionData field it stands for. OptionListItems fills a list from
 * its spec. OptionChoiceValue turns a chosen item into the 16-bit field value, and OptionShownItem
 * with OptionShownIndex maps a stored field back to the item to select. The other functions handle
 * the display-mode and FM-radio relations, the eight power-on message boxes, the key password
 * digits and moving one character to the end of a text.
 */
#include "OptionRules.h"

#include <algorithm>

#include "ChannelList.h"
#include "FixText.h"
#include "ItemLists.h"
#include "LangText.h"
#include "NumberText.h"
#include "SharedText.h"

namespace zt {
namespace {

constexpr const char* kStepItems[] = {"5K", "6.25K", "8.33K", "10K", "12.5K", "20K", "25K", "30K", "50K"};
constexpr const char* kModeItems[] = {"Mode1", "Mode2", "Mode3", "Mode4", "Mode5"};

constexpr Long kOffText = 5303;
constexpr Long kOnText = 5304;
constexpr Long kSecondsText = 5306;
constexpr Long kMinutesText = 5336;
constexpr Long kVfoText = 5326, kMemoryText = 5327;

using O = OptionData;
using I = OptionItems;
using S = OptionStored;
using W = OptionShown;

// Language texts, then the numbers from..to (optionally with a unit), storing and showing the
// item's position. E.g. Choice(1, KeyBeep, {kOffText}, 1, 5) gives Off, 1 to 5, so item 3 stores
// 3.
OptionListSpec Choice(int index, Integer O::*field, std::array<Long, 5> ids, int from = 0, int to = -1,
                      Long unit = 0)
{
    return {.index = index, .field = field, .items = I::Texts, .textIds = ids, .numberFrom = from, .numberTo = to,
            .numberUnitId = unit, .stored = S::Index, .shown = W::ByIndex};
}

// Numbers 1 to `to` with no text items, since textIds stays all 0. The text's number is stored, or
// 1 when it is no number; shown by text, so a value outside 1..to selects item 0.
OptionListSpec Level(int index, Integer O::*field, int to)
{
    return {.index = index, .field = field, .items = I::Texts, .numberFrom = 1, .numberTo = to,
            .stored = S::Number, .fallback = 1, .shown = W::AsNumber};
}

// A null field (list 15) stores and shows nothing; otherwise item "12" stores 11 and 11 shows as
// "12".
OptionListSpec ChannelRef(int index, Integer O::*field, I items)
{
    return {.index = index, .field = field, .items = items, .stored = field ? S::ChannelRef : S::Nothing,
            .fallback = 1, .shown = field ? W::AsChannel : W::Nothing};
}

// Entries are written in index order, so each spec's position in the array equals its .index. List
// 28 sets neither a field nor a stored or shown kind.
std::array<OptionListSpec, kOptionListCount> MakeLists()
{
    return {{
        Choice(0, &O::DisplayMode, {5300, 5301, 5302}),
        Choice(1, &O::KeyBeep, {kOffText}, 1, 5),
        Choice(2, &O::TOT, {kOffText}, 1, 30, kSecondsText),
        {.index = 3, .field = &O::AutoPowerOff, .items = I::Texts, .textIds = {kOffText, 5333, 5334, 5335},
         .stored = S::LeadingNumber, .fallback = 0, .shown = W::AsUnit, .unitId = kMinutesText},
        Choice(4, &O::SqlLevel, {kOffText}, 1, 9),
        Level(5, &O::SpeakerVol, 36),
        Choice(6, &O::ScanMode, {5309, 5310, 5311}),
        Level(7, &O::Contrast, 30),
        Choice(8, &O::DisplayColor, {5312, 5313, 5314}),
        {.index = 9, .field = &O::TBST, .items = I::Texts, .textIds = {5315, 5316, 5317, 5318},
         .stored = S::FirstFour, .fallback = 1000, .shown = W::AsHz},
        Choice(10, &O::SqlKeyFun, {5319, 5320}),
        Level(11, &O::MicVol, 16),
        Level(12, &O::EarVol, 36),
        Choice(13, &O::TailFre, {kOffText, 5321, 5322}),
        Choice(14, &O::TailMode, {kOffText, 5323, 5324, 5325, 5332}),
        ChannelRef(15, nullptr, I::Channels),
        ChannelRef(16, &O::Group2, I::Channels),
        ChannelRef(17, &O::Group3, I::Channels),
        Choice(18, &O::DisplayModeSub, {1796, 1797}),
        ChannelRef(19, &O::MemChannel, I::Channels),
        ChannelRef(20, &O::RadioMemChannel, I::FmPresets),
        Choice(21, &O::VfoMr, {kVfoText, kMemoryText}),
        Choice(22, &O::PowerOnMode, {5328, 5329}),
        {.index = 23, .field = &O::StepFre, .items = I::Designed, .designed = kStepItems, .stored = S::Index,
         .shown = W::ByIndex},
        Choice(24, &O::UseRadio, {kOffText, kOnText}),
        Choice(25, &O::RadioMonitor, {kOffText, kOnText}),
        Choice(26, &O::RadioVfoMr, {kVfoText, kMemoryText}),
        Choice(27, &O::BackLight, {kOffText}, 1, 3),
        {.index = 28, .items = I::Designed, .designed = kModeItems},
    }};
}

// Lists 0, 15, 18, 21 and 28 are left out of this order.
constexpr int kShowOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 22, 23, 24, 25, 26, 27};

// The first n characters (not bytes) of a UTF-8 text.
std::string FirstChars(const std::string& text, int n)
{
    std::size_t at = 0;
    for (int i = 0; i < n && at < text.size(); ++i) {
        const std::size_t len = Utf8CharLength(std::string_view(text).substr(at));
        // A zero length still advances one byte so the loop cannot stall; the min below covers a
        // last character whose length runs past the end.
        at += len == 0 ? 1 : len;
    }
    return text.substr(0, std::min(at, text.size()));
}

OptionShowing ByIndex(int index)
{
    OptionShowing s;
    s.index = index;
    return s;
}

OptionShowing ByText(std::string text)
{
    OptionShowing s;
    s.text = std::move(text);
    return s;
}

} // namespace

const std::array<OptionListSpec, kOptionListCount>& OptionLists()
{
    static const std::array<OptionListSpec, kOptionListCount> lists = MakeLists();
    return lists;
}

std::span<const int> OptionShowOrder()
{
    return kShowOrder;
}

std::vector<std::string> FmPresetNumberList(const Model& m)
{
    std::vector<std::string> items;
    // Only presets 0 to 98 are read, and an Index of 101 or more is skipped.
    for (int k = 0; k <= 98; ++k) {
        const FmPreset& p = m.RadioDataAll.FmList[k];
        if (p.Used == 1 && p.Index < 101) items.push_back(std::to_string(p.Index));
    }
    if (items.empty()) items.push_back("1");
    return items;
}

std::vector<std::string> OptionListItems(const Context& ctx, const OptionListSpec& list)
{
    // Every kind but Texts returns at once. Texts takes ids until the first 0, then
    // numberFrom..numberTo, each followed by a blank and the unit text when numberUnitId is set.
    switch (list.items) {
    case OptionItems::Channels: return ChannelNumberList(ctx.model);
    case OptionItems::FmPresets: return FmPresetNumberList(ctx.model);
    case OptionItems::Designed: return {list.designed.begin(), list.designed.end()};
    case OptionItems::Texts: break;
    }
    std::vector<std::string> items;
    for (Long id : list.textIds) {
        if (id == 0) break;
        items.push_back(GetLangText(ctx, id));
    }
    const std::string unit = list.numberUnitId ? " " + GetLangText(ctx, list.numberUnitId) : "";
    for (int n = list.numberFrom; n <= list.numberTo; ++n) items.push_back(std::to_string(n) + unit);
    return items;
}

std::optional<Integer> OptionChoiceValue(const OptionListSpec& list, int index, const std::string& text)
{
    // The value is computed as a double so that every kind, including ChannelRef's minus 1, goes
    // through the one ToInt16 range check. A failed check stores nothing.
    if (!list.field) return std::nullopt;
    double value = 0;
    switch (list.stored) {
    case OptionStored::Nothing: return std::nullopt;
    case OptionStored::Index: value = index; break;
    case OptionStored::LeadingNumber: value = LeadingNumber(text, list.fallback); break;
    case OptionStored::Number: value = ValOrDefault(text, list.fallback); break;
    case OptionStored::FirstFour: value = ValOrDefault(FirstChars(text, 4), list.fallback); break;
    case OptionStored::ChannelRef: value = ValOrDefault(text, list.fallback) - 1; break;
    }
    const auto stored = ToInt16(value);
    if (!stored) return std::nullopt;
    return static_cast<Integer>(*stored);
}

OptionShowing OptionShownItem(const Context& ctx, const OptionListSpec& list, const OptionData& o)
{
    if (!list.field) return {};
    const Integer value = o.*list.field;
    switch (list.shown) {
    case OptionShown::Nothing: return {};
    case OptionShown::ByIndex: return ByIndex(value);
    case OptionShown::AsNumber: return ByText(std::to_string(value));
    case OptionShown::AsUnit: return ByText(std::to_string(value) + " " + GetLangText(ctx, list.unitId));
    case OptionShown::AsHz: return ByText(FormatNumber(value, "0000").value_or("") + "Hz");
    case OptionShown::AsChannel: return ByText(std::to_string(static_cast<int>(value) + 1));
    }
    return {};
}

std::optional<int> OptionShownIndex(const Context& ctx, const OptionListSpec& list, const OptionData& o,
                                    const std::vector<std::string>& items)
{
    const OptionShowing showing = OptionShownItem(ctx, list, o);
    const int count = static_cast<int>(items.size());
    // An index goes through ListItemOf with default 0. A text must match an item exactly; a
    // missing or empty text selects item 0.
    if (showing.index) return ListItemOf(*showing.index, count, 0);
    if (!showing.text) return std::nullopt;
    const auto it = std::find(items.begin(), items.end(), *showing.text);
    return it == items.end() || showing.text->empty() ? 0 : static_cast<int>(it - items.begin());
}

DisplayModeLayout DisplayModeRelation(int displayModeItem)
{
    // Only item 1 narrows the list: 3000 - 1530 - 50 = 1420 twips, leaving room for the sub list
    // and the gap.
    if (displayModeItem != 1) return {};
    return {.displayModeWidth = kOptionListWidth - kDisplaySubWidth - kDisplaySubGap, .subShown = true,
            .vfoMrEnabled = false};
}

std::optional<bool> FmRadioListsEnabled(int useRadioItem)
{
    if (useRadioItem == 0) return false;
    if (useRadioItem == 1) return true;
    return std::nullopt;
}

std::array<std::string, kMessageBoxCount> MessageBoxTexts(const FixText<8>& message)
{
    // Padding to 8 makes s[i] exist for every box, and resize also cuts a longer text to 8 bytes.
    std::string s = message.Trim();
    s.resize(kMessageBoxCount, ' ');
    std::array<std::string, kMessageBoxCount> boxes;
    for (int i = 0; i < kMessageBoxCount; ++i)
        if (s[i] != ' ') boxes[i] = std::string(1, s[i]);
    return boxes;
}

std::string MessageOfBoxes(std::span<const std::string> boxes)
{
    std::string m;
    // A box holding several characters adds them all, so the result can be longer than 8.
    for (const std::string& box : boxes) m += box.empty() ? std::string(" ") : box;
    return m;
}

int GetPassWordKey(const std::string& s, int k)
{
    if (k < 0 || k >= static_cast<int>(s.size())) return kNoKey;
    const char c = s[k];
    // A data file can hold any character here: what is no key digit shows as no key.
    return c >= '0' && c <= kNoKeyChar ? c - '0' : kNoKey;
}

std::string SetPassWordKey(const std::string& s, int pos, int key, int blank)
{
    const bool beyond = pos < 0 || pos >= static_cast<int>(s.size());
    // E.g. "123" with pos 1 set to blank gives "13"; key 5 at pos 1 gives "153", and at pos 3
    // gives "1235".
    if (key == blank) return beyond ? s : s.substr(0, pos) + s.substr(pos + 1);
    const std::string digit = std::to_string(key);
    if (beyond) return s + digit;
    return s.substr(0, pos) + digit + s.substr(pos + 1);
}

std::string SqueezeChar(const std::string& s, char c)
{
    const std::string t = TrimFixStr(s);
    std::string r;
    for (char ch : t)
        if (ch != c) r.push_back(ch);
    // One c is appended per removed one, so the length stays that of the trimmed text: "1 2 3"
    // with ' ' gives "123  ".
    r.append(t.size() - r.size(), c);
    return r;
}

} // namespace zt
