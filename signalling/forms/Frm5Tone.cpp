/*
 * Builds the 5-Tone dialog from a control table and edits the 5-Tone block of the edit copy
 * through it: own ID, system settings, a decode-code panel, the code-list grid and the PTT-ID
 * begin and end codes. The grid is edited through four hidden editors that EnterCell floats over
 * the current cell; CurTone5Row and CurTone5Col name the cell that CommitGridCell writes the open
 * editor back to. The decode panel shows one InfoCode entry at a time, and CurInfoCodeID records
 * which entry its controls hold, so that entry is saved before the panel switches. Pick and key
 * handling shared with other code goes through Lists() to FiveTonePickers, and special calls come
 * from a modal FrmSpecial.
 */
#include "Frm5Tone.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "FiveToneCode.h"
#include "FiveToneDecode.h"
#include "FiveToneGrid.h"
#include "FiveToneLists.h"
#include "FiveToneSave.h"
#include "FiveToneShow.h"
#include "FiveToneStandards.h"
#include "FlexGrid.h"
#include "FormBuilder.h"
#include "FormText.h"
#include "ItemLists.h"
#include "FrmSpecial.h"
#include "KeyFilter.h"
#include "LangText.h"
#include "QtText.h"
#include "SignallingKeys.h"
#include "Twips.h"

namespace zt {
namespace {

// The own ID must be exactly this many characters long (see OwnIdComplete).
constexpr int kOwnIdChars = 5;
// Maximum length of the grid's code editor, Text3.
constexpr int kCodeEditorChars = 40;
// Maximum length of the name editor Text6, and the typing limit of the decode name box Text7.
constexpr int kNameChars = 7;
// Maximum length of the decode code box, Text5.
constexpr int kDecodeCodeChars = 12;
constexpr int kLabelGap = 100;

// Grid header texts (OPTION keys) of columns 0 to 5.
constexpr Long kHeaderKeys[kFiveToneCols] = {60053, 60062, 60079, 60061, 60080, 60305};
// Items of the decode response lists and of the decode function list.
constexpr Long kResponseKeys[] = {60057, 60058, 60059};
// One key per decode function; item i of Combo7(0) is function i.
constexpr Long kFunctionKeys[kDecodeFunctionCount] = {60098, 60075, 60074, 60069, 60093, 60082, 60099};

// clang-format off
const ControlSpec kControls[] = {
    // Own ID and system settings, top left.
    {.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {120, 150, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text2", .rect = {2400, 120, 1680, 315}, .tabIndex = 0, .flags = ctl::SelectAll | ctl::NoMenu},
    {.kind = Ctl::Label, .name = "Label1", .index = 1, .rect = {120, 510, 2160, 255}, .langId = 3004, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 1, .rect = {2400, 480, 1680, 315}, .tabIndex = 1},
    {.kind = Ctl::Label, .name = "Label1", .index = 2, .rect = {120, 870, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 2, .rect = {2400, 840, 1680, 315}, .tabIndex = 2},
    {.kind = Ctl::Label, .name = "Label1", .index = 3, .rect = {120, 1230, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 3, .rect = {2400, 1200, 1680, 315}, .tabIndex = 3},
    {.kind = Ctl::Label, .name = "Label1", .index = 4, .rect = {120, 1590, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 4, .rect = {2400, 1560, 1680, 315}, .tabIndex = 4},
    {.kind = Ctl::Label, .name = "Label1", .index = 5, .rect = {120, 1950, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 5, .rect = {2400, 1920, 1680, 315}, .tabIndex = 5},
    {.kind = Ctl::Label, .name = "Label1", .index = 6, .rect = {120, 2310, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 6, .rect = {2400, 2280, 1680, 315}, .tabIndex = 6},
    {.kind = Ctl::Label, .name = "Label1", .index = 7, .rect = {120, 2670, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 7, .rect = {2400, 2640, 1680, 315}, .tabIndex = 7},
    {.kind = Ctl::Label, .name = "Label1", .index = 8, .rect = {120, 3030, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 8, .rect = {2400, 3000, 1680, 315}, .tabIndex = 8},
    {.kind = Ctl::Label, .name = "Label1", .index = 10, .rect = {120, 3390, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 10, .rect = {2400, 3360, 1680, 315}, .tabIndex = 9},
    {.kind = Ctl::Label, .name = "Label1", .index = 9, .rect = {120, 3750, 2160, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 9, .rect = {2400, 3720, 1680, 315}, .tabIndex = 10},
    // The decode codes, right of the settings; the side tone below them.
    {.kind = Ctl::Frame, .name = "Frame2", .rect = {4200, 60, 4680, 3000}},
    {.kind = Ctl::Label, .name = "Label3", .rect = {120, 330, 1680, 255}, .container = "Frame2", .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo6", .rect = {1920, 300, 900, 315}, .tabIndex = 11, .container = "Frame2"},
    {.kind = Ctl::Frame, .name = "Frame3", .rect = {120, 720, 4440, 2160}, .container = "Frame2"},
    {.kind = Ctl::Label, .name = "Label4", .index = 0, .rect = {120, 390, 1680, 255}, .container = "Frame3", .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo7", .index = 0, .rect = {1920, 360, 2340, 315}, .tabIndex = 12, .container = "Frame3"},
    {.kind = Ctl::Label, .name = "Label4", .index = 1, .rect = {120, 810, 1680, 255}, .container = "Frame3", .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo7", .index = 1, .rect = {1920, 780, 2340, 315}, .tabIndex = 13, .container = "Frame3"},
    {.kind = Ctl::Label, .name = "Label4", .index = 2, .rect = {120, 1230, 1680, 255}, .container = "Frame3", .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text5", .rect = {1920, 1200, 2340, 315}, .tabIndex = 14, .container = "Frame3", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label4", .index = 3, .rect = {120, 1650, 1680, 255}, .container = "Frame3", .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text7", .rect = {1920, 1620, 2340, 315}, .tabIndex = 15, .container = "Frame3", .flags = ctl::SelectAll},
    {.kind = Ctl::Check, .name = "Check1", .rect = {4200, 3180, 4680, 315}, .tabIndex = 16},
    // The standard's tone table along the right edge.
    {.kind = Ctl::TextArea, .name = "Text1", .rect = {11040, 120, 2400, 9960}, .flags = ctl::ReadOnly},
    // The code list with its floating editors.
    {.kind = Ctl::Custom, .name = "MSHFlexGrid1", .rect = {120, 4200, 10800, 3360}, .tabIndex = 17, .make = [](QWidget* p) -> QWidget* { return new FlexGrid(p); }},
    {.kind = Ctl::TextBox, .name = "Text3", .rect = {0, 0, 1200, 315}, .flags = ctl::Hidden | ctl::SelectAll | ctl::NoMenu},
    {.kind = Ctl::List, .name = "Combo2", .rect = {0, 0, 1200, 315}, .flags = ctl::Hidden},
    {.kind = Ctl::List, .name = "Combo3", .rect = {0, 0, 1200, 315}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text6", .rect = {0, 0, 1200, 315}, .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Button, .name = "Command1", .rect = {120, 7680, 1800, 375}, .tabIndex = 18},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {4200, 7680, 1200, 375}, .tabIndex = 19},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {5640, 7680, 1200, 375}, .tabIndex = 20},
    // The PTT-ID begin and end codes at the bottom.
    {.kind = Ctl::Frame, .name = "Frame1", .index = 0, .rect = {120, 8160, 5340, 1920}},
    {.kind = Ctl::Label, .name = "Label2", .index = 0, .rect = {120, 390, 900, 255}, .container = "Frame1(0)", .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text4", .index = 0, .rect = {1140, 360, 4080, 315}, .tabIndex = 21, .container = "Frame1(0)", .flags = ctl::SelectAll | ctl::NoMenu},
    {.kind = Ctl::List, .name = "Combo4", .index = 0, .rect = {1140, 840, 2160, 315}, .tabIndex = 22, .container = "Frame1(0)"},
    {.kind = Ctl::List, .name = "Combo5", .index = 0, .rect = {3420, 840, 1800, 315}, .tabIndex = 23, .container = "Frame1(0)"},
    {.kind = Ctl::Button, .name = "Command2", .rect = {1140, 1320, 1800, 375}, .tabIndex = 24, .container = "Frame1(0)"},
    {.kind = Ctl::Frame, .name = "Frame1", .index = 1, .rect = {5580, 8160, 5340, 1920}},
    {.kind = Ctl::Label, .name = "Label2", .index = 1, .rect = {120, 390, 900, 255}, .container = "Frame1(1)", .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text4", .index = 1, .rect = {1140, 360, 4080, 315}, .tabIndex = 25, .container = "Frame1(1)", .flags = ctl::SelectAll | ctl::NoMenu},
    {.kind = Ctl::List, .name = "Combo4", .index = 1, .rect = {1140, 840, 2160, 315}, .tabIndex = 26, .container = "Frame1(1)"},
    {.kind = Ctl::List, .name = "Combo5", .index = 1, .rect = {3420, 840, 1800, 315}, .tabIndex = 27, .container = "Frame1(1)"},
    {.kind = Ctl::Button, .name = "Command3", .rect = {1140, 1320, 1800, 375}, .tabIndex = 28, .container = "Frame1(1)"},
};
// clang-format on

const FormSpec kForm{.name = "Frm5Tone", .client = {0, 0, 13560, 10200}};

} // namespace

// When no runner is given, the dialog runs FrmSpecial through its own runner.
Frm5Tone::Frm5Tone(Context& ctx, IModalRunner* runner, QWidget* parent)
    : QDialog(parent), ctx_(ctx), runner_(runner ? *runner : ownRunner_)
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    Text2 = c.Get<QLineEdit>("Text2");
    c.Bind(Label1);
    c.Bind(Combo1);
    Check1 = c.Get<QCheckBox>("Check1");
    Label3 = c.Get<QLabel>("Label3");
    Combo6 = c.Get<ComboBox>("Combo6");
    Frame3 = c.Get<QGroupBox>("Frame3");
    c.Bind(Combo7);
    c.Bind(Label4);
    Text5 = c.Get<QLineEdit>("Text5");
    Text7 = c.Get<QLineEdit>("Text7");
    Text1 = c.Get<QPlainTextEdit>("Text1");
    MSHFlexGrid1 = c.Get<FlexGrid>("MSHFlexGrid1");
    Text3 = c.Get<QLineEdit>("Text3");
    Combo2 = c.Get<ComboBox>("Combo2");
    Combo3 = c.Get<ComboBox>("Combo3");
    Text6 = c.Get<QLineEdit>("Text6");
    Command1 = c.Get<QPushButton>("Command1");
    Command2 = c.Get<QPushButton>("Command2");
    Command3 = c.Get<QPushButton>("Command3");
    c.Bind(Frame1);
    c.Bind(Text4);
    c.Bind(Label2);
    c.Bind(Combo4);
    c.Bind(Combo5);
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    // The lists the design fills.
    for (ComboBox* list : {Combo1[1], Combo2, Combo4[0], Combo4[1]}) FillCombo(*list, FiveToneStandardNames());
    // Decode code numbers start at 1: list item i shows code i + 1 and maps to InfoCode[i + 1].
    FillCombo(*Combo6, NumberItems(1, static_cast<int>(InfoCodeArray::size())));

    // Box limits hold for the program's text as well.
    Text2->setMaxLength(kOwnIdChars);
    Text3->setMaxLength(kCodeEditorChars);
    Text6->setMaxLength(kNameChars);
    // Both PTT-ID code boxes share one limit.
    Text4.ForEach([](int, QLineEdit* box) { box->setMaxLength(kPttCodeBoxChars); });
    Text5->setMaxLength(kDecodeCodeChars);
    // Pasted names are filtered before they are cut, so this box keeps its own limit.
    SetTypingLimit(Text7, kNameChars);

    SetKeyFilter(Text2, DigitsKeyFilter());
    // Hex keys only; Enter goes to Text3_Enter, which moves on through the grid.
    SetKeyFilter(Text3, HexKeyFilter(), {.moveFocus = [this] { Text3_Enter(); }, .keyDown = {}});
    Text4.ForEach([](int, QLineEdit* box) { SetKeyFilter(box, HexKeyFilter()); });
    SetKeyFilter(Text5, HexKeyFilter());
    SetKeyFilter(Text6, Tone2NameKeyFilter(), {.moveFocus = [this] { Text6_Enter(); }, .keyDown = {}});
    SetKeyFilter(Text7, DecodeNameKeyFilter(), {.moveFocus = {}, .keyDown = {}, .allowPaste = true});
    EnterMovesFocus(Text7, [] {}); // no default button: Enter presses nothing
    // Enter in the floating lists goes to the shared key handlers with the Enter key code.
    EnterMovesFocus(Combo2, [this] { Combo2_KeyPress(Lists(), kKeyEnter); });
    EnterMovesFocus(Combo3, [this] { Combo3_KeyPress(Lists(), kKeyEnter); });

    // The own ID box checks the ID and spreads it to the stored codes when the focus leaves it.
    focus_.OnLostFocus(Text2, [this] { return Text2_LostFocus(); });
    // Each PTT-ID box rewrites its code through Text4_LostFocus when the focus leaves it.
    Text4.ForEach([this](int i, QLineEdit* box) { focus_.OnLostFocus(box, [this, i] { return Text4_LostFocus(i); }); });
    focus_.Exempt(CommandCancel);

    // System setting and PTT-ID standard picks go to the FiveTonePickers routines.
    Combo1.Connect(&ComboBox::Click, [this](int index) { Combo1_Click(ctx_, Lists(), index); });
    Combo4.Connect(&ComboBox::Click, [this](int index) { Combo4_Click(ctx_, Lists(), index); });
    connect(Combo2, &ComboBox::Click, this, [this] { Combo2_Click(); });
    connect(Combo6, &ComboBox::Click, this, [this] { Combo6_Click(); });
    Combo7.Connect(&ComboBox::Click, [this](int index) { Combo7_Click(index); });
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, [this] { MSHFlexGrid1_EnterCell(); });
    connect(MSHFlexGrid1, &FlexGrid::Click, this, [this] { MSHFlexGrid1_Click(); });
    connect(MSHFlexGrid1, &FlexGrid::DblClick, this, [this] { MSHFlexGrid1_DblClick(); });
    connect(MSHFlexGrid1, &FlexGrid::Scroll, this, [this] { MSHFlexGrid1_Scroll(); });
    // OK and the three composer buttons run their handler only when focus_.BeforeCommand() returns
    // true. Cancel is connected directly, so it always closes.
    auto command = [this](QPushButton* button, void (Frm5Tone::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            if (focus_.BeforeCommand()) (this->*handler)();
        });
    };
    command(CommandOK, &Frm5Tone::CommandOK_Click);
    command(Command1, &Frm5Tone::Command1_Click);
    command(Command2, &Frm5Tone::Command2_Click);
    command(Command3, &Frm5Tone::Command3_Click);
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // Runs after all hooks and connections are in place; FormLoaded keeps the grid handlers idle
    // while it runs.
    Form_Load();
}

T5ToneData& Frm5Tone::Edit()
{
    // Every read and write of the 5-Tone block goes to the edit copy, not to the live settings.
    return ctx_.model.RadioDataEdit.Tone5Data;
}

std::string Frm5Tone::OwnId() const
{
    // The own ID as Latin-1 bytes of Text2's current text, read fresh on each call.
    return ToLatin1Bytes(Text2->text());
}

FiveToneListControls Frm5Tone::Lists()
{
    // References to this dialog's own controls, rebuilt on each call; they are valid for as long
    // as the dialog lives.
    return {Combo1, *Combo2, *Combo3, Combo4, Combo5, *Text1, *MSHFlexGrid1};
}

// ---- load, OK, Cancel ----

void Frm5Tone::Form_Load()
{
    FormLoaded = false;
    CurTone5Row = 0;
    CurTone5Col = 0;
    // 0 means no decode code is on the panel yet, so the first Combo6 pick saves nothing.
    CurInfoCodeID = 0;
    for (QWidget* editor : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo2),
                            static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Text6)})
        editor->hide();
    InitGrid(*MSHFlexGrid1); // sized before the captions write its header row
    SetCaptions();
    PlaceLabelLeftOf(Label1[0], Text2, kLabelGap);
    // Label1(k) sits beside Combo1(k) for k from 1 to 10.
    for (int k = 1; k <= 10; ++k) PlaceLabelLeftOf(Label1[k], Combo1[k], kLabelGap);
    PlaceLabelLeftOf(Label3, Combo6, kLabelGap);
    PlaceLabelLeftOf(Label4[0], Combo7[0], kLabelGap);
    PlaceLabelLeftOf(Label4[1], Combo7[1], kLabelGap);
    PlaceLabelLeftOf(Label4[2], Text5, kLabelGap);
    PlaceLabelLeftOf(Label4[3], Text7, kLabelGap);
    // The lists are filled before ShowTone5Data selects items in them by index.
    InitComboLists(ctx_, Lists());
    // Makes the edit copy that Edit() returns before it is shown.
    Begin5ToneEdit(ctx_.model);
    ShowTone5Data();
    FormLoaded = true;
}

void Frm5Tone::SetCaptions()
{
    LoadFormText(ctx_, this);
    auto option = [this](Long key) { return GetLangOptionText(ctx_, key); };
    SetCaption(this, option(60052));
    // The key 0 leaves Label1(1) unset here; its control-table entry carries a langId instead.
    const Long labelKeys[] = {60072, 0, 60070, 60071, 60081, 60307, 60308, 60309, 60310, 60311, 60314};
    for (int k = 0; k <= 10; ++k)
        if (labelKeys[k] != 0) SetCaption(Label1[k], option(labelKeys[k]));
    SetCaption(Check1, option(60312));
    SetCaption(Label3, option(60095));
    const Long panelKeys[] = {60096, 60070, 60097, 60306};
    // Captions of the decode panel's four labels, Label4(0) to Label4(3).
    for (int k = 0; k < 4; ++k) SetCaption(Label4[k], option(panelKeys[k]));
    SetCaption(Command1, option(60062));
    SetCaption(Command2, option(60062));
    SetCaption(Command3, option(60062));
    SetCaption(Frame1[0], option(60302));
    SetCaption(Frame1[1], option(60303));
    SetCaption(Label2[0], option(60079));
    SetCaption(Label2[1], option(60079));
    SetCaption(CommandOK, option(60024));
    SetCaption(CommandCancel, option(60025));
    // The system response list and the decode response list get the same three items. Clearing
    // first keeps a repeated call from adding them twice.
    for (ComboBox* list : {Combo1[2], Combo7[1]}) {
        list->Clear();
        for (Long key : kResponseKeys) list->AddItem(option(key));
    }
    Combo7[0]->Clear();
    for (Long key : kFunctionKeys) Combo7[0]->AddItem(option(key));
    // One header key per grid column, written into row 0.
    for (int col = 0; col < kFiveToneCols; ++col) MSHFlexGrid1->SetTextMatrix(0, col, ToQ(option(kHeaderKeys[col])));
}

void Frm5Tone::CommandOK_Click()
{
    // OK stops when the own ID is not full length; OwnIdComplete has already shown the message and
    // focused Text2.
    if (!OwnIdComplete()) return;
    // The open editor is committed before the save, so its text reaches the list.
    CommitGridCell(CurTone5Row, CurTone5Col);
    SaveTone5Data({});
    // Saves the entry on the decode panel, which is otherwise saved only when Combo6 switches
    // entries.
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    // The dialog stays open when a decode function check fails; its messages have already been
    // shown.
    if (!IsInfoKillStunWakenOK()) return;
    Confirm5ToneEdit(ctx_);
    accept();
}

void Frm5Tone::CommandCancel_Click()
{
    reject();
}

void Frm5Tone::done(int result)
{
    // accept and reject both end in done, so the unload step runs on every way of closing.
    Form_Unload();
    QDialog::done(result);
}

void Frm5Tone::Form_Unload()
{
    // These are the four boxes that the control table marks NoMenu.
    for (QWidget* box : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4[0]),
                         static_cast<QWidget*>(Text4[1])})
        UnhookRidMenu(box);
}

// ---- show and save ----

void Frm5Tone::ShowTone5Data()
{
    T5ToneData& d = Edit();
    // The stored own ID is trimmed before it is shown.
    Text2->setText(FromLatin1Bytes(TrimFixStr(d.SelfID.Raw())));
    const FiveToneSystemItems items = ShowSystemItems(d);
    Combo1[1]->SetListIndex(items.standard); // shows its table and default tone length
    Combo1[2]->SetListIndex(items.selfResponse);
    Combo1[3]->SetListIndex(items.toneLen);
    Combo1[4]->SetListIndex(items.time4);
    Combo1[5]->SetListIndex(items.time5);
    Combo1[6]->SetListIndex(items.time6);
    Combo1[7]->SetListIndex(items.value7);
    Combo1[8]->SetListIndex(items.firstDelay);
    Combo1[9]->SetListIndex(items.pauseTime);
    Combo1[10]->SetListIndex(items.pauseCode);
    // The same rule as in Combo1_Click: pause time is usable only while the pause code is not on
    // item 0.
    Combo1[9]->setEnabled(Combo1[10]->ListIndex() != 0);
    Check1->setChecked(items.sideTone);
    Combo6->SetListIndex(0); // decode code 1 into the panel

    // Read before the rows, because each row view is built with the own ID.
    const std::string own = OwnId();
    const FiveToneRowLabels labels{GetLangOptionText(ctx_, 60073), GetLangOptionText(ctx_, 60084)};
    FlexGrid& grid = *MSHFlexGrid1;
    grid.SetRedraw(false);
    for (int r = 1; r <= kFiveToneRows; ++r) {
        T5ToneCode& e = d.List[r];
        // The entry is repaired in place in the edit copy before it is shown.
        RepairListEntry(e);
        const FiveToneRowView row = ListRowView(e, own, labels);
        // The type cell is written only when the row view has a type; otherwise its old text
        // stays.
        if (row.type) grid.SetTextMatrix(r, kColType, ToQ(*row.type));
        grid.SetTextMatrix(r, kColCode, ToQ(row.code));
        grid.SetTextMatrix(r, kColStandard, ToQ(row.standard));
        grid.SetTextMatrix(r, kColToneLen, ToQ(row.toneLen));
        grid.SetTextMatrix(r, kColName, ToQ(row.name));
    }
    grid.SetRedraw(true);

    for (int k = 0; k <= 1; ++k) {
        // k 0 is the begin code and k 1 the end code, matching the indexes of Text4, Combo4 and
        // Combo5.
        T5ToneCode& c = k == 0 ? d.PttBegin : d.PttEnd;
        RepairPttCode(c);
        Text4[k]->setText(ToQ(ShownCode(c)));
        Combo4[k]->SetListIndex(ShownStandardItem(c.Standard)); // sets the standard's default tone length
        // Set after Combo4, so the stored tone length replaces the default that the standard pick
        // selected.
        Combo5[k]->SetListIndex(FiveToneValueItem(FiveToneList::ToneLen, c.ToneLen));
    }
}

void Frm5Tone::SaveTone5Data(const std::string& previousOwnId)
{
    T5ToneData& d = Edit();
    const std::string own = OwnId();
    // The own ID is stored before the codes that are built with it.
    StoreOwnId(d, own);
    FiveToneSystemItems items;
    items.standard = Combo1[1]->ListIndex();
    items.selfResponse = Combo1[2]->ListIndex();
    items.toneLen = Combo1[3]->ListIndex();
    items.time4 = Combo1[4]->ListIndex();
    items.time5 = Combo1[5]->ListIndex();
    items.time6 = Combo1[6]->ListIndex();
    items.value7 = Combo1[7]->ListIndex();
    items.firstDelay = Combo1[8]->ListIndex();
    items.pauseCode = Combo1[10]->ListIndex();
    items.pauseTime = Combo1[9]->ListIndex(); // stored also while the list is disabled
    items.sideTone = Check1->isChecked();
    StoreSystemItems(items, d);
    // The PTT-ID codes are stored with both the current and the previous own ID.
    StorePttCode(d.PttBegin, ToLatin1Bytes(Text4[0]->text()), own, previousOwnId, Combo4[0]->ListIndex(),
                 Combo5[0]->ListIndex());
    StorePttCode(d.PttEnd, ToLatin1Bytes(Text4[1]->text()), own, previousOwnId, Combo4[1]->ListIndex(),
                 Combo5[1]->ListIndex());
    // The list codes go last, after the own ID and the system items.
    SaveListCodes(d, own, previousOwnId);
}

// ---- the code-list grid ----

QWidget* Frm5Tone::EditorOf(int col) const
{
    // Only the columns from kColCode to kColName have editors, and callers loop over exactly that
    // range; any other column gives null.
    switch (col) {
    case kColCode: return Text3;
    case kColStandard: return Combo2;
    case kColToneLen: return Combo3;
    case kColName: return Text6;
    default: return nullptr;
    }
}

void Frm5Tone::HideEditors()
{
    // Hiding the editor that has the focus would hand the focus to the next
    // box, whose leaving rule would then run; the grid takes it instead.
    for (int col = kColCode; col <= kColName; ++col)
        if (EditorOf(col)->hasFocus()) MSHFlexGrid1->setFocus();
    // After the focus has been moved off, every editor is hidden.
    for (int col = kColCode; col <= kColName; ++col) EditorOf(col)->hide();
}

void Frm5Tone::CommitGridCell(int row, int col)
{
    // Out-of-range cells are ignored, such as row 0 when no cell has been entered.
    if (col < kColCode || col > kColName || row < 1 || row > kFiveToneRows) return;
    // An editor hidden by a scroll has been committed then; what it still holds
    // would overwrite what has been put into the row since.
    if (EditorOf(col)->isHidden()) return;
    T5ToneCode& e = Edit().List[row];
    FlexGrid& grid = *MSHFlexGrid1;
    QString v;
    switch (col) {
    case kColCode: v = FromLatin1Bytes(CommitCodeCell(e, ToLatin1Bytes(Text3->text()), OwnId())); break;
    case kColStandard: {
        // A standard commit can change the row's tone length; the text is passed in and written
        // back into its cell.
        std::string toneLen = FromQ(grid.TextMatrix(row, kColToneLen));
        v = ToQ(CommitStandardCell(e, Combo2->ListIndex(), Combo2->Text(), toneLen));
        grid.SetTextMatrix(row, kColToneLen, ToQ(toneLen));
        break;
    }
    // The tone length is committed from the list's text, not from its index.
    case kColToneLen: v = ToQ(CommitToneLenCell(e, Combo3->Text())); break;
    case kColName: v = FromLatin1Bytes(CommitNameCell(e, ToLatin1Bytes(Text6->text()))); break;
    default: return;
    }
    // The committed text, as the commit routine returns it, goes back into the cell.
    grid.SetTextMatrix(row, col, v);
}

void Frm5Tone::MSHFlexGrid1_EnterCell()
{
    if (!FormLoaded) return;
    FlexGrid& grid = *MSHFlexGrid1;
    const int r = grid.Row(), c = grid.Col();
    // Some cells are skipped altogether, depending on the row's type text and the cell under edit.
    if (EnterCellIgnored(r, c, CurTone5Row, CurTone5Col, FromQ(grid.TextMatrix(r, kColType)))) return;
    CommitGridCell(CurTone5Row, CurTone5Col);
    // The editor under edit and its cell stay when the row has no code.
    if (!CellOffersEditor(c, FromQ(grid.TextMatrix(r, kColType)), FromQ(grid.TextMatrix(r, kColCode)))) return;
    // The new cell is recorded only after the old one has been committed.
    CurTone5Row = r;
    CurTone5Col = c;
    HideEditors();
    const QString cell = grid.TextMatrix(r, c);
    switch (c) {
    case kColCode:
    case kColName: {
        QLineEdit* box = c == kColCode ? Text3 : Text6;
        box->setText(cell);
        grid.PlaceOverCurrentCell(box);
        box->show();
        box->setFocus();
        // All text is selected, so typing replaces the cell's value.
        box->selectAll();
        break;
    }
    case kColStandard:
    case kColToneLen: {
        ComboBox* list = c == kColStandard ? Combo2 : Combo3;
        // Putting the row's standard into its editor is no pick: the tone length stays.
        placingEditor_ = true;
        // placingEditor_ makes Combo2_Click skip the picker routine while the row's own standard
        // is put into the list.
        list->SetListIndex(ComboIndexOfText(*list, FromQ(cell), 0));
        placingEditor_ = false;
        grid.PlaceOverCurrentCell(list, true);
        list->show();
        list->setFocus();
        break;
    }
    default: break; // the type column has no editor
    }
}

void Frm5Tone::MSHFlexGrid1_Click()
{
    if (FormLoaded) MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_DblClick()
{
    FlexGrid& grid = *MSHFlexGrid1;
    const int r = grid.Row();
    // Only the code column of a row that has a type text can be reset.
    if (grid.TextMatrix(r, kColType).isEmpty() || grid.Col() != kColCode) return;
    if (ctx_.Messages().Show("Reset Special Call of this channel,OK or Not?", MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    // Resets the entry in the edit copy, then clears its type and code cells.
    ResetSpecialCode(Edit().List[r]);
    grid.SetTextMatrix(r, kColType, "");
    grid.SetTextMatrix(r, kColCode, "");
    // Enters the cleared cell again, so its editor opens.
    MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_Scroll()
{
    // Commits the open editor, then hides it. The cell is kept, and later commits of it are
    // skipped because its editor is hidden.
    CommitGridCell(CurTone5Row, CurTone5Col);
    HideEditors();
}

void Frm5Tone::Combo2_Click()
{
    // Skipped while EnterCell fills the list, so showing a row does not reset its tone length.
    if (!placingEditor_) zt::Combo2_Click(ctx_, Lists(), CurTone5Row, Edit());
}

void Frm5Tone::Text3_Enter()
{
    FlexGrid& grid = *MSHFlexGrid1;
    // A filled code moves right to the standard column; an empty code moves down to the same
    // column of the next row.
    if (!Text3->text().isEmpty())
        MoveGridCell(grid, grid.Row(), grid.Col() + 1);
    else
        MoveGridCell(grid, NextCodeRow(grid.Row()), grid.Col());
}

void Frm5Tone::Text6_Enter()
{
    FlexGrid& grid = *MSHFlexGrid1;
    // Goes to the type column of the next row.
    MoveGridCell(grid, NextCodeRow(grid.Row()), kColType);
}

void Frm5Tone::CloseCodeEditor()
{
    // Does nothing unless the code editor is open.
    if (Text3->isHidden()) return;
    CommitGridCell(CurTone5Row, CurTone5Col);
    // The focus moves to the grid before the box is hidden, for the same reason as in HideEditors.
    if (Text3->hasFocus()) MSHFlexGrid1->setFocus();
    Text3->hide();
    // With the row reset to 0, CommitGridCell ignores the old cell from now on.
    CurTone5Row = 0;
}

// ---- own ID and PTT-ID code boxes ----

bool Frm5Tone::OwnIdComplete()
{
    // Only an exact length passes: with kOwnIdChars at 5, a 4-character ID shows the message.
    if (OwnId().size() == static_cast<std::size_t>(kOwnIdChars)) return true;
    ctx_.Messages().Show(GetLangMsgText(ctx_, "900C"), MsgButtons::Ok);
    Text2->setFocus();
    return false;
}

bool Frm5Tone::Text2_LostFocus()
{
    if (!OwnIdComplete()) return false;
    const std::string own = OwnId();
    T5ToneData& d = Edit();
    // The previous own ID is kept, so the codes that contain it can be rewritten.
    OldSelfID = TrimFixStr(d.SelfID.Raw());
    StoreOwnId(d, own);
    // The open code editor is committed before the save.
    CloseCodeEditor();
    // Saving with the old ID passes it to the PTT-ID and list code stores.
    SaveTone5Data(OldSelfID);
    // Puts the new own ID in place of the old one in the stored codes.
    ReplaceSelfIDInCodes(d, OldSelfID, own);
    // Shows the block again, so every box and cell reflects the new ID.
    ShowTone5Data();
    return true;
}

bool Frm5Tone::Text4_LostFocus(int index)
{
    // Encode5Tone rewrites the PTT-ID code box text with the current own ID.
    Text4[index]->setText(FromLatin1Bytes(Encode5Tone(ToLatin1Bytes(Text4[index]->text()), OwnId())));
    return true;
}

// ---- decode codes ----

void Frm5Tone::SaveInfoCode(int rID)
{
    // Saves the decode panel's function, response, code and name into entry rID.
    StoreInfoCode(Edit().InfoCode[rID], Combo7[0]->ListIndex(), Combo7[1]->ListIndex(), ToLatin1Bytes(Text5->text()),
                  ToLatin1Bytes(Text7->text()));
}

void Frm5Tone::ShowInfoCode()
{
    // With nothing selected (-1), entry 1 is shown; the entries are numbered from 1.
    const TInfoCode& c = Edit().InfoCode[std::max(Combo6->ListIndex(), 0) + 1];
    Combo7[0]->SetListIndex(ShownDecodeFunction(c.Func)); // restricts the responses
    Combo7[1]->SetListIndex(ShownDecodeResponse(c.Func, c.Response));
    Text5->setText(FromLatin1Bytes(InfoCodeText(c)));
    // The name box stays empty when the chosen function takes no name.
    Text7->setText(DecodeFunctionRuleOf(Combo7[0]->ListIndex()).nameEnabled ? FromLatin1Bytes(c.Name.Trim()) : QString());
}

void Frm5Tone::Combo6_Click()
{
    // The entry on the panel is saved before the panel switches to another one.
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    // List item 0 maps to entry 1.
    CurInfoCodeID = Combo6->ListIndex() + 1;
    SetCaption(Frame3, GetLangText(ctx_, 3005) + Combo6->Text());
    ShowInfoCode();
}

void Frm5Tone::Combo7_Click(int index)
{
    // Only the function list rebuilds the responses.
    if (index != 0) return;
    ComboBox& response = *Combo7[1];
    // The selection is kept before Clear, so it can be restored when the rule fixes no response.
    const int r = response.ListIndex();
    const DecodeFunctionRule rule = DecodeFunctionRuleOf(Combo7[0]->ListIndex());
    response.Clear();
    // The rule allows only the first responseCount response items.
    for (int i = 0; i < rule.responseCount; ++i) response.AddItem(GetLangOptionText(ctx_, kResponseKeys[i]));
    // The rule's response, else the one selected before.
    response.SetListIndex(rule.fixedResponse >= 0 ? rule.fixedResponse : r);
    response.setEnabled(rule.responseEnabled);
    Text7->setEnabled(rule.nameEnabled);
    // The name box is cleared when names are not allowed, so no stale name is saved.
    if (!rule.nameEnabled) Text7->clear();
}

bool Frm5Tone::IsInfoKillStunWakenOK()
{
    const std::vector<Long> keys = CheckInfoKillStunWaken(Edit().InfoCode);
    for (Long key : keys) ctx_.Messages().Show(GetLangOptionText(ctx_, key), MsgButtons::Ok);
    // Each key names one failed check and its message; OK goes on only when none failed.
    return keys.empty();
}

// ---- special calls ----

void Frm5Tone::Command1_Click()
{
    // Only the code-list composer closes the code editor first.
    CloseCodeEditor();
    SpecialTarget = 0;
    OpenComposer();
}

void Frm5Tone::Command2_Click()
{
    SpecialTarget = 1;
    OpenComposer();
}

void Frm5Tone::Command3_Click()
{
    SpecialTarget = 2;
    OpenComposer();
}

void Frm5Tone::OpenComposer()
{
    // The composer gets the grid's current row, the own ID and the ANI digit.
    FrmSpecial composer(ctx_, static_cast<zt::SpecialTarget>(SpecialTarget), MSHFlexGrid1->Row(), OwnId(),
                        Edit().AniDigit, this);
    runner_.RunModal(composer);
    // The call is taken only when the composer returns a result.
    if (composer.Result()) TakeComposedCall(*composer.Result());
}

void Frm5Tone::TakeComposedCall(const FrmSpecialResult& r)
{
    // The ANI digit is taken over for every target.
    Edit().AniDigit = static_cast<Integer>(r.aniDigit);
    if (r.target != zt::SpecialTarget::CodeList) {
        // A PTT-ID call only fills its box: 0 for begin, 1 for end. It is stored when the dialog
        // saves.
        Text4[r.target == zt::SpecialTarget::PttBegin ? 0 : 1]->setText(FromLatin1Bytes(r.call.pttCode));
        return;
    }
    // Code numbers start at 0 and grid rows at 1: code 0 goes to row 1.
    const int row = r.codeNumber + 1;
    StoreSpecialCall(r.call, Edit().List[row]);
    MSHFlexGrid1->SetTextMatrix(row, kColType, ToQ(r.typeText));
    MSHFlexGrid1->SetTextMatrix(row, kColCode, ToQ(r.call.codeCell));
}

} // namespace zt
