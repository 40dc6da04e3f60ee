/*
 * Builds the DTMF settings dialog from a table of control specs, loads the radio's stored DTMF
 * values into it, and writes them back on OK. The constructor creates and binds the controls,
 * installs key filters and focus hooks, connects the buttons and lists, then runs Form_Load.
 * Form_Load fills the lists in the current language before ShowDTMFData selects the stored values.
 * Changing the separator or the own ID rewrites every code box through CodeTexts and
 * ShowCodeTexts. CurDTMFEditID remembers the last focused code box, which is where the
 * special-call composer's result goes. Only OK calls SaveDTMFData, so Cancel leaves the stored
 * data as it was.
 */
#include "FrmDTMF.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <vector>

#include "FormBuilder.h"
#include "FormText.h"
#include "FrmDTMFSpecial.h"
#include "KeyFilter.h"
#include "LangText.h"
#include "QtText.h"
#include "SignallingKeys.h"

namespace zt {
namespace {

constexpr int kLabelGap = 100;   // twips between a label's right edge and its control
constexpr int kListLeft = 2640;  // the settings column
constexpr int kListWidth = 1815;
constexpr int kRowTop = 240;     // first row of the settings column
constexpr int kRowStep = 360;
constexpr int kMemories = 16;
constexpr int kOwnIdChars = 5;

// Language ids of the settings column's labels, by list index (4: the own-ID box).
constexpr int kLabel3Ids[] = {0, 1740, 1741, 1743, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611};
// OPTION keys of the labels of the PTT-ID, kill and stun boxes (Text2(16) to (19)).
constexpr Long kCodeLabelKeys[] = {60302, 60303, 60069, 60093};
// Top of each of the four code boxes, in the order PTT-ID begin, end, kill, stun; each label is
// placed 240 twips above its box.
constexpr double kCodeBoxTops[] = {5520, 6120, 6840, 7440};
const char* const kMemoryNames[kMemories] = {"M1", "M2",  "M3",  "M4",  "M5",  "M6",  "M7",  "M8",
                                             "M9", "M10", "M11", "M12", "M13", "M14", "M15", "M16"};

// Screen row to top edge, e.g. row 3 gives 240 + 3 * 360 = 1320.
double RowTop(int row) { return kRowTop + row * kRowStep; }

// A row of the settings column: its label and its list (or the own-ID box).
void AddSettingRow(std::vector<ControlSpec>& c, int index, int row, int tabIndex, unsigned flags = 0)
{
    // The label is 30 twips lower than its control so the text lines up. index also picks the
    // language id from kLabel3Ids, so it must lie from 0 to 12.
    c.push_back({.kind = Ctl::Label, .name = "Label3", .index = index, .rect = {120, RowTop(row) + 30, 2400, 255},
                 .langId = kLabel3Ids[index], .flags = ctl::Right | flags});
    // Index 4 becomes the Text3 box rather than a list, so Combo1 has no element 4.
    if (index == 4) {
        c.push_back({.kind = Ctl::TextBox, .name = "Text3", .rect = {kListLeft, RowTop(row), kListWidth, 315},
                     .tabIndex = tabIndex, .flags = ctl::SelectAll | flags, .maxLength = kOwnIdChars});
        return;
    }
    // List 7 is wider than the other lists (2775 twips against 1815).
    const double width = index == 7 ? 2775 : kListWidth;
    c.push_back({.kind = Ctl::List, .name = "Combo1", .index = index, .rect = {kListLeft, RowTop(row), width, 315},
                 .tabIndex = tabIndex, .flags = flags});
}

std::vector<ControlSpec> MakeControls()
{
    std::vector<ControlSpec> c;
    // The settings column in its order on the screen; the PTT-ID mode stays hidden.
    const int rows[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // List rows[row] goes to screen row row with tab index row; e.g. list 5 lands on row 3 at top
    // 1320 with tab index 3.
    for (int row = 0; row < 11; ++row) AddSettingRow(c, rows[row], row, row);
    // List 3 still gets a label and a list at row 12, but hidden and with tab index -1, so it
    // keeps its value without taking focus.
    AddSettingRow(c, 3, 12, -1, ctl::Hidden);
    c.push_back({.kind = Ctl::Check, .name = "Check1", .rect = {1440, 4320, 2400, 300}, .langId = 1612,
                 .tabIndex = 34});

    // The PTT-ID begin and end codes, the kill and the stun code, each under its label.
    for (int k = 0; k < 4; ++k) {
        // These boxes follow the memories' numbering from kDtmfPttBeginBox and take tab indexes 11
        // to 14, after the settings column.
        const int box = kDtmfPttBeginBox + k;
        c.push_back({.kind = Ctl::Label, .name = "Label1", .index = box, .rect = {840, kCodeBoxTops[k] - 240, 3135, 240}});
        c.push_back({.kind = Ctl::TextBox, .name = "Text2", .index = box, .rect = {840, kCodeBoxTops[k], 3135, 300},
                     .tabIndex = 11 + k, .flags = ctl::SelectAll, .maxLength = DtmfCodeWidth(box)});
    }

    // The code memories "M1" to "M16" in their frame, with the hint and the special button.
    c.push_back({.kind = Ctl::Frame, .name = "Frame1", .rect = {5520, 120, 3855, 7095}, .langId = 1602});
    for (int i = 0; i < kMemories; ++i) {
        // M16 (i = 15) sits at 360 + 15 * 360 = 5760 twips inside the frame.
        const double top = 360 + i * kRowStep;
        c.push_back({.kind = Ctl::Label, .name = "Label1", .index = i, .rect = {120, top + 30, 420, 255},
                     .caption = kMemoryNames[i], .container = "Frame1"});
        c.push_back({.kind = Ctl::TextBox, .name = "Text2", .index = i, .rect = {600, top, 3135, 300},
                     .tabIndex = 15 + i, .container = "Frame1", .flags = ctl::SelectAll,
                     .maxLength = DtmfCodeWidth(i)});
    }
    c.push_back({.kind = Ctl::Button, .name = "CommandSpecial", .rect = {240, 6240, 1815, 375}, .langId = 3003,
                 .tabIndex = 31, .container = "Frame1"});
    c.push_back({.kind = Ctl::Label, .name = "Label2", .rect = {240, 6720, 3495, 255}, .langId = 1603,
                 .container = "Frame1"});

    c.push_back({.kind = Ctl::Button, .name = "CommandOK", .rect = {5040, 7560, 1215, 375}, .langId = 101,
                 .tabIndex = 32});
    c.push_back({.kind = Ctl::Button, .name = "CommandCancel", .rect = {6600, 7560, 1215, 375}, .langId = 102,
                 .tabIndex = 33});
    return c;
}

const FormSpec kForm{.name = "FrmDTMF", .client = {0, 0, 9555, 8085}, .caption = "DTMF"};

} // namespace

FrmDTMF::FrmDTMF(Context& ctx, IModalRunner* runner, QWidget* parent)
    : QDialog(parent), ctx_(ctx), runner_(runner ? *runner : ownRunner_)
{
    // The spec list is built once and shared by every dialog instance.
    static const std::vector<ControlSpec> kControls = MakeControls();
    const FormControls c = BuildForm(*this, kForm, kControls);
    // Bind fills each control array with the indexed controls of that name.
    c.Bind(Combo1);
    c.Bind(Label3);
    c.Bind(Text2);
    c.Bind(Label1);
    Text3 = c.Get<QLineEdit>("Text3");
    Frame1 = c.Get<QGroupBox>("Frame1");
    Label2 = c.Get<QLabel>("Label2");
    CommandSpecial = c.Get<QPushButton>("CommandSpecial");
    Check1 = c.Get<QCheckBox>("Check1");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    Text2.ForEach([](int, QLineEdit* box) { SetKeyFilter(box, DtmfCodeKeyFilter()); });
    SetKeyFilter(Text3, DigitsKeyFilter());
    // Each box's index is captured, so focusing it records which box the composer should write to;
    // the value stays set after focus moves to a button.
    Text2.ForEach([this](int box, QLineEdit* text) {
        focus_.OnGotFocus(text, [this, box] { CurDTMFEditID = static_cast<Integer>(box); });
    });
    // Returning true lets focus leave the own-ID box.
    focus_.OnLostFocus(Text3, [this] {
        Text3_LostFocus();
        return true;
    });

    Combo1.Connect(&ComboBox::Click, [this](int index) { Combo1_Click(index); });
    connect(CommandSpecial, &QPushButton::clicked, this, [this] { CommandSpecial_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // The load runs here, so the dialog holds the stored data before it is ever shown.
    Form_Load();
}

void FrmDTMF::Form_Load()
{
    // Box 0 (memory M1) is the composer's target until another code box gets focus.
    CurDTMFEditID = 0;
    // The PTT-ID mode is not shown: its stored value passes through the hidden list.
    Label3[3]->hide();
    Combo1[3]->hide();
    // Captions and list items come first, because ShowDTMFData selects by list index and needs the
    // items to be there.
    ChangShowByLanguage();
    ShowDTMFData();
}

void FrmDTMF::ChangShowByLanguage()
{
    LoadFormText(ctx_, this);
    setWindowTitle("DTMF");
    // The four code-box labels take their captions from OPTION text rather than from the language
    // table.
    for (int k = 0; k < 4; ++k) SetCaption(Label1[kDtmfPttBeginBox + k], GetLangOptionText(ctx_, kCodeLabelKeys[k]));
    // Every settings label is placed against Combo1[1]; all the lists share the same left edge, so
    // one reference is enough.
    Label3.ForEach([this](int, QLabel* label) { PlaceLabelLeftOf(label, Combo1[1], kLabelGap); });

    // The "off" text is shared by the ANI, PTT-ID mode, group-code and pause-time lists.
    const std::string off = GetLangText(ctx_, 1755);
    FillCombo(*Combo1[1], {off, GetLangText(ctx_, 1756)});
    FillCombo(*Combo1[2], DtmfSendTimeItems(GetLangText(ctx_, 1780)));
    FillCombo(*Combo1[3], {off, GetLangText(ctx_, 1765), GetLangText(ctx_, 1766), GetLangText(ctx_, 1767)});
    FillCombo(*Combo1[5], DtmfSeparatorItems());
    FillCombo(*Combo1[6], DtmfGroupCodeItems(off));
    FillCombo(*Combo1[7], {GetLangText(ctx_, 1650), GetLangText(ctx_, 1651), GetLangText(ctx_, 1653)});
    FillCombo(*Combo1[8], DtmfFirstDelayItems());
    FillCombo(*Combo1[9], DtmfDelayItems());
    FillCombo(*Combo1[10], DtmfResetTimeItems());
    FillCombo(*Combo1[11], DtmfDelayItems());
    FillCombo(*Combo1[12], DtmfPauseTimeItems(off));
    SetOKCancelCaption(ctx_, this);
}

void FrmDTMF::ShowDTMFData()
{
    const DtmfFormValues v = RepairDTMFData(ctx_.model.RadioData().DTMFData);
    // The separator is selected before the code boxes are filled, so that
    // loading never rewrites a stored code.
    Combo1[1]->SetListIndex(v.ani);
    Combo1[2]->SetListIndex(v.sendTime);
    Combo1[3]->SetListIndex(v.pttIdMode);
    Text3->setText(FromLatin1Bytes(v.ownId));
    Combo1[5]->SetListIndex(v.separator);
    Combo1[6]->SetListIndex(v.groupCode);
    // The codes array is indexed by box number: the four special boxes here, then the memories
    // below.
    for (int box = kDtmfPttBeginBox; box < kDtmfCodeBoxes; ++box)
        Text2[box]->setText(FromLatin1Bytes(v.codes[static_cast<std::size_t>(box)]));
    for (int box = 0; box < kMemories; ++box) Text2[box]->setText(FromLatin1Bytes(v.codes[static_cast<std::size_t>(box)]));
    Combo1[7]->SetListIndex(v.decodeResp);
    Combo1[8]->SetListIndex(v.firstDelay);
    Combo1[9]->SetListIndex(v.preDelay);
    Combo1[10]->SetListIndex(v.resetTime);
    Combo1[11]->SetListIndex(v.postDelay);
    Combo1[12]->SetListIndex(v.pauseTime);
    Check1->setChecked(v.sideTone);
}

void FrmDTMF::Combo1_Click(int index)
{
    if (index == 1) {
        // ANI is always on: choosing "off" selects "on" again at once.
        if (Combo1[1]->ListIndex() == 0) Combo1[1]->SetListIndex(1);
    } else if (index == 5) {
        // A new separator rewrites all the code texts for that separator and the current own ID.
        DtmfCodeTexts codes = CodeTexts();
        RewriteForSeparator(codes, SeparatorText(), OwnIdText());
        ShowCodeTexts(codes);
    }
}

void FrmDTMF::Text3_LostFocus()
{
    // The completed ID goes back into the box first, then is used to rewrite the codes, so both
    // show the same ID.
    const std::string id = CompleteDigits(OwnIdText());
    Text3->setText(FromLatin1Bytes(id));

    DtmfCodeTexts codes = CodeTexts();
    RewriteForOwnId(codes, SeparatorText(), id);
    ShowCodeTexts(codes);
}

void FrmDTMF::CommandSpecial_Click()
{
    // Each command handler calls this before it reads any box.
    focus_.BeforeCommand();
    // The composer only opens for a box that SpecialCallAllowed accepts; otherwise nothing
    // happens.
    if (!SpecialCallAllowed(CurDTMFEditID)) return;
    FrmDTMFSpecial composer(ctx_, SeparatorText(), OwnIdText(), this);
    // Either the runner passed to the constructor or ownRunner_ runs the composer.
    runner_.RunModal(composer);
    // With no result, for example when the composer was cancelled, the box keeps its text.
    if (composer.Result()) Text2[CurDTMFEditID]->setText(FromLatin1Bytes(*composer.Result()));
}

void FrmDTMF::CommandOK_Click()
{
    focus_.BeforeCommand();
    // On a kill/stun clash the kill box gets focus, message 3001 is shown, and the dialog stays
    // open with nothing saved.
    if (KillStunClash(ToLatin1Bytes(Text2[kDtmfKillBox]->text()), ToLatin1Bytes(Text2[kDtmfStunBox]->text()))) {
        Text2[kDtmfKillBox]->setFocus();
        ctx_.Messages().Show(GetLangText(ctx_, 3001), MsgButtons::Ok, MsgIcon::None);
        return;
    }
    // Writes straight into the model's DTMF data; FormValues reads the same fields that
    // ShowDTMFData filled.
    SaveDTMFData(FormValues(), ctx_.model.RadioData().DTMFData);
    accept();
}

void FrmDTMF::CommandCancel_Click()
{
    reject();
}

DtmfFormValues FrmDTMF::FormValues() const
{
    DtmfFormValues v;
    v.ani = Combo1[1]->ListIndex();
    v.sendTime = Combo1[2]->ListIndex();
    // The hidden PTT-ID mode list is read back, so its loaded value is stored again unchanged.
    v.pttIdMode = Combo1[3]->ListIndex();
    v.ownId = OwnIdText();
    v.separator = Combo1[5]->ListIndex();
    v.groupCode = Combo1[6]->ListIndex();
    v.codes = CodeTexts();
    v.decodeResp = Combo1[7]->ListIndex();
    v.firstDelay = Combo1[8]->ListIndex();
    v.preDelay = Combo1[9]->ListIndex();
    v.resetTime = Combo1[10]->ListIndex();
    v.postDelay = Combo1[11]->ListIndex();
    v.pauseTime = Combo1[12]->ListIndex();
    v.sideTone = Check1->isChecked();
    return v;
}

std::string FrmDTMF::SeparatorText() const
{
    // The separator is passed on as the list's shown text, not as its index.
    return Combo1[5]->Text();
}

std::string FrmDTMF::OwnIdText() const
{
    return ToLatin1Bytes(Text3->text());
}

DtmfCodeTexts FrmDTMF::CodeTexts() const
{
    DtmfCodeTexts codes;
    // All the code boxes are read: the memories and the four PTT-ID, kill and stun boxes.
    for (int box = 0; box < kDtmfCodeBoxes; ++box) codes[static_cast<std::size_t>(box)] = ToLatin1Bytes(Text2[box]->text());
    return codes;
}

void FrmDTMF::ShowCodeTexts(const DtmfCodeTexts& codes)
{
    for (int box = 0; box < kDtmfCodeBoxes; ++box) {
        const QString text = FromLatin1Bytes(codes[static_cast<std::size_t>(box)]);
        // Only boxes whose text differs are set, so unchanged boxes are not touched.
        if (Text2[box]->text() != text) Text2[box]->setText(text);
    }
}

} // namespace zt
