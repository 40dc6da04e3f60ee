// The print choice dialog through its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "FindControl.h"
#include "FocusWalk.h"
#include "FrmPrintList.h"
#include "LangText.h"
#include "PrintFixture.h"

namespace zt::test {
namespace {

// Fixture that reaches the dialog's controls by object name, so each test reads and clicks the
// same widgets a user would.
class PrintDialog : public PrintFixture {
protected:
    // Builds the indexed object name before the lookup; for example, i = 7 looks up "Check1(7)".
    static QCheckBox* Box(const FrmPrintList& f, int i)
    {
        return Control<QCheckBox>(f, QString("Check1(%1)").arg(i));
    }
    static QPushButton* Button(const FrmPrintList& f, const char* name) { return Control<QPushButton>(f, name); }
    // Reads all ten boxes, 0 to 9, in index order, including the two hidden ones, so one vector
    // compare covers the whole dialog state.
    static std::vector<bool> Ticks(const FrmPrintList& f)
    {
        std::vector<bool> ticks;
        for (int i = 0; i < 10; ++i) ticks.push_back(Box(f, i)->isChecked());
        return ticks;
    }
    // Texts of every message shown so far through the fake message service, in the order shown;
    // tests clear env.messages.shown when a count must start fresh.
    std::vector<std::string> Messages() const { return env.messages.Texts(); }
};

// Captions follow the language set before each form is built, but the window title is the same in
// both languages; the size, geometry and default-button checks run once after the loop.
TEST_P(PrintDialog, ControlsAndCaptionsInBothLanguages)
{
    struct Expected {
        Integer lang;
        std::vector<std::string> boxes, buttons;
    };
    // Box captions are in box-index order; button captions are in the order of the names read in
    // the loop below.
    const Expected cases[] = {
        {1,
         {"Channel Infomation", "VHF Channel Infomation", "Radio Channel Infomation", "Option", "DTMF", "2Tone",
          "5Tone", "Communication Book", "Embedded Message", "Alert"},
         {"Select &All", "&Clear All", "&Set", "&OK", "&Cancel"}},
        {2,
         {"UHF信道信息", "VHF信道信息", "Radio信道信息", "功能设定", "DTMF", "2Tone", "5Tone", "通信簿", "嵌入信息",
          "报警"},
         {"选择所有(&A)", "清除所有(&C)", "设置(&S)", "确定(&O)", "取消(&C)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // Each form is built after SetLanguage, so its captions show the language of that case.
        SetLanguage(M(), c.lang);
        FrmPrintList form(env.ctx);
        EXPECT_EQ(form.windowTitle().toStdString(), "打印列表");
        std::vector<std::string> boxes, buttons;
        for (int i = 0; i < 10; ++i) boxes.push_back(Box(form, i)->text().toStdString());
        for (const char* name : {"CommandSelAll", "CommandClrAll", "CommandSet", "Command1", "Command2"})
            buttons.push_back(Button(form, name)->text().toStdString());
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(Ticks(form), std::vector<bool>(10, false));
        // Only boxes 1 and 2 are hidden; the other eight are shown.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Box(form, i)->isHidden(), i == 1 || i == 2) << i;
    }
    FrmPrintList form(env.ctx);
    EXPECT_EQ(form.size(), QSize(453, 247)); // 6795 x 3705 twips
    EXPECT_EQ(Box(form, 0)->geometry(), QRect(32, 32, 265, 15));
    EXPECT_EQ(Button(form, "Command1")->geometry(), QRect(272, 176, 73, 25));
    // Neither OK nor Cancel is default or auto-default, which is why Return on a box in the Escape
    // test opens no printer dialog.
    for (const char* name : {"Command1", "Command2"}) {
        EXPECT_FALSE(Button(form, name)->isDefault());
        EXPECT_FALSE(Button(form, name)->autoDefault());
    }
}

TEST_P(PrintDialog, SelectAllTicksEveryBoxAndClearAllNone)
{
    FrmPrintList form(env.ctx);
    // Select All and Clear All also set the hidden boxes 1 and 2, as the ten-element compares
    // show.
    Button(form, "CommandSelAll")->click();
    EXPECT_EQ(Ticks(form), std::vector<bool>(10, true));
    Button(form, "CommandClrAll")->click();
    EXPECT_EQ(Ticks(form), std::vector<bool>(10, false));
}

TEST_P(PrintDialog, OkWithoutASectionAsksForOne)
{
    for (const Integer lang : {1, 2}) {
        SetLanguage(M(), lang);
        const std::string text = lang == 1 ? "Please select printing items." : "请选择打印项目。";
        FrmPrintList form(env.ctx);
        form.show();
        // Drops messages left by the previous language, so the two expected messages come from the
        // two clicks below.
        env.messages.shown.clear();
        Button(form, "Command1")->click();
        // The hidden boxes alone select nothing either.
        Box(form, 1)->setChecked(true);
        Box(form, 2)->setChecked(true);
        Button(form, "Command1")->click();
        // Both clicks give the same text: one with nothing ticked, one with only the hidden boxes
        // ticked.
        EXPECT_EQ(Messages(), (std::vector<std::string>{text, text}));
        EXPECT_EQ(env.messages.shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(env.messages.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(env.messages.shown[0].caption, ""); // the program's title
        // Neither refusal opened the printer dialog, so no flags were recorded.
        EXPECT_TRUE(env.printer.dialogFlags.empty());
        EXPECT_TRUE(form.isVisible());
    }
}

TEST_P(PrintDialog, OkPrintsTheTickedSectionsAndCloses)
{
    FrmPrintList form(env.ctx);
    form.show();
    Button(form, "CommandSelAll")->click();
    // Only boxes 0 and 3 are cleared, so PrintChoice has zeros there, while the hidden 1 and 2
    // keep the ones that Select All gave them.
    Box(form, 0)->setChecked(false);
    Box(form, 3)->setChecked(false);
    Button(form, "Command1")->click();
    EXPECT_TRUE(form.PrintOK());
    EXPECT_EQ(form.PrintChoice(), (PrintChoices{0, 1, 1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(env.printer.documents.size(), 1u);
    // DTMF, 2-Tone and 5-Tone on a page each, then the book, the embedded message and the alert.
    EXPECT_EQ(Find("Communication Book").page, 4);
    EXPECT_EQ(Find("Embedded Message").page, 5);
    // Six pages in all: boxes 4 to 9 each give one page, and the alert is the sixth; the single
    // flag 0 means the printer dialog opened once, without kPrinterSetupFlag.
    EXPECT_EQ(env.printer.documents.back().pages, 6);
    EXPECT_EQ(env.printer.dialogFlags, std::vector<int>{0});
}

TEST_P(PrintDialog, CancelledPrinterDialogKeepsTheDialogAndItsTicks)
{
    // Only the first printer dialog is answered Cancelled; the second OK below is expected to
    // print.
    env.printer.dialogAnswers = {PrinterDialogResult::Cancelled};
    FrmPrintList form(env.ctx);
    form.show();
    Box(form, 7)->setChecked(true);
    Button(form, "Command1")->click();
    EXPECT_FALSE(form.PrintOK());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(env.printer.documents.empty());
    EXPECT_TRUE(env.messages.shown.empty());
    std::vector<bool> ticks(10, false);
    ticks[7] = true;
    // Only box 7 stays ticked, so a cancel loses none of the user's choices.
    EXPECT_EQ(Ticks(form), ticks);

    // The next OK prints.
    Button(form, "Command1")->click();
    EXPECT_TRUE(form.PrintOK());
    EXPECT_EQ(env.printer.documents.size(), 1u);
}

TEST_P(PrintDialog, SetOpensTheSetupFormAndOkKeepsIt)
{
    FrmPrintList form(env.ctx);
    form.show();
    // Cancel in the set-up form does nothing.
    env.printer.dialogAnswers = {PrinterDialogResult::Cancelled};
    Button(form, "CommandSet")->click();
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_TRUE(form.isVisible());
    Box(form, 7)->setChecked(true);
    Button(form, "Command1")->click();
    // Two openings, from Set and from OK, both with kPrinterSetupFlag: the flag chosen by Set
    // holds for this form's OK even though the Set dialog was cancelled.
    EXPECT_EQ(env.printer.dialogFlags, (std::vector<int>{kPrinterSetupFlag, kPrinterSetupFlag}));
    EXPECT_TRUE(form.PrintOK());

    // A new opening starts with the print form again.
    FrmPrintList next(env.ctx);
    next.show();
    Box(next, 7)->setChecked(true);
    Button(next, "Command1")->click();
    // A second form's OK uses flag 0 again, so the setup flag does not outlive the form that set
    // it.
    EXPECT_EQ(env.printer.dialogFlags.back(), 0);
}

TEST_P(PrintDialog, FailedJobShowsTheMessageAndKeepsTheDialog)
{
    // The fake printer fails when page 2 begins; the test expects one failure message, no
    // document, the dialog still open and box 7 still ticked.
    env.printer.failAtPage = 2;
    FrmPrintList form(env.ctx);
    form.show();
    Box(form, 7)->setChecked(true);
    Button(form, "Command1")->click();
    EXPECT_FALSE(form.PrintOK());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(env.printer.documents.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Printing failed. Nothing has been printed."});
    EXPECT_TRUE(Box(form, 7)->isChecked());
}

// The focus starts on the first control of the focus order, and Tab follows the
// order from there round to it again; the hidden boxes are skipped.
TEST_P(PrintDialog, OpensOnSetAndTabFollowsTheFocusOrder)
{
    FrmPrintList form(env.ctx);
    form.show();
    form.activateWindow();
    // Waits until the form is active, so the Tab presses reach it rather than another window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Thirteen stops: five buttons, then the eight visible boxes, with boxes 4 and 3 ahead of box
    // 0; neither 1 nor 2 appears.
    EXPECT_EQ(FocusWalk(Qt::Key_Tab, 20), (std::vector<std::string>{"CommandSet", "Command2", "Command1", "CommandClrAll", "CommandSelAll",
                                               "Check1(4)", "Check1(3)", "Check1(0)", "Check1(5)", "Check1(6)",
                                               "Check1(7)", "Check1(8)", "Check1(9)"}));
}

TEST_P(PrintDialog, EscapeDoesNothingAndCancelOrCloseUnloads)
{
    FrmPrintList form(env.ctx);
    form.show();
    Box(form, 7)->setChecked(true);
    // Escape leaves the dialog open, unlike a plain QDialog, which rejects on Escape.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    // Return on a ticked box neither closes the dialog nor starts printing.
    QTest::keyClick(Box(form, 7), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(env.printer.dialogFlags.empty());
    Button(form, "Command2")->click();
    EXPECT_FALSE(form.isVisible());
    // Cancel rejects the dialog and prints nothing.
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(env.printer.documents.empty());

    // A second form checks that closing by the window rather than by Cancel also opens no printer
    // dialog.
    FrmPrintList closed(env.ctx);
    closed.show();
    closed.close();
    EXPECT_FALSE(closed.isVisible());
    EXPECT_TRUE(env.printer.dialogFlags.empty());
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(PrintDialog);

} // namespace
} // namespace zt::test
