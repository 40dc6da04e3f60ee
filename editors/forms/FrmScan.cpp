/*
 * Builds the scan editor from the control table, then loads it in a fixed order: captions, list
 * contents, a copy of the scan block in ScanEdit, and the display. ShowScanData puts ScanEdit into
 * the lists and writes its repairs back to the model. Combo1_Click keeps ScanEdit.RevertCh in step
 * with the revert list. OK reads every list back into ScanEdit and stores it. The hidden Combo2 is
 * the master list of revert options. Combo1[6] shows only the options the priority mode offers, as
 * copies of master texts, so RevertCh is always a master index found by text.
 */
#include "FrmScan.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "FormBuilder.h"
#include "FormText.h"
#include "Scan.h"
#include "Twips.h"

namespace zt {
namespace {

constexpr int kLabelGap = 100; // twips between each label and its list

// One column of labelled lists; each group's two priority channels stand together.
const ControlSpec kControls[] = {
    {.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {0, 270, 0, 0}, .langId = 2402},
    {.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {2760, 240, 2880, 315}, .tabIndex = 0},
    {.kind = Ctl::Label, .name = "Label1", .index = 1, .rect = {0, 690, 0, 0}, .langId = 2403},
    {.kind = Ctl::List, .name = "Combo1", .index = 1, .rect = {2760, 660, 2880, 315}, .tabIndex = 1},
    {.kind = Ctl::Label, .name = "Label1", .index = 2, .rect = {0, 1110, 0, 0}, .langId = 2404},
    {.kind = Ctl::List, .name = "Combo1", .index = 2, .rect = {2760, 1080, 2880, 315}, .tabIndex = 2},
    {.kind = Ctl::Label, .name = "Label1", .index = 4, .rect = {0, 1530, 0, 0}, .langId = 2405},
    {.kind = Ctl::List, .name = "Combo1", .index = 4, .rect = {2760, 1500, 2880, 315}, .tabIndex = 4},
    {.kind = Ctl::Label, .name = "Label1", .index = 3, .rect = {0, 1950, 0, 0}, .langId = 2420},
    {.kind = Ctl::List, .name = "Combo1", .index = 3, .rect = {2760, 1920, 2880, 315}, .tabIndex = 3},
    {.kind = Ctl::Label, .name = "Label1", .index = 5, .rect = {0, 2370, 0, 0}, .langId = 2421},
    {.kind = Ctl::List, .name = "Combo1", .index = 5, .rect = {2760, 2340, 2880, 315}, .tabIndex = 5},
    {.kind = Ctl::Label, .name = "Label1", .index = 11, .rect = {0, 2790, 0, 0}, .langId = 2422},
    {.kind = Ctl::List, .name = "Combo1", .index = 11, .rect = {2760, 2760, 2880, 315}, .tabIndex = 11},
    {.kind = Ctl::Label, .name = "Label1", .index = 12, .rect = {0, 3210, 0, 0}, .langId = 2423},
    {.kind = Ctl::List, .name = "Combo1", .index = 12, .rect = {2760, 3180, 2880, 315}, .tabIndex = 12},
    {.kind = Ctl::Label, .name = "Label1", .index = 6, .rect = {0, 3630, 0, 0}, .langId = 2406},
    {.kind = Ctl::List, .name = "Combo1", .index = 6, .rect = {2760, 3600, 2880, 315}, .tabIndex = 6},
    {.kind = Ctl::Label, .name = "Label1", .index = 7, .rect = {0, 4050, 0, 0}, .langId = 2407},
    {.kind = Ctl::List, .name = "Combo1", .index = 7, .rect = {2760, 4020, 2880, 315}, .tabIndex = 7},
    {.kind = Ctl::Label, .name = "Label1", .index = 8, .rect = {0, 4470, 0, 0}, .langId = 2408},
    {.kind = Ctl::List, .name = "Combo1", .index = 8, .rect = {2760, 4440, 2880, 315}, .tabIndex = 8},
    {.kind = Ctl::Label, .name = "Label1", .index = 9, .rect = {0, 4890, 0, 0}, .langId = 2409},
    {.kind = Ctl::List, .name = "Combo1", .index = 9, .rect = {2760, 4860, 2880, 315}, .tabIndex = 9},
    {.kind = Ctl::Label, .name = "Label1", .index = 10, .rect = {0, 5310, 0, 0}, .langId = 2410},
    {.kind = Ctl::List, .name = "Combo1", .index = 10, .rect = {2760, 5280, 2880, 315}, .tabIndex = 10},
    {.kind = Ctl::Check, .name = "Check1", .rect = {2760, 5820, 2160, 255}, .langId = 2413, .tabIndex = 13,
     .flags = ctl::Hidden},
    {.kind = Ctl::List, .name = "Combo2", .rect = {2760, 5820, 2880, 315}, .flags = ctl::Hidden},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {1320, 5820, 1095, 375}, .langId = 101, .tabIndex = 14},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {2760, 5820, 1095, 375}, .langId = 102, .tabIndex = 15},
};

// The client area is 5880 by 6435 twips; text 2400 gives the window caption.
const FormSpec kForm{.name = "FrmScan", .client = {0, 0, 5880, 6435}, .langId = 2400};

} // namespace

// The Click connections are made before Form_Load on purpose: ShowScanData's selection of the
// priority mode must run Combo1_Click to rebuild the revert list.
FrmScan::FrmScan(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // BuildForm creates every control in the table; Bind fills each control array from the
    // controls of that name by their index.
    const FormControls c = BuildForm(*this, kForm, kControls);
    c.Bind(Label1);
    c.Bind(Combo1);
    Check1 = c.Get<QCheckBox>("Check1");
    Combo2 = c.Get<ComboBox>("Combo2");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    // Each list of the array reports its own index, so one handler serves all thirteen lists.
    Combo1.Connect(&ComboBox::Click, [this](int index) { Combo1_Click(index); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    Form_Load();
}

void FrmScan::Form_Load()
{
    // Captions come first, so PlaceLabelLeftOf measures each label with its final text.
    ChangShowByLanguage();
    // The lists must be filled before ShowScanData, which selects items by index and by text.
    InitComboLists();
    ScanEdit = ctx_.model.RadioData().ScanInfo;
    ShowScanData();
}

void FrmScan::ChangShowByLanguage()
{
    CaptionFromTag(ctx_, this);
    // Label1 and Combo1 share indices, so label i sits 100 twips left of list i.
    Label1.ForEach([this](int i, QLabel* label) {
        CaptionFromTag(ctx_, label);
        PlaceLabelLeftOf(label, Combo1[i], kLabelGap);
    });
    CaptionFromTag(ctx_, Check1);
    SetOKCancelCaption(ctx_, this);
}

void FrmScan::InitComboLists()
{
    FillCombo(*Combo1[0], ScanModeItems(ctx_));
    FillCombo(*Combo1[1], PriorityModeItems(ctx_));
    const auto channels = PriorityChannelItems(ctx_.model);
    // The six priority lists share one item list, named by kPriorityFields.
    for (const auto& f : kPriorityFields) FillCombo(*Combo1[f.list], channels);
    FillCombo(*Combo2, RevertMasterItems(ctx_));
    FillCombo(*Combo1[7], LookBackItems());
    FillCombo(*Combo1[8], LookBackItems());
    FillCombo(*Combo1[9], ResumeDelayItems());
    FillCombo(*Combo1[10], ResumeDelayItems());
    // The revert list stays empty here; InitRevertList fills it once a priority mode is selected.
    Combo1[6]->Clear();
}

void FrmScan::ShowScanData()
{
    ScanData& s = ScanEdit;
    Combo1[0]->SetListIndexOrFirst(s.ScanMode);
    // Runs the priority-mode reaction, which may repair RevertCh.
    Combo1[1]->SetListIndexOrFirst(s.PriorityMode);
    // Priority channels are stored from 0 and shown from 1: a stored 4 selects the item "5".
    for (const auto& f : kPriorityFields) SelectComboText(*Combo1[f.list], std::to_string(s.*f.field + 1));

    // All six lists are disabled first, because InitRevertList only turns on the ones the mode
    // uses.
    for (const auto& f : kPriorityFields) Combo1[f.list]->setEnabled(false);
    InitRevertList();
    // The stored revert channel is a master index. Its master text is selected in the shorter
    // revert list; for example, RevertCh 3 selects whatever text Combo2 item 3 holds.
    SelectComboText(*Combo1[6], GetComboItemOrFirst(*Combo2, s.RevertCh));

    // Look-back and delay values are stored offset by their first value, and the list index is the
    // difference.
    Combo1[7]->SetListIndexOrFirst(s.LookBackA - kLookBackFirst);
    Combo1[8]->SetListIndexOrFirst(s.LookBackB - kLookBackFirst);
    Combo1[9]->SetListIndexOrFirst(s.RxResumeDelay - kResumeDelayFirst);
    Combo1[10]->SetListIndexOrFirst(s.TxResumeDelay - kResumeDelayFirst);

    // Any value above 1 becomes 0, so the stored value and the check box agree; a stored 5 shows
    // unchecked.
    if (s.ScanEntryTone > 1) s.ScanEntryTone = 0;
    Check1->setChecked(s.ScanEntryTone == 1);

    // This runs last, so its disabling overrides what InitRevertList turned on.
    EnableByScanMode();
    // The repairs of opening reach the data set now, whatever closes the dialog.
    ctx_.model.RadioData().ScanInfo = ScanEdit;
}

void FrmScan::InitRevertList()
{
    // The list is rebuilt from scratch, so its indices differ from the master's; only texts link
    // them.
    Combo1[6]->Clear();
    const int mode = Combo1[1]->ListIndex();
    for (int option : RevertOptionsFor(mode)) Combo1[6]->AddItem(Combo2->List(option));
    for (const auto& f : kPriorityFields)
        if (PriorityListUsed(f.list, mode)) Combo1[f.list]->setEnabled(true);
}

// Scan mode 0 turns off lists 1 to 12 and the check box, and any other mode turns them on. List 0
// stays usable. Priority lists the current priority mode does not use are then turned off again.
void FrmScan::EnableByScanMode()
{
    const int scanMode = Combo1[0]->ListIndex();
    // With no scan mode selected, the enabled states are left as they are.
    if (scanMode < 0) return;
    const bool on = scanMode != 0;
    for (int i = 1; i <= 12; ++i) Combo1[i]->setEnabled(on);
    Check1->setEnabled(on);
    if (!on) return;
    const int priorityMode = Combo1[1]->ListIndex();
    for (const auto& f : kPriorityFields)
        if (!PriorityListUsed(f.list, priorityMode)) Combo1[f.list]->setEnabled(false);
}

Byte FrmScan::RevertIndexOf(const std::string& text) const
{
    return static_cast<Byte>(ComboIndexOfText(*Combo2, text, 0));
}

void FrmScan::Combo1_Click(int Index)
{
    switch (Index) {
    case 0: EnableByScanMode(); break;
    // A new priority mode may drop the stored revert option. RevertCh is read back from whatever
    // the rebuilt list now shows, and falls to 0 when that text is not a master item.
    case 1:
        InitRevertList();
        EnableByScanMode();
        SelectComboText(*Combo1[6], GetComboItemOrFirst(*Combo2, ScanEdit.RevertCh));
        ScanEdit.RevertCh = RevertIndexOf(Combo1[6]->Text());
        break;
    // Other lists change ScanEdit only on OK.
    case 6: ScanEdit.RevertCh = RevertIndexOf(Combo1[6]->Text()); break;
    default: break;
    }
}

void FrmScan::CommandOK_Click()
{
    ScanData& s = ScanEdit;
    s.ScanMode = static_cast<Byte>(Combo1[0]->ListIndex());
    s.PriorityMode = static_cast<Byte>(Combo1[1]->ListIndex());
    // PriorityChannelByte turns the shown 1-based text back into the stored value.
    for (const auto& f : kPriorityFields) s.*f.field = PriorityChannelByte(Combo1[f.list]->Text());
    s.RevertCh = RevertIndexOf(Combo1[6]->Text());
    s.LookBackA = static_cast<Byte>(Combo1[7]->ListIndex() + kLookBackFirst);
    s.LookBackB = static_cast<Byte>(Combo1[8]->ListIndex() + kLookBackFirst);
    s.RxResumeDelay = static_cast<Byte>(Combo1[9]->ListIndex() + kResumeDelayFirst);
    s.TxResumeDelay = static_cast<Byte>(Combo1[10]->ListIndex() + kResumeDelayFirst);
    s.ScanEntryTone = Check1->isChecked() ? 1 : 0;
    // The model receives the whole copy, including the repairs made while opening.
    ctx_.model.RadioData().ScanInfo = ScanEdit;
    accept();
}

void FrmScan::CommandCancel_Click()
{
    // Cancel keeps the model as ShowScanData left it, opening repairs included.
    reject();
}

} // namespace zt
