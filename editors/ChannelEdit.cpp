/*
 * Implements the channel editor on plain control values. Loading builds the lists, then finds the
 * record of EditChannelNo (or a default record) and shows it. Select, SetCheck and SetText change
 * a value and run the matching rule (Combo1_Click, Check4_Click, Text1_Change) only when the value
 * really changes, so showing a record sets off the same chain of rules as the user would. The
 * visible squelch list Combo1(9) is a filtered copy of the hidden full list Combo1(11) and is
 * rebuilt whenever the tone type, the signalling or reverse changes. On OK, CommandOK_Click checks
 * the receive text and then deletes, updates or appends the record in the model's channel list
 * through ControlsToRecord.
 */
#include "ChannelEdit.h"

#include <algorithm>

#include "ChannelList.h"
#include "ChannelText.h"
#include "Defaults.h"
#include "Frequency.h"
#include "LangText.h"
#include "NumberText.h"
#include "RogerBeep.h"
#include "SharedText.h"
#include "ToneTables.h"

namespace zt {
namespace {

constexpr int kToneTypeCtcss = 1;
constexpr int kToneTypeDcs = 2;
constexpr int kFirstNameBox = 2;
constexpr int kLastNameBox = 8;
constexpr int kTxBox = 10;
constexpr int kPttIdCodeLength = 5;

// The optional signalling by the text of its item in Combo1(4); any other item is none.
const std::array<const char*, 4> kSignallingItems = {"", "DTMF", "2Tone", "5Tone"};

void Fill(EditList& list, std::vector<std::string> items)
{
    list.items = std::move(items);
    // Clearing the selection means the next Select of any item, item 0 included, counts as a
    // change and runs the list's rule.
    list.index = -1;
}

std::vector<std::string> LangTexts(const Context& ctx, std::initializer_list<Long> ids)
{
    std::vector<std::string> texts;
    for (Long id : ids) texts.push_back(GetLangText(ctx, id));
    return texts;
}

// A name or code field to the text the boxes show.
std::string FieldText(std::string_view bytes)
{
    return Latin1ToUtf8(TrimFixStr(bytes));
}

// The number a list item stands for (call tone, code number); 0 for "Off" or no item.
Integer ItemNumber(const EditList& list)
{
    // "Off", an empty selection or a text that is not a number reads as 0, and so does a value
    // that ToInt16 cannot give.
    return ToInt16(ValOrDefault(list.Text(), 0)).value_or(0);
}

Integer IndexOrZero(const EditList& list)
{
    // An unselected list (-1) stores 0.
    return static_cast<Integer>(std::max(list.index, 0));
}

} // namespace

std::string EditList::Text() const
{
    // An index of -1 or one past the items gives empty text rather than reading outside the
    // vector.
    if (index < 0 || index >= static_cast<int>(items.size())) return std::string();
    return items[static_cast<std::size_t>(index)];
}

int EditList::Find(std::string_view text) const
{
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

ChEditControls ChEditDesign()
{
    ChEditControls c;
    c.Text1[9].hidden = true;
    c.Text2.hidden = true;
    c.Combo2.items = {"", "-", "+"};
    c.Combo1[5].items = {"", "CTCSS", "DCS"};
    c.Combo1[10].items = c.Combo1[5].items;
    // Two placeholders stand in for the scrambler list; ChangShowByLanguage replaces them with
    // language texts 1755 and 1756.
    c.Combo1[6].items = {"", ""};
    // Combo1(11) is the full squelch list and stays hidden; Combo1(4) is shown by the dialog's own
    // loading.
    for (int i : {4, 6, 11, 12}) c.Combo1[static_cast<std::size_t>(i)].hidden = true;
    for (int i = 0; i < kCtcssToneCount; ++i) {
        c.Combo3[0].items.push_back(CtcssToneText(i));
        c.Combo3[1].items.push_back(CtcssToneText(i));
    }
    c.Check5.hidden = true;
    c.Check7.hidden = true;
    return c;
}

std::vector<int> SquelchModesOffered(int toneType, int signalling)
{
    // A signalling of -1 (no selection) counts as none. For example, toneType 2 with signalling 1
    // offers modes 0 to 4, toneType 0 with signalling 1 offers 0 and 2, and toneType 0 with
    // signalling 0 offers only 0.
    const bool signal = signalling >= 1;
    if (toneType != 0) return signal ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 1};
    return signal ? std::vector<int>{0, 2} : std::vector<int>{0};
}

ChannelEdit::ChannelEdit(Context& ctx) : ctx_(ctx) {}

bool ChannelEdit::IsVfo() const
{
    // Channel numbers above 512 are treated as the VFO.
    return ctx_.model.EditChannelNo > 512;
}

// ---- loading ----

void ChannelEdit::ChangShowByLanguage()
{
    c.caption = GetLangText(ctx_, 1300) + "--- CH " + ChannelNumberText(ctx_.model.EditChannelNo);
    c.Combo1[5].items[0] = GetLangText(ctx_, 1206);
    c.Combo1[10].items[0] = GetLangText(ctx_, 1206);
    c.Combo1[6].items = LangTexts(ctx_, {1755, 1756});
    std::vector<std::string> codes;
    for (int code = 0; code < kDcsCodeCount; ++code) codes.push_back(DcsCodeText(code));
    // The DCS codes are copied into the receive list first and only then moved into the transmit
    // list; the move must stay last.
    Fill(c.Combo3[2], codes);
    Fill(c.Combo3[3], std::move(codes));
}

void ChannelEdit::InitComboLists()
{
    const Model& m = ctx_.model;
    Fill(c.Combo1[0], FillRbCombo(ctx_));
    // The roger tone list takes the same items as the call tone list.
    Fill(c.Combo1[14], c.Combo1[0].items);

    Fill(c.Combo1[1], {"12.5KHz", "20KHz", "25KHz"});
    Fill(c.Combo1[2], LangTexts(ctx_, {1205, 1221, 1204}));
    Fill(c.Combo1[3], LangTexts(ctx_, {1202, 1203}));
    c.Combo1[5].items[0] = GetLangText(ctx_, 1206);
    c.Combo2.items[0] = GetLangText(ctx_, 1210);

    // The signalling list holds only the kinds that are enabled, so an item's index need not equal
    // OptSignal. Loading and commit therefore match by text through kSignallingItems.
    Fill(c.Combo1[4], {GetLangText(ctx_, 1206)});
    if (m.DtmfEnabled() != 0) c.Combo1[4].items.push_back(kSignallingItems[1]);
    c.Combo1[7].hidden = m.DtmfEnabled() == 0;
    if (m.TwoToneEnabled() != 0) c.Combo1[4].items.push_back(kSignallingItems[2]);
    if (m.FiveToneEnabled() != 0) c.Combo1[4].items.push_back(kSignallingItems[3]);
    c.Combo1[8].hidden = m.FiveToneEnabled() == 0;

    Fill(c.Combo1[7], LangTexts(ctx_, {1755, 1765, 1766, 1767}));
    Fill(c.Combo1[8], c.Combo1[7].items);
    Fill(c.Combo1[9], LangTexts(ctx_, {1784, 1785, 1786, 1787, 1788}));
    Fill(c.Combo1[11], c.Combo1[9].items);
    // Value v of ExtraDisplay stands for text 1210 + v; 1213 is not offered.
    Fill(c.Combo1[12], LangTexts(ctx_, {1210, 1211, 1212, 1214, 1215, 1216, 1217, 1218, 1219, 1220}));
    Fill(c.Combo1[13], {GetLangText(ctx_, 1755), "Repeater", "Busy"});

    std::vector<std::string> memories;
    // Offers M1 to Mn for every DTMF code memory, whether or not it holds a code; the commit
    // stores the selected index.
    for (std::size_t k = 1; k <= m.RadioData().DTMFData.Codes.size(); ++k) memories.push_back("M" + std::to_string(k));
    Fill(c.Combo4[0], std::move(memories));
    // The 2-Tone and 5-Tone lists hold the entry numbers in use, so these are selected and stored
    // by text, not by index.
    Fill(c.Combo4[1], EntriesInUse(m.RadioData().Tone2Data.List));
    Fill(c.Combo4[2], EntriesInUse(m.RadioData().Tone5Data.List));
}

void ChannelEdit::LoadChannelForEdit()
{
    Model& m = ctx_.model;
    // Searches only the first ChannelEntries records; a number not found there gets the variant's
    // default record.
    const int count = ChannelEntries(m);
    const auto end = m.ChannelList.begin() + count;
    const auto found =
        std::find_if(m.ChannelList.begin(), end, [&](const ChannelRecord& r) { return r.ChNo == m.EditChannelNo; });
    m.EditChannel = found != end ? *found : DefaultChannel(ctx_.variant, m.EditChannelNo);
    ShowChannelData();
}

void ChannelEdit::ShowToneLists(int type, EditList& ctcss, EditList& dcs, EditCheck& invert, Integer ctcssIndex,
                                Integer dcsCode, Integer invertValue)
{
    // Only unhides; ShowChannelData hides these controls beforehand. Values are selected even in
    // hidden lists, so switching the type later still finds them set.
    if (type == kToneTypeCtcss) ctcss.hidden = false;
    if (type == kToneTypeDcs) {
        dcs.hidden = false;
        invert.hidden = false;
    }
    SelectOrFirst(ctcss, ctcssIndex);
    SelectOrFirst(dcs, dcsCode);
    SetCheck(invert, invertValue);
}

void ChannelEdit::ShowChannelData()
{
    // Works on a copy of EditChannel; the rules fired by the selections below change only
    // controls.
    const ChannelRecord r = ctx_.model.EditChannel;

    // Starts with every optional control hidden; the steps below unhide the ones the record uses.
    for (auto& list : c.Combo3) list.hidden = true;
    for (auto& list : c.Combo4) list.hidden = true;
    c.Check2[0].hidden = c.Check2[1].hidden = c.Check3.hidden = true;
    c.Combo1[3].hidden = c.Combo1[11].hidden = true;

    const bool used = r.Used != 0;
    // An unused record shows empty frequency boxes; setting Text1(0) runs Text1_Change, which
    // enables or disables the controls.
    SetText(c.Text1[0], used ? FreqCodeToText(ctx_, r.RxFreq.Raw()) : std::string());
    SetText(c.Text1[kTxBox], used ? FreqCodeToText(ctx_, r.TxFreq.Raw()) : std::string());
    SelectOrFirst(c.Combo2, r.OffsetDir);
    SetText(c.Text1[1], ChannelOffsetText(r.Offset));

    const std::string name = TrimFixStr(r.Name.Raw());
    // Spreads the trimmed name one character per box: "AB" fills boxes 2 and 3, and boxes 4 to 8
    // are cleared.
    for (int box = kFirstNameBox; box <= kLastNameBox; ++box) {
        const auto j = static_cast<std::size_t>(box - kFirstNameBox);
        SetText(c.Text1[static_cast<std::size_t>(box)], j < name.size() ? Latin1ToUtf8(name.substr(j, 1)) : "");
    }

    // Call and roger tones are matched by their number text; a number with no item selects item 0.
    SelectText(c.Combo1[0], std::to_string(r.CallTone));
    SelectText(c.Combo1[14], std::to_string(r.RogerTone));
    SelectOrFirst(c.Combo1[1], r.Bandwidth);
    // Power 3 shares item 2 with power 2.
    SelectOrFirst(c.Combo1[2], r.Power == 3 ? 2 : r.Power);

    const bool knownSignal = r.OptSignal >= 1 && r.OptSignal <= 3;
    // For example, OptSignal 2 looks up "2Tone". When 2-Tone is not enabled, Find gives -1 and
    // item 0 (none) is selected; an OptSignal outside 1 to 3 also selects item 0.
    SelectOrFirst(c.Combo1[4],
                  knownSignal ? c.Combo1[4].Find(kSignallingItems[static_cast<std::size_t>(r.OptSignal)]) : 0);
    SelectOrFirst(c.Combo1[5], r.RxToneType);
    SelectOrFirst(c.Combo1[10], r.TxToneType);
    SelectOrFirst(c.Combo1[6], r.Scrambler);
    SelectOrFirst(c.Combo1[7], r.DtmfPttId);
    SelectOrFirst(c.Combo1[8], r.FiveTonePttId);

    const bool knownMode = r.SqlMode >= 0 && r.SqlMode < static_cast<int>(c.Combo1[11].items.size());
    // The stored mode indexes the full list; its text is then found in the visible list, and a
    // mode not offered there falls back to item 0.
    SelectText(c.Combo1[9], knownMode ? c.Combo1[11].items[static_cast<std::size_t>(r.SqlMode)] : std::string());

    // ExtraDisplay 3 has no item; from 4 on the items are one place lower.
    const int extra = r.ExtraDisplay;
    // For example, ExtraDisplay 2 selects item 2, 5 selects item 4, and 3 or a negative value
    // selects item 0.
    SelectOrFirst(c.Combo1[12], extra < 0 || extra == 3 ? 0 : extra < 3 ? extra : extra - 1);
    SelectOrFirst(c.Combo1[13], r.BusyLock);

    SetCheck(c.Check1, r.TxInhibit);
    SetCheck(c.Check4[0], r.Reverse);
    SetCheck(c.Check4[1], r.Talkaround);
    // Called even when the check boxes did not change, since their rule that refreshes the squelch
    // list runs only on a change.
    RefreshSquelchModeList();

    SetCheck(c.Check5, r.Compander);
    SetCheck(c.Check6, r.ScanAdd);
    SetCheck(c.Check7, r.PttIdDecode);
    SetText(c.Text2, FieldText(r.PttIdCode.Raw()));

    // Shows the code list of the stored signalling; the PTT-ID check box appears only for DTMF and
    // 5-Tone.
    switch (r.OptSignal) {
    case 1:
        c.Combo4[0].hidden = false;
        SelectOrFirst(c.Combo4[0], r.DtmfNo);
        SetCheck(c.Check3, r.PttId);
        break;
    case 2:
        c.Combo4[1].hidden = false;
        SelectText(c.Combo4[1], std::to_string(r.TwoToneNo));
        break;
    case 3:
        c.Combo4[2].hidden = false;
        SelectText(c.Combo4[2], std::to_string(r.FiveToneNo));
        SetCheck(c.Check3, r.PttId);
        break;
    default: break;
    }

    // Runs after Combo1(5) and Combo1(10) are selected, because their rule resets the tone lists
    // to the first CTCSS tone or DCS code 0; this puts the stored tones back.
    ShowToneLists(r.RxToneType, c.Combo3[0], c.Combo3[2], c.Check2[0], r.RxCtcss, r.RxDcs, r.RxDcsInvert);
    ShowToneLists(r.TxToneType, c.Combo3[1], c.Combo3[3], c.Check2[1], r.TxCtcss, r.TxDcs, r.TxDcsInvert);

    const std::string trimmed = r.RxFreq.Trim();
    const std::string_view rx = TrimBlanks(trimmed);
    // The controls are enabled only when the stored receive code is not blank, is not kNoFreqCode,
    // and Used is exactly 1.
    if (!rx.empty() && rx != kNoFreqCode && r.Used == 1) EnableChannelControls();
    else DisableChannelControls();
}

// ---- changes ----

void ChannelEdit::Select(EditList& list, int index)
{
    // An unchanged or out-of-range index does nothing, so a rule never runs twice for the same
    // choice. Only Combo1 lists have a rule, found by address.
    if (index < -1 || index >= static_cast<int>(list.items.size()) || index == list.index) return;
    list.index = index;
    for (std::size_t i = 0; i < c.Combo1.size(); ++i)
        if (&list == &c.Combo1[i]) Combo1_Click(static_cast<int>(i));
}

void ChannelEdit::SelectOrFirst(EditList& list, int index)
{
    if (list.items.empty()) return;
    // An index outside the list, such as -1 from Find, selects item 0; an empty list stays as it
    // is.
    Select(list, index >= 0 && index < static_cast<int>(list.items.size()) ? index : 0);
}

void ChannelEdit::SelectText(EditList& list, std::string_view text)
{
    SelectOrFirst(list, list.Find(text));
}

void ChannelEdit::SetCheck(EditCheck& box, Integer value)
{
    // A stored value other than 0 and 1 shows a clear box.
    const Integer v = value == 1 ? 1 : 0;
    // An unchanged value runs no rule; only the two Check4 boxes have one.
    if (v == box.value) return;
    box.value = v;
    for (std::size_t i = 0; i < c.Check4.size(); ++i)
        if (&box == &c.Check4[i]) Check4_Click(static_cast<int>(i));
}

void ChannelEdit::SetText(EditBox& box, std::string text)
{
    if (text == box.text) return;
    box.text = std::move(text);
    // Only the receive box Text1(0) has a change rule.
    if (&box == &c.Text1[0]) Text1_Change(0);
}

// ---- rules ----

void ChannelEdit::Combo1_Click(int index)
{
    // Hides the lists of one direction and refreshes the squelch list, then shows what the new
    // type needs. CTCSS resets to its first tone; DCS resets to code 0 with invert cleared and
    // enabled.
    auto toneType = [this](const EditList& type, EditList& ctcss, EditList& dcs, EditCheck& invert) {
        ctcss.hidden = dcs.hidden = invert.hidden = true;
        RefreshSquelchModeList();
        if (type.index == kToneTypeCtcss) {
            ctcss.hidden = false;
            SelectOrFirst(ctcss, 0);
        } else if (type.index == kToneTypeDcs) {
            dcs.hidden = false;
            SelectText(dcs, DcsCodeText(0));
            invert.hidden = false;
            invert.enabled = true;
            SetCheck(invert, 0);
        }
    };
    switch (index) {
    case 4: {
        for (auto& list : c.Combo4) list.hidden = true;
        c.Check3.hidden = true;
        const std::string text = c.Combo1[4].Text();
        // Shows the code list whose text matches (Combo4 index s - 1) and selects its first item,
        // or nothing when that list is empty.
        for (std::size_t s = 1; s < kSignallingItems.size(); ++s) {
            if (text != kSignallingItems[s]) continue;
            EditList& numbers = c.Combo4[s - 1];
            numbers.hidden = false;
            numbers.enabled = true;
            Select(numbers, numbers.items.empty() ? -1 : 0);
        }
        RefreshSquelchModeList();
        break;
    }
    case 5: toneType(c.Combo1[5], c.Combo3[0], c.Combo3[2], c.Check2[0]); break;
    case 10:
        RefreshSquelchModeList();
        toneType(c.Combo1[10], c.Combo3[1], c.Combo3[3], c.Check2[1]);
        break;
    case 7:
        // DTMF and 5-Tone PTT-ID exclude each other: a non-zero choice in one sets the other to
        // item 0.
        if (c.Combo1[7].index >= 1) Select(c.Combo1[8], 0);
        break;
    case 8:
        if (c.Combo1[8].index >= 1) Select(c.Combo1[7], 0);
        break;
    default: break;
    }
}

void ChannelEdit::Check4_Click(int index)
{
    // Reverse and talk-around exclude each other: ticking index 0 clears index 1, and the other
    // way round.
    if (c.Check4[static_cast<std::size_t>(index)].value == 1) SetCheck(c.Check4[static_cast<std::size_t>(1 - index)], 0);
    RefreshSquelchModeList();
}

void ChannelEdit::Text1_Change(int index)
{
    if (index != 0) return;
    // Any text in the receive box enables the controls; only an empty box disables them.
    if (c.Text1[0].text.empty()) DisableChannelControls();
    else EnableChannelControls();
}

void ChannelEdit::Text1_LostFocus(int index)
{
    // The offset box is reformatted when it loses focus.
    if (index == 1) SetText(c.Text1[1], OffsetText(ctx_, c.Text1[1].text));
}

void ChannelEdit::RefreshSquelchModeList()
{
    EditList& shown = c.Combo1[9];
    EditList& full = c.Combo1[11];
    // Keeps the current choice in the full list by its text before the visible list is cleared.
    if (shown.index >= 0) SelectText(full, shown.Text());
    else SelectOrFirst(full, 0);

    Fill(shown, {});
    if (full.items.empty()) return;
    // With reverse ticked, the transmit tone type decides the offered modes; otherwise the receive
    // tone type does.
    const int toneType = c.Check4[0].value == 1 ? c.Combo1[10].index : c.Combo1[5].index;
    for (int mode : SquelchModesOffered(toneType, c.Combo1[4].index))
        if (mode < static_cast<int>(full.items.size())) shown.items.push_back(full.items[static_cast<std::size_t>(mode)]);
    // For example, with mode 3 chosen and the signalling then set to none while a tone is set,
    // only modes 0 and 1 remain; the text of mode 3 is not found and item 0 is selected.
    SelectText(shown, full.Text());
}

void ChannelEdit::SetChannelControlsEnabled(bool enabled)
{
    // Text1(0) and the spare Text1(9) are left out; EnableChannelControls enables Text1(0) on its
    // own.
    for (int i : {kTxBox, 1}) c.Text1[static_cast<std::size_t>(i)].enabled = enabled;
    for (int i = kFirstNameBox; i <= kLastNameBox; ++i) c.Text1[static_cast<std::size_t>(i)].enabled = enabled;
    c.Text2.enabled = enabled;
    for (std::size_t i = 0; i < c.Combo1.size(); ++i)
        if (i != 11) c.Combo1[i].enabled = enabled;
    for (EditCheck* box : {&c.Check1, &c.Check4[0], &c.Check4[1], &c.Check5, &c.Check6, &c.Check7})
        box->enabled = enabled;
    c.Combo2.enabled = enabled;
    // The tone and signalling controls only where they show at that moment.
    for (auto& list : c.Combo3)
        if (!list.hidden) list.enabled = enabled;
    for (auto& list : c.Combo4)
        if (!list.hidden) list.enabled = enabled;
    for (EditCheck* box : {&c.Check2[0], &c.Check2[1], &c.Check3})
        if (!box->hidden) box->enabled = enabled;
}

void ChannelEdit::DisableChannelControls()
{
    SetChannelControlsEnabled(false);
}

void ChannelEdit::EnableChannelControls()
{
    SetChannelControlsEnabled(true);
    // For the VFO, the PTT-ID code, PTT-ID decode and scan-add controls stay disabled.
    if (IsVfo()) c.Text2.enabled = c.Check7.enabled = c.Check6.enabled = false;
    c.Text1[0].enabled = true;
}

// ---- commit ----

void ChannelEdit::ControlsToRecord(ChannelRecord& r, std::string_view previousRx, std::string_view previousTx)
{
    // Tones are stored as the numbers their item texts show.
    r.CallTone = ItemNumber(c.Combo1[0]);
    r.RogerTone = ItemNumber(c.Combo1[14]);

    // Each frequency text is checked against the previous code and written back to its box before
    // conversion, so the box shows what is stored.
    SetText(c.Text1[0], FreqTextChecked(ctx_, c.Text1[0].text, previousRx));
    r.RxFreq.Set(FreqTextToCode(c.Text1[0].text));
    SetText(c.Text1[kTxBox], TxBoxTextChecked(ctx_, c.Text1[kTxBox].text, previousTx));
    r.TxFreq.Set(FreqTextToCode(c.Text1[kTxBox].text));

    std::string name;
    for (int box = kFirstNameBox; box <= kLastNameBox; ++box) {
        const std::string ch = Utf8ToLatin1(c.Text1[static_cast<std::size_t>(box)].text);
        // An empty box becomes a space so later characters keep their place: "A", "", "B" and four
        // empty boxes give "A B    ".
        name += ch.empty() ? " " : ch;
    }
    r.Name.Set(name);

    r.OffsetDir = static_cast<Integer>(c.Combo2.index);
    SetText(c.Text1[1], OffsetText(ctx_, c.Text1[1].text));
    // The reformatted offset is multiplied by 100: "5" stores 500, and text that is not a number
    // stores 0.
    r.Offset = ToInt32(ValOrDefault(c.Text1[1].text, 0) * 100.0).value_or(0);

    r.Bandwidth = static_cast<Integer>(c.Combo1[1].index);
    r.Power = static_cast<Integer>(c.Combo1[2].index);
    r.RxToneType = static_cast<Integer>(c.Combo1[5].index);
    r.TxToneType = static_cast<Integer>(c.Combo1[10].index);
    r.Scrambler = static_cast<Integer>(c.Combo1[6].index);
    r.DtmfPttId = static_cast<Integer>(c.Combo1[7].index);
    r.FiveTonePttId = static_cast<Integer>(c.Combo1[8].index);

    // Maps the visible choice back to the full list by its text, so SqlMode is always an index of
    // the full list.
    SelectText(c.Combo1[11], c.Combo1[9].Text());
    r.SqlMode = static_cast<Integer>(c.Combo1[11].index);
    const int extra = c.Combo1[12].index;
    // Undoes the display shift: item 2 stores 2, item 3 stores 4, and item 9 stores 10.
    r.ExtraDisplay = static_cast<Integer>(extra < 3 ? extra : extra + 1);
    r.BusyLock = static_cast<Integer>(c.Combo1[13].index);

    const std::string signal = c.Combo1[4].Text();
    r.OptSignal = 0;
    // Stored by text, so an index shifted by a disabled kind does not matter: "5Tone" stores 3
    // even when it is item 1; any other text stores 0.
    for (std::size_t s = 1; s < kSignallingItems.size(); ++s)
        if (signal == kSignallingItems[s]) r.OptSignal = static_cast<Integer>(s);

    r.TxInhibit = c.Check1.value;
    r.RxCtcss = IndexOrZero(c.Combo3[0]);
    r.TxCtcss = IndexOrZero(c.Combo3[1]);
    r.RxDcs = IndexOrZero(c.Combo3[2]);
    r.TxDcs = IndexOrZero(c.Combo3[3]);
    r.RxDcsInvert = c.Check2[0].value;
    r.TxDcsInvert = c.Check2[1].value;
    // The DTMF memory is stored by index, since its items are M1 to Mn in order; the 2-Tone and
    // 5-Tone numbers come from the item text.
    r.DtmfNo = IndexOrZero(c.Combo4[0]);
    r.TwoToneNo = ItemNumber(c.Combo4[1]);
    r.FiveToneNo = ItemNumber(c.Combo4[2]);
    r.Reverse = c.Check4[0].value;
    r.Talkaround = c.Check4[1].value;
    r.Compander = c.Check5.value;
    r.ScanAdd = c.Check6.value;
    r.PttIdDecode = c.Check7.value;
    r.PttIdCode.Set(Utf8ToLatin1(c.Text2.text));
}

void ChannelEdit::ModifyUFreData2()
{
    ChannelRecord& r = ctx_.model.EditChannel;
    // Marking the channel used comes before the commit, so an edited record always leaves with
    // Used 1.
    r.Used = 1;
    // The previous codes are copied before ControlsToRecord overwrites the record, because the
    // frequency checks compare against them.
    const std::string previousRx = r.RxFreq.Raw();
    const std::string previousTx = r.TxFreq.Raw();
    ControlsToRecord(r, previousRx, previousTx);
}

void ChannelEdit::ModifyUFreData(Integer rID)
{
    Model& m = ctx_.model;
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i) {
        // Only the first record with this number is edited: it is copied into EditChannel,
        // updated, then copied back, keeping its PttId.
        if (m.ChannelList[i].ChNo != rID) continue;
        m.EditChannel = m.ChannelList[i];
        ModifyUFreData2();
        m.ChannelList[i] = m.EditChannel;
        return;
    }
    // No record has this number, so the message is shown and nothing changes.
    ctx_.Messages().Show(kMsgNoFindData, MsgButtons::Ok, MsgIcon::None);
}

void ChannelEdit::AddNewUFreData(Integer rID)
{
    Model& m = ctx_.model;
    // A damaged file can fill the list with repeated numbers; never write past it.
    const int count = ChannelEntries(m);
    if (count >= kMaxChannels) return;
    ChannelRecord r;
    // A new record starts with empty text fields; unlike an edit, it takes its PttId from Check3.
    r.RxFreq.Set("");
    r.TxFreq.Set("");
    r.Name.Set("");
    r.PttIdCode.Set("");
    r.ChNo = rID;
    r.Used = 1;
    ControlsToRecord(r, "", "");
    r.PttId = c.Check3.value;
    // Appends at the first free slot and raises the count; the check above keeps count below
    // kMaxChannels.
    m.ChannelList[count] = r;
    m.ChannelCount() = static_cast<Integer>(count + 1);
}

ChCommit ChannelEdit::CommandOK_Click()
{
    Model& m = ctx_.model;
    const std::size_t codeLength = Utf8ToLatin1(c.Text2.text).size();
    // Pads the PTT-ID code with '0' to five Latin-1 characters: "12" becomes "12000", and a longer
    // code is left unchanged.
    if (codeLength < kPttIdCodeLength) SetText(c.Text2, c.Text2.text + std::string(kPttIdCodeLength - codeLength, '0'));

    const Integer no = m.EditChannelNo;
    const std::string& rx = c.Text1[0].text;
    if (rx.empty() || !IsNumeric(rx)) {
        if (no == kVfoChannelNo) {
            ctx_.Messages().Show(kMsgVfoCantBeNull, MsgButtons::Ok, MsgIcon::None);
            return ChCommit::Refused;
        }
        // A typing error neither deletes the channel nor drops what was typed: only an empty box does.
        if (!rx.empty()) {
            ctx_.Messages().Show(GetLangText(ctx_, kRxNotANumberTextId), MsgButtons::Ok, MsgIcon::Exclamation);
            return ChCommit::Refused;
        }
        // An empty receive box deletes an existing channel, unless the list holds only one record
        // with a valid channel number; a channel that does not exist is simply left alone.
        if (ChannelExists(m, no)) {
            const auto memories = std::count_if(m.ChannelList.begin(), m.ChannelList.begin() + ChannelEntries(m),
                                                [](const ChannelRecord& r) { return IsChannelNumberValid(r); });
            if (memories == 1) {
                ctx_.Messages().Show(kMsgLeaveOneChannel, MsgButtons::Ok, MsgIcon::None);
                return ChCommit::Refused;
            }
            DeleteChannel(m, no);
        }
    } else if (ChannelExists(m, no)) {
        ModifyUFreData(no);
    } else {
        AddNewUFreData(no);
    }
    // References are repaired and the row redrawn on every path that closes the dialog, including
    // when nothing was stored.
    RepairChannelRefs(m);
    if (ctx_.view) ctx_.view->ReShowGrid(0, no);
    return ChCommit::Closed;
}

} // namespace zt
