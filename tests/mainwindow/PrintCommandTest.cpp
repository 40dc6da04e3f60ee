// The hidden Print command of the main window, end to end: the print choice
// dialog, the real printer and its PDF file read back with poppler's tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

#include "FindControl.h"
#include "LangText.h"
#include "MainWindowFixture.h"
#include "QtPrinter.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Output of a poppler tool run on a file.
std::string Poppler(const char* tool, const fs::path& file, QStringList args = {})
{
    QProcess process;
    args << QString::fromStdString(file.string());
    if (QString(tool) == "pdftotext") args << "-";
    process.start(tool, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool << " did not run";
    return process.readAllStandardOutput().toStdString();
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class PrintCommand : public EachVariant {
protected:
    PrintCommand()
        : f(V()), printer([this](QDialog& dialog) {
              if (auto* print = qobject_cast<QPrintDialog*>(&dialog))
                  print->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
              return QDialog::Accepted;
          })
    {
        fs::copy(fs::path(ZT_RUNTIME_DIR) / "language", f.env.folder.path() / "language",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        f.env.platform.printer = &printer;
    }
    Model& M() { return f.M(); }
    // Opens the main window and runs its Print command; the user ticks the
    // boxes and presses OK.
    void Print(std::vector<int> boxes)
    {
        auto w = f.Open();
        w->SetModalRunner(&runner);
        QAction* item = w->Action("mnuFilePrint");
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isVisible());
        runner.script = [this, boxes](QDialog& d) {
            for (int i : boxes) Control<QCheckBox>(d, QString("Check1(%1)").arg(i))->setChecked(true);
            Control<QPushButton>(d, "Command1")->click();
            dialogOpenAfterOk = d.isVisible();
        };
        item->trigger();
    }

    MainWindowFixture f;
    TempFolder out;
    fs::path pdf = out.path() / "report.pdf";
    QtPrinter printer;
    FakeModalRunner runner;
    bool dialogOpenAfterOk = false;
};

TEST_P(PrintCommand, PrintsEverySectionToPdf)
{
    SetLanguage(M(), 2);
    M().RadioDataAll.CommBook[127].Name.Set("BOB");
    M().RadioData().Options.PowerOnMessage.Set("HELLO");
    Print({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(runner.shown, std::vector<QString>{"FrmPrintList"});
    EXPECT_FALSE(dialogOpenAfterOk);
    EXPECT_TRUE(f.env.messages.shown.empty());
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(Poppler("pdfinfo", pdf).find("Pages:           3\n"), std::string::npos);
    const std::string text = Poppler("pdftotext", pdf, {"-layout"});
    EXPECT_EQ(Count(text, V().name + " 对讲机编程信息"), 3u) << text;
    EXPECT_EQ(Count(text, "new.dat"), 3u) << text;
    // Channels, options and book in this order, one page each; the footers
    // "- 1 -" ... read back without their blanks.
    const auto channels = text.find("信道 VFO"), options = text.find("HELLO"), book = text.find("BOB");
    const auto page1 = text.find("-1-"), page2 = text.find("-2-"), page3 = text.find("-3-");
    ASSERT_NE(channels, std::string::npos) << text;
    ASSERT_NE(options, std::string::npos) << text;
    ASSERT_NE(book, std::string::npos) << text;
    ASSERT_NE(page3, std::string::npos) << text;
    EXPECT_LT(channels, page1);
    EXPECT_LT(page1, options);
    EXPECT_LT(options, page2);
    EXPECT_LT(page2, book);
    EXPECT_LT(book, page3);
    EXPECT_NE(text.find("功能设置"), std::string::npos) << text;
    EXPECT_NE(text.find("通信簿"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "-4-"), 0u);
}

TEST_P(PrintCommand, APdfInAMissingFolderFails)
{
    pdf = out.path() / "missing" / "report.pdf";
    Print({7});
    EXPECT_TRUE(dialogOpenAfterOk);
    ASSERT_EQ(f.env.messages.shown.size(), 1u);
    EXPECT_EQ(f.env.messages.shown[0].text, "Printing failed. Nothing has been printed.");
    EXPECT_FALSE(fs::exists(out.path() / "missing"));
    EXPECT_TRUE(fs::is_empty(out.path()));
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(PrintCommand);

} // namespace
} // namespace zt::test
