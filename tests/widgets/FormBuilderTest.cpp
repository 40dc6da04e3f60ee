/*
 * Checks that BuildForm turns a table of ControlSpec rows into a QDialog full of Qt widgets.
 * Rectangles are given in twips and become pixels at 15 twips per pixel, and an index becomes a
 * "Name(i)" object name. A container puts a control inside another control, language ids become
 * tags, and flags set alignment, visibility and the enabled state. The returned FormControls looks
 * widgets up by name and index as a given type, and Bind fills a ControlArray from them. Wrong
 * names, wrong kinds, duplicate rows and unknown containers throw std::logic_error.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ComboBox.h"
#include "FormBuilder.h"
#include "PictureBox.h"
#include "QtText.h"

namespace zt {
namespace {

// Each rect is {left, top, width, height} in twips. Combo1 and Label1 are placed inside Frame1, so
// Combo1's {300, 300, 1455, 345} becomes (20, 20, 97, 23) relative to the frame. Text1 appears
// twice, at indexes 0 and 4, with a gap between them.
const ControlSpec kControls[] = {
    {.kind = Ctl::Frame, .name = "Frame1", .rect = {1500, 150, 3000, 1500}, .langId = 5400},
    {.kind = Ctl::List, .name = "Combo1", .index = 2, .rect = {300, 300, 1455, 345}, .tabIndex = 3,
     .container = "Frame1"},
    {.kind = Ctl::Label, .name = "Label1", .index = 2, .rect = {0, 330, 600, 255}, .langId = 1101,
     .caption = "Rx", .container = "Frame1"},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 0, .rect = {2760, 1800, 1455, 270}, .tabIndex = 1,
     .flags = ctl::Centred, .maxLength = 3},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 4, .rect = {2760, 2160, 1455, 270}, .tabIndex = 2,
     .flags = ctl::Hidden},
    {.kind = Ctl::Check, .name = "Check1", .rect = {300, 1800, 1500, 255}, .langId = 1105, .tabIndex = 0,
     .flags = ctl::Disabled},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {600, 2700, 1095, 375}, .langId = 101, .tabIndex = 4},
    {.kind = Ctl::Picture, .name = "Picture1", .index = 0, .rect = {4500, 2700, 300, 300}},
};

// Members are built in declaration order, so the dialog exists before BuildForm fills it. Each
// test builds the form anew.
struct BuiltDialog {
    QDialog form;
    FormControls controls = BuildForm(form, {.name = "FrmTest", .client = {0, 0, 6000, 3300}, .langId = 1701},
                                      kControls);
};

TEST(FormBuilder, BuildsNamedPlacedTaggedControls)
{
    BuiltDialog d;
    EXPECT_EQ(d.form.objectName(), "FrmTest");
    // The form's langId is stored as its tag, in text form.
    EXPECT_EQ(TagOf(&d.form), "1701");
    // The 6000 x 3300 twip client area divided by 15 gives 400 x 220 pixels.
    EXPECT_EQ(d.form.size(), QSize(400, 220));

    auto* frame = d.controls.Get<QGroupBox>("Frame1");
    auto* list = d.controls.Get<ComboBox>("Combo1", 2);
    // An indexed control is named with its index in brackets. A row with no index, such as Check1,
    // keeps the bare name.
    EXPECT_EQ(list->objectName(), "Combo1(2)");
    EXPECT_EQ(list->parentWidget(), frame);
    EXPECT_EQ(list->geometry(), QRect(20, 20, 97, 23));
    EXPECT_EQ(frame->geometry(), QRect(100, 10, 200, 100));

    auto* label = d.controls.Get<QLabel>("Label1", 2);
    EXPECT_EQ(label->text(), "Rx");
    // The label is plain text, so a caption that looks like markup is shown as it is written.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(TagOf(label), "1101");

    EXPECT_EQ(d.controls.Get<QLineEdit>("Text1", 0)->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(d.controls.Get<QLineEdit>("Text1", 4)->isHidden());
    EXPECT_FALSE(d.controls.Get<QCheckBox>("Check1")->isEnabled());
    auto* ok = d.controls.Get<QPushButton>("CommandOK");
    // The OK button is neither auto-default nor default, so Enter on the form does not press it.
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(ok->isDefault());
    EXPECT_NE(d.controls.Find("Picture1(0)"), nullptr);
    EXPECT_NE(qobject_cast<PictureBox*>(d.controls.Find("Picture1(0)")), nullptr);
}

TEST(FormBuilder, WrongNamesAndKindsAreErrors)
{
    BuiltDialog d;
    // Asking for the right name and index but the wrong widget type throws, instead of returning
    // null.
    EXPECT_THROW(d.controls.Get<QLineEdit>("Combo1", 2), std::logic_error);
    EXPECT_THROW(d.controls.Get<QLineEdit>("Text1", 9), std::logic_error);
    ControlArray<QLineEdit> wrong{"Check1"};
    // Binding fails when a member found under the name is not of the array's type.
    EXPECT_THROW(d.controls.Bind(wrong), std::logic_error);

    QDialog form;
    const ControlSpec twice[] = {{.kind = Ctl::Label, .name = "Label1"}, {.kind = Ctl::Label, .name = "Label1"}};
    // Two rows with the same name and index are rejected.
    EXPECT_THROW(BuildForm(form, {.name = "F"}, twice), std::logic_error);
    const ControlSpec orphan[] = {{.kind = Ctl::Label, .name = "Label1", .container = "Frame9"}};
    // A container must name a control in the same table.
    EXPECT_THROW(BuildForm(form, {.name = "F"}, orphan), std::logic_error);
}

TEST(FormBuilder, BindsControlArrays)
{
    BuiltDialog d;
    ControlArray<QLineEdit> text1{"Text1"};
    d.controls.Bind(text1);
    // Indexes come back in ascending order, gaps included.
    EXPECT_EQ(text1.Indexes(), (std::vector<int>{0, 4}));
    EXPECT_EQ(text1[4]->objectName(), "Text1(4)");
}

TEST(FormBuilder, FocusFollowsTheTabIndexesAndEnterMovesOn)
{
    BuiltDialog d;
    auto* check = d.controls.Get<QCheckBox>("Check1");
    auto* text0 = d.controls.Get<QLineEdit>("Text1", 0);
    auto* list = d.controls.Get<ComboBox>("Combo1", 2);
    auto* ok = d.controls.Get<QPushButton>("CommandOK");
    // Check1 was built disabled. It is enabled here so that it can take part in the focus chain.
    check->setEnabled(true);
    d.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.form));

    // Tab order: Check1, Text1(0), Text1(4) (hidden: skipped), Combo1(2), CommandOK.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Return);
    EXPECT_TRUE(text0->hasFocus());
    QTest::keyClick(text0, Qt::Key_Return);
    EXPECT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(ok->hasFocus());

    bool accepted = false;
    QObject::connect(&d.form, &QDialog::accepted, [&] { accepted = true; });
    QTest::keyClick(ok, Qt::Key_Return);
    // Enter on the OK button only moves the focus on. It does not accept the dialog.
    EXPECT_FALSE(accepted);
}

TEST(FormBuilder, TheFormOpensOnTheFirstControlOfItsFocusOrder)
{
    // The table lists the controls in another order than the focus order.
    const ControlSpec controls[] = {
        {.kind = Ctl::Check, .name = "Check1", .index = 0, .rect = {0, 0, 1500, 255}, .tabIndex = 3},
        {.kind = Ctl::Check, .name = "Check1", .index = 1, .rect = {0, 300, 1500, 255}, .tabIndex = 4},
        {.kind = Ctl::Button, .name = "Command1", .rect = {0, 600, 1095, 375}, .tabIndex = 1, .flags = ctl::Disabled},
        {.kind = Ctl::Button, .name = "Command2", .rect = {0, 1000, 1095, 375}, .tabIndex = 2},
    };
    QDialog form;
    const FormControls c = BuildForm(form, {.name = "FrmTest", .client = {0, 0, 3000, 1500}}, controls);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The opening focus goes to the lowest tabIndex that can take the focus. Command1 (tabIndex 1)
    // is disabled, so Command2 (tabIndex 2) gets it, even though the checks come first in the
    // table.
    EXPECT_EQ(form.focusWidget(), c.Get<QPushButton>("Command2")); // Command1 cannot take the focus
}

TEST(FormBuilder, TypingLimitHoldsForTypingOnly)
{
    BuiltDialog d;
    auto* box = d.controls.Get<QLineEdit>("Text1", 0);
    d.form.show();
    box->setFocus();
    // maxLength 3 limits typing only: "12345" gives "123". QLineEdit's own maxLength stays at
    // 32767, so text set by the program is not cut.
    QTest::keyClicks(box, "12345");
    EXPECT_EQ(box->text(), "123");
    EXPECT_EQ(box->maxLength(), 32767);

    // The program can set a text longer than the limit.
    box->setText("ABCDE");
    EXPECT_EQ(box->text(), "ABCDE");
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "ABCD");
    // "ABCD" is already at or past 3 characters, so the typed F is refused. The earlier Backspace
    // was allowed.
    QTest::keyClicks(box, "F");
    EXPECT_EQ(box->text(), "ABCD");

    // A paste takes what fits.
    box->setText("1");
    box->end(false);
    QGuiApplication::clipboard()->setText("XYZW");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // A paste takes only what still fits: "1" plus "XY" reaches the limit of 3, and "ZW" is
    // dropped.
    EXPECT_EQ(box->text(), "1XY");
}

} // namespace
} // namespace zt
