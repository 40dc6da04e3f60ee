#pragma once
// The channel editor without its window.
//
// Every control of the dialog is held here as a plain value: a list's items and
// selection, a box's text, a check box's state, and whether each is hidden or
// enabled. The rules between the controls, the display of a channel record and
// the commit on OK work on these values only; the dialog (FrmCHEdit) shows them
// and hands the user's changes back through Select, SetCheck and SetText. A change
// runs the control's rule exactly when the value really changes, for the program's
// changes while a record is shown as for the user's.
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Context.h"

namespace zt {

// A drop-down list without free text.
struct EditList {
    std::vector<std::string> items;
    int index = -1; // the selected item; -1 when none is
    bool hidden = false;
    bool enabled = true;

    // The selected item's text; empty when nothing is selected.
    std::string Text() const;
    // The first item equal to text, or -1.
    int Find(std::string_view text) const;
    bool operator==(const EditList&) const = default;
};

struct EditBox {
    std::string text; // UTF-8
    bool hidden = false;
    bool enabled = true;
    bool operator==(const EditBox&) const = default;
};

struct EditCheck {
    Integer value = 0; // 0 clear, 1 ticked
    bool hidden = false;
    bool enabled = true;
    bool operator==(const EditCheck&) const = default;
};

// The channel editor's controls by their names and indexes. Text1: 0 receive
// frequency, 1 offset, 2 to 8 the name characters, 9 a spare one-character box,
// 10 transmit frequency.
struct ChEditControls {
    std::string caption;
    std::array<EditBox, 11> Text1;
    EditBox Text2; // PTT-ID code
    EditList Combo2; // offset direction
    std::array<EditList, 15> Combo1;
    std::array<EditList, 4> Combo3; // 0, 1 receive and transmit CTCSS; 2, 3 receive and transmit DCS
    std::array<EditList, 3> Combo4; // DTMF memory, 2-Tone and 5-Tone code numbers
    std::array<EditCheck, 2> Check2; // receive and transmit DCS invert
    std::array<EditCheck, 2> Check4; // reverse, talk-around
    EditCheck Check1, Check3, Check5, Check6, Check7;
};

// Calls f(name, control) for every control of c, by the name the dialog gives it
// ("Combo2", "Combo1(3)"): the lists, then the boxes, then the check boxes.
template <typename Controls, typename F>
    requires std::same_as<std::remove_const_t<Controls>, ChEditControls>
void ForEachControl(Controls& c, F&& f)
{
    const auto each = [&f](const std::string& name, auto& array) {
        for (std::size_t i = 0; i < array.size(); ++i) f(name + "(" + std::to_string(i) + ")", array[i]);
    };
    f(std::string("Combo2"), c.Combo2);
    each("Combo1", c.Combo1);
    each("Combo3", c.Combo3);
    each("Combo4", c.Combo4);
    each("Text1", c.Text1);
    f(std::string("Text2"), c.Text2);
    f(std::string("Check1"), c.Check1);
    f(std::string("Check3"), c.Check3);
    f(std::string("Check5"), c.Check5);
    f(std::string("Check6"), c.Check6);
    f(std::string("Check7"), c.Check7);
    each("Check2", c.Check2);
    each("Check4", c.Check4);
}

// The controls as designed, before the dialog loads: the fixed list items and the
// controls that start hidden.
ChEditControls ChEditDesign();

// The squelch modes (indexes of the full list, texts 1784 to 1788) that a tone
// type (0 none, another value a tone, -1 no selection) and an optional signalling
// (0 or -1 none, 1 and above some) allow: mode 0 always, mode 1 with a tone, mode
// 2 with signalling, modes 3 and 4 with both.
std::vector<int> SquelchModesOffered(int toneType, int signalling);

// The messages of the commit's refusals.
inline constexpr const char* kMsgVfoCantBeNull = "VFO can't be null!";
inline constexpr const char* kMsgLeaveOneChannel = "Leave at least one normal channel!";
inline constexpr const char* kMsgNoFindData = "No Find Data!";
// The language text of OK refused for a receive text that is not a number.
inline constexpr Long kRxNotANumberTextId = 1302;

enum class ChCommit {
    Closed,  // the channel was stored, added, deleted or left alone: the dialog ends
    Refused, // a message said why; the dialog stays open with the focus on the receive box
};

class ChannelEdit {
public:
    explicit ChannelEdit(Context& ctx);

    ChEditControls c = ChEditDesign();

    // Loading, in this order.
    // The caption for EditChannelNo, the language's list items and the DCS lists.
    void ChangShowByLanguage();
    void InitComboLists();
    // EditChannel = the record of EditChannelNo, or a default record; then shows it.
    void LoadChannelForEdit();
    // EditChannel to the controls.
    void ShowChannelData();

    // Changes of a control by the program or the user. Select ignores an index
    // outside -1 to the last item, as a list does.
    void Select(EditList& list, int index);
    // Selects item index, or item 0 when index is outside the list.
    void SelectOrFirst(EditList& list, int index);
    // Selects the first item equal to text, or item 0 when none is.
    void SelectText(EditList& list, std::string_view text);
    void SetCheck(EditCheck& box, Integer value);
    void SetText(EditBox& box, std::string text);

    // The rules.
    void Combo1_Click(int index);
    void Check4_Click(int index);
    void Text1_Change(int index);
    void Text1_LostFocus(int index);
    // Rebuilds the visible squelch list Combo1(9) from what the tone types and the
    // signalling allow, keeping its choice when it is still offered.
    void RefreshSquelchModeList();
    void EnableChannelControls();
    void DisableChannelControls();

    // The commit.
    // The controls into EditChannel (ChNo, PttId and the spare fields kept).
    void ModifyUFreData2();
    // The controls into the channel of that number in the list.
    void ModifyUFreData(Integer rID);
    // A new channel of that number from the controls, appended to the list (not
    // when the list is full).
    void AddNewUFreData(Integer rID);
    // OK: stores, adds or deletes the channel, repairs the option block's channel
    // references and redraws the channel's row; or refuses with a message.
    ChCommit CommandOK_Click();

private:
    bool IsVfo() const;
    // Steps 2 to 18 of the commit into r; previous codes empty for a new channel.
    void ControlsToRecord(ChannelRecord& r, std::string_view previousRx, std::string_view previousTx);
    void ShowToneLists(int type, EditList& ctcss, EditList& dcs, EditCheck& invert, Integer ctcssIndex,
                       Integer dcsCode, Integer invertValue);
    void SetChannelControlsEnabled(bool enabled);

    Context& ctx_;
};

} // namespace zt
