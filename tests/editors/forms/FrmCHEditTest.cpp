// The channel editor's window offscreen, through its real handlers, and the key
// filters of its boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ChannelEditorSetup.h"
#include "ComboBox.h"
#include "EditorFormFixture.h"
#include "Fakes.h"
#include "FindControl.h"
#include "FrmCHEdit.h"
#include "KeyFilter.h"
#include "Twips.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

// ---- key filters ----

struct KeyCase {
    // box indexes Text1. -1 selects Text2, which is checked with DigitsKeyFilter instead of
    // ChEditKeyFilter.
    const char* name;
    int box; // index of Text1; -1 for Text2
    int code;
    // The expected action in each variant, because some keys are accepted only on VHF.
    KeyAction vhf;
    KeyAction uhf;
};
// gtest prints only the case name for a failing parameter.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr KeyAction kDiscard = KeyAction::Discard;
constexpr KeyAction kPass = KeyAction::Pass;
constexpr KeyAction kMove = KeyAction::MoveFocus;
constexpr KeyAction kTypeMove = KeyAction::PassThenMove;
// In the name boxes a lowercase letter is typed upper-cased and focus moves on, so each box takes
// one character.
constexpr KeyAction kUpperMove = KeyAction::PassUpperThenMove;

// Name boxes Text1(2) to Text1(9) take letters, digits, dash and colon; space, hash and comma only
// on VHF. Frequency boxes 0 and 1 take digits and the point. Box 10 passes letters and spaces as
// well. In every box Enter moves focus, backspace passes where it is listed, and the Ctrl keys and
// codes above 0x7F are discarded.
const KeyCase kKeyCases[] = {
    {"NameLowerCaseUpperCasedAndMoves", 2, 'a', kUpperMove, kUpperMove},
    {"NameUpperCaseMoves", 5, 'Z', kTypeMove, kTypeMove},
    {"NameDigitMoves", 8, '7', kTypeMove, kTypeMove},
    {"NameDash", 3, '-', kTypeMove, kTypeMove},
    {"NameColon", 3, ':', kTypeMove, kTypeMove},
    {"NameSpaceVhfOnly", 4, ' ', kTypeMove, kDiscard},
    {"NameHashVhfOnly", 4, '#', kTypeMove, kDiscard},
    {"NameCommaVhfOnly", 4, ',', kTypeMove, kDiscard},
    {"NamePointDiscarded", 4, '.', kDiscard, kDiscard},
    {"NameSlashDiscarded", 4, '/', kDiscard, kDiscard},
    {"NameBackslashDiscarded", 4, '\\', kDiscard, kDiscard},
    {"NameTildeDiscarded", 4, '~', kDiscard, kDiscard},
    {"NameAtDiscarded", 4, '@', kDiscard, kDiscard},
    {"NameBackspacePasses", 6, 8, kPass, kPass},
    {"NameEnterMoves", 6, kKeyEnter, kMove, kMove},
    {"NameCtrlVDiscarded", 6, kKeyCtrlV, kDiscard, kDiscard},
    {"NameAboveAsciiDiscarded", 6, 0xE9, kDiscard, kDiscard},
    {"SpareNameBoxSameRule", 9, 'b', kUpperMove, kUpperMove},
    {"RxDigit", 0, '4', kPass, kPass},
    {"RxPoint", 0, '.', kPass, kPass},
    {"RxLetterDiscarded", 0, 'a', kDiscard, kDiscard},
    {"RxSpaceDiscarded", 0, ' ', kDiscard, kDiscard},
    {"RxEnterMoves", 0, kKeyEnter, kMove, kMove},
    {"RxCtrlCDiscarded", 0, kKeyCtrlC, kDiscard, kDiscard},
    {"RxBackspacePasses", 0, 8, kPass, kPass},
    {"OffsetMinusDiscarded", 1, '-', kDiscard, kDiscard},
    {"OffsetPoint", 1, '.', kPass, kPass},
    {"TxLetterPasses", 10, 'x', kPass, kPass},
    {"TxSpacePasses", 10, ' ', kPass, kPass},
    {"TxEnterMoves", 10, kKeyEnter, kMove, kMove},
    {"TxCtrlXDiscarded", 10, kKeyCtrlX, kDiscard, kDiscard},
    {"TxAboveAsciiDiscarded", 10, 0x4E2D, kDiscard, kDiscard},
    {"PttIdCodeDigit", -1, '9', kPass, kPass},
    {"PttIdCodeLetterDiscarded", -1, 'A', kDiscard, kDiscard},
    {"PttIdCodePointDiscarded", -1, '.', kDiscard, kDiscard},
    {"PttIdCodeEnterMoves", -1, kKeyEnter, kMove, kMove},
};

class ChEditKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ChEditKeys, ActionPerDeliverable)
{
    const KeyCase& c = GetParam();
    // The filter is built for each variant, so one case checks VHF and UHF together.
    auto filter = [&](const Variant& v) { return c.box < 0 ? DigitsKeyFilter() : ChEditKeyFilter(v, c.box); };
    EXPECT_EQ(filter(VhfVariant())(c.code), c.vhf) << "ZT_VHF";
    EXPECT_EQ(filter(UhfVariant())(c.code), c.uhf) << "ZT_UHF";
}

// Each instance is named after its case, so a failure shows the case name.
INSTANTIATE_TEST_SUITE_P(Cases, ChEditKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the window ----

class FrmCHEditTest : public EachVariant {
protected:
    // Writes the channel editor's texts and selects language 1. All 2-Tone and 5-Tone entries
    // start empty.
    FrmCHEditTest() : env(V())
    {
        WriteChannelEditorTexts(env.folder.path());
        SetLanguage(m, 1);
        StartChannelList(env.ctx, 1);
        for (auto& entry : m.Tone2List()) entry.Empty = 1;
        for (auto& entry : m.Tone5List()) entry.Empty = 1;
    }
    // A frequency inside each variant's band for AddChannel.
    const char* Mhz() const { return IsUhf() ? "431" : "145"; }
    // The form reads EditChannelNo while it is built, so the number must be set before
    // construction.
    std::unique_ptr<FrmCHEdit> Open(Integer no)
    {
        m.EditChannelNo = no;
        return std::make_unique<FrmCHEdit>(env.ctx);
    }
    Strings Messages() const { return env.messages.Texts(); }
    static QLineEdit* Text1(const QDialog& f, int i) { return Control<QLineEdit>(f, ArrayMemberName("Text1", i)); }
    static ComboBox* List(const QDialog& f, const char* name) { return Control<ComboBox>(f, name); }
    static QCheckBox* Check(const QDialog& f, const char* name) { return Control<QCheckBox>(f, name); }
    static QPushButton* Button(const QDialog& f, const char* name) { return Control<QPushButton>(f, name); }

    TestEnv env;
    Model& m = *env.model;
};
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(FrmCHEditTest);

TEST_P(FrmCHEditTest, LoadedHiddenItIsFilledCompletely)
{
    ChannelRecord& r = AddChannel(env.ctx, 7, Mhz());
    r.Name.Set("AB");
    r.Power = 1;
    r.Bandwidth = 1;
    r.Reverse = 1;
    // The form is built but not shown, the way the printed report loads it.
    const auto form = Open(7);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Channel--- CH 7");
    // The receive frequency is shown to five decimals. The name "AB" is spread one character per
    // box.
    EXPECT_EQ(Text1(*form, 0)->text(), IsUhf() ? "431.00000" : "145.00000");
    EXPECT_EQ(Text1(*form, 2)->text(), "A");
    EXPECT_EQ(Text1(*form, 3)->text(), "B");
    // Power 1 shows as "Mid" and Bandwidth 1 as "20KHz", and Reverse 1 checks Check4(0).
    EXPECT_EQ(List(*form, "Combo1(2)")->Text(), "Mid");
    EXPECT_EQ(List(*form, "Combo1(1)")->Text(), "20KHz");
    EXPECT_TRUE(Check(*form, "Check4(0)")->isChecked());
    EXPECT_EQ(List(*form, "Combo1(11)")->ListCount(), 5);
    EXPECT_EQ(List(*form, "Combo1(11)")->List(4), "Tone|Signal");
    EXPECT_EQ(List(*form, "Combo2")->List(0), "Off");
    EXPECT_EQ(List(*form, "Combo1(13)")->List(1), "Repeater");
    EXPECT_EQ(List(*form, "Combo3(3)")->ListCount(), 512);
    EXPECT_EQ(List(*form, "Combo3(0)")->List(13), "100.0");

    // Captions the printed report reads.
    EXPECT_EQ(Control<QLabel>(*form, "Label1(2)")->text(), "Name");
    EXPECT_EQ(Control<QLabel>(*form, "Label2(5)")->text(), "Tone Rx");
    EXPECT_EQ(Control<QLabel>(*form, "Label2(10)")->text(), "Tone Tx");
    EXPECT_EQ(Control<QLabel>(*form, "Label2(13)")->text(), "Busy Lock");
    EXPECT_EQ(Check(*form, "Check1")->text(), "TX Inhibit");
    EXPECT_EQ(Check(*form, "Check4(1)")->text(), "Talk Around");
    EXPECT_EQ(Check(*form, "Check5")->text(), "Compander");
    EXPECT_EQ(Button(*form, "CommandCancel")->text(), "Cancel");

    // Hidden as designed or by the record; the DTMF and 5-Tone PTT-IDs are not offered.
    for (const char* name : {"Text1(9)", "Text2", "Label3", "Combo1(4)", "Combo1(3)", "Label2(3)", "Combo1(11)",
                             "Combo1(6)", "Combo1(12)", "Combo1(7)", "Label2(7)", "Combo1(8)", "Check3", "Check5",
                             "Check7", "Combo3(0)", "Combo3(2)", "Combo4(0)", "Frame1"})
        EXPECT_TRUE(form->findChild<QWidget*>(name)->isHidden()) << name;
    for (const char* name : {"Text1(0)", "Text1(10)", "Combo1(9)", "Label2(9)", "Check6", "CommandOK"})
        EXPECT_FALSE(form->findChild<QWidget*>(name)->isHidden()) << name;

    // The right mouse button is taken from the first three boxes only.
    for (int i : {0, 1, 2}) EXPECT_TRUE(IsRidMenuHooked(Text1(*form, i))) << i;
    for (int i : {3, 10}) EXPECT_FALSE(IsRidMenuHooked(Text1(*form, i))) << i;

    // Each label ends 100 twips left of its control.
    auto* label = Control<QLabel>(*form, "Label2(14)");
    // x() + width() is the first pixel past the label.
    EXPECT_EQ(label->x() + label->width() + TwipsToPixels(100), List(*form, "Combo1(14)")->x());
}

TEST_P(FrmCHEditTest, EnterAndNameKeysFollowTheFocusOrder)
{
    AddChannel(env.ctx, 7, Mhz());
    const auto form = Open(7);
    // The window must be active for keyClick focus changes and focusWidget to be observable.
    Activate(*form);
    Text1(*form, 0)->setFocus();
    // Enter from the receive box goes to Combo2 first and only then to the offset box.
    QTest::keyClick(Text1(*form, 0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), List(*form, "Combo2"));
    QTest::keyClick(List(*form, "Combo2"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Text1(*form, 1));
    // The offset box's typing limit is the deliverable's; leaving it corrects it.
    QTest::keyClicks(Text1(*form, 1), "1234567890");
    // Ten digits are typed, and VHF keeps eight of them while UHF keeps nine.
    EXPECT_EQ(Text1(*form, 1)->text(), IsUhf() ? "123456789" : "12345678");
    Text1(*form, 1)->setText("606.3");
    QTest::keyClick(Text1(*form, 1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Text1(*form, 2));
    // Leaving with Enter rewrites 606.3 as 612.50 and moves on to the first name box.
    EXPECT_EQ(Text1(*form, 1)->text(), "612.50");

    // Key_A without a modifier sends a lowercase 'a', which the name filter upper-cases and
    // follows with a focus move.
    QTest::keyClick(Text1(*form, 2), Qt::Key_A);
    EXPECT_EQ(Text1(*form, 2)->text(), "A");
    EXPECT_EQ(QApplication::focusWidget(), Text1(*form, 3));
    QTest::keyClick(Text1(*form, 3), Qt::Key_Space);
    // On UHF the space is discarded and focus stays in the box. On VHF the space is typed and
    // focus moves to box 4.
    EXPECT_EQ(Text1(*form, 3)->text(), IsUhf() ? "" : " ");
    EXPECT_EQ(QApplication::focusWidget(), Text1(*form, IsUhf() ? 3 : 4));

    // From the last name box on to the call tone: the spare box is hidden.
    Text1(*form, 8)->setFocus();
    QTest::keyClick(Text1(*form, 8), Qt::Key_9);
    EXPECT_EQ(QApplication::focusWidget(), List(*form, "Combo1(0)"));
    // Enter never presses OK.
    Button(*form, "CommandOK")->setFocus();
    // Enter on OK only moves focus to Cancel, and the dialog stays open.
    QTest::keyClick(Button(*form, "CommandOK"), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Button(*form, "CommandCancel"));
}

TEST_P(FrmCHEditTest, UserChoicesRunTheRules)
{
    ChannelRecord& r = AddChannel(env.ctx, 7, Mhz());
    r.RxDcsInvert = 1;
    const auto form = Open(7);
    // Item 2 of Combo1(5) shows Combo3(2) at "000" and Check2(0) unchecked, even though the record
    // had RxDcsInvert 1. Combo1(9) then offers two items.
    List(*form, "Combo1(5)")->SetListIndex(2);
    EXPECT_FALSE(List(*form, "Combo3(2)")->isHidden());
    EXPECT_EQ(List(*form, "Combo3(2)")->Text(), "000");
    EXPECT_FALSE(Check(*form, "Check2(0)")->isHidden());
    EXPECT_FALSE(Check(*form, "Check2(0)")->isChecked());
    EXPECT_EQ(List(*form, "Combo1(9)")->ListCount(), 2);

    // Check4(0) and Check4(1) exclude each other: checking 0 clears 1.
    Check(*form, "Check4(1)")->setChecked(true);
    Check(*form, "Check4(0)")->setChecked(true);
    EXPECT_FALSE(Check(*form, "Check4(1)")->isChecked());

    // Emptying the receive box disables the channel fields at once; any text enables them.
    Text1(*form, 0)->clear();
    // The receive box itself stays enabled, so the user can type into it again.
    for (const char* name : {"Text1(1)", "Text1(5)", "Text1(10)", "Combo1(0)", "Combo3(2)", "Check2(0)", "Check6"})
        EXPECT_FALSE(form->findChild<QWidget*>(name)->isEnabled()) << name;
    EXPECT_TRUE(Text1(*form, 0)->isEnabled());
    Text1(*form, 0)->setText("1");
    for (const char* name : {"Text1(1)", "Text1(5)", "Text1(10)", "Combo1(0)", "Combo3(2)", "Check2(0)", "Check6"})
        EXPECT_TRUE(form->findChild<QWidget*>(name)->isEnabled()) << name;
}

TEST_P(FrmCHEditTest, OkStoresTheChannelAndCloses)
{
    AddChannel(env.ctx, 1, Mhz());
    CountingView view;
    env.ctx.view = &view;
    // Channel 7 does not exist yet, so OK adds it. The list then holds three entries, with channel
    // 7 at index 2.
    const auto form = Open(7);
    form->show();
    Text1(*form, 0)->setText(IsUhf() ? "431.5" : "145.5");
    Text1(*form, 10)->setText(IsUhf() ? "431.5" : "145.5");
    Text1(*form, 2)->setText("Q");
    Button(*form, "CommandOK")->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(m.ChannelCount(), 3);
    EXPECT_EQ(m.ChannelList[2].ChNo, 7);
    // 145.5 MHz is 14,550,000 in units of 10 Hz, stored as nine digits: "014550000". The name is
    // padded with spaces to seven characters.
    EXPECT_EQ(m.ChannelList[2].RxFreq.Raw(), IsUhf() ? "043150000" : "014550000");
    EXPECT_EQ(m.ChannelList[2].Name.Raw(), "Q      ");
    EXPECT_TRUE(Messages().empty());
}

TEST_P(FrmCHEditTest, RefusedOkKeepsTheDialogOpenOnTheReceiveBox)
{
    AddChannel(env.ctx, 1, Mhz());
    const auto before = m.ChannelList;
    // For both the only existing channel and a number not yet made, the receive text "145..5" is
    // refused with an exclamation. The form stays open with focus back on the receive box, the
    // typed texts are kept and the list is unchanged.
    for (const Integer no : {1, 7}) { // the only channel; a channel not made yet
        SCOPED_TRACE(no);
        env.messages.shown.clear();
        const auto form = Open(no);
        Activate(*form);
        Text1(*form, 0)->setText("145..5");
        Text1(*form, 2)->setText("Q");
        Button(*form, "CommandOK")->setFocus();
        Button(*form, "CommandOK")->click();
        ASSERT_EQ(Messages(), (Strings{"Not a number"}));
        EXPECT_EQ(env.messages.shown[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Text1(*form, 0));
        EXPECT_EQ(Text1(*form, 0)->text(), "145..5");
        EXPECT_EQ(Text1(*form, 2)->text(), "Q");
        EXPECT_EQ(m.ChannelList, before);
    }

    // Emptying the receive box of channel 1, the list's only channel, is refused with
    // kMsgLeaveOneChannel, and nothing is stored.
    const auto form = Open(1);
    Activate(*form);
    Text1(*form, 0)->clear();
    Button(*form, "CommandOK")->click();
    EXPECT_EQ(Messages().back(), kMsgLeaveOneChannel);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(m.ChannelList, before);
}

TEST_P(FrmCHEditTest, CancelAndEscapeStoreNothing)
{
    AddChannel(env.ctx, 7, Mhz());
    const auto before = m.ChannelList;
    {
        const auto form = Open(7);
        form->show();
        // Cancel after clearing the receive box and changing the bandwidth stores nothing.
        Text1(*form, 0)->clear();
        List(*form, "Combo1(1)")->SetListIndex(0);
        Button(*form, "CommandCancel")->click();
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_FALSE(form->isVisible());
    }
    const auto form = Open(7);
    Activate(*form);
    Text1(*form, 2)->setText("X");
    // Escape pressed in any box closes the dialog as Rejected and discards the name typed before
    // it.
    QTest::keyClick(Text1(*form, 0), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(m.ChannelList, before);
}

} // namespace
} // namespace zt::test
