/*
 * A Qt dialog around the channel editor object edit_, whose state edit_.c holds every control's
 * items, index, text, check value, hidden and enabled flags. The window keeps no rules of its own:
 * ConnectControls pairs each named value in edit_.c with its widget, forwards each user change to
 * edit_, and then calls ShowEdit, which copies all values back into the widgets. The showing_ flag
 * keeps the widgets' own change signals, raised while ShowEdit writes them, from going back into
 * the editor. Each load step and public entry point calls edit_ first and then ShowEdit. Key
 * filters restrict what each text box accepts, and unloading clears the focus hook and unhooks the
 * first three text boxes.
 */
#include "FrmCHEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "NameCharKey.h"
#include "QtText.h"
#include "Twips.h"

namespace zt {
namespace {

constexpr int kLabelGap = 100; // twips between a label and its control
// Text1 indexes that get their own key filters; every other Text1 box takes name characters.
constexpr int kOffsetBox = 1;
constexpr int kTxBox = 10;


// Lists are 1455 x 345 twips unless noted (the squelch list is a little wider for
// its longest item); the controls from Combo1(4) down lie below the client area
// and are never seen, but they load and commit like the others.
const ControlSpec kControls[] = {
    // Receive and transmit frequency, offset.
    {.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {0, 270, 0, 0}, .langId = 1101},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 0, .rect = {2760, 240, 1455, 270}, .tabIndex = 0,
     .flags = ctl::Centred | ctl::SelectAll | ctl::NoMenu, .maxLength = 9},
    {.kind = Ctl::Label, .name = "Label1", .index = 3, .rect = {0, 630, 0, 0}, .langId = 1140},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 10, .rect = {2760, 600, 1455, 270}, .tabIndex = 42,
     .flags = ctl::Centred | ctl::SelectAll, .maxLength = 9},
    {.kind = Ctl::Label, .name = "Label1", .index = 1, .rect = {0, 990, 0, 0}, .langId = 1102},
    {.kind = Ctl::List, .name = "Combo2", .rect = {2760, 960, 735, 345}, .tabIndex = 1},
    // The typing limit of the offset box is the deliverable's (set when the form is built).
    {.kind = Ctl::TextBox, .name = "Text1", .index = 1, .rect = {3480, 960, 1095, 300}, .tabIndex = 2,
     .flags = ctl::Centred | ctl::SelectAll | ctl::NoMenu},
    // The seven name characters and a spare box, each wide enough for a "W".
    {.kind = Ctl::Label, .name = "Label1", .index = 2, .rect = {0, 1470, 0, 0}, .langId = 1103},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 2, .rect = {2760, 1440, 285, 270}, .tabIndex = 3,
     .flags = ctl::Centred | ctl::SelectAll | ctl::NoMenu, .maxLength = 1},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 3, .rect = {3030, 1440, 285, 270}, .tabIndex = 4,
     .flags = ctl::Centred | ctl::SelectAll, .maxLength = 1},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 4, .rect = {3300, 1440, 285, 270}, .tabIndex = 5,
     .flags = ctl::Centred | ctl::SelectAll, .maxLength = 1},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 5, .rect = {3570, 1440, 285, 270}, .tabIndex = 6,
     .flags = ctl::Centred | ctl::SelectAll, .maxLength = 1},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 6, .rect = {3840, 1440, 285, 270}, .tabIndex = 7,
     .flags = ctl::Centred | ctl::SelectAll, .maxLength = 1},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 7, .rect = {4110, 1440, 285, 270}, .tabIndex = 8,
     .flags = ctl::Centred | ctl::SelectAll, .maxLength = 1},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 8, .rect = {4380, 1440, 285, 270}, .tabIndex = 9,
     .flags = ctl::Centred | ctl::SelectAll, .maxLength = 1},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 9, .rect = {4650, 1440, 285, 270},
     .flags = ctl::Hidden | ctl::SelectAll, .maxLength = 1},
    // Call tone, roger beep, bandwidth, power.
    {.kind = Ctl::Label, .name = "Label2", .index = 0, .rect = {0, 1830, 0, 0}, .langId = 1141},
    {.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {2760, 1800, 1455, 345}, .tabIndex = 10},
    {.kind = Ctl::Label, .name = "Label2", .index = 14, .rect = {0, 2190, 0, 0}, .langId = 1142},
    {.kind = Ctl::List, .name = "Combo1", .index = 14, .rect = {2760, 2160, 1455, 345}, .tabIndex = 41},
    {.kind = Ctl::Label, .name = "Label2", .index = 1, .rect = {0, 2550, 0, 0}, .langId = 1106},
    {.kind = Ctl::List, .name = "Combo1", .index = 1, .rect = {2760, 2520, 1455, 345}, .tabIndex = 11},
    {.kind = Ctl::Label, .name = "Label2", .index = 2, .rect = {0, 2910, 0, 0}, .langId = 1109},
    {.kind = Ctl::List, .name = "Combo1", .index = 2, .rect = {2760, 2880, 1455, 345}, .tabIndex = 12},
    // Receive tone: type, CTCSS or DCS (one place), invert.
    {.kind = Ctl::Label, .name = "Label2", .index = 5, .rect = {0, 3270, 0, 0}},
    {.kind = Ctl::List, .name = "Combo1", .index = 5, .rect = {2760, 3240, 1455, 345}, .tabIndex = 13},
    {.kind = Ctl::List, .name = "Combo3", .index = 0, .rect = {4200, 3240, 1095, 345}, .tabIndex = 14},
    {.kind = Ctl::List, .name = "Combo3", .index = 2, .rect = {4200, 3240, 1095, 345}, .tabIndex = 15},
    {.kind = Ctl::Check, .name = "Check2", .index = 0, .rect = {5400, 3300, 1215, 255}, .langId = 1301,
     .tabIndex = 16},
    // Transmit tone.
    {.kind = Ctl::Label, .name = "Label2", .index = 10, .rect = {0, 3630, 0, 0}},
    {.kind = Ctl::List, .name = "Combo1", .index = 10, .rect = {2760, 3600, 1455, 345}, .tabIndex = 17},
    {.kind = Ctl::List, .name = "Combo3", .index = 1, .rect = {4200, 3600, 1095, 345}, .tabIndex = 18},
    {.kind = Ctl::List, .name = "Combo3", .index = 3, .rect = {4200, 3600, 1095, 345}, .tabIndex = 19},
    {.kind = Ctl::Check, .name = "Check2", .index = 1, .rect = {5400, 3660, 1215, 255}, .langId = 1301,
     .tabIndex = 20},
    // Squelch mode, busy lock.
    {.kind = Ctl::Label, .name = "Label2", .index = 9, .rect = {0, 3990, 0, 0}, .langId = 1745},
    {.kind = Ctl::List, .name = "Combo1", .index = 9, .rect = {2760, 3960, 1470, 345}, .tabIndex = 26},
    {.kind = Ctl::Label, .name = "Label2", .index = 13, .rect = {0, 4350, 0, 0}, .langId = 1717},
    {.kind = Ctl::List, .name = "Combo1", .index = 13, .rect = {2760, 4320, 1455, 345}, .tabIndex = 40},
    // The check boxes on the right.
    {.kind = Ctl::Check, .name = "Check1", .rect = {5640, 240, 2295, 255}, .langId = 1105, .tabIndex = 32},
    {.kind = Ctl::Check, .name = "Check6", .rect = {5640, 600, 2295, 255}, .langId = 1111, .tabIndex = 34},
    {.kind = Ctl::Check, .name = "Check4", .index = 0, .rect = {5640, 960, 2295, 255}, .langId = 1207,
     .tabIndex = 43},
    {.kind = Ctl::Check, .name = "Check4", .index = 1, .rect = {5640, 1320, 2295, 255}, .langId = 1114,
     .tabIndex = 44},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {2640, 4920, 1095, 375}, .langId = 101, .tabIndex = 36},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {4080, 4920, 1095, 375}, .langId = 102, .tabIndex = 37},
    // Below the client area.
    {.kind = Ctl::Label, .name = "Label2", .index = 4, .rect = {0, 6150, 0, 0}, .langId = 1110},
    {.kind = Ctl::List, .name = "Combo1", .index = 4, .rect = {2760, 6120, 1455, 345}, .tabIndex = 21,
     .flags = ctl::Hidden},
    {.kind = Ctl::List, .name = "Combo4", .index = 0, .rect = {4200, 6120, 1095, 345}, .tabIndex = 22},
    {.kind = Ctl::List, .name = "Combo4", .index = 1, .rect = {4200, 6120, 1095, 345}, .tabIndex = 23},
    {.kind = Ctl::List, .name = "Combo4", .index = 2, .rect = {4200, 6120, 1095, 345}, .tabIndex = 24},
    {.kind = Ctl::Label, .name = "Label2", .index = 7, .rect = {0, 6510, 0, 0}, .langId = 1743},
    {.kind = Ctl::List, .name = "Combo1", .index = 7, .rect = {2760, 6480, 1455, 345}, .tabIndex = 27},
    {.kind = Ctl::Label, .name = "Label2", .index = 8, .rect = {0, 6870, 0, 0}, .langId = 1744},
    {.kind = Ctl::List, .name = "Combo1", .index = 8, .rect = {2760, 6840, 1455, 345}, .tabIndex = 28},
    {.kind = Ctl::Check, .name = "Check3", .rect = {4320, 7440, 1215, 255}, .tabIndex = 25, .caption = "PTT ID"},
    {.kind = Ctl::Check, .name = "Check5", .rect = {5280, 6480, 1815, 255}, .langId = 1746, .tabIndex = 33,
     .flags = ctl::Hidden},
    {.kind = Ctl::Check, .name = "Check7", .rect = {5280, 6840, 1815, 255}, .tabIndex = 31,
     .caption = "PTTID Decode", .flags = ctl::Hidden},
    {.kind = Ctl::Label, .name = "Label2", .index = 11, .rect = {0, 7230, 0, 0}},
    {.kind = Ctl::List, .name = "Combo1", .index = 11, .rect = {2760, 7200, 1455, 345}, .tabIndex = 39,
     .flags = ctl::Hidden},
    {.kind = Ctl::Label, .name = "Label2", .index = 3, .rect = {0, 7950, 0, 0}, .langId = 1114},
    {.kind = Ctl::List, .name = "Combo1", .index = 3, .rect = {1320, 7920, 1455, 345}, .tabIndex = 38},
    {.kind = Ctl::Label, .name = "Label3", .rect = {3600, 8430, 0, 0}, .caption = "PTTID Code"},
    {.kind = Ctl::TextBox, .name = "Text2", .rect = {4920, 8400, 975, 270}, .tabIndex = 35,
     .flags = ctl::Hidden | ctl::SelectAll, .maxLength = 5},
    {.kind = Ctl::Label, .name = "Label2", .index = 6, .rect = {0, 8790, 0, 0}, .langId = 1742},
    {.kind = Ctl::List, .name = "Combo1", .index = 6, .rect = {1320, 8760, 1455, 345}, .tabIndex = 30,
     .flags = ctl::Hidden},
    {.kind = Ctl::Label, .name = "Label2", .index = 12, .rect = {0, 9150, 0, 0}, .langId = 1116},
    {.kind = Ctl::List, .name = "Combo1", .index = 12, .rect = {1320, 9120, 1455, 345}, .tabIndex = 29,
     .flags = ctl::Hidden},
    {.kind = Ctl::Frame, .name = "Frame1", .rect = {4800, 8760, 1215, 495}, .flags = ctl::Hidden},
};

const FormSpec kForm{.name = "FrmCHEdit", .client = {0, 0, 8160, 5610}};

std::string PrintableChars()
{
    std::string chars;
    // Collects every character from space (32) to '~' (126), 95 in all; the loop stops when ch
    // reaches 127.
    for (char ch = 32; ch <= 126; ++ch) chars.push_back(ch);
    return chars;
}

} // namespace

// Chooses the key filter for Text1(index): index 0 and the offset box accept decimal input, index
// 10 accepts any printable character, and every other index accepts name characters only.
KeyFilter ChEditKeyFilter(const Variant& variant, int index)
{
    if (index == 0 || index == kOffsetBox) return DecimalKeyFilter();
    if (index == kTxBox) return CharSetFilter(PrintableChars());
    // The name characters: what the radio's name code carries, one per box.
    return [&variant](int code) {
        // The checks run in order: clipboard shortcuts are discarded so pasting cannot bypass the
        // per-key check, Enter moves the focus, codes outside 0 to 127 are discarded, control
        // codes such as backspace (8) and 127 pass unchanged, and only printable ASCII reaches
        // NameCharKey.
        if (code == kKeyCtrlC || code == kKeyCtrlV || code == kKeyCtrlX) return KeyAction::Discard;
        if (code == kKeyEnter) return KeyAction::MoveFocus;
        if (code < 0 || code > 127) return KeyAction::Discard;
        if (code < 32 || code == 127) return KeyAction::Pass;
        return NameCharKey(variant, code);
    };
}

FrmCHEdit::FrmCHEdit(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx), edit_(ctx)
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    c.Bind(Text1);
    c.Bind(Label1);
    c.Bind(Label2);
    c.Bind(Combo1);
    c.Bind(Combo3);
    c.Bind(Combo4);
    c.Bind(Check2);
    c.Bind(Check4);
    Text2 = c.Get<QLineEdit>("Text2");
    Label3 = c.Get<QLabel>("Label3");
    Combo2 = c.Get<ComboBox>("Combo2");
    Check1 = c.Get<QCheckBox>("Check1");
    Check3 = c.Get<QCheckBox>("Check3");
    Check5 = c.Get<QCheckBox>("Check5");
    Check6 = c.Get<QCheckBox>("Check6");
    Check7 = c.Get<QCheckBox>("Check7");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");
    Frame1 = c.Get<QGroupBox>("Frame1");
    // The offset box's typing limit comes from the variant, which is why its entry in kControls
    // has no maxLength.
    SetTypingLimit(Text1[kOffsetBox], ctx_.variant.offsetBoxMaxLength);

    // Connecting comes first because it fills lists_, boxes_ and checks_; if Form_Load ran before
    // it, the ShowEdit calls during loading would find no widgets to update.
    ConnectControls(c);
    Form_Load();
}

FrmCHEdit::~FrmCHEdit()
{
    // Form_Unload also runs from done, so a dialog that was closed and then destroyed goes through
    // its steps twice.
    Form_Unload();
}

void FrmCHEdit::ConnectControls(const FormControls& c)
{
    // ForEachControl visits each named value in edit_.c, and the value's type chooses the widget
    // kind: EditList pairs with a ComboBox, EditBox with a QLineEdit, anything else with a
    // QCheckBox. The pairs hold pointers into edit_.c, which stays valid as long as the window
    // exists.
    ForEachControl(edit_.c, [&](const std::string& name, auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, EditList>) lists_.emplace_back(c.Get<ComboBox>(name.c_str()), &value);
        else if constexpr (std::is_same_v<Value, EditBox>) boxes_.emplace_back(c.Get<QLineEdit>(name.c_str()), &value);
        else checks_.emplace_back(c.Get<QCheckBox>(name.c_str()), &value);
    });

    // A change by the user (not one this window makes while showing the editor's
    // values) goes to the editor, whose rules run; then the window shows the result.
    for (auto [w, value] : lists_) {
        connect(w, &ComboBox::Click, this, [this, w, value] {
            if (showing_) return;
            edit_.Select(*value, w->ListIndex());
            // The whole window is redrawn, not just this list, because the editor's rules may
            // change other controls' items, visibility or enabling.
            ShowEdit();
        });
    }
    for (auto [w, value] : boxes_) {
        // textChanged also fires for the setText calls in ShowEdit, which is why the showing_
        // check is needed here.
        connect(w, &QLineEdit::textChanged, this, [this, value](const QString& text) {
            if (showing_) return;
            edit_.SetText(*value, FromQ(text));
            ShowEdit();
        });
    }
    for (auto [w, value] : checks_) {
        connect(w, &QCheckBox::toggled, this, [this, value](bool on) {
            if (showing_) return;
            // The editor stores a check as 1 or 0; ShowEdit treats only 1 as checked.
            edit_.SetCheck(*value, on ? 1 : 0);
            ShowEdit();
        });
    }

    // Each Text1 box gets the filter for its own index; Text2 accepts digits only.
    Text1.ForEach([this](int i, QLineEdit* box) { SetKeyFilter(box, ChEditKeyFilter(ctx_.variant, i)); });
    SetKeyFilter(Text2, DigitsKeyFilter());
    // The offset box corrects its text when the focus moves to another control.
    focus_.OnLostFocus(Text1[kOffsetBox], [this] {
        // The editor corrects the offset text, and ShowEdit then puts the corrected text back into
        // the box.
        edit_.Text1_LostFocus(kOffsetBox);
        ShowEdit();
        return true;
    });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmCHEdit::Form_Load()
{
    ChangShowByLanguage();
    InitComboLists();
    LoadChannelForEdit();
}

void FrmCHEdit::ChangShowByLanguage()
{
    // The editor sets its language-dependent values first, so the ShowEdit call at the end of this
    // method shows them.
    edit_.ChangShowByLanguage();
    LoadFormText(ctx_, this);
    // The receive and transmit tone labels are built at run time as the shared tone text, a space,
    // and a suffix text, because their table entries have no langId.
    const std::string tone = GetLangText(ctx_, 1107) + " ";
    SetCaption(Label2[5], tone + GetLangText(ctx_, 1112));
    SetCaption(Label2[10], tone + GetLangText(ctx_, 1113));
    PlaceLabelLeftOf(Label1[0], Text1[0], kLabelGap);
    PlaceLabelLeftOf(Label1[1], Combo2, kLabelGap);
    PlaceLabelLeftOf(Label1[2], Text1[2], kLabelGap);
    PlaceLabelLeftOf(Label1[3], Text1[kTxBox], kLabelGap);
    // Each listed Label2 is placed to the left of the Combo1 with the same index; Label2(11) is
    // not placed.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}) PlaceLabelLeftOf(Label2[i], Combo1[i], kLabelGap);
    SetOKCancelCaption(ctx_, this);
    ShowEdit();
}

void FrmCHEdit::InitComboLists()
{
    edit_.InitComboLists();
    ShowEdit();
}

void FrmCHEdit::LoadChannelForEdit()
{
    edit_.LoadChannelForEdit();
    ShowEdit();
}

void FrmCHEdit::ShowEdit()
{
    // Stays true for the whole refresh, so every change signal raised while the widgets are
    // written is ignored.
    showing_ = true;
    const ChEditControls& s = edit_.c;
    setWindowTitle(ToQ(s.caption));
    for (auto [w, value] : lists_) {
        // A list is refilled only when its items differ, and its index is set only when it
        // differs, so widgets that already match are left alone.
        if (ComboItems(*w) != value->items) FillCombo(*w, value->items);
        if (w->ListIndex() != value->index) w->SetListIndex(value->index);
        w->setHidden(value->hidden);
        w->setEnabled(value->enabled);
    }
    for (auto [w, value] : boxes_) {
        // QLineEdit::setText moves the cursor to the end, so it is called only when the text
        // really differs; otherwise editing in the middle of a box would jump.
        if (FromQ(w->text()) != value->text) w->setText(ToQ(value->text));
        w->setHidden(value->hidden);
        w->setEnabled(value->enabled);
    }
    for (auto [w, value] : checks_) {
        // Only a value of 1 shows as checked; any other value shows as unchecked.
        w->setChecked(value->value == 1);
        w->setHidden(value->hidden);
        w->setEnabled(value->enabled);
    }
    // A list's label shows and hides with it.
    Label2.ForEach([this](int i, QLabel* label) { label->setHidden(Combo1[i]->isHidden()); });
    // Label3 shows and hides with Text2, just as each Label2 follows its Combo1.
    Label3->setHidden(Text2->isHidden());
    showing_ = false;
}

void FrmCHEdit::ModifyUFreData2()
{
    edit_.ModifyUFreData2();
    ShowEdit();
}

void FrmCHEdit::ModifyUFreData(Integer rID)
{
    edit_.ModifyUFreData(rID);
    ShowEdit();
}

void FrmCHEdit::AddNewUFreData(Integer rID)
{
    edit_.AddNewUFreData(rID);
    ShowEdit();
}

void FrmCHEdit::CommandOK_Click()
{
    // The editor decides whether the channel is committed. ShowEdit runs in both cases so that any
    // values the editor corrected are shown even when the commit is refused.
    const ChCommit result = edit_.CommandOK_Click();
    ShowEdit();
    if (result == ChCommit::Refused) {
        // On refusal the dialog stays open and the focus moves to Text1(0).
        Text1[0]->setFocus();
        return;
    }
    accept();
}

void FrmCHEdit::CommandCancel_Click()
{
    reject();
}

void FrmCHEdit::Form_Unload()
{
    // Clearing the focus hook stops the offset box's lost-focus handler from calling into edit_
    // once the window is unloading.
    focus_.Clear();
    // At may return null; only a box it actually returns is unhooked.
    for (int i : {0, 1, 2})
        if (QLineEdit* box = Text1.At(i)) UnhookRidMenu(box);
}

void FrmCHEdit::done(int result)
{
    // Both accept and reject end here, so the window is unloaded as soon as the dialog closes, not
    // only when it is destroyed.
    Form_Unload();
    QDialog::done(result);
}

} // namespace zt
