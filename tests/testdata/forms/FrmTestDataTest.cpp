/*
 * Drives the FrmTestData dialog through its real Qt widgets for each radio variant. It covers
 * typing into the value boxes, loading and saving .ted files through faked file dialogs, what OK
 * and Cancel leave in Model::TestData, Enter and Tab focus order, and captions and layout in
 * languages 1 and 2. Before each test the fixture installs the shipped language files, selects
 * language 1 and writes file.ted, so every form is built against that state. File-dialog answers
 * and message boxes come from TestEnv fakes: a test queues its answers before the click that asks
 * for them, then reads what was shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "Fakes.h"
#include "FindControl.h"
#include "FocusWalk.h"
#include "FrmTestData.h"
#include "LangText.h"
#include "Twips.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// A test-data file of 128 bytes with the given values (the others 0).
std::string TedFile(std::initializer_list<std::pair<int, Long>> values)
{
    // Each value goes into bytes 4*i to 4*i+3, low byte first. The unsigned cast gives the
    // two's-complement bytes, so -1 at index 24 fills bytes 96 to 99 with 0xFF.
    std::string bytes(128, '\0');
    for (const auto& [i, v] : values) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<char>((u >> (8 * b)) & 0xFF);
    }
    return bytes;
}

class TestDataDialog : public EachVariant {
protected:
    TestDataDialog() : env(V())
    {
        UseShippedLanguageFiles(env.folder.path());
        SetLanguage(M(), 1);
        InitMessageTexts(M());
        // The file holds 300 in visible box 0 and hidden box 5, -1000 in hidden box 15, 77 in box
        // 8 and -1 at index 24, so a single load shows both clamping and pass-through.
        WriteFile(Path("file.ted"), TedFile({{0, 300}, {5, 300}, {15, -1000}, {8, 77}, {24, -1}}));
    }
    Model& M() { return *env.model; }
    fs::path Path(const char* name) { return env.folder.path() / name; }
    static QLineEdit* Box(const FrmTestData& f, int i) { return Control<QLineEdit>(f, ArrayMemberName("Text1", i)); }
    static std::string Shown(const FrmTestData& f, int i) { return Box(f, i)->text().toStdString(); }
    // The user selects the box's text and types over it.
    static void TypeOver(const FrmTestData& f, int i, const QString& keys)
    {
        // Selecting first makes the keys replace the text. An empty key string instead sends
        // Backspace, which deletes the selection.
        Box(f, i)->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(Box(f, i), Qt::Key_Backspace);
        else
            QTest::keyClicks(Box(f, i), keys);
    }
    std::string LastMessage() { return env.messages.shown.empty() ? "" : env.messages.shown.back().text; }

    TestEnv env;
};

// Limiting happens while typing, before OK. The box already shows 255 after 300, non-digit keys
// are dropped, a lone hex letter or an emptied box reads as 0, and box 17 takes no fourth
// character.
TEST_P(TestDataDialog, TypedValuesAreLimitedAtOnce)
{
    FrmTestData form(env.ctx);
    form.show();
    struct Case {
        const char* name;
        int box;
        QString keys;
        std::string shown;
    };
    const Case cases[] = {
        {"300 into Low Power", 1, "300", "255"},
        {"2000 into Wide Offset frequency", 8, "2000", "1023"},
        {"99 into Wide CTCSS", 9, "99", "63"},
        {"a hex letter", 0, "F", "0"},
        {"lower-case hex letter", 2, "a", "0"},
        {"other keys are dropped", 3, "1x-2", "12"},
        {"deleted text", 4, "", "0"},
        {"typing stops at the length", 17, "1234", "123"},
    };
    for (const Case& c : cases) {
        TypeOver(form, c.box, c.keys);
        EXPECT_EQ(Shown(form, c.box), c.shown) << c.name;
    }
    // Calling the slot directly stores what the boxes show, so the model holds the limited values.
    form.CommandOK_Click();
    EXPECT_EQ(M().TestData[1], 255);
    EXPECT_EQ(M().TestData[8], 1023);
    EXPECT_EQ(M().TestData[3], 12);
}

TEST_P(TestDataDialog, LoadedFileShownLimitedAndStoredOnOk)
{
    // Set before the load so the final check shows that OK replaces every test value with what was
    // loaded, zero included.
    M().TestData[30] = 9;
    FrmTestData form(env.ctx);
    env.fileDialogs.openAnswers = {Path("file.ted").string()};
    Control<QPushButton>(form, "Command1(0)")->click();
    EXPECT_EQ(env.fileDialogs.openFilters, std::vector<std::string>{"Test Data File (*.ted)|*.ted"});
    EXPECT_EQ(Shown(form, 0), "255");
    EXPECT_EQ(Shown(form, 8), "77");
    // Hidden boxes without a range carry any value, whatever their typing length.
    EXPECT_EQ(Shown(form, 5), "300");
    EXPECT_EQ(Shown(form, 15), "-1000");
    EXPECT_EQ(M().TestDataFileName, Path("file.ted").string());
    // Loading only fills the boxes and records the file name; the model's value changes on OK.
    EXPECT_EQ(M().TestData[0], 0);
    Control<QPushButton>(form, "CommandOK")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(M().TestData[0], 255);
    EXPECT_EQ(M().TestData[5], 300);
    EXPECT_EQ(M().TestData[15], -1000);
    EXPECT_EQ(M().TestData[24], -1);
    EXPECT_EQ(M().TestData[30], 0);
}

TEST_P(TestDataDialog, CancelledOrFailedLoadKeepsTypedValues)
{
    WriteFile(Path("short.ted"), std::string(100, '\x01'));
    fs::create_directories(Path("folder.ted"));
    FrmTestData form(env.ctx);
    form.show();
    TypeOver(form, 1, "42");
    struct Case {
        const char* name;
        std::optional<std::string> chosen;
        bool error;
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, false},
        {"short file", Path("short.ted").string(), true},
        {"missing file", Path("missing.ted").string(), true},
        {"folder", Path("folder.ted").string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.messages.shown.clear();
        // One queued answer is used per Load, and an empty optional is a cancelled file dialog.
        env.fileDialogs.openAnswers = {c.chosen};
        form.Command1_Click(0);
        EXPECT_EQ(Shown(form, 1), "42");
        EXPECT_EQ(LastMessage(), c.error ? "file error." : "");
    }
    EXPECT_EQ(M().TestDataFileName, "");
    // Cancel after a load leaves the test values alone.
    env.fileDialogs.openAnswers = {Path("file.ted").string()};
    form.Command1_Click(0);
    Control<QPushButton>(form, "CommandCancel")->click();
    // Cancel drops the loaded values, so the model stays all zero.
    EXPECT_EQ(M().TestData, TestValues{});
}

TEST_P(TestDataDialog, SaveWritesTheBoxesAndReportsAFailure)
{
    M().TestData[24] = -1;
    M().TestDataFileName = Path("last.ted").string();
    FrmTestData form(env.ctx);
    form.show();
    TypeOver(form, 0, "17");
    env.fileDialogs.saveAnswers = {std::nullopt};
    // Cancelling the save dialog writes nothing, not even to the last file name.
    form.Command1_Click(1);
    EXPECT_FALSE(fs::exists(Path("last.ted")));

    env.fileDialogs.saveAnswers = {Path("out.ted").string()};
    Control<QPushButton>(form, "Command1(1)")->click();
    // Both save dialogs start from the last file name, so the cancelled save did not change it.
    EXPECT_EQ(env.fileDialogs.saveStartNames, (std::vector<std::string>{Path("last.ted").string(), Path("last.ted").string()}));
    // Index 24 has no box, so its -1 is carried from the model into the file beside the typed 17.
    EXPECT_EQ(ReadFile(Path("out.ted")), TedFile({{0, 17}, {24, -1}}));
    EXPECT_EQ(M().TestDataFileName, Path("out.ted").string());
    EXPECT_TRUE(env.messages.shown.empty());

    // A folder cannot be written as a file, so the save fails with the message and the stored name
    // stays.
    env.fileDialogs.saveAnswers = {env.folder.path().string()};
    form.Command1_Click(1);
    EXPECT_EQ(LastMessage(), "file error.");
    EXPECT_EQ(M().TestDataFileName, Path("out.ted").string());
}

TEST_P(TestDataDialog, EnterMovesOnAndNeverPressesOk)
{
    FrmTestData form(env.ctx);
    form.show();
    // Enter in a box must not act as the default button.
    QTest::keyClick(Box(form, 0), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(M().TestData, TestValues{});
}

// Tab and Enter lead from the first box down the left column, then down the right one.
TEST_P(TestDataDialog, FocusReadsDownEachColumnLeftFirst)
{
    FrmTestData form(env.ctx);
    form.show();
    form.activateWindow();
    // Waits for activation so the key presses below reach the focused box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    std::vector<QLineEdit*> shown;
    for (int i = 0; i < 23; ++i)
        if (!Box(form, i)->isHidden()) shown.push_back(Box(form, i));
    // Ordering by x, then by y, lists the left column from top to bottom and then the right one.
    std::sort(shown.begin(), shown.end(), [](const QLineEdit* a, const QLineEdit* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    // Boxes 0 to 4, 6 to 14 and 17 are shown, as the layout test below also expects.
    ASSERT_EQ(shown.size(), 15u);
    ASSERT_NE(shown.front()->x(), shown.back()->x()); // two columns
    std::vector<std::string> downColumns;
    for (const QLineEdit* box : shown) downColumns.push_back(box->objectName().toStdString());

    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Enter");
        Box(form, 0)->setFocus();
        EXPECT_EQ(FocusWalk(key, shown.size()), downColumns);
    }
}

TEST_P(TestDataDialog, CaptionsInBothLanguagesAndLayout)
{
    {
        FrmTestData form(env.ctx);
        EXPECT_EQ(form.windowTitle(), "Test Data");
        EXPECT_EQ(Control<QPushButton>(form, "Command1(0)")->text(), "&Load");
        EXPECT_EQ(Control<QPushButton>(form, "Command1(1)")->text(), "&Save");
        EXPECT_EQ(Control<QLabel>(form, "Label1(6)")->text(), "Narrow Offset frequency");
        EXPECT_EQ(Control<QLabel>(form, "Label1(5)")->text(), "");
        auto* frame = Control<QGroupBox>(form, "Frame1");
        for (int i = 0; i < 23; ++i) {
            SCOPED_TRACE(i);
            const bool shown = (i <= 4) || (i >= 6 && i <= 14) || i == 17;
            EXPECT_EQ(Box(form, i)->isHidden(), !shown);
            if (!shown) continue;
            EXPECT_EQ(Box(form, i)->parentWidget(), frame);
            auto* label = Control<QLabel>(form, ArrayMemberName("Label1", i));
            // geometry().right() is the last pixel column, hence the +1; each label ends 50 twips
            // before its box.
            EXPECT_EQ(label->geometry().right() + 1 + TwipsToPixels(50), Box(form, i)->x());
        }
    }
    // The language is switched before a new form is built, and that form's captions follow it.
    SetLanguage(M(), 2);
    FrmTestData form(env.ctx);
    EXPECT_EQ(form.windowTitle(), "测试数据");
    EXPECT_EQ(Control<QPushButton>(form, "Command1(0)")->text(), "加载(&L)");
    EXPECT_EQ(Control<QLabel>(form, "Label1(1)")->text(), "低功率");
    // Opening the save dialog is enough to capture the filter it was given.
    form.Command1_Click(1);
    EXPECT_EQ(env.fileDialogs.saveFilters, std::vector<std::string>{"测试数据文件 (*.ted)|*.ted"});
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(TestDataDialog);

} // namespace
} // namespace zt::test
