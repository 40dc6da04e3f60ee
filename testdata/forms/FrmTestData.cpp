/*
 * A dialog that edits the test values through 23 text boxes, one per value 0 to 22, built from the
 * static control table below. The constructor builds and binds the controls, sets each box's
 * typing limit and key filter, and connects the handlers before Form_Load fills the boxes. Edits
 * go into a working copy, values_, taken from ctx_.model.TestData. Load replaces that copy from a
 * file, and Save writes the boxes through it. Only OK copies it back into the model; values
 * without a box are carried along unchanged, since only indices 0 to 22 are shown or read.
 */
#include "FrmTestData.h"

#include <QGroupBox>

#include "DataFile.h"
#include "FormBuilder.h"
#include "FormText.h"
#include "KeyFilter.h"
#include "QtText.h"
#include "SharedText.h"
#include "TestDataDialog.h"
#include "Twips.h"

namespace zt {
namespace {

constexpr int kLabelGap = 50; // twips between each label and its box

// The shown boxes in two columns inside the frame, each read from the top down
// in their focus order, the left column first; the others are hidden.
const ControlSpec kControls[] = {
    {.kind = Ctl::Frame, .name = "Frame1", .rect = {120, 120, 6720, 3600}},
    {.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {0, 390, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 0, .rect = {2400, 360, 720, 285}, .tabIndex = 0,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 1, .rect = {0, 780, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 1, .rect = {2400, 750, 720, 285}, .tabIndex = 1,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 2, .rect = {0, 1170, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 2, .rect = {2400, 1140, 720, 285}, .tabIndex = 2,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 3, .rect = {0, 1560, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 3, .rect = {2400, 1530, 720, 285}, .tabIndex = 3,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 4, .rect = {0, 1950, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 4, .rect = {2400, 1920, 720, 285}, .tabIndex = 4,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 5, .rect = {0, 0, 0, 0}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 5, .rect = {0, 0, 720, 285}, .tabIndex = 5,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 6, .rect = {0, 2340, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 6, .rect = {2400, 2310, 720, 285}, .tabIndex = 6,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 7, .rect = {0, 2730, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 7, .rect = {2400, 2700, 720, 285}, .tabIndex = 7,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 8, .rect = {0, 3120, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 8, .rect = {2400, 3090, 720, 285}, .tabIndex = 8,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 9, .rect = {0, 390, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 9, .rect = {5760, 360, 720, 285}, .tabIndex = 9,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 10, .rect = {0, 780, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 10, .rect = {5760, 750, 720, 285}, .tabIndex = 10,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 11, .rect = {0, 1170, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 11, .rect = {5760, 1140, 720, 285}, .tabIndex = 11,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 12, .rect = {0, 1560, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 12, .rect = {5760, 1530, 720, 285}, .tabIndex = 12,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 13, .rect = {0, 1950, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 13, .rect = {5760, 1920, 720, 285}, .tabIndex = 13,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 14, .rect = {0, 2340, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 14, .rect = {5760, 2310, 720, 285}, .tabIndex = 14,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 15, .rect = {0, 0, 0, 0}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 15, .rect = {0, 0, 720, 285}, .tabIndex = 15,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 16, .rect = {0, 0, 0, 0}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 16, .rect = {0, 0, 720, 285}, .tabIndex = 16,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 17, .rect = {0, 2730, 0, 0}, .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 17, .rect = {5760, 2700, 720, 285}, .tabIndex = 17,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 18, .rect = {0, 0, 0, 0}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 18, .rect = {0, 0, 720, 285}, .tabIndex = 18,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 19, .rect = {0, 0, 0, 0}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 19, .rect = {0, 0, 720, 285}, .tabIndex = 19,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 20, .rect = {0, 0, 0, 0}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 20, .rect = {0, 0, 720, 285}, .tabIndex = 20,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 21, .rect = {0, 0, 0, 0}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 21, .rect = {0, 0, 720, 285}, .tabIndex = 21,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label1", .index = 22, .rect = {0, 0, 0, 0}, .flags = ctl::Hidden},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 22, .rect = {0, 0, 720, 285}, .tabIndex = 22,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Button, .name = "Command1", .index = 0, .rect = {120, 3840, 1215, 375}, .tabIndex = 23, .caption = "&Load"},
    {.kind = Ctl::Button, .name = "Command1", .index = 1, .rect = {1440, 3840, 1215, 375}, .tabIndex = 24, .caption = "&Save"},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {4305, 3840, 1215, 375}, .langId = 101, .tabIndex = 25},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {5625, 3840, 1215, 375}, .langId = 102, .tabIndex = 26},
};

// Client area in twips: the button row ends at 3840 + 375 = 4215, below the frame's bottom edge at
// 120 + 3600 = 3720.
const FormSpec kForm{.name = "FrmTestData", .client = {0, 0, 6960, 4440}, .caption = "Test Data"};

} // namespace

// The order matters: textChanged is connected before Form_Load. Because of that, the setText calls
// in ShowTestData already pass through Text1_Change, and each loaded value is limited to its box's
// range.
FrmTestData::FrmTestData(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // The hidden boxes and labels (5, 15, 16, 18 to 22) have no container but are still built, so
    // Text1[i] and Label1[i] exist for every index 0 to 22.
    const FormControls c = BuildForm(*this, kForm, kControls);
    Frame1 = c.Get<QGroupBox>("Frame1");
    c.Bind(Label1);
    c.Bind(Text1);
    c.Bind(Command1);
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    // Hexadecimal digits pass (a letter then shows as 0); Enter moves on.
    const KeyFilter digits = HexKeyFilter();
    // TestBoxOf throws std::out_of_range past 22, so this needs the table to build only Text1
    // indices 0 to 22.
    Text1.ForEach([&digits](int i, QLineEdit* box) {
        SetTypingLimit(box, TestBoxOf(i).maxLength);
        SetKeyFilter(box, digits);
    });
    // The handler receives the index of the box that sent the signal, so one slot serves the whole
    // array.
    Text1.Connect(&QLineEdit::textChanged, [this](int index) { Text1_Change(index); });
    Command1.Connect(&QPushButton::clicked, [this](int index) { Command1_Click(index); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    Form_Load();
}

// Only the working copy and the captions are set here; ctx_.model is read and not changed.
void FrmTestData::Form_Load()
{
    // The two text helpers read this index differently. TestValueLabel gives English only for 1,
    // and TestDataCaption gives Chinese only for 2. So index 0 shows Chinese labels under an
    // English caption.
    const Integer lang = ctx_.model.LangIndex;
    SetCaption(this, TestDataCaption(lang));
    Command1.ForEach([lang](int i, QPushButton* button) { SetCaption(button, TestDataButtonCaption(i, lang)); });
    // Each caption is set before its label is placed, so the placement works on the label with its
    // final text. The table gives the labels only their row.
    Label1.ForEach([this, lang](int i, QLabel* label) {
        SetCaption(label, TestValueLabel(i, lang));
        PlaceLabelLeftOf(label, Text1[i], kLabelGap);
    });
    SetOKCancelCaption(ctx_, this);
    // A copy, so edits, loads and saves never reach the model unless OK is pressed.
    values_ = ctx_.model.TestData;
    ShowTestData();
}

void FrmTestData::ShowTestData()
{
    // Each setText fires textChanged, so a value outside its box's range shows as the limited
    // text. ReadTestDataText then stores that text, not the original value.
    for (int i = 0; i < kTestBoxCount; ++i) Text1[i]->setText(ToQ(std::to_string(values_[i])));
}

void FrmTestData::ReadTestDataText()
{
    // Hidden boxes are read too, so their limited values are also written back. Empty or
    // unreadable text gives 0 through LongOrDefault.
    for (int i = 0; i < kTestBoxCount; ++i) values_[i] = LongOrDefault(FromQ(Text1[i]->text()), 0);
}

// For a box without a range, LimitTestBoxText returns the text itself, so nothing is replaced. The
// setText here re-enters this handler once, and the second pass finds the same text.
void FrmTestData::Text1_Change(int Index)
{
    QLineEdit* box = Text1[Index];
    const QString shown = ToQ(LimitTestBoxText(Index, FromQ(box->text())));
    // Only a different text is set, so the box settles at once.
    if (shown != box->text()) box->setText(shown);
}

// Any other index does nothing. A cancelled file dialog returns either no value or an empty path,
// and both leave everything as it was.
void FrmTestData::Command1_Click(int Index)
{
    Model& m = ctx_.model;
    IFileDialogs& dialogs = *ctx_.platform.fileDialogs;
    const std::string filter = TestDataFileFilter(m.LangIndex);
    if (Index == 0) {
        const auto chosen = dialogs.OpenFile({}, filter, {});
        if (!chosen || chosen->empty()) return;
        // A file that gives no values leaves the working copy and the boxes as they are.
        if (!LoadTestDataFile(m, *chosen, values_)) {
            ShowFileError(ctx_);
            return;
        }
        ShowTestData();
    } else if (Index == 1) {
        // The model's TestDataFileName is offered as the default name.
        const auto chosen = dialogs.SaveFile({}, filter, m.TestDataFileName);
        if (!chosen || chosen->empty()) return;
        // The boxes are read first, so the file gets what the user sees rather than values_ as it
        // stood at the last load.
        ReadTestDataText();
        if (!SaveTestDataFile(m, *chosen, values_)) ShowFileError(ctx_);
    }
}

// The edits live only in the boxes until now, so they are read before the copy goes into the
// model.
void FrmTestData::CommandOK_Click()
{
    ReadTestDataText();
    ctx_.model.TestData = values_;
    accept();
}

// The working copy is dropped; nothing is copied into ctx_.model.TestData.
void FrmTestData::CommandCancel_Click()
{
    reject();
}

} // namespace zt
