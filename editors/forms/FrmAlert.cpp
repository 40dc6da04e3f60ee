/*
 * Builds the alert dialog from a table of control specs, fills its lists, shows a working copy of
 * the model's alert block, and writes every control back into that copy on OK. Loading runs in a
 * fixed order: captions and label placement, list filling, copying the alert block into AlertEdit,
 * then selecting each list. Those selections fire Combo1_Click, which enables or disables the
 * dependent lists and rebuilds the ID-code list Combo1(2) for the selected ID type. Cancel closes
 * without touching the model.
 */
#include "FrmAlert.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "Alert.h"
#include "FormBuilder.h"
#include "FormText.h"
#include "Twips.h"

namespace zt {
namespace {

constexpr int kLabelGap = 100; // twips between each label and its list

// One column of labelled lists; the lone-work frame beside it is never shown.
const ControlSpec kControls[] = {
    {.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {0, 270, 0, 0}, .langId = 2602},
    {.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {2760, 240, 2160, 315}, .tabIndex = 0},
    {.kind = Ctl::Label, .name = "Label1", .index = 1, .rect = {0, 690, 0, 0}, .langId = 2603},
    {.kind = Ctl::List, .name = "Combo1", .index = 1, .rect = {2760, 660, 2160, 315}, .tabIndex = 1},
    {.kind = Ctl::Label, .name = "Label1", .index = 2, .rect = {0, 1110, 0, 0}, .langId = 2604},
    {.kind = Ctl::List, .name = "Combo1", .index = 2, .rect = {2760, 1080, 2160, 315}, .tabIndex = 2},
    {.kind = Ctl::Label, .name = "Label1", .index = 3, .rect = {0, 1530, 0, 0}, .langId = 2605},
    {.kind = Ctl::List, .name = "Combo1", .index = 3, .rect = {2760, 1500, 2160, 315}, .tabIndex = 3},
    {.kind = Ctl::Label, .name = "Label1", .index = 4, .rect = {0, 1950, 0, 0}, .langId = 2606},
    {.kind = Ctl::List, .name = "Combo1", .index = 4, .rect = {2760, 1920, 2160, 315}, .tabIndex = 4},
    {.kind = Ctl::Label, .name = "Label1", .index = 5, .rect = {0, 2370, 0, 0}, .langId = 2607},
    {.kind = Ctl::List, .name = "Combo1", .index = 5, .rect = {2760, 2340, 2160, 315}, .tabIndex = 5},
    {.kind = Ctl::Label, .name = "Label1", .index = 6, .rect = {0, 2790, 0, 0}, .langId = 2608},
    {.kind = Ctl::List, .name = "Combo1", .index = 6, .rect = {2760, 2760, 2160, 315}, .tabIndex = 6},
    {.kind = Ctl::Label, .name = "Label1", .index = 7, .rect = {0, 2790, 0, 0}, .langId = 2609, .flags = ctl::Hidden},
    {.kind = Ctl::List, .name = "Combo1", .index = 7, .rect = {2760, 2760, 2160, 315}, .tabIndex = 7, .flags = ctl::Hidden},
    {.kind = Ctl::Label, .name = "Label1", .index = 8, .rect = {0, 3210, 0, 0}, .langId = 2610},
    {.kind = Ctl::List, .name = "Combo1", .index = 8, .rect = {2760, 3180, 2160, 315}, .tabIndex = 8},
    {.kind = Ctl::Label, .name = "Label1", .index = 9, .rect = {0, 3630, 0, 0}, .langId = 2611},
    {.kind = Ctl::List, .name = "Combo1", .index = 9, .rect = {2760, 3600, 2160, 315}, .tabIndex = 9},
    {.kind = Ctl::Frame, .name = "Frame1", .rect = {5400, 120, 3000, 1680}, .langId = 2612, .flags = ctl::Hidden},
    {.kind = Ctl::Check, .name = "Check1", .rect = {120, 300, 2640, 255}, .langId = 2613, .tabIndex = 10,
     .container = "Frame1"},
    {.kind = Ctl::Label, .name = "Label2", .index = 0, .rect = {0, 750, 0, 0}, .langId = 2614, .container = "Frame1"},
    {.kind = Ctl::List, .name = "Combo2", .index = 0, .rect = {1680, 720, 1200, 315}, .tabIndex = 11,
     .container = "Frame1"},
    {.kind = Ctl::Label, .name = "Label2", .index = 1, .rect = {0, 1170, 0, 0}, .langId = 2615, .container = "Frame1"},
    {.kind = Ctl::List, .name = "Combo2", .index = 1, .rect = {1680, 1140, 1200, 315}, .tabIndex = 12,
     .container = "Frame1"},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {1320, 4140, 1095, 375}, .langId = 101, .tabIndex = 13},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {2760, 4140, 1095, 375}, .langId = 102, .tabIndex = 14},
};

const FormSpec kForm{.name = "FrmAlert", .client = {0, 0, 5160, 4755}, .langId = 2600};

} // namespace

FrmAlert::FrmAlert(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // The controls must be built and bound before any handler is connected or Form_Load runs,
    // because every handler indexes these members.
    const FormControls c = BuildForm(*this, kForm, kControls);
    c.Bind(Label1);
    c.Bind(Combo1);
    Frame1 = c.Get<QGroupBox>("Frame1");
    Check1 = c.Get<QCheckBox>("Check1");
    c.Bind(Label2);
    c.Bind(Combo2);
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    // Connected before Form_Load so that the selections made in ShowAlertData already reach
    // Combo1_Click and set the enabling and the ID codes.
    Combo1.Connect(&ComboBox::Click, [this](int index) { Combo1_Click(index); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    Form_Load();
}

void FrmAlert::Form_Load()
{
    ChangShowByLanguage();
    InitComboLists();
    // Works on a copy: no change reaches the model until CommandOK_Click copies it back.
    AlertEdit = ctx_.model.RadioData().Alert;
    ShowAlertData();
}

void FrmAlert::ChangShowByLanguage()
{
    CaptionFromTag(ctx_, this);
    Label1.ForEach([this](int i, QLabel* label) {
        CaptionFromTag(ctx_, label);
        PlaceLabelLeftOf(label, Combo1[i], kLabelGap);
    });
    CaptionFromTag(ctx_, Frame1);
    CaptionFromTag(ctx_, Check1);
    Label2.ForEach([this](int i, QLabel* label) {
        CaptionFromTag(ctx_, label);
        PlaceLabelLeftOf(label, Combo2[i], kLabelGap);
    });
    SetOKCancelCaption(ctx_, this);
}

void FrmAlert::InitComboLists()
{
    // Combo1(2) is not filled here: ShowIdCodes fills it whenever Combo1(1) changes its selection.
    FillCombo(*Combo1[0], AlarmTypeItems(ctx_));
    FillCombo(*Combo1[1], IdTypeItems(ctx_));
    for (int i : {3, 4, 5}) FillCombo(*Combo1[i], AlertTimeItems());
    FillCombo(*Combo1[6], ChannelChoiceItems(ctx_));
    FillCombo(*Combo1[8], AlarmChannelItems(ctx_.model));
    FillCombo(*Combo1[9], CycleItems(ctx_));
    FillCombo(*Combo2[0], PreAlertTimeItems());
    FillCombo(*Combo2[1], LoneWorkTimeItems());
}

void FrmAlert::ShowAlertData()
{
    AlertData& a = AlertEdit;
    // Selecting in a fresh list always changes its index, so each selection runs
    // its list's reaction (enabling, the ID-code list).
    Combo1[0]->SetListIndexOrFirst(a.AlarmType);
    Combo1[1]->SetListIndexOrFirst(a.IdType);
    // The three stored times count from 1 while list items count from 0, so a stored AlarmTime of
    // 1 selects item 0; CommandOK_Click adds the 1 back.
    Combo1[3]->SetListIndexOrFirst(a.AlarmTime - 1);
    Combo1[4]->SetListIndexOrFirst(a.TxTime - 1);
    Combo1[5]->SetListIndexOrFirst(a.RxTime - 1);
    Combo1[6]->SetListIndexOrFirst(a.ChannelMode);
    // The alarm channel is selected by its number text rather than by index, because the list
    // holds channel numbers from the model, not a run starting at 0.
    SelectComboText(*Combo1[8], std::to_string(a.AlarmChannel));
    Combo1[9]->SetListIndexOrFirst(a.Cycle);
    // Any AutoDetect value above 1 is reset to 0 in the working copy, so the check box and the
    // value stored on OK are only ever 0 or 1.
    if (a.AutoDetect > 1) a.AutoDetect = 0;
    Check1->setChecked(a.AutoDetect == 1);
    // A check box reports only changes: the lone-work enabling is applied here.
    Check1_Click();
    SelectComboText(*Combo2[0], std::to_string(a.PreAlertTime));
    SelectComboText(*Combo2[1], std::to_string(a.LoneWorkTime));
}

void FrmAlert::ShowIdCodes()
{
    const int idType = Combo1[1]->ListIndex();
    FillCombo(*Combo1[2], IdCodeItems(ctx_.model, idType));
    // IdCodeText turns the stored IdGroup into the text form used by this ID type's list, so the
    // same IdGroup can show differently under different ID types.
    SelectComboText(*Combo1[2], IdCodeText(idType, AlertEdit.IdGroup));
}

void FrmAlert::Combo1_Click(int Index)
{
    switch (Index) {
    case 0: {
        // An alarm type that uses an ID enables the ID type, ID code and transmit and receive time
        // lists and disables the alarm time list; any other type does the reverse, so only one of
        // the two groups is editable at a time.
        const bool usesId = AlarmTypeUsesId(Combo1[0]->ListIndex());
        Combo1[3]->setEnabled(!usesId);
        for (int i : {1, 2, 4, 5}) Combo1[i]->setEnabled(usesId);
        break;
    }
    case 1: ShowIdCodes(); break;
    case 6: {
        // Combo1(7) and Combo1(8) are enabled only while the chosen channel option uses the alarm
        // channel.
        const bool alarmChannel = ChannelChoiceUsesAlarmChannel(Combo1[6]->ListIndex());
        Combo1[7]->setEnabled(alarmChannel);
        Combo1[8]->setEnabled(alarmChannel);
        break;
    }
    default: break;
    }
}

void FrmAlert::Check1_Click()
{
    const bool on = Check1->isChecked();
    Combo2[0]->setEnabled(on);
    Combo2[1]->setEnabled(on);
}

void FrmAlert::CommandOK_Click()
{
    AlertData& a = AlertEdit;
    a.AlarmType = static_cast<Byte>(Combo1[0]->ListIndex());
    a.IdType = static_cast<Byte>(Combo1[1]->ListIndex());
    // The ID code is parsed back from the list's text using the ID type just stored, matching how
    // ShowIdCodes formatted it.
    a.IdGroup = IdGroupOf(a.IdType, Combo1[2]->Text());
    a.AlarmTime = static_cast<Byte>(Combo1[3]->ListIndex() + 1);
    a.TxTime = static_cast<Byte>(Combo1[4]->ListIndex() + 1);
    a.RxTime = static_cast<Byte>(Combo1[5]->ListIndex() + 1);
    a.ChannelMode = static_cast<Byte>(Combo1[6]->ListIndex());
    // The number lists are read back through their text, the reverse of the std::to_string
    // selection in ShowAlertData.
    a.AlarmChannel = NumberTextByte(Combo1[8]->Text());
    a.Cycle = static_cast<Byte>(Combo1[9]->ListIndex());
    a.AutoDetect = Check1->isChecked() ? 1 : 0;
    a.PreAlertTime = NumberTextByte(Combo2[0]->Text());
    a.LoneWorkTime = NumberTextByte(Combo2[1]->Text());
    // The whole block is copied back at once, including fields whose controls are disabled; those
    // keep the values selected when the dialog loaded.
    ctx_.model.RadioData().Alert = AlertEdit;
    accept();
}

void FrmAlert::CommandCancel_Click()
{
    reject();
}

} // namespace zt
