#pragma once
// The rules of the option editor: its 29 option lists as one table (what each
// list holds, what a choice stores, how a stored value is shown), the power-on
// message boxes, the key password and the relations between lists.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Context.h"

namespace zt {

inline constexpr int kOptionListCount = 29;   // Combo1(0) to Combo1(28)
inline constexpr int kMessageBoxCount = 8;    // Text1(0) to Text1(7) hold the power-on message
inline constexpr int kPassWordKeyCount = 3;   // positions of the key password
inline constexpr int kNoKey = 8;              // a position that holds no key
inline constexpr char kNoKeyChar = '0' + kNoKey;

// Where a list's items come from.
enum class OptionItems {
    Texts,     // language texts, then numbers (optionally followed by a blank and a unit text)
    Channels,  // the memory-channel numbers
    FmPresets, // the numbers of the used FM presets
    Designed,  // fixed items of the form's design, never refilled
};

// What a choice stores in the list's field.
enum class OptionStored {
    Nothing,
    Index,         // the position of the chosen item
    LeadingNumber, // the number formed by the leading digits of the text (fallback when none)
    Number,        // the text as a number (fallback when it is not one)
    FirstFour,     // the first four characters as a number (fallback when not one)
    ChannelRef,    // the text as a number (fallback when not one), minus 1
};

// How a stored value is shown.
enum class OptionShown {
    Nothing,
    ByIndex,   // the item at the value, item 0 when there is none
    AsNumber,  // the item whose text is the value in decimal, else item 0
    AsUnit,    // the value, a blank and the unit text
    AsHz,      // the value formatted "0000" followed by "Hz"
    AsChannel, // the value + 1 in decimal
};

struct OptionListSpec {
    int index = 0;                       // Combo1(index)
    Integer OptionData::*field = nullptr; // null: the list stores and shows nothing
    OptionItems items = OptionItems::Texts;
    std::array<Long, 5> textIds{};       // the leading items' language ids (0 ends the list)
    int numberFrom = 0, numberTo = -1;   // then these numbers as items (none when to < from)
    Long numberUnitId = 0;               // a number item is followed by a blank and this text
    std::span<const char* const> designed{}; // Designed lists' items
    OptionStored stored = OptionStored::Nothing;
    double fallback = 0;                 // what a text that is no number stores
    OptionShown shown = OptionShown::Nothing;
    Long unitId = 0;                     // AsUnit: the unit text's id
};

// The table of the 29 lists, by index.
const std::array<OptionListSpec, kOptionListCount>& OptionLists();

// The order in which the form shows the stored values after the display-mode lists.
std::span<const int> OptionShowOrder();

// The items of a list in order (a Designed list's are those of the design).
std::vector<std::string> OptionListItems(const Context& ctx, const OptionListSpec& list);

// The FM-preset numbers: the Index of every used preset 0 to 98 whose Index is
// below 101, in list order; just "1" when there is none.
std::vector<std::string> FmPresetNumberList(const Model& m);

// What choosing item `index` with text `text` stores in the list's field; nothing
// for a list without a field, and nothing when the number does not fit 16 bits.
std::optional<Integer> OptionChoiceValue(const OptionListSpec& list, int index, const std::string& text);

// What a list shows of a stored value: either the item at an index (item 0 when
// it is outside the list) or the first item with a text (item 0 when none has it).
struct OptionShowing {
    std::optional<int> index;
    std::optional<std::string> text;
};
OptionShowing OptionShownItem(const Context& ctx, const OptionListSpec& list, const OptionData& o);

// The item that shows a stored value among the list's items: the item at the index
// (item 0 when it lies outside the list), or the first item with the text (item 0
// when none has it); nothing for a list that shows nothing.
std::optional<int> OptionShownIndex(const Context& ctx, const OptionListSpec& list, const OptionData& o,
                                    const std::vector<std::string>& items);

// The display-mode relation: with item 1 chosen the sub-option list shows beside
// a narrowed display-mode list and the VFO/memory list is disabled; otherwise the
// display-mode list has its full width, the sub-option list is hidden (back on
// its item 0) and the VFO/memory list is enabled. Widths in twips.
inline constexpr double kOptionListWidth = 3000;
inline constexpr double kDisplaySubWidth = 1530;
inline constexpr double kDisplaySubGap = 50;
struct DisplayModeLayout {
    double displayModeWidth = kOptionListWidth;
    bool subShown = false;
    bool vfoMrEnabled = true;
};
DisplayModeLayout DisplayModeRelation(int displayModeItem);

// The FM-radio relation: item 0 of "use FM radio" disables the three FM-radio
// lists, item 1 enables them, anything else changes nothing.
std::optional<bool> FmRadioListsEnabled(int useRadioItem);

// The power-on message box by box: the stored message (trimmed, padded with
// blanks to 8), one character per box, a blank shown as an empty box. Bytes.
std::array<std::string, kMessageBoxCount> MessageBoxTexts(const FixText<8>& message);
// The message the boxes make: each box's text, or a blank for an empty box, joined.
std::string MessageOfBoxes(std::span<const std::string> boxes);

// The key at position k (0 to 2) of a key password: the digit "0" to "8" there
// (8 for no key); a missing position, and any other character (only a data file
// can hold one), is no key.
int GetPassWordKey(const std::string& s, int k);

// The password with the key at pos set: key == blank removes the position (the
// later keys move forward; nothing when pos lies beyond the end); another key
// replaces the character at pos, or is appended when pos lies at or beyond the end.
std::string SetPassWordKey(const std::string& s, int pos, int key, int blank);

// The text trimmed (blanks on the right, cut at the first NUL) with every c moved
// behind the other characters.
std::string SqueezeChar(const std::string& s, char c);

} // namespace zt
