// The DTMF editor and its special-call composer, offscreen through their handlers.
#include <QCheckBox>
#include <QPushButton>

#include "FrmDTMF.h"
#include "ModalRunner.h"
#include "QtText.h"
#include "SignallingFormsFixture.h"

namespace zt::test {
namespace {

// Fixture for the DTMF editor tests: each test gets a new English data set from SignallingForm,
// edits its DTMF block through D() before building a form, and finds the form's controls by
// objectName.
class DtmfEditor : public SignallingForm {
protected:
    // The form reads this block when it is constructed, so a test must change it before building
    // the form it checks.
    TDTMFData& D() { return M().RadioData().DTMFData; }
    // Boxes 0 to 15 are the code memories; 16 to 19 are the PTT begin, PTT end, kill and stun
    // boxes, as the labels Label1(16) "PTT Begin" and Label1(19) "Stun Code" show.
    static QLineEdit* Code(const FrmDTMF& f, int box) { return Control<QLineEdit>(f, ArrayMemberName("Text2", box)); }
    static QLineEdit* OwnId(const FrmDTMF& f) { return Control<QLineEdit>(f, "Text3"); }
    static ComboBox* List(const FrmDTMF& f, int index) { return Control<ComboBox>(f, ArrayMemberName("Combo1", index)); }
    static QPushButton* Button(const FrmDTMF& f, const char* name) { return Control<QPushButton>(f, name); }
    template <class C>
    static void SetCode(C& c, const std::string& shown)
    {
        // The string goes into the data as the stored form, in which "F" is shown as "#" when the
        // separator is 15. CodeLen counts stored characters, so "123F456" gives 7.
        c.Code.Set(shown);
        c.CodeLen = static_cast<Integer>(shown.size());
    }
    void SetOwnId(const std::string& id)
    {
        // IDLen follows the text here. A test may overwrite it afterwards to make the length and
        // the text disagree.
        D().OwnID.SetWithNul(id);
        D().IDLen = static_cast<Integer>(id.size());
    }

    // Takes the dialogs that a form built with &runner opens. It runs `script` on each one and
    // records each opening in `shown`.
    FakeModalRunner runner;
};

TEST_P(DtmfEditor, LoadedHiddenItRepairsTheBlockAndShowsWhatItShowsOnTheScreen)
{
    D().GroupCode = 255;
    D().PauseTime = 100;
    D().PreDelay = 0;
    D().SendTime = -1;
    SetOwnId("7");
    D().IDLen = 3;

    // This form is never shown, so only its constructor can have changed the block. The values
    // asserted next show that repair: 255 becomes 9, -1 becomes 0, and the own ID "7" with IDLen 3
    // becomes "700".
    FrmDTMF hidden(env.ctx);
    EXPECT_EQ(D().GroupCode, 9);
    EXPECT_EQ(D().SendTime, 0);
    EXPECT_EQ(D().OwnID.Raw(), std::string("700\0 ", 5));
    EXPECT_EQ(D().PauseTime, 100) << "kept until OK";
    EXPECT_EQ(D().PreDelay, 0);
    EXPECT_EQ(List(hidden, 6)->ListIndex(), 0);
    EXPECT_EQ(List(hidden, 12)->Text(), "Off");
    EXPECT_EQ(List(hidden, 9)->Text(), "10");
    EXPECT_EQ(List(hidden, 2)->Text(), "30ms");
    EXPECT_EQ(OwnId(hidden)->text(), "700");
    EXPECT_EQ(hidden.windowTitle(), "DTMF");
    EXPECT_EQ(Control<QLabel>(hidden, "Label1(16)")->text(), "PTT Begin");
    EXPECT_EQ(Control<QLabel>(hidden, "Label1(19)")->text(), "Stun Code");
    EXPECT_TRUE(List(hidden, 3)->isHidden());
    EXPECT_TRUE(Control<QLabel>(hidden, "Label3(3)")->isHidden());

    // A second form built on the repaired block must show exactly what the hidden one does. This
    // covers the text, the items, the selection and the enabled and hidden state of every named
    // control.
    FrmDTMF shown(env.ctx);
    ShowActive(shown);
    EXPECT_EQ(Showing(shown), Showing(hidden));

    // OK writes the lists back over the block. The group code reads 255 again, and the pause and
    // pre-delay kept at 100 and 0 become 0 and 1.
    Button(shown, "CommandOK")->click();
    EXPECT_EQ(D().GroupCode, 255);
    EXPECT_EQ(D().PauseTime, 0);
    EXPECT_EQ(D().PreDelay, 1);
    EXPECT_EQ(shown.result(), QDialog::Accepted);
}

TEST_P(DtmfEditor, OkOnANewDataSetOnlySwitchesAniOnAndCancelSavesNothing)
{
    const TDTMFData before = D();
    {
        FrmDTMF form(env.ctx);
        // Index 100 is beyond the list's range. The test then checks that Cancel discards both
        // this change and the typed code.
        List(form, 8)->SetListIndex(100);
        Code(form, 0)->setText("123");
        Button(form, "CommandCancel")->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(D(), before);

    FrmDTMF form(env.ctx);
    // Setting the ANI list to 0 is refused, so it stays at 1. On a new data set, ANI = 1 is then
    // the only field that OK changes.
    List(form, 1)->SetListIndex(0);
    EXPECT_EQ(List(form, 1)->ListIndex(), 1) << "ANI stays on";
    Button(form, "CommandOK")->click();
    TDTMFData expected = before;
    expected.ANI = 1;
    EXPECT_EQ(D(), expected);
}

TEST_P(DtmfEditor, TypedCodesAreSavedInStoredForm)
{
    FrmDTMF form(env.ctx);
    // The key filter upper-cases "b" and drops the space and "e", so "1b e2#3*" becomes "1B2#3*".
    QTest::keyClicks(Code(form, 0), "1b e2#3*");
    EXPECT_EQ(Code(form, 0)->text(), "1B2#3*");
    Code(form, 0)->setText("123#456");
    QTest::keyClicks(OwnId(form), "x");
    EXPECT_EQ(OwnId(form)->text(), "000") << "digits only";
    Button(form, "CommandOK")->click();
    // The saved code stores "#" as "F" and is padded with spaces to 24 characters (7 + 17).
    EXPECT_EQ(D().Codes[0].Code.Raw(), "123F456" + std::string(17, ' '));
    EXPECT_EQ(D().Codes[0].CodeLen, 7);
}

TEST_P(DtmfEditor, EqualKillAndStunCodesAreRefused)
{
    const TDTMFData before = D();
    FrmDTMF form(env.ctx);
    ShowActive(form);
    Code(form, kDtmfKillBox)->setText("1234");
    Code(form, kDtmfStunBox)->setText("1234");
    // Focus is moved away first, so that the assertion below can see the refusal put focus back on
    // the kill box.
    Code(form, 3)->setFocus();
    Button(form, "CommandOK")->click();

    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, "Kill and stun must differ.");
    EXPECT_EQ(env.messages.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(env.messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(env.messages.shown[0].caption, "");
    EXPECT_EQ(form.focusWidget(), Code(form, kDtmfKillBox));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(D(), before);

    // With the stun code empty, the codes differ. OK then saves without a second message, and the
    // kill code's length is 4.
    Code(form, kDtmfStunBox)->setText("");
    Button(form, "CommandOK")->click();
    EXPECT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(D().KillCode.CodeLen, 4);
}

TEST_P(DtmfEditor, SeparatorChangeRewritesComposedCodesOfTheOwnId)
{
    SetOwnId("456");
    D().Separator = 15; // "#"
    SetCode(D().Codes[0], "123F456");
    SetCode(D().Codes[1], "F456");
    SetCode(D().Codes[2], "123F789");
    SetCode(D().Codes[3], "1D2F456");
    SetCode(D().PttEnd, "999F456");
    SetCode(D().KillCode, "123F456");
    FrmDTMF form(env.ctx);
    EXPECT_EQ(Code(form, 0)->text(), "123#456") << "loading rewrites nothing";

    // Only codes that end in the separator followed by the own ID "456" are rewritten to "A456".
    // Box 2 ends in "789", and the kill code is left alone even though it matches.
    List(form, 5)->SetListIndex(0); // "A"
    EXPECT_EQ(Code(form, 0)->text(), "123A456");
    EXPECT_EQ(Code(form, 1)->text(), "A456");
    EXPECT_EQ(Code(form, 2)->text(), "123#789");
    EXPECT_EQ(Code(form, 3)->text(), "1D2A456");
    EXPECT_EQ(Code(form, kDtmfPttEndBox)->text(), "999A456");
    EXPECT_EQ(Code(form, kDtmfKillBox)->text(), "123#456");
}

TEST_P(DtmfEditor, LeavingTheOwnIdRewritesComposedCodes)
{
    SetOwnId("456");
    D().Separator = 15;
    SetCode(D().Codes[0], "123F456");
    SetCode(D().Codes[1], "F456");
    FrmDTMF form(env.ctx);
    ShowActive(form);

    // The rewrite happens when focus leaves the own-ID box. That needs the active window set up by
    // ShowActive. Moving focus to box 4 pads "5" to "500" and turns "#456" endings into "#500".
    OwnId(form)->setFocus();
    OwnId(form)->setText("5");
    Code(form, 4)->setFocus();
    EXPECT_EQ(OwnId(form)->text(), "500");
    EXPECT_EQ(Code(form, 0)->text(), "123#500");
    EXPECT_EQ(Code(form, 1)->text(), "#500");

    OwnId(form)->setFocus();
    // A four-digit ID is not padded, and leaving the box still rewrites "#500" to "#4567". The
    // later separator change does not touch it.
    OwnId(form)->setText("4567");
    List(form, 7)->setFocus();
    EXPECT_EQ(Code(form, 0)->text(), "123#4567");
    List(form, 5)->SetListIndex(0);
    EXPECT_EQ(Code(form, 0)->text(), "123#4567") << "a four-digit own ID is not rewritten";
}

TEST_P(DtmfEditor, OkByItsAccessKeyLeavesTheOwnIdBoxFirst)
{
    SetOwnId("456");
    D().Separator = 15;
    SetCode(D().Codes[0], "123F456");
    FrmDTMF form(env.ctx);
    ShowActive(form);
    OwnId(form)->setFocus();
    OwnId(form)->setText("5");
    // Alt+O presses OK while the own-ID box still has focus. The saved data shows that the box was
    // left first: the ID is padded to "500" and the code is stored as "123F500".
    QTest::keyClick(OwnId(form), Qt::Key_O, Qt::AltModifier);
    // A button clicks a moment after its access key, as it does after a press of its space bar.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.result() == QDialog::Accepted; }));
    EXPECT_EQ(D().OwnID.Raw(), std::string("500\0 ", 5));
    EXPECT_EQ(D().Codes[0].Code.Raw().substr(0, 7), "123F500");
}

TEST_P(DtmfEditor, TheComposerFillsTheCodeBoxLastFocused)
{
    D().Separator = 15;
    FrmDTMF form(env.ctx, &runner);
    ShowActive(form);
    // Focus then moves to a list. CurDTMFEditID stays 3 because only a code box updates it, and
    // the composer fills that box.
    Code(form, 3)->setFocus();
    List(form, 7)->setFocus();
    EXPECT_EQ(form.CurDTMFEditID, 3);

    runner.script = [](QDialog& composer) {
        EXPECT_EQ(composer.windowTitle(), "DTMF Special Call");
        EXPECT_EQ(Control<ComboBox>(composer, "Combo1(0)")->Text(), "ANI");
        EXPECT_EQ(Control<QLabel>(composer, "Label2")->text(), "Number");
        auto* number = Control<QLineEdit>(composer, "Text1");
        EXPECT_EQ(number->text(), "000");
        number->clear();
        // The filter drops "a", leaving "12". The result "120#000" is that number padded to three
        // digits, the "#" separator and the new data set's own ID "000".
        QTest::keyClicks(number, "1a2");
        Control<QPushButton>(composer, "CommandOK")->click();
    };
    Button(form, "CommandSpecial")->click();
    EXPECT_EQ(Code(form, 3)->text(), "120#000");
    EXPECT_EQ(runner.shown, std::vector<QString>{"FrmDTMFSpecial"});

    // Cancel in the composer leaves the box as it is.
    runner.script = [](QDialog& composer) { Control<QPushButton>(composer, "CommandCancel")->click(); };
    Button(form, "CommandSpecial")->click();
    EXPECT_EQ(Code(form, 3)->text(), "120#000");

    // The kill and stun codes are never composed.
    Code(form, kDtmfStunBox)->setFocus();
    // With the stun box last focused, Special opens no composer. The count stays at the two
    // openings made above.
    Button(form, "CommandSpecial")->click();
    EXPECT_EQ(runner.shown.size(), 2u);
}

TEST_P(DtmfEditor, TheComposerTakesTheSeparatorAndAFiveDigitOwnId)
{
    SetOwnId("12345");
    D().Separator = 12; // "C"
    FrmDTMF form(env.ctx, &runner);
    ShowActive(form);
    Code(form, kDtmfPttBeginBox)->setFocus();
    runner.script = [](QDialog& composer) {
        auto* number = Control<QLineEdit>(composer, "Text1");
        number->setText("7");
        Control<QPushButton>(composer, "CommandOK")->click();
    };
    Button(form, "CommandSpecial")->click();
    // The number "7" is padded to "700", followed by the separator "C" and the whole five-digit
    // own ID, which makes nine characters.
    EXPECT_EQ(Code(form, kDtmfPttBeginBox)->text(), "700C12345");
    Button(form, "CommandOK")->click();
    EXPECT_EQ(D().PttBegin.CodeLen, 9);
}

TEST_P(DtmfEditor, FocusOrder)
{
    FrmDTMF form(env.ctx);
    std::vector<QString> order;
    QWidget* w = List(form, 1);
    // The loop walks the focus chain once round, back to where it started. It keeps only controls
    // that take Tab focus, are not hidden and are not parts that Qt builds.
    do {
        if (w->focusPolicy() & Qt::TabFocus && !w->isHidden() && !w->objectName().startsWith("qt_"))
            order.push_back(w->objectName());
        w = w->nextInFocusChain();
    } while (w != List(form, 1));
    std::vector<QString> expected{"Combo1(1)", "Combo1(2)", "Text3", "Combo1(5)", "Combo1(6)", "Combo1(7)",
                                  "Combo1(8)", "Combo1(9)", "Combo1(10)", "Combo1(11)", "Combo1(12)", "Text2(16)",
                                  "Text2(17)", "Text2(18)", "Text2(19)"};
    // The code memories come after the special-code boxes 16 to 19 in the tab order, even though
    // their numbers are lower.
    for (int i = 0; i < 16; ++i) expected.push_back(ArrayMemberName("Text2", i));
    for (const char* name : {"CommandSpecial", "CommandOK", "CommandCancel", "Check1"}) expected.push_back(name);
    EXPECT_EQ(order, expected);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(DtmfEditor);

} // namespace
} // namespace zt::test
