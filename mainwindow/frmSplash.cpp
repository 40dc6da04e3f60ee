/*
 * Shows a frameless splash with a language-specific picture, or the program's name in large bold
 * text when no picture loads, centred on the primary screen. The repeating two-second timer or a
 * left click on the picture calls Finish. Finish runs the showMain callback once and then closes
 * the widget, which deletes itself on close.
 */
#include "frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "QtText.h"

namespace zt {
namespace {

// The size of the splash when its picture is missing.
constexpr QSize kPlainSize(480, 300);

} // namespace

frmSplash::frmSplash(Context& ctx, std::function<void()> showMain, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), ctx_(ctx), showMain_(std::move(showMain))
{
    setObjectName("frmSplash");
    // Finish's close() therefore also frees the splash.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ToQ(ctx.variant.name));

    picLogo = new QLabel(this);
    picLogo->setObjectName("picLogo");
    picLogo->setAlignment(Qt::AlignCenter);
    picLogo->setTextFormat(Qt::PlainText);
    picLogo->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picLogo);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(2000);
    // Finish stops the timer on the first tick; done_ keeps a tick and a click from both running
    // showMain.
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    Form_Load();
}

// Only language indices 1 and 2 have a picture; any other index gives an empty path, which
// Form_Load treats as missing.
std::filesystem::path frmSplash::PicturePath(const Context& ctx)
{
    switch (ctx.model.LangIndex) {
    case 1: return ctx.ProgramFolder() / "StartE.jpg";
    case 2: return ctx.ProgramFolder() / "StartC.jpg";
    default: return {};
    }
}

void frmSplash::Form_Load()
{
    // A missing or unreadable picture leaves a plain splash with the program's name.
    const auto path = PicturePath(ctx_);
    QPixmap picture;
    if (!path.empty()) picture.load(QString::fromStdString(path.string()));
    pictureLoaded_ = !picture.isNull();
    if (pictureLoaded_) {
        picLogo->setPixmap(picture);
        setFixedSize(picture.size());
    } else {
        picLogo->setText(ToQ(ctx_.variant.name));
        QFont f = picLogo->font();
        f.setPointSize(f.pointSize() * 2);
        f.setBold(true);
        picLogo->setFont(f);
        setFixedSize(kPlainSize);
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Top-left is the area's centre minus half the window size: a 1920x1040 area at the origin
        // has Qt centre (959,519), so a 480x300 splash lands at (719,369).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    Timer1->start();
}

void frmSplash::Timer1_Timer()
{
    Finish();
}

void frmSplash::picLogo_Click()
{
    Finish();
}

void frmSplash::Finish()
{
    if (done_) return;
    done_ = true;
    Timer1->stop();
    // The main window opens before the splash closes, so that the program never
    // stands without a window in between.
    if (showMain_) showMain_();
    close();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* e)
{
    // Only a left-button release on the picture counts as a click; returning true stops the label
    // from getting the event.
    if (watched == picLogo && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        picLogo_Click();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace zt
