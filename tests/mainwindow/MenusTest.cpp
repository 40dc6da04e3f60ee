// The menu bar and the toolbar: items as offered, their commands, the test-mode
// switch, the view toggles and help.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "DataFile.h"
#include "LangText.h"
#include "MainWindowFixture.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// The program with the language files that ship with it.
class Menus : public ::testing::Test {
protected:
    // The VHF variant is the default. The shipped language files replace the fixture's short test
    // file, so captions such as "&Roger Beep" come from the real texts.
    explicit Menus(const Variant& v = VhfVariant()) : f(v)
    {
        UseShippedLanguageFiles(f.env.folder.path());
    }
    // The factory marker must be set before the window is built, because the tests below find the
    // test switch and test-data item already visible right after opening. The window is also
    // resized and shown, so that layout sizes and isVisible reflect a real window.
    void Open(bool factory = false)
    {
        if (factory) f.M().IsFactoryMode = -1;
        w = f.Open();
        w->SetModalRunner(&runner);
        w->resize(1000, 700);
        w->show();
    }
    Model& M() { return f.M(); }
    std::vector<std::string> Texts() const { return f.env.messages.Texts(); }
    // Returns the object names of the menu's visible actions in menu order. Hidden items, such as
    // the test-data item without the factory marker, are left out.
    std::vector<std::string> VisibleItems(const char* menu) const
    {
        std::vector<std::string> keys;
        for (QAction* a : w->Menu(menu)->actions())
            if (a->isVisible()) keys.push_back(a->objectName().toStdString());
        return keys;
    }

    MainWindowFixture f;
    std::unique_ptr<frmMain> w;
    FakeModalRunner runner;
};

// Without the factory marker, the menu bar has seven menus, each offering only its visible items,
// and both view toggles start checked.
TEST_F(Menus, OfferedItemsWithoutTheFactoryMarker)
{
    Open();
    std::vector<std::string> menus;
    for (QAction* a : w->menuBar()->actions()) menus.push_back(a->objectName().toStdString());
    EXPECT_EQ(menus, (std::vector<std::string>{"mnuFile", "MnuModel", "mnuEdit", "MnuSet", "mnuPro", "MnuView",
                                                "MnuHelp"}));
    EXPECT_EQ(VisibleItems("mnuFile"), (std::vector<std::string>{"mnuFileNew", "mnuFileOpen", "mnuFileSave",
                                                                  "mnuFileSaveAs", "mnuFileBar1", "mnuFileExit"}));
    EXPECT_TRUE(w->Action("mnuFileBar1")->isSeparator());
    EXPECT_TRUE(w->Action("mnuFileBar1")->text().isEmpty()); // a line only
    EXPECT_EQ(VisibleItems("MnuModel"), std::vector<std::string>{"MnuModelInfo"});
    EXPECT_EQ(VisibleItems("mnuEdit"),
              (std::vector<std::string>{"mnuEditCH", "MnuViewSetMode", "MnuViewToneTip", "MnuEMg"}));
    EXPECT_EQ(VisibleItems("MnuSet"), (std::vector<std::string>{"MnuSetCom", "MnuSetInit"}));
    EXPECT_EQ(VisibleItems("mnuPro"), (std::vector<std::string>{"mnuProRead", "MnuProWrite"}));
    EXPECT_EQ(VisibleItems("MnuView"), (std::vector<std::string>{"MnuViewToolBar", "MnuViewStatusBar"}));
    EXPECT_EQ(VisibleItems("MnuHelp"), std::vector<std::string>{"MnuHelpAbout"});
    EXPECT_TRUE(w->Action("MnuViewToolBar")->isChecked());
    EXPECT_TRUE(w->Action("MnuViewStatusBar")->isChecked());

    // Captions and shortcuts.
    EXPECT_EQ(w->Menu("mnuFile")->title(), "&File");
    EXPECT_EQ(w->Action("mnuFileExit")->text(), "E&xit");
    EXPECT_EQ(w->Action("MnuViewToneTip")->text(), "&Roger Beep");
    EXPECT_EQ(w->Action("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(w->Action("mnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(w->Action("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));

    // The toolbar: eight buttons and three separators; the test switch hidden.
    std::vector<std::string> keys, tips;
    // Separators are recorded as "-" but their tooltips are still collected, so keys and tips stay
    // index-aligned: tips[1] belongs to TNewFile, tips[5] to TCommRead, tips[6] to TCommPort and
    // tips[10] to TTest.
    for (QAction* a : w->tbToolBar->actions()) {
        keys.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
        tips.push_back(a->toolTip().toStdString());
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"-", "TNewFile", "TOpenFile", "TSaveFile", "-", "TCommRead",
                                               "TCommPort", "TCommWrite", "-", "TAbout", "TTest"}));
    EXPECT_EQ(tips[1], "New");
    EXPECT_EQ(tips[5], "Read from Radio");
    EXPECT_EQ(tips[6], "");
    EXPECT_EQ(tips[10], "开关调试数据（含读写显示）");
    EXPECT_FALSE(w->Action("TTest")->isVisible());
    EXPECT_TRUE(w->Action("TTest")->isCheckable());
}

// With the factory marker, the hidden switch shows, starts checked, and the tree has six children
// instead of five. Each trigger flips IsTestMode, the test-data menu item and the tree's extra
// node together.
TEST_F(Menus, TestSwitchWithTheFactoryMarker)
{
    Open(true);
    QAction* test = w->Action("TTest");
    ASSERT_TRUE(test->isVisible());
    EXPECT_TRUE(test->isChecked());
    EXPECT_EQ(VisibleItems("mnuEdit"), (std::vector<std::string>{"mnuEditCH", "MnuViewSetMode", "MnuViewToneTip",
                                                                  "MnuEMg", "mnuTestData"}));
    auto children = [&] { return w->tvTreeView->topLevelItem(0)->childCount(); };
    EXPECT_EQ(children(), 6);

    test->trigger();
    EXPECT_EQ(M().IsTestMode, 0);
    EXPECT_FALSE(w->Action("mnuTestData")->isVisible());
    EXPECT_EQ(children(), 5);
    test->trigger();
    EXPECT_EQ(M().IsTestMode, 1);
    EXPECT_TRUE(w->Action("mnuTestData")->isVisible());
    EXPECT_EQ(children(), 6);
}

// Hiding the toolbar moves the tree and first grid to the top. Hiding the status bar as well lets
// the tree fill the central widget. Showing both again must restore the original tree position and
// height, so each toggle has to lay the window out again.
TEST_F(Menus, ViewTogglesHideAndShowTheBarsAndLayOutAgain)
{
    Open();
    const int toolBarHeight = w->tbToolBar->height();
    ASSERT_GT(toolBarHeight, 0);
    const int treeHeight = w->tvTreeView->height();

    w->Action("MnuViewToolBar")->trigger();
    EXPECT_FALSE(w->Action("MnuViewToolBar")->isChecked());
    EXPECT_FALSE(w->tbToolBar->isVisible());
    EXPECT_EQ(w->tvTreeView->y(), 0);
    EXPECT_EQ(w->MSFlexGrid1[0]->y(), 0);

    w->Action("MnuViewStatusBar")->trigger();
    EXPECT_FALSE(w->sbStatusBar->isVisible());
    EXPECT_EQ(w->tvTreeView->height(), w->centralWidget()->height());

    w->Action("MnuViewToolBar")->trigger();
    w->Action("MnuViewStatusBar")->trigger();
    EXPECT_TRUE(w->Action("MnuViewToolBar")->isChecked());
    EXPECT_TRUE(w->Action("MnuViewStatusBar")->isChecked());
    EXPECT_TRUE(w->tbToolBar->isVisible());
    EXPECT_EQ(w->tvTreeView->y(), toolBarHeight);
    EXPECT_EQ(w->tvTreeView->height(), treeHeight);
}

// The test folder holds no help file, so the click reports one exclamation message naming the full
// missing path. Switching to language 2 changes the help path to the other file name.
TEST_F(Menus, HelpFileMissingIsReported)
{
    Open();
    w->MnuHelpContent_Click();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NE(Texts()[0].find("help file"), std::string::npos);
    EXPECT_NE(Texts()[0].find((f.env.folder.path() / "ZT_VHFE.chm").string()), std::string::npos);
    EXPECT_EQ(f.env.messages.shown[0].icon, MsgIcon::Exclamation);
    SetLanguage(M(), 2);
    EXPECT_EQ(w->HelpFilePath(), f.env.folder.path() / "ZT_VHFC.chm");
}

// Menu items and their toolbar twins must open the same dialog. The fake runner records each
// dialog's object name in order, and no message box appears.
TEST_F(Menus, DialogsOpenFromMenusAndToolbar)
{
    Open();
    w->Action("MnuHelpAbout")->trigger();
    w->Action("TAbout")->trigger();
    w->Action("MnuSetCom")->trigger();
    w->Action("TCommPort")->trigger();
    w->Action("MnuModelInfo")->trigger();
    w->MnuSetLanguage_Click();
    EXPECT_EQ(runner.shown, (std::vector<QString>{"frmAbout", "frmAbout", "FrmComSet", "FrmComSet", "FrmModel",
                                                  "FrmLanguage"}));
    EXPECT_TRUE(Texts().empty());
}

// Message answers and file-dialog answers are queued per step and consumed in order, so each step
// clears the shown messages before its own question. Cancelling New shows only the reset question.
TEST_F(Menus, FileCommandsFromMenusAndToolbar)
{
    Open();
    // New on an unmodified data set: only the reset question.
    f.env.messages.answers = {MsgAnswer::Cancel};
    w->Action("TNewFile")->trigger();
    EXPECT_EQ(Texts(), std::vector<std::string>{"All data will be reset."});

    // Save of the untitled data set is Save As; the caption then names the file.
    const std::string path = (f.env.folder.path() / "mine.dat").string();
    f.env.fileDialogs.saveAnswers = {path};
    w->Action("TSaveFile")->trigger();
    EXPECT_EQ(f.env.fileDialogs.saveStartNames, std::vector<std::string>{"new.dat"});
    EXPECT_EQ(M().DataFileName, path);
    EXPECT_TRUE(w->windowTitle().endsWith(QString::fromStdString("[File:" + path + "]")));

    // Open through the menu.
    M().ChannelList[0].Name.Set("CHANGED");
    f.env.messages.shown.clear();
    // Answering No to the save question on a modified set skips saving, and the opened file leaves
    // the data unmodified.
    f.env.messages.answers = {MsgAnswer::No};
    f.env.fileDialogs.openAnswers = {path};
    w->Action("mnuFileOpen")->trigger();
    EXPECT_EQ(Texts(), std::vector<std::string>{"File has been modify,save it now?"});
    EXPECT_FALSE(IsDataModified(M()));

    // Reset to defaults on an unmodified data set asks nothing.
    f.env.messages.shown.clear();
    // On an unmodified data set, reset asks nothing and returns the file name and caption to
    // "new.dat".
    w->Action("MnuSetInit")->trigger();
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(M().DataFileName, "new.dat");
    EXPECT_TRUE(w->windowTitle().endsWith("[File:new.dat]"));
}

// Exit closes the window even though the data is modified, with no save question and no message.
TEST_F(Menus, ExitClosesWithoutAskingToSave)
{
    Open();
    M().ChannelList[0].Name.Set("CHANGED");
    ASSERT_TRUE(IsDataModified(M()));
    w->Action("mnuFileExit")->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Texts().empty());
}

// The fake port list maps COM3 to a fake device, and ComPort 3 selects it. Clicking the N9 node
// opens that device in identify mode and writes one command.
TEST_F(Menus, RadioCommandsStartTheirTransfers)
{
    f.env.serialPorts.ports = {{"COM3", "/dev/fake3"}};
    M().ComPort = 3;
    Open();

    // Identification read: no question, the port opens and the program command goes out.
    w->tvTreeView_NodeClick("N9");
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(M().CommMode, kCommModeIdentify);
    EXPECT_EQ(f.env.serial.device, "/dev/fake3");
    EXPECT_EQ(f.env.serial.written.size(), 1u);
    // The identify transfer is abandoned, so that the read and write below start from an idle
    // port.
    w->Transfer().TransferExchange().AbandonTransfer();

    // Read of a modified data set: the save question, Save (as Save As), then the confirmation.
    M().ChannelList[0].Name.Set("CHANGED");
    // Yes to the save question leads to Save As, whose dialog is cancelled (nullopt). The read
    // confirmation is still asked afterwards, and Cancel leaves the port idle.
    f.env.messages.answers = {MsgAnswer::Yes, MsgAnswer::Cancel};
    f.env.fileDialogs.saveAnswers = {std::nullopt};
    w->Action("TCommRead")->trigger();
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[0], "The data have been modified. Save them now?");
    EXPECT_EQ(Texts()[1], "Read data from radio.\r\nDo you wish continue?");
    EXPECT_EQ(f.env.fileDialogs.saveStartNames, std::vector<std::string>{"new.dat"});
    EXPECT_EQ(M().CommMode, kCommModeIdle);

    f.env.messages.shown.clear();
    f.env.messages.answers = {MsgAnswer::Cancel};
    w->Action("MnuProWrite")->trigger();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Write data to radio.\r\nDo you wish continue?"});
    EXPECT_EQ(M().CommMode, kCommModeIdle);
}

} // namespace
} // namespace zt::test
