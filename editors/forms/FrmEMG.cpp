/*
 * Builds a read-only identification viewer from a control table in which each caption is followed
 * by its box or list. All boxes and lists are disabled and cannot take the focus, which leaves
 * Close as the only focusable control. Loading fills the band list, sets every caption in the
 * model's language, then copies the identification record into the controls. Text1 mixes one-line
 * boxes with a multi-line box at index 4, so Text1Text and SetText1 choose the call by the
 * widget's actual type.
 */
#include "FrmEMG.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FormBuilder.h"
#include "FormText.h"
#include "QtText.h"
#include "RadioInfoView.h"
#include "Twips.h"
#include "Variant.h"

namespace zt {
namespace {

constexpr int kLabelGap = 50; // twips between each label and its column
constexpr int kReasonBox = 4; // Text1(4), the multi-line service reason

// A one-line box of the window: left 2040 (1680 inside the dealer frame), 4695 x 330.
ControlSpec Box(int index, double top, const char* frame = "", int maxLength = 16)
{
    // Any non-empty frame name moves the box to left 1680, measured inside that frame. The default
    // length limit of 16 is lowered to 4 for Text1(0).
    return {.kind = Ctl::TextBox, .name = "Text1", .index = index, .rect = {*frame ? 1680.0 : 2040.0, top, 4695, 330},
            .container = frame, .flags = ctl::Disabled, .maxLength = maxLength};
}

ControlSpec Caption(const char* name, int index, double top, const char* frame = "")
{
    // With width and height 0 and NaturalSize, the label takes its text's size. Its left edge is
    // set later by PlaceLabelLeftOf.
    return {.kind = Ctl::Label, .name = name, .index = index, .rect = {0, top, 0, 0}, .container = frame,
            .flags = ctl::NaturalSize};
}

// Creation order follows this table. Label1 indices do not match Text1 indices: for example,
// Label1(9) at top 1005 sits beside Text1(7) at 960.
const ControlSpec kControls[] = {
    Caption("Label2", -1, 285),
    Box(0, 240, "", 4),
    Caption("Label1", 0, 645),
    Box(6, 600),
    Caption("Label1", 9, 1005),
    Box(7, 960),
    Caption("Label1", 1, 1365),
    {.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {2040, 1320, 4695, 345}, .flags = ctl::Disabled},
    Caption("Label1", 2, 1725),
    {.kind = Ctl::List, .name = "Combo1", .index = 1, .rect = {2040, 1680, 4695, 345}, .flags = ctl::Disabled},
    Caption("Label1", 3, 2085),
    Box(1, 2040),
    Caption("Label1", 4, 2445),
    Box(2, 2400),
    Caption("Label1", 5, 2805),
    Box(3, 2760),
    Caption("Label1", 8, 3165),
    Box(5, 3120),
    Caption("Label1", 14, 3525),
    Box(12, 3480),
    Caption("Label1", 6, 4005),
    Caption("Label1", 7, 4320),
    {.kind = Ctl::TextArea, .name = "Text1", .index = kReasonBox, .rect = {2040, 3960, 4695, 1005},
     .flags = ctl::Disabled},
    {.kind = Ctl::Frame, .name = "Frame1", .rect = {360, 5040, 7815, 2055}},
    Caption("Label1", 10, 405, "Frame1"),
    Box(8, 360, "Frame1"),
    Caption("Label1", 11, 765, "Frame1"),
    Box(9, 720, "Frame1"),
    Caption("Label1", 12, 1125, "Frame1"),
    Box(10, 1080, "Frame1"),
    Caption("Label1", 13, 1485, "Frame1"),
    Box(11, 1440, "Frame1"),
    {.kind = Ctl::Button, .name = "CommandClose", .rect = {2280, 7320, 1095, 375}, .tabIndex = 0},
    {.kind = Ctl::Button, .name = "CommandHelp", .rect = {3600, 7320, 1095, 375}, .flags = ctl::Hidden},
};

// There is no language id here; the window caption comes from RadioInfoCaption in
// ChangShowByLanguage.
const FormSpec kForm{.name = "FrmEMG", .client = {0, 0, 8415, 7890}};

} // namespace

FrmEMG::FrmEMG(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // The font is set before the controls are built, so they inherit it when they are created.
    setFont(QFont("Arial", 9));
    const FormControls c = BuildForm(*this, kForm, kControls);
    c.Bind(Label1);
    c.Bind(Combo1);
    // Text1 is bound one index at a time as QWidget, because it holds both line edits and a
    // plain-text edit.
    for (int i = 0; i < kRadioInfoBoxCount; ++i) Text1.Add(i, c.Get<QWidget>("Text1", i));
    Label2 = c.Get<QLabel>("Label2");
    Frame1 = c.Get<QGroupBox>("Frame1");
    CommandClose = c.Get<QPushButton>("CommandClose");
    CommandHelp = c.Get<QPushButton>("CommandHelp");
    // Only Close takes the focus.
    Text1.ForEach([](int, QWidget* box) { box->setFocusPolicy(Qt::NoFocus); });
    Combo1.ForEach([](int, ComboBox* list) { list->setFocusPolicy(Qt::NoFocus); });

    connect(CommandClose, &QPushButton::clicked, this, [this] { CommandClose_Click(); });

    Form_Load();
}

void FrmEMG::Form_Load()
{
    // The band list gets two items, bands 0 and 1, before ShowByData selects RadioInfo.Band in it.
    FillCombo(*Combo1[1], {BandText(ctx_.variant, 0), BandText(ctx_.variant, 1)});
    ChangShowByLanguage();
    ShowByData();
}

void FrmEMG::ChangShowByLanguage()
{
    const Integer lang = ctx_.model.LangIndex;
    SetCaption(this, RadioInfoCaption("FrmEMG", lang));
    SetCaption(Label2, RadioInfoCaption("Label2", lang));
    Label1.ForEach([lang](int, QLabel* label) { SetCaption(label, RadioInfoCaption(FromQ(label->objectName()), lang)); });
    SetCaption(Frame1, RadioInfoCaption("Frame1", lang));

    // The firmware box shows on the window's own colour.
    QWidget* rf = Text1[5];
    // All three colour groups are changed so that the box keeps the window colour while it is
    // disabled.
    QPalette palette = rf->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    rf->setPalette(palette);

    // Each label ends 50 twips before its column.
    PlaceLabelLeftOf(Label2, Text1[0], kLabelGap);
    Label1.ForEach([this](int i, QLabel* label) {
        // Labels 0 to 9 line up with the first column (Text1(0)), labels 10 to 13 with the dealer
        // frame's boxes (Text1(8)), and label 14 and up with Text1(12).
        const QWidget* column = i <= 9 ? Text1[0] : (i <= 13 ? Text1[8] : Text1[12]);
        PlaceLabelLeftOf(label, column, kLabelGap);
    });
    SetCloseHelpCaptions(ctx_.model, this);
}

void FrmEMG::ShowByData()
{
    const Model& m = ctx_.model;
    // The model list holds a single item, the model's display name, and that item is selected.
    Combo1[0]->Clear();
    Combo1[0]->AddItem(m.ModelDisplayName);
    Combo1[0]->SetListIndex(0);
    // A band value outside the list's range selects the first item.
    Combo1[1]->SetListIndexOrFirst(m.RadioInfo.Band);
    const auto texts = RadioInfoBoxTexts(m.RadioInfo);
    // RadioInfoBoxTexts gives one text per box index, including the reason box.
    for (int i = 0; i < kRadioInfoBoxCount; ++i) SetText1(i, FromLatin1Bytes(texts[i]));
}

QString FrmEMG::Text1Text(int Index) const
{
    QWidget* box = Text1[Index];
    // Only the reason box is a QPlainTextEdit; every other index is treated as a QLineEdit.
    if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return area->toPlainText();
    return static_cast<QLineEdit*>(box)->text();
}

void FrmEMG::SetText1(int Index, const QString& text)
{
    QWidget* box = Text1[Index];
    if (auto* area = qobject_cast<QPlainTextEdit*>(box)) area->setPlainText(text);
    else static_cast<QLineEdit*>(box)->setText(text);
}

void FrmEMG::CommandClose_Click()
{
    // Closing rejects the dialog because nothing here can change.
    reject();
}

} // namespace zt
