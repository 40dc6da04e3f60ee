/*
 * Prints recorded report pages through Qt. The dialogs adjust one QPrinter, StartDoc refuses an
 * invalid printer before the base recorder starts, and Output draws all the recorded pages at
 * once. Positions and text widths are in twips, 1440 per inch, and are converted with the
 * printer's resolution. The page size is reported in twips from the paint rectangle in points. PDF
 * output is drawn into a temporary file that is renamed over the target only after every page is
 * drawn.
 */
#include "QtPrinter.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdio>

namespace zt {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr const char* kChineseFontName = "WenQuanYi Micro Hei";

// The font a text is drawn in: the named face, then the Chinese fallback face.
QFont ReportQFont(const PrinterFont& font)
{
    QFont f;
    QStringList families;
    if (!font.name.empty()) families << QString::fromStdString(font.name);
    families << QString::fromLatin1(kChineseFontName);
    f.setFamilies(families);
    // A size of zero or below is drawn at 1 point.
    f.setPointSizeF(font.size > 0 ? font.size : 1);
    f.setBold(font.bold);
    return f;
}

} // namespace

QtPrinter::QtPrinter(DialogRunner runDialog)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), runDialog_(std::move(runDialog))
{
}

QtPrinter::~QtPrinter() = default;

PrinterDialogResult QtPrinter::ShowPrinter(int flags)
{
    QWidget* owner = QApplication::activeWindow();
    std::unique_ptr<QDialog> dialog;
    if (flags & kPrinterSetupFlag) {
        dialog = std::make_unique<QPageSetupDialog>(printer_.get(), owner);
    } else {
        auto print = std::make_unique<QPrintDialog>(printer_.get(), owner);
        // The whole report is always printed: no page range to offer.
        print->setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog = std::move(print);
    }
    // Runs the dialog through the runner when one is set, otherwise modally with exec; only
    // Accepted counts as Ok.
    const int result = runDialog_ ? runDialog_(*dialog) : dialog->exec();
    return result == QDialog::Accepted ? PrinterDialogResult::Ok : PrinterDialogResult::Cancelled;
}

bool QtPrinter::StartDoc()
{
    if (!printer_->isValid()) return false;
    return PageRecorder::StartDoc();
}

double QtPrinter::ScaleWidth() const
{
    // Example: a paint rectangle 595 points wide gives 11900 twips.
    return printer_->pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinter::ScaleHeight() const
{
    return printer_->pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

double QtPrinter::MeasureText(const std::string& line, const PrinterFont& font)
{
    const QFontMetricsF metrics(ReportQFont(font), printer_.get());
    // The advance is in device pixels; times 1440 over the resolution it becomes twips, so 600
    // pixels at 1200 dpi give 720 twips.
    return metrics.horizontalAdvance(QString::fromStdString(line)) * kTwipsPerInch / printer_->resolution();
}

bool QtPrinter::Output(const std::vector<RecordedPage>& pages)
{
    if (printer_->outputFormat() == QPrinter::PdfFormat) return DrawToFile(pages);
    return Draw(pages);
}

bool QtPrinter::DrawToFile(const std::vector<RecordedPage>& pages)
{
    const QString target = printer_->outputFileName();
    // With no output name there is nowhere to write, so nothing is drawn.
    if (target.isEmpty()) return false;
    // Drawn under a name of its own beside the target, so that a failed job
    // leaves neither a partial file nor a damaged earlier one.
    QTemporaryFile temp(QFileInfo(target).absolutePath() + QStringLiteral("/.print-XXXXXX.pdf"));
    if (!temp.open()) return false;
    temp.close();
    // The user's target name is put back right after drawing, whether drawing worked or not.
    printer_->setOutputFileName(temp.fileName());
    bool ok = Draw(pages);
    printer_->setOutputFileName(target);
    if (ok) {
        // The finished PDF gets owner read-write and read for group and others before it replaces
        // the target.
        temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
        // std::rename replaces the target in one step; auto-removal is turned off only after it
        // succeeds, otherwise temp deletes the file when it goes out of scope.
        ok = std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) == 0;
        if (ok) temp.setAutoRemove(false);
    }
    return ok;
}

bool QtPrinter::Draw(const std::vector<RecordedPage>& pages)
{
    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    // Converts twips to device pixels: at 600 dpi, 1440 twips become 600 pixels.
    const double scale = printer_->resolution() / kTwipsPerInch;
    PrinterFont current;
    double ascent = 0;
    bool haveFont = false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // When a page break fails, the job is aborted and painting ended before returning false.
        if (i > 0 && !printer_->newPage()) {
            printer_->abort();
            painter.end();
            return false;
        }
        for (const auto& text : pages[i]) {
            // The font and its ascent are rebuilt only when a text's font differs from the one
            // used before.
            if (!haveFont || !(text.font == current)) {
                current = text.font;
                haveFont = true;
                painter.setFont(ReportQFont(current));
                ascent = QFontMetricsF(painter.font(), printer_.get()).ascent();
            }
            // The recorded point is the top of the line; Qt draws on the baseline.
            painter.drawText(QPointF(text.x * scale, text.y * scale + ascent), QString::fromStdString(text.text));
        }
    }
    // The result of end tells whether the document was finished.
    return painter.end();
}

} // namespace zt
