/*
 * Builds the options dialog from a control table generated on first use. The table holds seven
 * Frame3 frames in two columns, lists placed by kListPlaces, the power-on message boxes, the
 * visible check boxes and many hidden controls. Loading copies the data set's options into the
 * working copy OptionEdit and shows each list, with SetComboRelation resizing, hiding or enabling
 * the lists that depend on others. List and check changes write straight into OptionEdit; the list
 * handler does so only after loading. OK adds the password and message from their boxes and copies
 * OptionEdit into the data set; Cancel leaves the data set as it was.
 */
#include "FrmOption.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "FormBuilder.h"
#include "FormText.h"
#include "FrmFunBTN.h"
#include "KeyPictures.h"
#include "LangText.h"
#include "NameCharKey.h"
#include "OptionRules.h"
#include "QtText.h"
#include "SharedText.h"
#include "Twips.h"

namespace zt {
namespace {

constexpr int kLabelGap = 100;       // twips between each label and its list
constexpr int kListLeft = 2280;      // lists inside their frames
// The frames hold their lists with 120 twips to spare on the right; the second
// column of frames starts 345 twips right of the first.
constexpr double kFrameWidth = kListLeft + kOptionListWidth + 120;
// Worked out, kFrameWidth = 2400 + kOptionListWidth, so kRightColumn = 2985 + kOptionListWidth.
constexpr double kLeftColumn = 240, kRightColumn = kLeftColumn + kFrameWidth + 345;
constexpr int kListHeight = 345;
// Rows are 360 twips apart. A list in row r sits at kRowTop[r] inside its frame, and its label
// sits 45 twips lower.
constexpr double kRowTop[] = {240, 600, 960, 1320, 1680, 2040};
constexpr int kMessageBoxes = 32;    // Text1(0) to Text1(31); the first 8 hold the message
constexpr int kCheckBoxes = 10;
constexpr int kPictureWidth = 1215, kPictureHeight = 450; // the key-password pictures

// Where each list lies: its frame and row, in focus order.
struct ListPlace {
    // The Combo1 index of the list.
    int index;
    // The container's name. An empty name puts the list on the form itself, at top 7920.
    const char* frame;
    // The index into kRowTop.
    int row;
};
// Table order gives the tab order. Lists 0 and 18 share row 0 of Frame3(2); list 18 is the narrow
// sub-list set against list 0's right end.
constexpr ListPlace kListPlaces[] = {
    {0, "Frame3(2)", 0},  {18, "Frame3(2)", 0}, {21, "Frame3(2)", 1}, {19, "Frame3(2)", 2},
    {8, "Frame3(4)", 1},  {27, "Frame3(4)", 2}, {7, "Frame3(4)", 3},  {1, "Frame3(5)", 0},
    {5, "Frame3(5)", 1},  {12, "Frame3(5)", 2}, {11, "Frame3(5)", 3}, {24, "Frame3(0)", 0},
    {25, "Frame3(0)", 1}, {20, "Frame3(0)", 2}, {26, "Frame3(0)", 3}, {22, "Frame3(3)", 0},
    {3, "Frame3(3)", 1},  {13, "Frame3(1)", 0}, {14, "Frame3(1)", 1}, {23, "Frame3(6)", 0},
    {4, "Frame3(6)", 1},  {6, "Frame3(6)", 2},  {10, "Frame3(6)", 3}, {9, "Frame3(6)", 4},
    {2, "Frame3(6)", 5},
};
// Lists that are never shown.
constexpr ListPlace kHiddenLists[] = {
    {15, "Frame2", 0}, {16, "Frame2", 1}, {17, "Frame2", 2}, {28, "", 0},
};
// The visible check boxes in Frame1, in focus order, and their tops.
constexpr std::pair<int, double> kVisibleChecks[] = {{4, 360}, {3, 720}, {6, 1080}, {5, 1440}};

std::vector<ControlSpec> MakeControls()
{
    std::vector<ControlSpec> c;
    // The tab index counts up over the focusable controls in the order they are added.
    int tab = 0;
    // Frames first: the controls inside them name them as their container.
    const TwipsRect frameRects[] = {
        {kLeftColumn, 5520, kFrameWidth, 1815},  {kRightColumn, 1320, kFrameWidth, 1095},
        {kLeftColumn, 120, kFrameWidth, 1455},   {kRightColumn, 120, kFrameWidth, 1095},
        {kLeftColumn, 1680, kFrameWidth, 1815},  {kLeftColumn, 3600, kFrameWidth, 1815},
        {kRightColumn, 2520, kFrameWidth, 2535}};
    // Frame3(k) takes its caption from language id 5400 + k.
    for (int k = 0; k < 7; ++k)
        c.push_back({.kind = Ctl::Frame, .name = "Frame3", .index = k, .rect = frameRects[k], .langId = 5400 + k});
    c.push_back({.kind = Ctl::Frame, .name = "Frame1", .rect = {kRightColumn, 5400, kFrameWidth, 1935}});
    // Frame2 covers Frame1's place but is created hidden.
    c.push_back({.kind = Ctl::Frame, .name = "Frame2", .rect = {kRightColumn, 5400, kFrameWidth, 1455}, .langId = 5251,
                 .flags = ctl::Hidden});

    const auto addList = [&](const ListPlace& p, int tabIndex, unsigned flags) {
        const double top = p.frame[0] ? kRowTop[p.row] : 7920;
        // List 18's left edge is kListLeft + kOptionListWidth - kDisplaySubWidth, so its right
        // edge lines up with the full-width lists.
        const bool sub = p.index == 18;
        c.push_back({.kind = Ctl::List, .name = "Combo1", .index = p.index,
                     .rect = {sub ? kListLeft + kOptionListWidth - kDisplaySubWidth : kListLeft, top,
                              sub ? kDisplaySubWidth : kOptionListWidth, kListHeight},
                     .tabIndex = tabIndex, .container = p.frame, .flags = flags});
        // The labels of lists 18 and 28 are hidden along with those lists.
        const bool labelHidden = p.index == 18 || p.index == 28;
        c.push_back({.kind = Ctl::Label, .name = "Label1", .index = p.index, .rect = {0, top + 45, 0, 0},
                     .langId = 5100 + p.index, .container = p.frame,
                     .flags = ctl::NaturalSize | (labelHidden ? ctl::Hidden : 0u)});
    };
    for (const ListPlace& p : kListPlaces) {
        // Adding the message row just before list 8 gives its boxes tab indexes between those of
        // list 19 and list 8.
        if (p.index == 8) {
            // The power-on message row comes before the display colour in the focus order.
            c.push_back({.kind = Ctl::Label, .name = "Label2", .rect = {0, kRowTop[0] + 45, 0, 0}, .langId = 1739,
                         .container = "Frame3(4)", .flags = ctl::NaturalSize});
            // Box k lies at kListLeft + 310k, with a width of 285 and a gap of 25. For example,
            // box 2 starts at 2280 + 620 = 2900.
            for (int k = 0; k < kMessageBoxCount; ++k)
                c.push_back({.kind = Ctl::TextBox, .name = "Text1", .index = k,
                             .rect = {kListLeft + 310.0 * k, kRowTop[0], 285, 330}, .tabIndex = tab++,
                             .container = "Frame3(4)", .flags = ctl::Centred | ctl::SelectAll, .maxLength = 1});
        }
        addList(p, tab++, p.index == 18 ? ctl::Hidden : 0u);
    }
    for (const auto& [index, top] : kVisibleChecks)
        c.push_back({.kind = Ctl::Check, .name = "Check1", .index = index, .rect = {120, top, 4695, 255},
                     .langId = 5200 + index, .tabIndex = tab++, .container = "Frame1"});
    c.push_back({.kind = Ctl::Button, .name = "CommandOK", .rect = {kRightColumn - 1560, 7560, 1335, 375},
                 .langId = 101, .tabIndex = tab++});
    c.push_back({.kind = Ctl::Button, .name = "CommandCancel", .rect = {kRightColumn, 7560, 1335, 375}, .langId = 102,
                 .tabIndex = tab++});

    // Controls that are never shown: the group lists, the spare list, the other
    // check boxes, the spare message boxes and the key-password controls.
    for (const ListPlace& p : kHiddenLists) addList(p, -1, p.frame[0] ? 0u : ctl::Hidden);
    for (int j = 0; j < kCheckBoxes; ++j) {
        // Checks 3 to 6 are skipped because the visible ones were created above.
        if (j >= 3 && j <= 6) continue;
        c.push_back({.kind = Ctl::Check, .name = "Check1", .index = j, .rect = {240, 7920, 2535, 255},
                     .langId = 5200 + j, .flags = ctl::Hidden});
    }
    // Boxes from kMessageBoxCount up to 31 are created hidden and off the frames.
    for (int k = kMessageBoxCount; k < kMessageBoxes; ++k)
        c.push_back({.kind = Ctl::TextBox, .name = "Text1", .index = k, .rect = {240, 7920, 255, 330},
                     .flags = ctl::Hidden | ctl::Centred | ctl::SelectAll, .maxLength = 1});
    c.push_back({.kind = Ctl::TextBox, .name = "Text2", .rect = {240, 7440, 615, 330},
                 .flags = ctl::Hidden | ctl::Centred | ctl::SelectAll, .maxLength = kPassWordKeyCount});
    for (int k = 0; k < kPassWordKeyCount; ++k)
        c.push_back({.kind = Ctl::Picture, .name = "Picture1", .index = k,
                     .rect = {960.0 + (kPictureWidth + 60) * k, 7440, kPictureWidth, kPictureHeight},
                     .flags = ctl::Hidden});
    c.push_back({.kind = Ctl::Label, .name = "Label3", .rect = {7200, 7965, 0, 0}, .langId = 5250,
                 .flags = ctl::Hidden | ctl::NaturalSize});
    c.push_back({.kind = Ctl::TextBox, .name = "Text3", .rect = {8400, 7920, 855, 330},
                 .flags = ctl::Hidden | ctl::Centred | ctl::SelectAll, .maxLength = 5});
    return c;
}

const std::vector<ControlSpec>& Controls()
{
    // The table is built on the first call and shared after that.
    static const std::vector<ControlSpec> controls = MakeControls();
    return controls;
}

// The client width covers both frame columns plus a 180-twip margin on the right.
const FormSpec kForm{.name = "FrmOption", .client = {0, 0, kRightColumn + kFrameWidth + 180, 8400}, .langId = 1701};

std::string Latin1Text(const QLineEdit* box)
{
    return ToLatin1Bytes(box->text());
}

// The key-password box takes the key digits "0" to "8"; the spare box a step value.
const KeyFilter kPassWordKeys = CharSetFilter("012345678");
const KeyFilter kStepKeys = DecimalKeyFilter();

} // namespace

KeyAction OptionMessageKey(const Variant& v, int code)
{
    // Copy, paste and cut are dropped, so text only reaches the boxes through typed keys that
    // NameCharKey checks.
    if (code == kKeyCtrlC || code == kKeyCtrlV || code == kKeyCtrlX) return KeyAction::Discard;
    if (code == kKeyEnter) return KeyAction::MoveFocus;
    // Enter moves the focus; other control keys and keys above 126 pass unfiltered.
    if (code < 32 || code > 126) return KeyAction::Pass;
    return NameCharKey(v, code);
}

FrmOption::FrmOption(Context& ctx, IModalRunner* runner, QWidget* parent)
    : QDialog(parent), ctx_(ctx), runner_(runner)
{
    const FormControls c = BuildForm(*this, kForm, Controls());
    c.Bind(Combo1);
    c.Bind(Label1);
    c.Bind(Check1);
    c.Bind(Frame3);
    c.Bind(Text1);
    c.Bind(Picture1);
    Frame1 = c.Get<QGroupBox>("Frame1");
    Frame2 = c.Get<QGroupBox>("Frame2");
    Label2 = c.Get<QLabel>("Label2");
    Text2 = c.Get<QLineEdit>("Text2");
    Text3 = c.Get<QLineEdit>("Text3");
    Label3 = c.Get<QLabel>("Label3");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    // The lists filled in the design: the frequency steps and the spare modes.
    for (const OptionListSpec& list : OptionLists()) {
        // Only the designed lists are filled here, once. InitComboLists fills all the others.
        if (list.items != OptionItems::Designed) continue;
        for (const char* item : list.designed) Combo1[list.index]->AddItem(item);
    }
    const QSize pictureSize(TwipsToPixels(kPictureWidth), TwipsToPixels(kPictureHeight));
    // GetPassWordKey results index into ImageList1, one picture per key.
    for (int k = 0; k < kKeyPictureCount; ++k) ImageList1[k] = KeyPicture(k, pictureSize);

    const Variant& variant = ctx_.variant;
    Text1.ForEach([&variant](int, QLineEdit* box) {
        SetKeyFilter(box, [&variant](int code) { return OptionMessageKey(variant, code); });
    });
    SetKeyFilter(Text2, kPassWordKeys);
    SetKeyFilter(Text3, kStepKeys);

    Combo1.Connect(&ComboBox::Click, [this](int index) { Combo1_Click(index); });
    Check1.Connect(&QCheckBox::toggled, [this](int index) { Check1_Click(index); });
    Picture1.Connect(&PictureBox::Click, [this](int index) { Picture1_Click(index); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    Form_Load();
}

void FrmOption::Form_Load()
{
    // While FormLoaded is false, Combo1_Click ignores the selection changes made as the lists are
    // filled and shown.
    FormLoaded = false;
    ChangShowByLanguage();
    InitComboLists();
    ShowOptionData();
    FormLoaded = true;
}

// The language's font and every caption, from the language ids of the form's
// table; then the labels are placed left of their controls.
void FrmOption::ChangShowByLanguage()
{
    LoadFormText(ctx_, this);
    // Label1(i) is placed beside Combo1(i), because label and list indices match.
    Label1.ForEach([this](int i, QLabel* label) { PlaceLabelLeftOf(label, Combo1[i], kLabelGap); });
    PlaceLabelLeftOf(Label2, Text1[0], kLabelGap);
}

void FrmOption::InitComboLists()
{
    for (const OptionListSpec& list : OptionLists()) {
        if (list.items == OptionItems::Designed) continue;
        FillCombo(*Combo1[list.index], OptionListItems(ctx_, list));
    }
}

void FrmOption::ShowList(int index)
{
    ComboBox* combo = Combo1[index];
    // When OptionShownIndex gives no index, the list keeps its current selection.
    const auto item = OptionShownIndex(ctx_, OptionLists()[index], ctx_.model.OptionEdit, ComboItems(*combo));
    if (item) combo->SetListIndexOrFirst(*item);
}

void FrmOption::ShowOptionData()
{
    Model& m = ctx_.model;
    // All changes go to OptionEdit until OK copies it back.
    m.OptionEdit = m.RadioData().Options;
    const OptionData& o = m.OptionEdit;

    // Lists 0, 18 and 21 are shown first so that SetComboRelation(0) sees list 0's choice before
    // the remaining lists are shown. List 24's relation is applied after all of them.
    for (int index : {0, 18, 21}) ShowList(index);
    SetComboRelation(0);
    for (int index : OptionShowOrder()) ShowList(index);
    SetComboRelation(24);

    Check1[0]->setChecked(ChoiceToVariant(o.PowerOnPassWordOn, 0) == 1);
    Check1[3]->setChecked(ChoiceToVariant(o.DisChannelMenu, 0) == 1);
    Check1[4]->setChecked(ChoiceToVariant(o.RealTimeSave, 0) == 1);
    Check1[5]->setChecked(ChoiceToVariant(o.DisSetFunction, 0) == 1);
    Check1[6]->setChecked(ChoiceToVariant(o.DisInit, 0) == 1);
    // The password box and the key pictures are enabled only while check 0 is on.
    const bool passWordOn = Check1[0]->isChecked();
    Text2->setEnabled(passWordOn);
    Picture1.ForEach([passWordOn](int, PictureBox* p) { p->setEnabled(passWordOn); });

    Text2->setText(FromLatin1Bytes(o.PowerOnPassWord.Trim()));
    ShowPassWordPicture();

    // The message is split across the boxes, one character per box.
    const auto boxes = MessageBoxTexts(o.PowerOnMessage);
    for (int i = 0; i < kMessageBoxCount; ++i) Text1[i]->setText(FromLatin1Bytes(boxes[i]));
}

void FrmOption::SetComboRelation(int Index)
{
    // Only lists 0 and 24 drive other lists; any other index changes nothing here.
    if (Index == 0) {
        const DisplayModeLayout layout = DisplayModeRelation(Combo1[0]->ListIndex());
        // The display-mode list's width comes from the layout in twips; its height is unchanged.
        Combo1[0]->resize(TwipsToPixels(layout.displayModeWidth), Combo1[0]->height());
        if (layout.subShown) {
            Combo1[18]->show();
        } else {
            // A hidden sub-list is reset to its first item.
            Combo1[18]->SetListIndex(0);
            Combo1[18]->hide();
        }
        Combo1[21]->setEnabled(layout.vfoMrEnabled);
    } else if (Index == 24) {
        // When FmRadioListsEnabled gives nothing, lists 20, 25 and 26 keep their enabled state.
        if (const auto enabled = FmRadioListsEnabled(Combo1[24]->ListIndex()))
            for (int i : {20, 25, 26}) Combo1[i]->setEnabled(*enabled);
    }
}

void FrmOption::ShowPassWordPicture()
{
    const std::string password = Latin1Text(Text2);
    // Picture k shows the key that GetPassWordKey reads at position k of the box's text.
    for (int k = 0; k < kPassWordKeyCount; ++k) Picture1[k]->setPixmap(ImageList1[GetPassWordKey(password, k)]);
}

void FrmOption::Combo1_Click(int Index)
{
    // Check1_Click has no such guard.
    if (!FormLoaded) return;
    const OptionListSpec& list = OptionLists()[Index];
    const ComboBox* combo = Combo1[Index];
    // With no item selected (-1) nothing is stored, but the relations are still applied.
    if (combo->ListIndex() >= 0) {
        // The value is written through the member pointer list.field; when OptionChoiceValue gives
        // nothing, OptionEdit is unchanged.
        if (const auto value = OptionChoiceValue(list, combo->ListIndex(), combo->Text()))
            ctx_.model.OptionEdit.*list.field = *value;
    }
    SetComboRelation(Index);
}

void FrmOption::Check1_Click(int Index)
{
    OptionData& o = ctx_.model.OptionEdit;
    const Integer value = Check1[Index]->isChecked() ? 1 : 0;
    switch (Index) {
    case 0:
        o.PowerOnPassWordOn = value;
        // The password controls follow check 0 here as well as at load.
        Text2->setEnabled(value >= 1);
        Picture1.ForEach([value](int, PictureBox* p) { p->setEnabled(value >= 1); });
        break;
    case 3: o.DisChannelMenu = value; break;
    case 4: o.RealTimeSave = value; break;
    case 5: o.DisSetFunction = value; break;
    case 6: o.DisInit = value; break;
    // Other indices, the hidden check boxes, store nothing.
    default: break;
    }
}

void FrmOption::Text2_Change()
{
    ShowPassWordPicture();
}

void FrmOption::Picture1_Click(int Index)
{
    Model& m = ctx_.model;
    // FunBtnIndex carries the clicked position's current key into the picker, and back out with
    // the user's choice.
    m.FunBtnIndex = static_cast<Integer>(GetPassWordKey(Latin1Text(Text2), Index));
    FrmFunBTN picker(ctx_);
    ModalRunner().RunModal(picker);
    // The chosen key is written at position Index. Setting the text fires Text2_Change, which
    // redraws the pictures.
    Text2->setText(FromLatin1Bytes(SetPassWordKey(Latin1Text(Text2), Index, m.FunBtnIndex, kNoKey)));
}

void FrmOption::CommandOK_Click()
{
    Model& m = ctx_.model;
    OptionData& o = m.OptionEdit;
    o.PowerOnPassWord.Set(SqueezeChar(Latin1Text(Text2), kNoKeyChar));
    std::array<std::string, kMessageBoxCount> boxes;
    for (int i = 0; i < kMessageBoxCount; ++i) boxes[i] = Latin1Text(Text1[i]);
    // The boxes are joined back into one message by MessageOfBoxes.
    o.PowerOnMessage.Set(MessageOfBoxes(boxes));
    // Only here does the data set's options change.
    m.RadioData().Options = o;
    accept();
}

void FrmOption::CommandCancel_Click()
{
    // The data set stays untouched; the next load overwrites OptionEdit from it.
    reject();
}

} // namespace zt
