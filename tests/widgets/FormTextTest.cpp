/*
 * Checks LoadFormText, which replaces the captions of a window's controls with texts from a
 * language ini file. Each text is found by a numeric id held in a tag, a tooltip, tab data, or the
 * caption itself. The window also takes its font family and size from ids 20 and 21 and passes
 * that font to child controls, text boxes included. The fixture writes an English and a Chinese
 * file into the test folder and selects language 1. Separate setters fill the OK, Cancel, Close
 * and Help buttons, found by object name.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>

#include "Fakes.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"

namespace zt::test {
namespace {

// Each file has an [OTHER] section of id=text lines. Id 1107 holds markup, which is used to check
// that such text is shown as plain text.
const char* const kEnglish = "[OTHER]\n20=Test Sans\n21=11\n101=OK\n102=Cancel\n1000=File\n1001=New\n1002=Open\n"
                             "1101=Tab one\n1102=Tab tip\n1103=Button\n1104=Button tip\n1106=Frame\n"
                             "1107=<b>not bold</b>\n1200=Main window\n";
// The Chinese file has no 1002 and no tab or button texts, so it shows what happens to ids that
// are missing.
const char* const kChinese = "[OTHER]\n20=Test Hei\n21=12\n101=确定\n1000=文件\n1001=新建\n1200=主窗口\n";

// A small window with one control of each kind.
struct Window {
    // The controls carry their ids in different ways: tags, menu item text, tooltips and tab data.
    // Controls without an id keep their design text.
    QMainWindow w;
    QLabel* label = new QLabel("design", &w);
    QLabel* plain = new QLabel("no tag", &w);
    QLabel* rich = new QLabel(&w);
    QMenu* file = nullptr;
    QAction* fileNew = nullptr;
    QAction* fileOpen = nullptr;
    QAction* separator = nullptr;
    QAction* exit = nullptr;
    QToolBar* toolbar = new QToolBar(&w);
    QAction* tNew = nullptr;
    QAction* tPort = nullptr;
    QAction* tTest = nullptr;
    QTabBar* tabs = new QTabBar(&w);
    QPushButton* button = new QPushButton("design", &w);
    QLineEdit* text = new QLineEdit("keep me", &w);
    QGroupBox* frame = new QGroupBox("design", &w);
    QCheckBox* check = new QCheckBox("design", &w);
    // These buttons sit inside the frame, so nested children get the window's font too.
    QPushButton* ok = new QPushButton("design", frame);
    QPushButton* cancel = new QPushButton("design", frame);
    // This dialog is owned by the window but is a form of its own, and a load of the window leaves
    // it alone.
    QDialog* other = new QDialog(&w);
    QLabel* otherLabel = new QLabel("other form", other);

    Window()
    {
        SetTag(&w, "1200");
        SetTag(label, "101");
        SetTag(rich, "1107");
        // The menu title and the New item hold their ids as text. After the first load the id
        // moves into the tag, as the later checks show.
        file = w.menuBar()->addMenu("1000");
        fileNew = file->addAction("1001");
        fileOpen = file->addAction("design");
        SetTag(fileOpen, "1002");
        separator = file->addSeparator();
        exit = file->addAction("Exit");
        w.addToolBar(toolbar);
        tNew = toolbar->addAction("TNewFile");
        tNew->setToolTip("1001");
        // An empty tooltip stays empty, and a non-numeric tooltip is left as it is.
        tPort = toolbar->addAction("");
        tTest = toolbar->addAction("TTest");
        tTest->setToolTip("开关调试数据（含读写显示）");
        tabs->addTab("design");
        tabs->setTabData(0, "1101");
        tabs->setTabToolTip(0, "1102");
        tabs->addTab("untagged");
        // Only the leading number of the tag is used as the id: 1103.
        SetTag(button, "1103 and more");
        button->setToolTip("1104");
        SetTag(text, "1103");
        SetTag(frame, "1106");
        // A tag of "0" leaves the check's caption as designed. Only its tooltip is looked up.
        SetTag(check, "0");
        check->setToolTip("1107");
        ok->setObjectName("CommandOK");
        cancel->setObjectName("CommandCancel");
        SetTag(otherLabel, "101");
    }
};

struct FormTextFixture : ::testing::Test {
    TestEnv env{VhfVariant()};
    Model& m = *env.model;

    void SetUp() override
    {
        WriteFile(env.folder.path() / "language" / "english.ini", kEnglish);
        WriteFile(env.folder.path() / "language" / "chinese.ini", kChinese);
        // Language 1 reads english.ini and language 2 reads chinese.ini, as the expected texts
        // show.
        SetLanguage(m, 1);
    }
};

TEST_F(FormTextFixture, LocalisesEachKindOfControl)
{
    Window f;
    LoadFormText(env.ctx, &f.w);

    EXPECT_EQ(f.w.windowTitle(), "Main window");
    EXPECT_EQ(f.w.font().family(), "Test Sans");
    EXPECT_EQ(f.w.font().pointSize(), 11);
    EXPECT_EQ(f.label->text(), "OK");
    EXPECT_EQ(f.plain->text(), "no tag");
    EXPECT_EQ(f.rich->text(), "<b>not bold</b>");
    // The rich label is switched to plain text, so the markup is not rendered.
    EXPECT_EQ(f.rich->textFormat(), Qt::PlainText);

    EXPECT_EQ(f.file->title(), "File");
    EXPECT_EQ(f.fileNew->text(), "New");
    EXPECT_EQ(TagOf(f.fileNew), "1001");
    EXPECT_EQ(f.fileOpen->text(), "Open");
    EXPECT_EQ(f.exit->text(), "Exit");
    EXPECT_TRUE(f.separator->isSeparator());

    EXPECT_EQ(f.tNew->toolTip(), "New");
    // For a toolbar action only the tooltip is looked up. Its text stays.
    EXPECT_EQ(f.tNew->text(), "TNewFile");
    EXPECT_EQ(f.tTest->toolTip(), "开关调试数据（含读写显示）");
    EXPECT_EQ(f.tPort->toolTip(), "");

    EXPECT_EQ(f.tabs->tabText(0), "Tab one");
    EXPECT_EQ(f.tabs->tabToolTip(0), "Tab tip");
    EXPECT_EQ(f.tabs->tabText(1), "untagged");

    EXPECT_EQ(f.button->text(), "Button"); // the leading number of the tag
    EXPECT_EQ(f.button->toolTip(), "Button tip");
    EXPECT_EQ(f.frame->title(), "Frame");
    EXPECT_EQ(f.check->text(), "design");
    // A tooltip that looks like markup is shown as the text it is.
    EXPECT_TRUE(f.check->toolTip().contains("&lt;b&gt;not bold&lt;/b&gt;"));

    // A text box keeps its text and takes the window's font.
    EXPECT_EQ(f.text->text(), "keep me");
    EXPECT_EQ(f.text->font().family(), "Test Sans");
    EXPECT_EQ(f.text->font().pointSize(), 11);
    EXPECT_EQ(f.ok->font().pointSize(), 11);

    // Another form owned by the window is not touched.
    EXPECT_EQ(f.otherLabel->text(), "other form");
}

TEST_F(FormTextFixture, SecondLocalisationFindsMenuIdsInTheirTags)
{
    Window f;
    LoadFormText(env.ctx, &f.w);
    // After the first load the menu captions are no longer ids, so the second load has to read the
    // ids from the tags.
    SetLanguage(m, 2);
    LoadFormText(env.ctx, &f.w);
    EXPECT_EQ(f.w.windowTitle(), "主窗口");
    EXPECT_EQ(f.file->title(), "文件");
    EXPECT_EQ(f.fileNew->text(), "新建");
    EXPECT_EQ(TagOf(f.fileNew), "1001");
    // An id missing from the file empties the caption instead of keeping the old text.
    EXPECT_EQ(f.fileOpen->text(), ""); // 1002 is not in the Chinese file
    EXPECT_EQ(f.w.font().family(), "Test Hei");
    // Id 21=12 in the Chinese file also reaches the text box's font.
    EXPECT_EQ(f.text->font().pointSize(), 12);
    SetLanguage(m, 1);
    LoadFormText(env.ctx, &f.w);
    EXPECT_EQ(f.fileNew->text(), "New");
}

TEST_F(FormTextFixture, WithoutLanguageFileCaptionsAreEmptyAndNothingStops)
{
    // With no language folder every looked-up caption becomes empty. Text-box contents stay, and
    // the font stays because no font name was read.
    std::filesystem::remove_all(env.folder.path() / "language");
    Window f;
    const QFont before = f.w.font();
    LoadFormText(env.ctx, &f.w);
    EXPECT_EQ(f.w.windowTitle(), "");
    EXPECT_EQ(f.label->text(), "");
    EXPECT_EQ(f.fileNew->text(), "");
    EXPECT_EQ(TagOf(f.fileNew), "1001");
    EXPECT_EQ(f.frame->title(), "");
    EXPECT_EQ(f.text->text(), "keep me");
    EXPECT_EQ(f.w.font().family(), before.family()); // no font name: the font stays
    EXPECT_EQ(f.w.font().pointSize(), before.pointSize());
}

TEST_F(FormTextFixture, ButtonCaptionSetters)
{
    QDialog d;
    auto* ok = new QPushButton(&d);
    ok->setObjectName("CommandOK");
    auto* cancel = new QPushButton(&d);
    cancel->setObjectName("CommandCancel");
    auto* close = new QPushButton(&d);
    close->setObjectName("CommandClose");
    auto* help = new QPushButton(&d);
    help->setObjectName("CommandHelp");
    // InitDialogButtonTexts runs before any of the caption setters. The Close and Help texts are
    // not in either ini file written here.
    InitDialogButtonTexts(m);

    SetOKCancelCaption(env.ctx, &d);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "Cancel");
    SetCloseHelpCaptions(m, &d);
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_EQ(help->text(), "&Help");
    SetLanguage(m, 2);
    SetCloseCaption(m, &d);
    EXPECT_EQ(close->text(), "关闭(&C)");
    // SetCloseCaption changes only Close, so Help keeps its English text until SetHelpCaption
    // runs.
    EXPECT_EQ(help->text(), "&Help");
    SetHelpCaption(m, &d);
    EXPECT_EQ(help->text(), "帮助(&H)");

    // A window without these buttons is left alone.
    QDialog bare;
    // Windows that lack these buttons are passed through without a throw.
    SetOKCancelCaption(env.ctx, &bare);
    SetCloseHelpCaptions(m, &bare);
}

} // namespace
} // namespace zt::test
