#include "FrmProgress.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <exception>
#include <string>

#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"
#include "Twips.h"

namespace zt {

namespace {

constexpr int kLabelGap = 10; // twips between the label and the percentage

const ControlSpec kControls[] = {
    {.kind = Ctl::Progress, .name = "ProgressBar1", .rect = {240, 240, 4920, 360}},
    {.kind = Ctl::Label, .name = "Label1", .rect = {0, 780, 0, 0}},
    {.kind = Ctl::Label, .name = "Label2", .rect = {3240, 780, 900, 0}},
};

const FormSpec kForm{.name = "FrmProgress", .client = {0, 0, 5400, 1320}};

} // namespace

FrmProgress::FrmProgress(Context& ctx, std::function<void()> onLoaded, QWidget* parent)
    : QDialog(parent), ctx_(ctx), onLoaded_(std::move(onLoaded))
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    ProgressBar1 = c.Get<QProgressBar>("ProgressBar1");
    Label1 = c.Get<QLabel>("Label1");
    Label2 = c.Get<QLabel>("Label2");
    // Fixed border, a caption, and no close box or system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    Form_Load();
}

void FrmProgress::ShowError(const char* routine)
{
    ctx_.Messages().Show(routine, MsgButtons::Ok);
}

void FrmProgress::Form_Load()
{
    try {
        LoadFormText(ctx_, this); // the language's font
        ChangShowByLanguage();
        justSize();
        ProgressBar1->setValue(0);
        Label2->setText("0%");
    } catch (const std::exception&) {
        ShowError("ProgressForm_LoadError");
    }
}

void FrmProgress::ChangShowByLanguage()
{
    try {
        const Model& m = ctx_.model;
        setWindowTitle(ToQ(ProgressCaption(m, m.CommMode)));
        Label1->setText(ToQ(InLang(m.Texts.MsgCompletion, m.LangIndex)));
    } catch (const std::exception&) {
        ShowError("ProgressChangShowByLanguageError");
    }
}

void FrmProgress::justSize()
{
    try {
        PlaceLabelLeftOf(Label1, Label2, kLabelGap);
    } catch (const std::exception&) {
        ShowError("ProgressjustSizeError");
    }
}

void FrmProgress::SetProgressValue(Long rValue)
{
    try {
        ProgressBar1->setValue(static_cast<int>(rValue));
        Label2->setText(ToQ(std::to_string(rValue) + "%"));
    } catch (const std::exception&) {
        ShowError("SetProgressValueError");
    }
}

void FrmProgress::Unload()
{
    if (unloaded_) return;
    unloaded_ = true;
    done(QDialog::Accepted);
}

void FrmProgress::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (started_) return;
    started_ = true;
    // The first request goes out from the modal wait, not from inside the show:
    // a transfer that ends at once then still ends that wait.
    QTimer::singleShot(0, this, [this] {
        if (!unloaded_ && onLoaded_) onLoaded_();
    });
}

void FrmProgress::closeEvent(QCloseEvent* e)
{
    // Only the end of the transfer closes the window.
    if (unloaded_) e->accept();
    else e->ignore();
}

void FrmProgress::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace zt
