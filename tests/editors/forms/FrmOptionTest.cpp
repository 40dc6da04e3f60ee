// The option editor through its real handlers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "DataFile.h"
#include "EditorFormFixture.h"
#include "FrmFunBTN.h"
#include "FrmOption.h"
#include "KeyPictures.h"
#include "Twips.h"

namespace zt::test {
namespace {

// The second tone-burst item is no number.
const char* const kTexts = "1701=Function Settings\n1739=Message\n1796=(Freq)\n1797=(Name)\n5100=Display Mode\n"
                           "5105=Volume\n5203=No Menu\n5300=Freq\n5301=Channel\n5302=Name\n5303=Off\n5304=On\n"
                           "5315=1750Hz\n5316=21x0Hz\n5317=1000Hz\n5318=1450Hz\n"
                           "5333=30 Min\n5334=60 Min\n5335=120 Min\n5336=Min\n5400=FM Radio\n";

class FrmOptionTest : public EditorForm {
protected:
    // Uses the small text table above, so captions and list items read exactly as its lines.
    FrmOptionTest() : EditorForm({.lines = kTexts}) {}
    // The live options; the form edits M().OptionEdit and only OK copies it back here.
    OptionData& Options() { return M().RadioData().Options; }

    static ComboBox* List(const FrmOption& f, int i) { return C<ComboBox>(f, ArrayMemberName("Combo1", i)); }
    static QLineEdit* Box(const FrmOption& f, int i) { return C<QLineEdit>(f, ArrayMemberName("Text1", i)); }
    static QCheckBox* Check(const FrmOption& f, int i) { return C<QCheckBox>(f, ArrayMemberName("Check1", i)); }
    static PictureBox* Picture(const FrmOption& f, int i) { return C<PictureBox>(f, ArrayMemberName("Picture1", i)); }
    static void Ok(FrmOption& f) { C<QPushButton>(f, "CommandOK")->click(); }

    // The key each key-password picture shows (8: no key), -1 for another picture.
    static std::vector<int> PictureKeys(const FrmOption& f)
    {
        // Each picture's pixmap is compared with every key picture drawn at the same size; a later
        // match overrides an earlier one, and no match leaves -1.
        std::vector<int> keys;
        for (int k = 0; k < 3; ++k) {
            const QPixmap shown = Picture(f, k)->pixmap();
            int key = -1;
            for (int i = 0; i < kKeyPictureCount; ++i)
                if (KeyPicture(i, shown.size()).toImage() == shown.toImage()) key = i;
            keys.push_back(key);
        }
        return keys;
    }
};

TEST_P(FrmOptionTest, LoadedHiddenShowsValuesNoItemHoldsAndOkKeepsThem)
{
    OptionData& o = Options();
    // Values at the ends of their lists or outside them, to check that loading does not overwrite
    // what a list cannot show.
    o.SpeakerVol = 0;
    o.TBST = 100;
    o.AutoPowerOff = 0;
    o.MemChannel = 99; // channel 100 does not exist
    o.DisplayMode = 1;
    o.DisplayModeSub = 1;
    o.UseRadio = 0;
    o.DisChannelMenu = 2;
    o.PowerOnMessage.Set("AB");
    const OptionData before = o;

    FrmOption f(env.ctx); // as printing loads it: never shown
    EXPECT_EQ(f.windowTitle(), "Function Settings");
    EXPECT_EQ(C<QLabel>(f, "Label1(5)")->text(), "Volume");
    EXPECT_EQ(C<QLabel>(f, "Label2")->text(), "Message");
    EXPECT_EQ(Check(f, 3)->text(), "No Menu");
    EXPECT_EQ(C<QGroupBox>(f, "Frame3(0)")->title(), "FM Radio");
    EXPECT_EQ(C<QPushButton>(f, "CommandOK")->text(), "&OK");
    // Each label ends 100 twips (7 pixels) left of its list.
    const QLabel* label = C<QLabel>(f, "Label1(5)");
    EXPECT_EQ(label->geometry().right() + 1 + 7, List(f, 5)->x());
    // All 29 lists Combo1(0) to Combo1(28) are filled although the form is never shown.
    for (int i = 0; i < 29; ++i) EXPECT_GT(List(f, i)->ListCount(), 0) << i;

    EXPECT_EQ(List(f, 5)->ListIndex(), 0);
    // A TBST of 100 matches no item, so the list shows item 0.
    EXPECT_EQ(List(f, 9)->ListIndex(), 0);
    EXPECT_EQ(List(f, 3)->Text(), "Off");
    // No channel 100 exists, so the channel list shows its first item, "1".
    EXPECT_EQ(List(f, 19)->Text(), "1");
    EXPECT_EQ(List(f, 27)->ListIndex(), 0);
    // Display mode 1: the sub-option beside the narrowed list, VFO/memory disabled.
    EXPECT_FALSE(List(f, 18)->isHidden());
    EXPECT_EQ(List(f, 18)->Text(), "(Name)");
    EXPECT_EQ(List(f, 0)->width(), TwipsToPixels(1420));
    EXPECT_FALSE(List(f, 21)->isEnabled());
    for (int i : {20, 25, 26}) EXPECT_FALSE(List(f, i)->isEnabled()) << i;
    EXPECT_FALSE(Check(f, 3)->isChecked());
    const std::vector<std::string> message = {"A", "B", "", "", "", "", "", ""};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Box(f, i)->text().toStdString(), message[i]) << i;
    // Loading repairs nothing: the edit copy still equals the live options.
    EXPECT_EQ(M().OptionEdit, before);

    Ok(f);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(o.SpeakerVol, 0);
    EXPECT_EQ(o.TBST, 100);
    EXPECT_EQ(o.AutoPowerOff, 0);
    EXPECT_EQ(o.MemChannel, 99);
    EXPECT_EQ(o.DisplayModeSub, 1);
    EXPECT_EQ(o.DisChannelMenu, 2);
    // The two-character message is stored padded with blanks to eight bytes.
    EXPECT_EQ(o.PowerOnMessage.Raw(), "AB      ");
}

TEST_P(FrmOptionTest, RelationsOfOtherStoredValues)
{
    struct Case {
        const char* name;
        Integer displayMode, useRadio;
        const char* message;
        bool subShown, fmEnabled;
        std::vector<std::string> boxes;
    };
    // One box per message character: an inner blank shows as an empty box, and "A B" fills boxes 0
    // and 2. Only UseRadio 1 enables the FM lists, so 2 disables them.
    const Case cases[] = {
        {"mode 0, FM radio on, inner blank", 0, 1, "A B", false, true, {"A", "", "B", "", "", "", "", ""}},
        {"mode 2, FM radio 2", 2, 2, "", false, false, {"", "", "", "", "", "", "", ""}},
        {"mode 1, full message", 1, 1, "12:-ABCD", true, true, {"1", "2", ":", "-", "A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Options().DisplayMode = c.displayMode;
        Options().DisplayModeSub = 1;
        Options().UseRadio = c.useRadio;
        Options().PowerOnMessage.Set(c.message);
        FrmOption f(env.ctx);
        EXPECT_EQ(List(f, 18)->isHidden(), !c.subShown);
        // The sub-option list shows stored item 1 when visible and falls to item 0 when hidden.
        EXPECT_EQ(List(f, 18)->ListIndex(), c.subShown ? 1 : 0);
        // Display mode 1 narrows list 0 to 1420 twips to make room for the sub-option; otherwise
        // it is 3000.
        EXPECT_EQ(List(f, 0)->width(), TwipsToPixels(c.subShown ? 1420 : 3000));
        EXPECT_EQ(List(f, 21)->isEnabled(), !c.subShown);
        for (int i : {20, 25, 26}) EXPECT_EQ(List(f, i)->isEnabled(), c.fmEnabled) << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Box(f, i)->text().toStdString(), c.boxes[i]) << i;
        // The hidden sub-option keeps its stored value.
        EXPECT_EQ(M().OptionEdit.DisplayModeSub, 1);
    }
}

TEST_P(FrmOptionTest, PasswordPictures)
{
    struct Case {
        const char* stored;
        std::vector<int> keys;
    };
    // Digits 1 to 7 map to key pictures; 9 and "a" show no key (8), and only the first three
    // characters are pictured, as "12345" shows.
    const Case cases[] = {{"", {8, 8, 8}},    {"2", {2, 8, 8}},       {"25", {2, 5, 8}},
                          {"9", {8, 8, 8}},   {"7a1", {7, 8, 1}},     {"12345", {1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Options().PowerOnPassWord.Set(c.stored);
        FrmOption f(env.ctx);
        EXPECT_EQ(C<QLineEdit>(f, "Text2")->text().toStdString(), c.stored);
        EXPECT_EQ(PictureKeys(f), c.keys);
        // OK keeps what the box holds, all five characters of a data file included.
        Ok(f);
        EXPECT_EQ(Options().PowerOnPassWord.Trim(), c.stored);
    }
}

TEST_P(FrmOptionTest, ChoicesAreStoredAtOnceAndOkCopiesThemBack)
{
    // Appends channel 12, so list 19 can offer "12".
    M().ChannelList[M().ChannelCount()] = DefaultChannel(V(), 12);
    ++M().ChannelCount();
    // FM presets 1 and 3 in use.
    for (FmPreset& p : M().RadioDataAll.FmList) p.Used = 0;
    // All presets are cleared first, so only presets 1 and 3 count as in use.
    for (int k : {0, 2}) {
        M().RadioDataAll.FmList[k].Index = static_cast<Integer>(k + 1);
        M().RadioDataAll.FmList[k].Used = 1;
    }
    Options().DisplayMode = 1;
    Options().DisplayModeSub = 1;
    Options().UseRadio = 1;
    Options().RadioMemChannel = 7;

    FrmOption f(env.ctx);
    const OptionData& edit = M().OptionEdit;
    // Item 2 stores 60 and item 0 ("Off") stores 0; each choice is written to OptionEdit as it is
    // made.
    List(f, 3)->SetListIndex(2);
    EXPECT_EQ(edit.AutoPowerOff, 60);
    List(f, 3)->SetListIndex(0);
    EXPECT_EQ(edit.AutoPowerOff, 0);
    // The stored value follows the item index, not the text: "21x0Hz" is no number yet stores
    // 1000.
    List(f, 9)->SetListIndex(1); // "21x0Hz"
    EXPECT_EQ(edit.TBST, 1000);
    List(f, 9)->SetListIndex(3);
    EXPECT_EQ(edit.TBST, 1450);
    SelectComboText(*List(f, 19), "12");
    // Channel "12" is stored zero-based as 11, and FM preset "3" as 2.
    EXPECT_EQ(edit.MemChannel, 11);
    SelectComboText(*List(f, 20), "3");
    EXPECT_EQ(edit.RadioMemChannel, 2);
    List(f, 5)->SetListIndex(35);
    // Volume item 35 stores 36.
    EXPECT_EQ(edit.SpeakerVol, 36);

    // Display mode 1 -> 2: the sub-option list hides on its item 0, which resets it.
    List(f, 0)->SetListIndex(2);
    EXPECT_EQ(edit.DisplayMode, 2);
    EXPECT_EQ(edit.DisplayModeSub, 0);
    EXPECT_TRUE(List(f, 18)->isHidden());
    EXPECT_EQ(List(f, 0)->width(), TwipsToPixels(3000));
    EXPECT_TRUE(List(f, 21)->isEnabled());

    // FM radio off disables its lists at once; their fields keep their values.
    List(f, 24)->SetListIndex(0);
    EXPECT_EQ(edit.UseRadio, 0);
    for (int i : {20, 25, 26}) EXPECT_FALSE(List(f, i)->isEnabled()) << i;
    EXPECT_EQ(edit.RadioMemChannel, 2);

    // Check 3 sets DisChannelMenu and check 6 sets DisInit, each to 1.
    Check(f, 3)->setChecked(true);
    Check(f, 6)->setChecked(true);
    EXPECT_EQ(edit.DisChannelMenu, 1);
    EXPECT_EQ(edit.DisInit, 1);
    // The live options have not changed yet.
    EXPECT_EQ(Options().DisplayModeSub, 1);

    Ok(f);
    // OK copies the whole edit copy into the live options.
    EXPECT_EQ(Options(), edit);
    EXPECT_EQ(Options().MemChannel, 11);
    EXPECT_EQ(Options().DisChannelMenu, 1);
}

TEST_P(FrmOptionTest, CancelEscapeAndCloseLeaveTheOptionsAsTheyWere)
{
    const RadioDataFile before = M().RadioDataAll;
    // Way 0 is Cancel, 1 is Escape and 2 is the close box.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        FrmOption f(env.ctx);
        f.show();
        // Several kinds of edits first, so any of them leaking into the live data would fail the
        // comparison.
        List(f, 1)->SetListIndex(3);
        List(f, 0)->SetListIndex(1);
        Check(f, 4)->setChecked(true);
        Box(f, 0)->setText("Z");
        if (way == 0) C<QPushButton>(f, "CommandCancel")->click();
        else if (way == 1) QTest::keyClick(&f, Qt::Key_Escape);
        else f.close();
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_FALSE(f.isVisible());
        // All edits went only to OptionEdit, so the whole radio data is unchanged.
        EXPECT_TRUE(M().RadioDataAll == before);
    }
}

TEST_P(FrmOptionTest, OkOnANewDataSetChangesNothing)
{
    // OK on unchanged values must not mark the data set as modified; a new data set holds five
    // blank password bytes and eight blank message bytes.
    ASSERT_FALSE(IsDataModified(M()));
    FrmOption f(env.ctx);
    Ok(f);
    EXPECT_FALSE(IsDataModified(M()));
    EXPECT_EQ(Options().PowerOnPassWord.Raw(), "     ");
    EXPECT_EQ(Options().PowerOnMessage.Raw(), "        ");
}

TEST_P(FrmOptionTest, OkStoresTheMessageAndTheSqueezedPassword)
{
    struct Case {
        const char* name;
        std::vector<QString> boxes;
        const char* password;
        std::string message, storedPassword;
    };
    // An empty inner box is stored as a blank: "A", "", "B" gives "A B" padded to eight. The cases
    // show the password's keys other than 8 moved ahead of its 8s, so "838" becomes "388" and
    // blanks fill it to five. "é" is stored as byte 0xE9 and "中" as "?".
    const Case cases[] = {
        {"inner empty box", {"A", "", "B"}, "838", "A B     ", "388  "},
        {"no-key mark alone", {}, "8", "        ", "8    "},
        {"Latin-1 and non-Latin-1 characters", {"\u00e9", "\u4e2d"}, "25", "\xE9?      ", "25   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmOption f(env.ctx);
        for (int i = 0; i < 8; ++i) Box(f, i)->setText(i < static_cast<int>(c.boxes.size()) ? c.boxes[i] : "");
        C<QLineEdit>(f, "Text2")->setText(c.password);
        Ok(f);
        EXPECT_EQ(Options().PowerOnMessage.Raw(), c.message);
        EXPECT_EQ(Options().PowerOnPassWord.Raw(), c.storedPassword);
    }
}

TEST_P(FrmOptionTest, KeyPickerSetsAPasswordPosition)
{
    // Password on with keys 1, 2, 3, so Text2 and the pictures start enabled.
    Options().PowerOnPassWord.Set("123");
    Options().PowerOnPassWordOn = 1;
    FakeModalRunner runner;
    // The form gets the fake runner, so each picture click runs the key picker through the script.
    FrmOption f(env.ctx, &runner);
    QLineEdit* text2 = C<QLineEdit>(f, "Text2");
    EXPECT_TRUE(text2->isEnabled());
    EXPECT_TRUE(Check(f, 0)->isChecked());

    struct Step {
        int picture, choice;
        const char* password;
        int shownBefore; // the key the picker starts from
    };
    // Traces: on "123", choosing 8 for picture 1 removes the middle key, giving "13". Picture 2
    // then starts from 8, since no third key exists, and choosing 5 gives "135". Closing the
    // picker keeps "135", and choosing 0 for picture 2 gives "130".
    const Step steps[] = {
        {1, 8, "13", 2},   // no key for the middle of three keys: closed up
        {2, 5, "135", 8},  // a key for the third picture
        {0, -1, "135", 1}, // the picker closed without a choice
        {2, 0, "130", 5},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.password);
        int startedFrom = -1;
        // The user clicks picture s.choice of the picker, or closes it (-1).
        runner.script = [&s, &startedFrom, this](QDialog& d) {
            // The picker is shown after FunBtnIndex is set to the clicked picture's current key,
            // so this records where it started.
            startedFrom = M().FunBtnIndex;
            if (s.choice >= 0) QTest::mouseClick(C<PictureBox>(d, ArrayMemberName("Picture1", s.choice)), Qt::LeftButton);
        };
        f.Picture1_Click(s.picture);
        EXPECT_EQ(startedFrom, s.shownBefore);
        EXPECT_EQ(text2->text().toStdString(), s.password);
    }
    EXPECT_EQ(runner.shown.back(), "FrmFunBTN");
    // The pictures follow the final password "130".
    EXPECT_EQ(PictureKeys(f), (std::vector<int>{1, 3, 0}));

    // Switching the password off disables the box and the pictures.
    Check(f, 0)->setChecked(false);
    EXPECT_EQ(M().OptionEdit.PowerOnPassWordOn, 0);
    EXPECT_FALSE(text2->isEnabled());
    EXPECT_FALSE(Picture(f, 2)->isEnabled());
}

TEST_P(FrmOptionTest, MessageKeyFilter)
{
    using A = KeyAction;
    // The variant decides blank and some punctuation: VHF passes them and UHF discards them.
    const bool vhf = !IsUhf();
    struct Case {
        int code;
        A vhf, uhf;
    };
    const Case cases[] = {
        {'a', A::PassUpperThenMove, A::PassUpperThenMove}, {'z', A::PassUpperThenMove, A::PassUpperThenMove},
        {'Q', A::PassThenMove, A::PassThenMove},           {'0', A::PassThenMove, A::PassThenMove},
        {'-', A::PassThenMove, A::PassThenMove},           {':', A::PassThenMove, A::PassThenMove},
        {' ', A::PassThenMove, A::Discard},                {'!', A::PassThenMove, A::Discard},
        {',', A::PassThenMove, A::Discard},                {'#', A::PassThenMove, A::Discard},
        {'.', A::Discard, A::Discard},                     {'/', A::Discard, A::Discard},
        {'\\', A::Discard, A::Discard},                    {'~', A::Discard, A::Discard},
        {'@', A::Discard, A::Discard},                     {kKeyEnter, A::MoveFocus, A::MoveFocus},
        {kKeyCtrlC, A::Discard, A::Discard},               {kKeyCtrlV, A::Discard, A::Discard},
        {kKeyCtrlX, A::Discard, A::Discard},               {8, A::Pass, A::Pass},
        {127, A::Pass, A::Pass},                           {0xE9, A::Pass, A::Pass},
    };
    // Each case is compared with its variant's expected action.
    for (const auto& c : cases) EXPECT_EQ(OptionMessageKey(V(), c.code), vhf ? c.vhf : c.uhf) << c.code;

    // Typed into the boxes.
    FrmOption f(env.ctx);
    // Activated so setFocus and the focus checks work.
    Activate(f);
    Box(f, 3)->setFocus();
    // Lower case "a" is stored as "A", and focus moves on to box 4.
    QTest::keyClicks(Box(f, 3), "a");
    EXPECT_EQ(Box(f, 3)->text(), "A");
    EXPECT_EQ(f.focusWidget(), Box(f, 4));
    // "." is discarded and focus stays, so nothing else moves on.
    QTest::keyClicks(Box(f, 4), ".");
    EXPECT_EQ(Box(f, 4)->text(), "");
    EXPECT_EQ(f.focusWidget(), Box(f, 4));
    QTest::keyClicks(Box(f, 4), " ");
    EXPECT_EQ(Box(f, 4)->text(), vhf ? " " : "");
    Box(f, 7)->setFocus();
    // Enter in the last box moves focus on to List 8.
    QTest::keyClick(Box(f, 7), Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), List(f, 8));
    EXPECT_TRUE(f.isVisible()); // Enter presses no button
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(FrmOptionTest);

} // namespace
} // namespace zt::test
