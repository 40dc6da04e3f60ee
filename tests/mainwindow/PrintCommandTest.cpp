// The hidden Print command of the main window, end to end: the print choice
// dialog, the real printer and its PDF file read back with poppler's tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

#include <QLineEdit>
#include <QPageLayout>
#include <algorithm>

#include "CodecFixture.h"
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

// The pages of a text that pdftotext wrote, each without its trailing blank lines.
std::vector<std::string> Pages(const std::string& text)
{
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (auto at = text.find('\f'); at != std::string::npos; from = at + 1, at = text.find('\f', from))
        pages.push_back(text.substr(from, at - from));
    for (auto& page : pages) page.erase(page.find_last_not_of(" \n") + 1);
    return pages;
}

// The end of a page's last line without its blanks: the footer (on a full
// channel page it shares the line with the last row).
std::string Footer(const std::string& page)
{
    std::string line = page.substr(page.find_last_of('\n') + 1);
    line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    const auto start = line.rfind('-', line.size() >= 2 ? line.size() - 2 : 0);
    return start == std::string::npos ? line : line.substr(start);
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
        UseShippedLanguageFiles(f.env.folder.path());
        f.env.platform.printer = &printer;
        // A4 with half-inch margins: a page of 11,906 x 15,398 twips to print on.
        printer.Device().setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                   QMarginsF(36, 36, 36, 36), QPageLayout::Point));
    }
    Model& M() { return f.M(); }
    // Opens the main window (once) and runs its Print command; the user ticks
    // the boxes and presses OK.
    void Print(std::vector<int> boxes)
    {
        if (!w) {
            w = f.Open();
            w->SetModalRunner(&runner);
        }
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
    std::unique_ptr<frmMain> w;
    bool dialogOpenAfterOk = false;
};

TEST_P(PrintCommand, PrintsEverySectionToPdf)
{
    SetLanguage(M(), 2);
    FillFullDataSet(M());
    FillFullSignalling(M());
    M().RadioDataAll.CommBook[127].Name.Set("BOB");
    Print({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(runner.shown, std::vector<QString>{"FrmPrintList"});
    EXPECT_FALSE(dialogOpenAfterOk);
    EXPECT_TRUE(f.env.messages.shown.empty());
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(Poppler("pdfinfo", pdf).find("Pages:           112\n"), std::string::npos);
    const auto pages = Pages(Poppler("pdftotext", pdf, {"-layout"}));
    ASSERT_EQ(pages.size(), 112u);

    // Channels on 103 pages, then options, DTMF, 2-Tone, 5-Tone on three pages,
    // book, embedded message and alert, each from a fresh page: the first page
    // of each section holds its heading.
    const std::pair<int, std::string> firstPages[] = {
        {1, GetLangText(f.env.ctx, 3009)},         {104, GetLangText(f.env.ctx, 1701)},
        {105, "DTMF"},                             {106, GetLangOptionText(f.env.ctx, 60051)},
        {107, GetLangOptionText(f.env.ctx, 60052)}, {108, "5Tone"},
        {109, "5Tone"},                            {110, "通信簿"},
        {111, "嵌入信息"},                         {112, GetLangText(f.env.ctx, 2600)},
    };
    for (const auto& [page, heading] : firstPages)
        EXPECT_NE(pages[static_cast<std::size_t>(page - 1)].find(heading), std::string::npos) << page << " " << heading;
    EXPECT_NE(pages[103].find("HI-12:Z"), std::string::npos);
    EXPECT_NE(pages[104].find("*12#"), std::string::npos) << pages[104];
    EXPECT_NE(pages[108].find("FT100"), std::string::npos) << pages[108];
    EXPECT_NE(pages[109].find("BOB"), std::string::npos);
    // Every page has the header and its number in the footer, numbered on.
    for (std::size_t k = 0; k < pages.size(); ++k) {
        EXPECT_NE(pages[k].find(V().name + " 对讲机编程信息"), std::string::npos) << k + 1;
        EXPECT_EQ(Footer(pages[k]), "-" + std::to_string(k + 1) + "-");
    }
}

TEST_P(PrintCommand, TheAlertBoxAlonePrintsOnePage)
{
    Print({9});
    EXPECT_FALSE(dialogOpenAfterOk);
    EXPECT_NE(Poppler("pdfinfo", pdf).find("Pages:           1\n"), std::string::npos);
    const auto pages = Pages(Poppler("pdftotext", pdf, {"-layout"}));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find(GetLangText(f.env.ctx, 2600)), std::string::npos) << pages[0];
    EXPECT_EQ(Footer(pages[0]), "-1-");
}

// A DTMF section that fails leaves no editor behind: the DTMF command then
// loads the block as it is.
TEST_P(PrintCommand, AFailedDtmfSectionLeavesNoEditorBehind)
{
    f.env.platform.printer = &f.env.printer;
    f.env.printer.failAtPage = 2;
    TDTMFData& d = M().RadioData().DTMFData;
    d.GroupCode = 255;
    Print({4});
    EXPECT_TRUE(dialogOpenAfterOk);
    ASSERT_EQ(f.env.messages.shown.size(), 1u);
    EXPECT_EQ(d.GroupCode, 9); // the editor's load repair stays

    d.SideTone = 1;
    d.Codes[3].Code.Set("123");
    d.Codes[3].CodeLen = 3;
    std::string code;
    bool sideTone = false;
    runner.script = [&](QDialog& dialog) {
        code = Control<QLineEdit>(dialog, "Text2(3)")->text().toStdString();
        sideTone = Control<QCheckBox>(dialog, "Check1")->isChecked();
    };
    w->tvTreeView_NodeClick("N5");
    EXPECT_EQ(runner.shown.back(), "FrmDTMF");
    EXPECT_EQ(code, "123");
    EXPECT_TRUE(sideTone);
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
