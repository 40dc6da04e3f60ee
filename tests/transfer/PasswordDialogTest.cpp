// The password dialog on its own: what it shows and what OK and Cancel keep.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Fakes.h"
#include "FrmPassWord.h"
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
    TestEnv env;
};

TEST_F(PasswordDialog, ShowsTheStoredPasswordMasked)
{
    env.model->PassWord = "Ab1";
    FrmPassWord form(env.ctx);
    EXPECT_TRUE(form.PassWordEntered());
    EXPECT_EQ(form.windowTitle(), "Radio Password");
    EXPECT_EQ(form.Label1->text(), "Password:");
    EXPECT_EQ(form.CommandOK->text(), "&OK");
    EXPECT_EQ(form.CommandCancel->text(), "&Cancel");
    EXPECT_EQ(form.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.Text1->maxLength(), 4);
    EXPECT_EQ(form.Text1->text(), "Ab1");
    EXPECT_EQ(form.Text1->displayText(), "***");
    EXPECT_EQ(form.Label1->x() + form.Label1->width() + TwipsToPixels(50), form.Text1->x());
    // Tab order: Text1, CommandOK, CommandCancel.
    const auto nextTab = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTab(form.Text1), form.CommandOK);
    EXPECT_EQ(nextTab(form.CommandOK), form.CommandCancel);
}

TEST_F(PasswordDialog, OkKeepsTheEntryWithoutTrailingBlanks)
{
    FrmPassWord form(env.ctx);
    form.Text1->setText("AB  ");
    form.CommandOK->click();
    EXPECT_EQ(env.model->PassWord, "AB");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    FrmPassWord again(env.ctx);
    again.Text1->setText("");
    again.CommandOK->click();
    EXPECT_EQ(env.model->PassWord, "");
}

TEST_F(PasswordDialog, CancelLeavesThePasswordAsItWas)
{
    env.model->PassWord = "1234";
    FrmPassWord form(env.ctx);
    form.Text1->setText("9999");
    form.CommandCancel->click();
    EXPECT_EQ(env.model->PassWord, "1234");
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
} // namespace zt::test
