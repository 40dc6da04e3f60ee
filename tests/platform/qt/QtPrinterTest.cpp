#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>

#include "Fakes.h"
#include "QtPrinter.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Output of a poppler tool run on a file.
std::string Poppler(const QString& tool, QStringList args, const fs::path& file)
{
    QProcess process;
    args << QString::fromStdString(file.string());
    if (tool == "pdftotext") args << "-";
    process.start(tool, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString() << " did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

struct Box {
    double x = -1, y = -1;
};

// Top-left corner (points, from the sheet's corner) of the first word equal to `word`.
Box WordBox(const std::string& bboxHtml, const std::string& word)
{
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1</word>")
                                    .arg(QRegularExpression::escape(QString::fromStdString(word))));
    const auto m = re.match(QString::fromStdString(bboxHtml));
    if (!m.hasMatch()) return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// A real printer whose print form answers with a PDF file (or cancels), and
// whose page is US Letter with half-inch margins: 10,800 x 14,400 twips.
class QtPrinterTest : public ::testing::Test {
protected:
    QtPrinterTest()
        : printer([this](QDialog& dialog) {
              shown.push_back(dialog.metaObject()->className());
              if (auto* print = qobject_cast<QPrintDialog*>(&dialog))
                  print->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
              return answer;
          })
    {
        printer.Device().setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                   QMarginsF(36, 36, 36, 36), QPageLayout::Point));
    }

    TempFolder folder;
    fs::path pdf = folder.path() / "report.pdf";
    int answer = QDialog::Accepted;
    std::vector<std::string> shown;
    QtPrinter printer;
};

TEST_F(QtPrinterTest, DialogFormByFlagsAndCancelReported)
{
    EXPECT_EQ(printer.ShowPrinter(kPrinterSetupFlag), PrinterDialogResult::Ok);
    EXPECT_EQ(printer.ShowPrinter(0), PrinterDialogResult::Ok);
    answer = QDialog::Rejected;
    EXPECT_EQ(printer.ShowPrinter(0), PrinterDialogResult::Cancelled);
    EXPECT_EQ(shown, (std::vector<std::string>{"QPageSetupDialog", "QPrintDialog", "QPrintDialog"}));
    EXPECT_EQ(printer.Device().outputFormat(), QPrinter::PdfFormat);
}

TEST_F(QtPrinterTest, PageIsThePrintableAreaAndWidthsComeFromTheReportFont)
{
    EXPECT_EQ(printer.ScaleWidth(), 10800);
    EXPECT_EQ(printer.ScaleHeight(), 14400);
    ASSERT_TRUE(printer.StartDoc());
    // Liberation Sans: "H" advances 1479/2048 em, 144.4 twips at 10 pt.
    EXPECT_NEAR(printer.TextWidth("HH"), 288.9, 3);
    printer.SetFontSize(20);
    EXPECT_NEAR(printer.TextWidth("HH\r\nH"), 577.7, 5);
}

TEST_F(QtPrinterTest, PrintsTheRecordedPagesToPdf)
{
    ASSERT_EQ(printer.ShowPrinter(0), PrinterDialogResult::Ok);
    ASSERT_TRUE(printer.StartDoc());
    printer.SetFontSize(25);
    printer.SetFontBold(true);
    printer.SetCurrentX(1440);
    printer.SetCurrentY(2880);
    printer.Print("ZT_VHF 对讲机编程信息\r\n");
    printer.SetFontSize(10);
    printer.SetFontBold(false);
    printer.SetCurrentX(2000);
    printer.Print("Frequency");
    ASSERT_TRUE(printer.NewPage());
    printer.Print("Second\r\nThird");
    ASSERT_TRUE(printer.NewPage());
    ASSERT_TRUE(printer.EndDoc());

    const std::string info = Poppler("pdfinfo", {}, pdf);
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    const std::string text = Poppler("pdftotext", {"-layout"}, pdf);
    EXPECT_NE(text.find("对讲机编程信息"), std::string::npos) << text;
    EXPECT_NE(text.find("Third"), std::string::npos) << text;
    const std::string fonts = Poppler("pdffonts", {}, pdf);
    EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("WenQuanYi"), std::string::npos) << fonts;

    // Twips from the printable area's corner (half an inch in); each recorded
    // point is the top of its line. The 25 pt title line is 500 twips high.
    const std::string boxes = Poppler("pdftotext", {"-bbox"}, pdf);
    const Box title = WordBox(boxes, "ZT_VHF");
    EXPECT_NEAR(title.x, 36 + 72, 1.5);
    EXPECT_NEAR(title.y, 36 + 144, 1.5);
    const Box frequency = WordBox(boxes, "Frequency");
    EXPECT_NEAR(frequency.x, 36 + 100, 1.5);
    EXPECT_NEAR(frequency.y, 36 + (2880 + 1000) / 20.0, 1.5);
    const Box third = WordBox(boxes, "Third");
    EXPECT_NEAR(third.x, 36, 1.5);
    EXPECT_NEAR(third.y, 36 + 10, 1.5);
}

TEST_F(QtPrinterTest, FailedJobLeavesNoFile)
{
    // A folder that is not there: the document cannot begin.
    pdf = folder.path() / "missing" / "report.pdf";
    ASSERT_EQ(printer.ShowPrinter(0), PrinterDialogResult::Ok);
    ASSERT_TRUE(printer.StartDoc());
    printer.Print("text");
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));

    // A target that cannot be replaced (a folder): the drawn document is dropped.
    pdf = folder.path() / "taken";
    fs::create_directory(pdf);
    ASSERT_EQ(printer.ShowPrinter(0), PrinterDialogResult::Ok);
    ASSERT_TRUE(printer.StartDoc());
    printer.Print("text");
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1);
    EXPECT_TRUE(fs::is_empty(pdf));
}

} // namespace
} // namespace zt::test
