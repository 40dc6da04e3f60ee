// The whole printed report of a full data set (513 channel records, every DTMF,
// 2-Tone and 5-Tone entry in use, a full communication book, every box of the
// print choice dialog ticked) printed to a PDF file through the real printer.
// Prints the time from the printer dialog's answer to the closed file, the
// pages of the file and the peak resident memory of the process (goals: under
// 1 s for about 110 A4 pages, under 60 MB). Never fails on a figure.
#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

#include "CodecFixture.h"
#include "Fakes.h"
#include "PrintDriver.h"
#include "QtPrinter.h"
#include "Report.h"
#include "Startup.h"

namespace {

using namespace zt;
using namespace zt::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string PdfPages(const fs::path& pdf)
{
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf.string())});
    if (!info.waitForFinished(30000)) return "(pdfinfo did not run)";
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toStdString();
    return "(no page count)";
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TestEnv env(VhfVariant());
    UseShippedLanguageFiles(env.folder.path());
    Main(env.ctx, {});
    FillFullDataSet(*env.model);
    FillFullSignalling(*env.model);
    for (int k = 0; k < 128; ++k) {
        env.model->RadioDataAll.CommBook[k].CallID.Set(std::to_string(10000 + k));
        env.model->RadioDataAll.CommBook[k].Name.Set("NAME" + std::to_string(k));
    }

    const fs::path pdf = env.folder.path() / "report.pdf";
    Clock::time_point answered;
    QtPrinter printer([&](QDialog& dialog) {
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog))
            print->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        answered = Clock::now();
        return QDialog::Accepted;
    });
    printer.Device().setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                               QMarginsF(36, 36, 36, 36), QPageLayout::Point));
    env.platform.printer = &printer;

    PrinterDialog dialog;
    PrintChoices all;
    all.fill(1);
    const bool ok = PrintAll(env.ctx, dialog, all, ReportSections(env.ctx));
    const double seconds = std::chrono::duration<double>(Clock::now() - answered).count();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("report %s: %.3f s from the printer dialog's answer to the closed file, %s pages, "
                "%lld bytes, peak RSS %.1f MB\n",
                ok ? "printed" : "FAILED", seconds, PdfPages(pdf).c_str(),
                fs::exists(pdf) ? static_cast<long long>(fs::file_size(pdf)) : 0LL, usage.ru_maxrss / 1024.0);
    return 0;
}
