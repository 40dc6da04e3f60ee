#include "FrmProgress.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <exception>
#include <string>

#include "FormText.h"
#include "LangText.h"
#include "QtText.h"
#include "Twips.h"

namespace zt {

namespace {

// Geometry in twips.
constexpr int kWidth = 5400;
constexpr int kHeight = 1320;
constexpr int kBarLeft = 240, kBarTop = 240, kBarWidth = 4920, kBarHeight = 360;
constexpr int kLabelTop = 780, kLabelHeight = 300;
constexpr int kLabel2Left = 3240, kLabel2Width = 900;
constexpr int kLabelGap = 10;

} // namespace

FrmProgress::FrmProgress(Context& ctx, std::function<void()> onLoaded, QWidget* parent)
    : QDialog(parent), ctx_(ctx), onLoaded_(std::move(onLoaded))
{
    setObjectName("FrmProgress");
    setModal(true);
    // Fixed border, a caption, and no close box or system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(TwipsToPixels(kBarLeft), TwipsToPixels(kBarTop), TwipsToPixels(kBarWidth),
                              TwipsToPixels(kBarHeight));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->move(0, TwipsToPixels(kLabelTop));
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(TwipsToPixels(kLabel2Left), TwipsToPixels(kLabelTop), TwipsToPixels(kLabel2Width),
                        TwipsToPixels(kLabelHeight));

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
