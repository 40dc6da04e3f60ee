/*
 * Builds the print choice dialog from a fixed control table, fills its captions in the current
 * language, and turns the ticked boxes into one print job. The ten Check1 boxes are indexed like
 * the print choices, so box i is the one a ReportSection with choice i checks. OK first checks
 * that a box selecting a section is ticked. Only then does it snapshot the boxes into PrintChoice_
 * and run PrintAll; the dialog closes only when the job printed. Select-all and clear-all act on
 * every box, the hidden ones included.
 */
#include "FrmPrintList.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

#include "FormBuilder.h"
#include "LangText.h"
#include "QtText.h"
#include "Report.h"

namespace zt {
namespace {

// Box 9's caption comes from the language text table under this id, not from PrintTexts like the
// other captions.
constexpr Long kAlertCaptionId = 2600;

// Boxes 1 and 2 are built hidden, and no entry of ReportSections selects them, so ticking them
// alone never passes the OK check.
const ControlSpec kControls[] = {
    {.kind = Ctl::Check, .name = "Check1", .index = 0, .rect = {480, 480, 3975, 225}, .tabIndex = 9},
    {.kind = Ctl::Check, .name = "Check1", .index = 3, .rect = {480, 840, 3255, 225}, .tabIndex = 6},
    {.kind = Ctl::Check, .name = "Check1", .index = 4, .rect = {480, 1200, 3255, 225}, .tabIndex = 5},
    {.kind = Ctl::Check, .name = "Check1", .index = 5, .rect = {480, 1560, 3255, 225}, .tabIndex = 10},
    {.kind = Ctl::Check, .name = "Check1", .index = 6, .rect = {480, 1920, 3255, 225}, .tabIndex = 11},
    {.kind = Ctl::Check, .name = "Check1", .index = 7, .rect = {480, 2280, 3255, 225}, .tabIndex = 12},
    {.kind = Ctl::Check, .name = "Check1", .index = 8, .rect = {480, 2640, 3255, 225}, .tabIndex = 13},
    {.kind = Ctl::Check, .name = "Check1", .index = 9, .rect = {480, 3000, 3255, 225}, .langId = 2600, .tabIndex = 14},
    {.kind = Ctl::Check, .name = "Check1", .index = 1, .rect = {480, 3720, 1935, 225}, .tabIndex = 8, .flags = ctl::Hidden},
    {.kind = Ctl::Check, .name = "Check1", .index = 2, .rect = {480, 4080, 1935, 225}, .tabIndex = 7, .flags = ctl::Hidden},
    {.kind = Ctl::Button, .name = "CommandSelAll", .rect = {4800, 960, 1575, 345}, .tabIndex = 4},
    {.kind = Ctl::Button, .name = "CommandClrAll", .rect = {4800, 1320, 1575, 345}, .tabIndex = 3},
    {.kind = Ctl::Button, .name = "CommandSet", .rect = {4800, 1680, 1575, 345}, .tabIndex = 0},
    {.kind = Ctl::Button, .name = "Command1", .rect = {4080, 2640, 1095, 375}, .tabIndex = 2},
    {.kind = Ctl::Button, .name = "Command2", .rect = {5400, 2640, 975, 375}, .tabIndex = 1},
};

const FormSpec kForm{.name = "FrmPrintList", .client = {0, 0, 6795, 3705}, .caption = "打印列表"};

} // namespace

FrmPrintList::FrmPrintList(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // BuildForm creates every control of the table; Bind collects the Check1 entries by their
    // index, and Get finds each button by name.
    const FormControls c = BuildForm(*this, kForm, kControls);
    c.Bind(Check1);
    CommandSelAll = c.Get<QPushButton>("CommandSelAll");
    CommandClrAll = c.Get<QPushButton>("CommandClrAll");
    CommandSet = c.Get<QPushButton>("CommandSet");
    Command1 = c.Get<QPushButton>("Command1");
    Command2 = c.Get<QPushButton>("Command2");

    connect(CommandSelAll, &QPushButton::clicked, this, [this] { CommandSelAll_Click(); });
    connect(CommandClrAll, &QPushButton::clicked, this, [this] { CommandClrAll_Click(); });
    connect(CommandSet, &QPushButton::clicked, this, [this] { CommandSet_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Runs last, so the captions go onto widgets that already exist and are connected.
    Form_Load();
}

void FrmPrintList::Form_Load()
{
    ChangShowByLanguage();
}

void FrmPrintList::ChangShowByLanguage()
{
    const PrintTexts& t = ctx_.model.PrintText;
    const Integer lang = ctx_.model.LangIndex;
    // Picks the current language's half of each two-language text.
    const auto set = [lang](QAbstractButton* control, const Bilingual& text) { control->setText(ToQ(InLang(text, lang))); };
    set(CommandSelAll, t.PrtSelectAllTxt);
    set(CommandClrAll, t.PrtClearAllTxt);
    set(CommandSet, t.PrtSetTxt);
    set(Check1[0], t.PrtChannelTxt);
    set(Check1[1], t.PrtVHFChannelTxt);
    set(Check1[2], t.PrtRadioChannelTxt);
    set(Check1[3], t.PrtOptionTxt);
    set(Check1[4], t.PrtDTMFTxt);
    set(Check1[5], t.Prt2ToneTxt);
    set(Check1[6], t.Prt5ToneTxt);
    set(Check1[7], t.PrtCommBookTxt);
    set(Check1[8], t.PrtEmbeddedTxt);
    Check1[9]->setText(ToQ(GetLangText(ctx_, kAlertCaptionId)));
    set(Command1, t.PrtOKTxt);
    set(Command2, t.PrtCancelTxt);
}

PrintChoices FrmPrintList::BoxValues() const
{
    PrintChoices values{};
    // Reads all ten boxes, so a hidden box counts in the result, though no section uses it.
    for (int i = 0; i < kPrintChoices; ++i) values[i] = Check1[i]->isChecked() ? 1 : 0;
    return values;
}

void FrmPrintList::GetPrintChoice()
{
    // The only place PrintChoice_ changes, so PrintChoice() keeps the last values OK accepted, not
    // the live ticks.
    PrintChoice_ = BoxValues();
}

void FrmPrintList::SetAllBoxes(bool ticked)
{
    // Visits every box of the array, hidden ones included.
    Check1.ForEach([ticked](int, QCheckBox* box) { box->setChecked(ticked); });
}

void FrmPrintList::CommandSelAll_Click()
{
    SetAllBoxes(true);
}

void FrmPrintList::CommandClrAll_Click()
{
    SetAllBoxes(false);
}

void FrmPrintList::CommandSet_Click()
{
    // With CancelError cleared, ShowPrinter reports true even on Cancel, and its result is ignored
    // here. This button only lets the user adjust the printer; PrintAll sets CancelError again
    // itself.
    CommonDialog1.CancelError = false;
    CommonDialog1.Flags = kPrinterSetupFlag;
    CommonDialog1.ShowPrinter(*ctx_.platform.printer);
}

void FrmPrintList::Command1_Click()
{
    // Only the boxes that select a section count: the hidden ones alone print nothing.
    const std::vector<ReportSection> sections = ReportSections(ctx_);
    // Returns with the dialog open, the ticks and PrintChoice_ unchanged.
    if (!AnySectionTicked(BoxValues(), sections)) {
        ctx_.Messages().Show(InLang(ctx_.model.PrintText.PrtNoSelectTxt, ctx_.model.LangIndex), MsgButtons::Ok,
                             MsgIcon::Exclamation);
        return;
    }
    GetPrintChoice();
    // On false the dialog stays open, so the user can retry with the same ticks.
    PrintOK_ = PrintAll(ctx_, CommonDialog1, PrintChoice_, sections);
    if (PrintOK_) accept();
}

void FrmPrintList::Command2_Click()
{
    // Closes with PrintOK_ as the last job left it, false if none printed.
    reject();
}

void FrmPrintList::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape is swallowed; Escape with a modifier, and every other key, go on to
    // QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zt
