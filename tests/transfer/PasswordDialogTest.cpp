// The password dialog on its own: what it shows, how the user types the entry,
// and what OK and Cancel keep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Fakes.h"
#include "FindControl.h"
#include "FrmPassWord.h"
#include "KeyFilter.h"
#include "LangText.h"
#include "Twips.h"
#include "Variant.h"

namespace zt::test {
namespace {

class PasswordDialog : public ::testing::Test {
protected:
    PasswordDialog() : env(VhfVariant())
    {
        WriteFile(env.folder.path() / "language" / "english.ini",
                  "[OTHER]\n101=&OK\n102=&Cancel\n3100=Radio Password\n3101=Password:\n");
        SetLanguage(*env.model, 1);
    }
    static QLineEdit* Text1(const FrmPassWord& f) { return Control<QLineEdit>(f, "Text1"); }
    static QPushButton* Button(const FrmPassWord& f, const char* name) { return Control<QPushButton>(f, name); }

    TestEnv env;
};

TEST_F(PasswordDialog, ShowsTheStoredPasswordMasked)
{
    env.model->PassWord = "Ab1";
    FrmPassWord form(env.ctx);
    auto* text1 = Text1(form);
    auto* label1 = Control<QLabel>(form, "Label1");
    EXPECT_TRUE(form.PassWordEntered());
    EXPECT_EQ(form.windowTitle(), "Radio Password");
    EXPECT_EQ(label1->text(), "Password:");
    EXPECT_EQ(Button(form, "CommandOK")->text(), "&OK");
    EXPECT_EQ(Button(form, "CommandCancel")->text(), "&Cancel");
    EXPECT_EQ(text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(text1->text(), "Ab1");
    EXPECT_EQ(text1->displayText(), "***");
    EXPECT_EQ(label1->x() + label1->width() + TwipsToPixels(50), text1->x());
    // Tab order: Text1, CommandOK, CommandCancel.
    const auto nextTab = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTab(text1), Button(form, "CommandOK"));
    EXPECT_EQ(nextTab(Button(form, "CommandOK")), Button(form, "CommandCancel"));
}

// The dialog opens with the earlier entry in the box: typing replaces it rather
// than adding to it, at most four characters are taken, Enter moves to OK, and
// the right mouse button opens no edit menu.
TEST_F(PasswordDialog, TypingReplacesTheEarlierEntryAndEnterMovesToOk)
{
    env.model->PassWord = "7q2";
    FrmPassWord form(env.ctx);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* text1 = Text1(form);
    ASSERT_EQ(QApplication::focusWidget(), text1);
    EXPECT_EQ(text1->selectedText().toStdString(), "7q2");
    QTest::keyClicks(text1, "7Q2");
    EXPECT_EQ(text1->text().toStdString(), "7Q2");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Button(form, "CommandOK"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(IsRidMenuHooked(text1));

    text1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(text1, "123456");
    EXPECT_EQ(text1->text().toStdString(), "1234");
}

TEST_F(PasswordDialog, OkKeepsTheEntryWithoutTrailingBlanks)
{
    FrmPassWord form(env.ctx);
    Text1(form)->setText("AB  ");
    Button(form, "CommandOK")->click();
    EXPECT_EQ(env.model->PassWord, "AB");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    FrmPassWord again(env.ctx);
    Text1(again)->setText("");
    Button(again, "CommandOK")->click();
    EXPECT_EQ(env.model->PassWord, "");
}

TEST_F(PasswordDialog, CancelLeavesThePasswordAsItWas)
{
    env.model->PassWord = "1234";
    FrmPassWord form(env.ctx);
    Text1(form)->setText("9999");
    Button(form, "CommandCancel")->click();
    EXPECT_EQ(env.model->PassWord, "1234");
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
} // namespace zt::test
