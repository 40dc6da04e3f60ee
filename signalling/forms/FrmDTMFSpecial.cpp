/*
 * Builds the DTMF special-call composer from a control table, sets its captions from the language
 * texts, and on OK turns the typed number into a composed code. The number box accepts digits
 * only, and its text is passed through CompleteDigits when the box loses the focus and again at
 * OK. The separator and own ID come from the constructor and are only handed on to
 * ComposeSpecialCall. Result stays empty unless OK ran, so a caller checks it after the modal
 * loop.
 */
#include "FrmDTMFSpecial.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "Dtmf.h"
#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"
#include "SignallingKeys.h"

namespace zt {
namespace {

// The gap left between each label and the control it is placed beside.
constexpr int kLabelGap = 100;

// Label2 and Text1 sit inside Frame1, and Text1 starts as "000" and holds at most three
// characters; the tab order runs list, number, OK, Cancel.
const ControlSpec kControls[] = {
    {.kind = Ctl::Label, .name = "Label1", .rect = {120, 270, 1800, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {2040, 240, 1575, 315}, .tabIndex = 0},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {720, 960, 1215, 375}, .langId = 101, .tabIndex = 2},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {2280, 960, 1215, 375}, .langId = 102, .tabIndex = 3},
    {.kind = Ctl::Frame, .name = "Frame1", .rect = {120, 1440, 3735, 1095}},
    {.kind = Ctl::Label, .name = "Label2", .rect = {120, 390, 1700, 255}, .container = "Frame1", .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text1", .rect = {1920, 360, 975, 270}, .tabIndex = 1, .caption = "000",
     .container = "Frame1", .flags = ctl::SelectAll, .maxLength = 3},
};

const FormSpec kForm{.name = "FrmDTMFSpecial", .client = {0, 0, 3930, 2835}, .caption = "DTMF Special Call"};

} // namespace

FrmDTMFSpecial::FrmDTMFSpecial(Context& ctx, std::string separator, std::string ownId, QWidget* parent)
    : QDialog(parent), ctx_(ctx), separator_(std::move(separator)), ownId_(std::move(ownId))
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    c.Bind(Combo1);
    Label1 = c.Get<QLabel>("Label1");
    Frame1 = c.Get<QGroupBox>("Frame1");
    Text1 = c.Get<QLineEdit>("Text1");
    Label2 = c.Get<QLabel>("Label2");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    SetKeyFilter(Text1, DigitsKeyFilter());
    // This rule always returns true, so leaving the box is never refused; it only rewrites the
    // text in its completed form.
    focus_.OnLostFocus(Text1, [this] {
        Text1->setText(FromLatin1Bytes(CompleteDigits(ToLatin1Bytes(Text1->text()))));
        return true;
    });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // Runs last, so every control pointer above is set before captions and items are applied.
    Form_Load();
}

void FrmDTMFSpecial::Form_Load()
{
    LoadFormText(ctx_, this);
    SetCaption(Label1, GetLangOptionText(ctx_, 60064));
    PlaceLabelLeftOf(Label1, Combo1[0], kLabelGap);
    SetCaption(Label2, GetLangOptionText(ctx_, 60076));
    PlaceLabelLeftOf(Label2, Text1, kLabelGap);
    // The list holds the single item "ANI", selected at once, so the type cannot change.
    Combo1[0]->Clear();
    Combo1[0]->AddItem("ANI");
    Combo1[0]->SetListIndex(0);
    Frame1->show();
    SetOKCancelCaption(ctx_, this);
}

void FrmDTMFSpecial::CommandOK_Click()
{
    // OK completes the number itself instead of relying on the lost-focus rule having run, and
    // shows the completed text in the box.
    const std::string number = CompleteDigits(ToLatin1Bytes(Text1->text()));
    Text1->setText(FromLatin1Bytes(number));
    // result_ is set only here, so a cancelled or closed dialog leaves Result empty.
    result_ = ComposeSpecialCall(number, separator_, ownId_);
    accept();
}

void FrmDTMFSpecial::CommandCancel_Click()
{
    reject();
}

} // namespace zt
