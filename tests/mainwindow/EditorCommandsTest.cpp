// The scan, alert and book editors opened from the main window's commands, their
// OK reaching a saved data file, and the book export of the same entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ComboBox.h"
#include "CommBookFile.h"
#include "FindControl.h"
#include "FlexGrid.h"
#include "MainWindowFixture.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class EditorCommands : public MainWindowWithRunner {
protected:
    EditorCommands()
    {
        UseShippedLanguageFiles(f.env.folder.path());
        Open();
        runner.script = [this](QDialog& d) { Act(d); };
    }
    void Act(QDialog& d)
    {
        const auto combo = [&d](const char* name) { return Control<ComboBox>(d, name); };
        if (d.objectName() == "FrmScan") {
            combo("Combo1(0)")->SetListIndex(1);
            combo("Combo1(1)")->SetListIndex(2);
            combo("Combo1(6)")->SetListIndex(5); // master option 7 in mode 2
            combo("Combo1(7)")->SetListIndex(10);
            combo("Combo1(10)")->SetListIndex(49);
        } else if (d.objectName() == "FrmAlert") {
            combo("Combo1(0)")->SetListIndex(2);
            combo("Combo1(4)")->SetListIndex(29);
            combo("Combo1(9)")->SetListIndex(200);
        } else if (d.objectName() == "FrmCommuBook") {
            auto* grid = Control<FlexGrid>(d, "MSFlexGrid1");
            auto* editor = Control<QLineEdit>(d, "Text1");
            grid->SetRowCol(1, 2);
            QTest::keyClicks(editor, "ab 1");
            grid->SetRowCol(2, 1);
            QTest::keyClicks(editor, "123");
            if (!exportTo.empty()) {
                f.env.fileDialogs.saveAnswers = {exportTo};
                Control<QPushButton>(d, "CommandOutput")->click();
            }
        } else {
            return;
        }
        Control<QPushButton>(d, "CommandOK")->click();
    }
    std::string SaveAs(const char* name)
    {
        const fs::path path = f.env.folder.path() / name;
        f.env.fileDialogs.saveAnswers = {path.string()};
        w->Action("mnuFileSaveAs")->trigger();
        return ReadFile(path);
    }

    std::string exportTo;
};

TEST_P(EditorCommands, EachEditorsOkReachesTheSavedFile)
{
    const std::string before = SaveAs("before.dat");
    ASSERT_EQ(before.size(), 70015u);

    w->Action("MnuViewScan")->trigger();
    w->Action("MnuViewAlert")->trigger();
    exportTo = (f.env.folder.path() / "book.cb").string();
    w->Action("MnuCommBook")->trigger();
    EXPECT_EQ(runner.shown, (std::vector<QString>{"FrmScan", "FrmAlert", "FrmCommuBook"}));

    const std::string after = SaveAs("after.dat");
    ASSERT_EQ(after.size(), 70015u);
    // Scan block at 6801: mode on, priority 2, revert option 7, look-back A 1.5 s,
    // transmit resume delay 5.0 s; the priority channels are channel 1, the only
    // one of the new data set.
    std::string scan = before.substr(6801, 18);
    scan[0] = 1, scan[1] = 2, scan[2] = 7, scan[3] = 15, scan[6] = 50;
    for (int offset : {11, 13, 14, 15, 16, 17}) scan[offset] = 0;
    EXPECT_EQ(after.substr(6801, 18), scan);
    // Alert block at 6819: alarm type 2, transmit time 30 s, cycle 200; the alarm
    // time and the channel come from what the lists showed.
    const std::string alert = after.substr(6819, 12);
    EXPECT_EQ(alert[0], 2);
    EXPECT_EQ(alert[4], 30);
    EXPECT_EQ(static_cast<unsigned char>(alert[8]), 200);
    EXPECT_EQ(alert[3], 1);
    // Book at 8235: entry 0's name, entry 1's Call ID.
    const std::string book = after.substr(8235, kCommBookFileSize);
    EXPECT_EQ(book.substr(7, 7), "AB 1\0  "s);
    EXPECT_EQ(book.substr(14 + 2, 5), "123\0 "s);
    // The export made inside the editor holds the same 1,792 bytes.
    EXPECT_EQ(ReadFile(exportTo), book);
    // Everything else of the file is as before.
    EXPECT_EQ(after.substr(0, 6801), before.substr(0, 6801));
    EXPECT_EQ(after.substr(8235 + kCommBookFileSize), before.substr(8235 + kCommBookFileSize));
}

// The tree keys of these editors, were they ever shown, run the same commands.
TEST_P(EditorCommands, TreeKeysOpenTheSameEditors)
{
    runner.script = {};
    for (const char* key : {"N10", "N11", "N8"}) w->tvTreeView_NodeClick(key);
    EXPECT_EQ(runner.shown, (std::vector<QString>{"FrmScan", "FrmAlert", "FrmCommuBook"}));
    EXPECT_FALSE(w->Action("MnuViewScan")->isVisible());
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(EditorCommands);

} // namespace
} // namespace zt::test
