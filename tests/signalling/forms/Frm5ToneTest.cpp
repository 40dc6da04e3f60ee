// The 5-Tone editor offscreen, through its handlers: load, OK and Cancel, the
// code-list grid with its floating editors, the own-ID change and the composer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "Defaults.h"
#include "Fakes.h"
#include "FindControl.h"
#include "FlexGrid.h"
#include "Frm5Tone.h"
#include "LangText.h"
#include "QtText.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// Drives the 5-Tone editor offscreen through its controls, found by name, and checks the edit copy
// E and the live data T. Edits land in RadioDataEdit at once. OK copies them to RadioData only
// when the own ID and decode entries pass its checks, and Cancel drops them. Nested composer
// dialogs run through a FakeModalRunner whose script plays the user. Grid Row and Col count a
// header row and column, so model index (r−1, c−1) is grid cell (r, c). kLanguage is the English
// language file the fixture writes, holding the texts and messages the tests expect.
const char* const kLanguage =
    "[OTHER]\n1755=Off\n3004=Standard\n3005=Decode No.\n"
    "[OPTION]\n60024=OK\n60025=Cancel\n60052=5Tone\n60053=No.\n60057=R0\n60058=R1\n60059=R2\n60061=Std\n"
    "60062=Special\n60063=Code No.\n60064=Type\n60069=F3\n60070=Response\n60072=Own ID\n60073=MsgCall\n"
    "60074=F2\n60075=F1\n60076=ID\n60079=Code\n60080=ms\n60082=F5\n60084=Msg:\n60085=H1\n60086=H2\n"
    "60087=H3\n60088=H4\n60093=F4\n60098=F0\n60099=F6\n60300=NoWake\n60301=Clash\n60302=Begin\n"
    "60303=End\n60305=Name\n"
    "[MSG]\n900C=Five digits\n";

// Marks the entry in use and stores the code with its length taken from the text, so a
// 12-character code gets CodeLen 12.
void SetCode(T5ToneCode& e, std::string_view code)
{
    e.Empty = 0;
    e.Code.Set(code);
    e.CodeLen = static_cast<Byte>(code.size());
}

class FiveToneEditor : public EachVariant {
protected:
    // The language file is written before SetLanguage(M(), 1) runs, so the texts of kLanguage are
    // the ones the form shows; every test starts from own ID 54321 in the live data.
    FiveToneEditor() : env(V())
    {
        WriteFile(env.folder.path() / "language" / "english.ini", kLanguage);
        SetLanguage(M(), 1);
        InitToneTablesDefaults(M());
        T().SelfID.Set("54321");
    }
    Model& M() { return *env.model; }
    T5ToneData& T() { return M().RadioData().Tone5Data; }
    T5ToneData& E() { return M().RadioDataEdit.Tone5Data; }
    std::unique_ptr<Frm5Tone> Open()
    {
        // Each form gets the fixture's runner, so any composer it opens is driven by runner.script
        // and recorded in runner.shown.
        auto form = std::make_unique<Frm5Tone>(env.ctx, &runner);
        return form;
    }
    // Shown and active, as the user has it (focus, scroll bars).
    std::unique_ptr<Frm5Tone> OpenShown()
    {
        auto form = Open();
        Grid(*form)->setFocus(); // the grid, not the own ID's box, starts with the focus
        form->show();
        form->activateWindow();
        // A failure to activate is reported, but the form is still returned and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    std::vector<std::string> Messages() const { return env.messages.Texts(); }
    static FlexGrid* Grid(const QDialog& f) { return Control<FlexGrid>(f, "MSHFlexGrid1"); }
    static QLineEdit* Box(const QDialog& f, const char* name) { return Control<QLineEdit>(f, name); }
    static ComboBox* List(const QDialog& f, const char* name) { return Control<ComboBox>(f, name); }
    static QPushButton* Button(const QDialog& f, const char* name) { return Control<QPushButton>(f, name); }
    static std::string Cell(const QDialog& f, int row, int col) { return FromQ(Grid(f)->TextMatrix(row, col)); }
    // Types into the code editor of the current cell.
    static void TypeCode(const QDialog& f, const char* keys)
    {
        QLineEdit* text3 = Box(f, "Text3");
        text3->selectAll();
        QTest::keyClick(text3, Qt::Key_Backspace);
        QTest::keyClicks(text3, keys);
    }

    TestEnv env;
    FakeModalRunner runner;
};

TEST_P(FiveToneEditor, LoadsUnshownAsShownWithRepairsInTheEditCopy)
{
    // Values outside their ranges: the form shows them repaired and writes the repairs to the edit
    // copy only.
    T().ToneLen = 0;
    T().Value7 = 3;
    T().PauseCode = 13;
    T().Standard = 9; // EEA
    SetCode(T().List[2], "E123456E4142");
    SetCode(T().List[3], "E612345");
    T().List[3].ToneLen = 12;
    SetCode(T().PttEnd, "E63E456");
    T().PttEnd.Standard = 10;
    T().PttEnd.ToneLen = 5;
    T().InfoCode[1].Func = 3;
    T().InfoCode[1].Response = 2;
    T().InfoCode[1].Code.Set("123");
    T().InfoCode[1].CodeLen = 3;
    T().InfoCode[1].Name.Set("Kill");
    const TRadioData before = M().RadioData();

    auto form = Open(); // never shown, as the printed report has it
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "5Tone");
    EXPECT_EQ(Box(*form, "Text2")->text(), "54321");
    EXPECT_EQ(List(*form, "Combo1(1)")->Text(), "EEA");
    // The repaired tone length 7 shows as "70".
    EXPECT_EQ(List(*form, "Combo1(3)")->Text(), "70"); // stored 0, not the standard's 40
    EXPECT_EQ(List(*form, "Combo1(7)")->Text(), "Off");
    EXPECT_EQ(List(*form, "Combo1(10)")->Text(), "D");
    EXPECT_TRUE(List(*form, "Combo1(9)")->isEnabled());
    EXPECT_EQ(List(*form, "Combo1(4)")->Text(), "200");
    EXPECT_EQ(List(*form, "Combo1(5)")->Text(), "0.0");
    // The decode-response lists hold the same texts.
    for (const char* name : {"Combo1(2)", "Combo7(1)"}) {
        const ComboBox* list = List(*form, name);
        ASSERT_EQ(list->ListCount(), 3) << name;
        EXPECT_EQ(list->List(2), "R2") << name;
    }
    // The decode panel opens on entry 1, filled above. Function 3 fixes its response, so the
    // response list is disabled.
    EXPECT_EQ(FromQ(Control<QGroupBox>(*form, "Frame3")->title()), "Decode No.1");
    EXPECT_EQ(List(*form, "Combo7(0)")->Text(), "F3");
    EXPECT_EQ(List(*form, "Combo7(1)")->Text(), "R2");
    EXPECT_FALSE(List(*form, "Combo7(1)")->isEnabled());
    EXPECT_EQ(Box(*form, "Text5")->text(), "123");
    EXPECT_EQ(Box(*form, "Text7")->text(), "Kill");
    // Grid: header, a message call, a PTT-ID code with a repaired tone length, an empty entry.
    EXPECT_EQ(Cell(*form, 0, 2), "Code");
    EXPECT_EQ(Cell(*form, 2, 1), "MsgCall");
    // The message call "E123456E4142" is shown as its ID and message, not as the raw code.
    EXPECT_EQ(Cell(*form, 2, 2), "23456        Msg:AB");
    EXPECT_EQ(Cell(*form, 3, 1), "PTTID");
    // Entry 3's tone length of 12 is repaired to 7 and shown as "70".
    EXPECT_EQ(Cell(*form, 3, 4), "70");
    EXPECT_EQ(Cell(*form, 4, 3), "ZVEI1");
    EXPECT_EQ(Cell(*form, 4, 2), "");
    EXPECT_EQ(Box(*form, "Text4(1)")->text(), "E63E456");
    EXPECT_EQ(List(*form, "Combo4(1)")->Text(), "EURO SIGNAL");
    EXPECT_EQ(List(*form, "Combo5(1)")->Text(), "50"); // the stored length, after the standard's 100
    // Text1 ends with the table of the last standard set: the PTT-ID end code's.
    EXPECT_TRUE(Control<QPlainTextEdit>(*form, "Text1")->toPlainText().startsWith("EURO SIGNAL\nH1(Hz)\n"));
    EXPECT_TRUE(Box(*form, "Text3")->isHidden());
    EXPECT_EQ(form->CurTone5Row, 0);
    EXPECT_EQ(form->CurInfoCodeID, 1);

    // The repairs live in the edit copy only.
    EXPECT_EQ(E().ToneLen, 7);
    EXPECT_EQ(E().Value7, 0);
    EXPECT_EQ(E().List[3].ToneLen, 7);
    EXPECT_EQ(M().RadioData(), before);
}

TEST_P(FiveToneEditor, OkWithAFourDigitOwnIdShowsOneMessage)
{
    auto form = OpenShown();
    QLineEdit* text2 = Box(*form, "Text2");
    text2->setFocus();
    // With four digits in the own ID box, OK refuses with one message and returns the focus to the
    // box. Neither the radio data nor the channel list is written.
    text2->setText("1234");
    const TRadioData before = M().RadioData();
    const auto channels = M().ChannelList;
    QTest::mouseClick(Button(*form, "CommandOK"), Qt::LeftButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Five digits"});
    EXPECT_EQ(QApplication::focusWidget(), text2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(M().RadioData(), before);
    EXPECT_EQ(M().ChannelList, channels);

    // Pressed while the box has no focus: OK's own test, the same message.
    Button(*form, "CommandCancel")->setFocus();
    Button(*form, "CommandOK")->click();
    // Even with the focus on Cancel, OK runs its own check: a second message, and the focus back
    // in the box.
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), text2);
    // Cancel always closes.
    QTest::mouseClick(Button(*form, "CommandCancel"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // Cancel adds no message, and the live data stays as loaded.
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(M().RadioData(), before);
}

TEST_P(FiveToneEditor, KillWithoutWakeStaysOpenAndCancelKeepsTheData)
{
    // Decode entry 2 gets function 3 and no wake entry, so OK refuses with "NoWake" and stays
    // open.
    T().InfoCode[2].Func = 3;
    T().InfoCode[2].Code.Set("123");
    T().InfoCode[2].CodeLen = 3;
    const TRadioData before = M().RadioData();
    auto form = OpenShown();
    SetCode(E().List[1], "999"); // an edit that Cancel must drop
    Button(*form, "CommandOK")->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"NoWake"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(M().RadioData(), before);
    Button(*form, "CommandCancel")->click();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(M().RadioData(), before);
}

TEST_P(FiveToneEditor, DecodePanelKeepsEditsWhenAnotherCodeIsPicked)
{
    auto form = Open();
    // Function 1 offers two responses.
    List(*form, "Combo7(0)")->SetListIndex(1);
    EXPECT_EQ(List(*form, "Combo7(1)")->ListCount(), 2);
    Box(*form, "Text5")->setText("12AB");
    Box(*form, "Text7")->setText("Base");
    // Picking list index 4 first writes the panel back to entry 1, with CodeLen 4 from the typed
    // code. It then loads entry 5, which is empty: function 0, three responses, name disabled and
    // code blank.
    List(*form, "Combo6")->SetListIndex(4);
    EXPECT_EQ(E().InfoCode[1].Func, 1);
    EXPECT_EQ(E().InfoCode[1].Code.Trim(), "12AB");
    EXPECT_EQ(E().InfoCode[1].CodeLen, 4);
    EXPECT_EQ(E().InfoCode[1].Name.Trim(), "Base");
    EXPECT_EQ(FromQ(Control<QGroupBox>(*form, "Frame3")->title()), "Decode No.5");
    EXPECT_EQ(form->CurInfoCodeID, 5);
    EXPECT_EQ(List(*form, "Combo7(0)")->ListIndex(), 0);
    EXPECT_EQ(List(*form, "Combo7(1)")->ListCount(), 3);
    EXPECT_FALSE(Box(*form, "Text7")->isEnabled());
    EXPECT_EQ(Box(*form, "Text5")->text(), "");
}

TEST_P(FiveToneEditor, DecodeResponseListFollowsTheFunction)
{
    auto form = Open();
    ComboBox* function = List(*form, "Combo7(0)");
    ComboBox* response = List(*form, "Combo7(1)");
    function->SetListIndex(0);
    response->SetListIndex(1);
    function->SetListIndex(3); // kill: fixed response 2
    EXPECT_EQ(response->ListCount(), 3);
    EXPECT_EQ(response->ListIndex(), 2);
    EXPECT_FALSE(response->isEnabled());
    function->SetListIndex(0); // no rule: the response selected stays
    EXPECT_EQ(response->ListCount(), 3);
    EXPECT_EQ(response->ListIndex(), 2);
    EXPECT_TRUE(response->isEnabled());
    function->SetListIndex(1); // two responses, the first selected
    EXPECT_EQ(response->ListCount(), 2);
    EXPECT_EQ(response->ListIndex(), 0);
    EXPECT_TRUE(response->isEnabled());
}

TEST_P(FiveToneEditor, DecodeNameTakesTypedAsciiAndTheClipboard)
{
    auto form = OpenShown();
    List(*form, "Combo7(0)")->SetListIndex(1);
    QLineEdit* name = Box(*form, "Text7");
    name->setFocus();
    QTest::keyClicks(name, "a~");
    // Non-ASCII characters sent as key events are refused, so only the typed ASCII "a~" remains.
    for (const char* text : {"é", "中"}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
        QCoreApplication::sendEvent(name, &key);
    }
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(name->text(), "a~");
    EXPECT_EQ(QApplication::focusWidget(), name); // Enter does nothing

    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("Base");
    // Where the clipboard keeps no text, the paste check is skipped rather than failed.
    if (clipboard->text() != "Base") GTEST_SKIP() << "no clipboard on this platform";
    name->clear();
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "Base");
}

TEST_P(FiveToneEditor, CodeCellCommitsEncodedAndEmptied)
{
    auto form = OpenShown();
    FlexGrid* grid = Grid(*form);
    ASSERT_EQ(grid->Row(), 1); // the first cell is current from the start: a click opens its editor
    ASSERT_EQ(grid->Col(), 2);
    // Model index (0, 1) is grid cell (1, 2), the current cell, so this single click opens its
    // editor and gives it the focus.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    QLineEdit* text3 = Box(*form, "Text3");
    ASSERT_FALSE(text3->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), text3);
    EXPECT_EQ(form->CurTone5Row, 1);
    TypeCode(*form, "11234");
    grid->SetRowCol(1, 3); // leaving the cell commits it
    // "11234" is stored as "1E234": the second 1 repeats the digit before it and is written as E,
    // still five characters.
    EXPECT_EQ(E().List[1].Code.Trim(), "1E234");
    EXPECT_EQ(E().List[1].CodeLen, 5);
    EXPECT_EQ(E().List[1].Empty, 0);
    EXPECT_EQ(Cell(*form, 1, 2), "1E234");
    EXPECT_TRUE(text3->isHidden());
    EXPECT_FALSE(List(*form, "Combo2")->isHidden());
    // The standard put into the editor is no pick: the tone length stays.
    EXPECT_EQ(List(*form, "Combo2")->Text(), "ZVEI1");

    grid->SetRowCol(1, 2);
    EXPECT_EQ(text3->text(), "1E234");
    // An emptied code frees the entry on commit: Empty 1, CodeLen 0, and the 40-character code
    // field all spaces.
    TypeCode(*form, "");
    grid->SetRowCol(2, 2);
    EXPECT_EQ(E().List[1].Empty, 1);
    EXPECT_EQ(E().List[1].CodeLen, 0);
    EXPECT_EQ(E().List[1].Code.Raw(), std::string(40, ' '));
    EXPECT_EQ(Cell(*form, 1, 2), "");
}

TEST_P(FiveToneEditor, RowsWithoutCodeOfferNoEditorPastTheCode)
{
    // An 8-character code beginning E6 makes row 3 a PTT-ID row, whose code cell is blank although
    // the entry is in use.
    T().List[3].Empty = 0;
    T().List[3].Code.Set("E6SelfID");
    T().List[3].CodeLen = 8;
    auto form = OpenShown();
    FlexGrid* grid = Grid(*form);
    grid->SetRowCol(2, 2);
    TypeCode(*form, "7");
    grid->SetRowCol(5, 4); // a row without a code: the code is committed, no editor opens
    EXPECT_EQ(E().List[2].Code.Trim(), "7");
    // CurTone5Row stays at the last row an editor opened on.
    EXPECT_EQ(form->CurTone5Row, 2);
    EXPECT_TRUE(List(*form, "Combo3")->isHidden());
    grid->SetRowCol(3, 4); // a PTT-ID row has an empty code cell but is in use
    EXPECT_FALSE(List(*form, "Combo3")->isHidden());
    EXPECT_EQ(form->CurTone5Row, 3);
    // A special code is not edited as text.
    grid->SetRowCol(3, 2);
    // Asking for the code column of a special code moves the current column to 4, and no text
    // editor opens.
    EXPECT_EQ(form->CurTone5Col, 4);
    EXPECT_TRUE(Box(*form, "Text3")->isHidden());
}

TEST_P(FiveToneEditor, EnterMovesTheEditorsOn)
{
    SetCode(T().List[7], "123");
    auto form = OpenShown();
    FlexGrid* grid = Grid(*form);
    QLineEdit* text3 = Box(*form, "Text3");
    grid->SetRowCol(7, 2);
    QTest::keyClick(text3, Qt::Key_Return); // with text: to the standard
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(grid->Col(), 3);
    QTest::keyClick(List(*form, "Combo2"), Qt::Key_Return);
    EXPECT_EQ(grid->Col(), 4);
    QTest::keyClick(List(*form, "Combo3"), Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 8);
    EXPECT_EQ(grid->Col(), 2);
    QTest::keyClick(text3, Qt::Key_Return); // empty: to the next row's code
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_FALSE(text3->isHidden());
    // From row 100, Enter wraps to row 1.
    grid->SetRowCol(100, 2);
    QTest::keyClick(text3, Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 1);
    // The name editor goes to the type column of the next row, where no editor opens.
    grid->SetRowCol(7, 5);
    QLineEdit* text6 = Box(*form, "Text6");
    // Backslash and tilde are dropped from a list name, so a\b~c is stored as "abc"; Enter then
    // goes to column 1 of the next row.
    QTest::keyClicks(text6, "a\\b~c");
    QTest::keyClick(text6, Qt::Key_Return);
    EXPECT_EQ(E().List[7].Name.Trim(), "abc");
    EXPECT_EQ(grid->Row(), 8);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(text6->isHidden());
    // The cell moved to is scrolled into view before the editor is placed over it.
    grid->SetRowCol(99, 2);
    QTest::keyClick(text3, Qt::Key_Return);
    // Model index (99, 1) is grid cell (100, 2), where Enter from row 99 lands.
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(99, 1))));
}

TEST_P(FiveToneEditor, DoubleClickResetsASpecialCall)
{
    // A 12-character ANI code, shown as "ANI" in the type column.
    SetCode(T().List[4], "12345DSelfID");
    auto form = OpenShown();
    FlexGrid* grid = Grid(*form);
    EXPECT_EQ(Cell(*form, 4, 1), "ANI");
    grid->SetRowCol(4, 2);
    const QPoint cell = grid->visualRect(grid->model()->index(3, 1)).center();
    // The first answer is Cancel: the question is asked once, and the entry keeps its 12-character
    // code.
    env.messages.answers.push_back(MsgAnswer::Cancel);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, "Reset Special Call of this channel,OK or Not?");
    EXPECT_EQ(env.messages.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(Cell(*form, 4, 1), "ANI");
    EXPECT_EQ(E().List[4].CodeLen, 12);

    // With no answer queued, the second double-click resets the row. Both cells go blank and
    // CodeLen becomes 0, but Empty stays 0 until a commit, and an empty code editor opens.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(Cell(*form, 4, 1), "");
    EXPECT_EQ(Cell(*form, 4, 2), "");
    EXPECT_EQ(E().List[4].CodeLen, 0);
    EXPECT_EQ(E().List[4].Empty, 0);
    QLineEdit* text3 = Box(*form, "Text3");
    EXPECT_FALSE(text3->isHidden());
    EXPECT_EQ(text3->text(), "");
    Button(*form, "CommandOK")->click(); // commits the empty code
    // OK commits the open empty editor, so the live entry is freed.
    EXPECT_EQ(T().List[4].Empty, 1);
}

TEST_P(FiveToneEditor, OwnIdChangeRewritesTheCodesThatCarryIt)
{
    T().SelfID.Set("33456");
    // Own ID 33456 is written "3E456" in codes, with the repeated 3 as E, so this code is "1E2343"
    // followed by the ID.
    SetCode(T().List[6], "1E23433E456");
    SetCode(T().PttBegin, "1E23433E456");
    auto form = OpenShown();
    EXPECT_EQ(Cell(*form, 6, 1), "ANI");
    QLineEdit* text2 = Box(*form, "Text2");
    text2->setFocus();
    text2->setText("54321");
    QTest::keyClick(text2, Qt::Key_Return); // leaves the box as Tab does
    EXPECT_NE(QApplication::focusWidget(), text2);
    // Only the ID part is replaced, so "1E2343"+"3E456" becomes "1E2343"+"54321". The grid shows
    // the part before the ID with E expanded: "112343".
    EXPECT_EQ(E().List[6].Code.Trim(), "1E234354321");
    EXPECT_EQ(Box(*form, "Text4(0)")->text(), "1E234354321");
    EXPECT_EQ(Cell(*form, 6, 1), "ANI");
    EXPECT_EQ(Cell(*form, 6, 2), "112343");
    Button(*form, "CommandOK")->click();
    EXPECT_EQ(T().List[6].Code.Trim(), "1E234354321");
    EXPECT_EQ(T().PttBegin.Code.Trim(), "1E234354321");
    EXPECT_EQ(T().SelfID.Trim(), "54321");
    EXPECT_TRUE(Messages().empty());
}

TEST_P(FiveToneEditor, PttIdCodeForTheOldOwnIdFollowsIt)
{
    T().SelfID.Set("11111");
    // "E6" followed by 11111 written as "1E1E1".
    SetCode(T().PttBegin, "E61E1E1");
    auto form = OpenShown();
    QLineEdit* text2 = Box(*form, "Text2");
    text2->setFocus();
    text2->setText("22222");
    Box(*form, "Text5")->setFocus(Qt::TabFocusReason);
    // On leaving the box, the PTT code shows the new ID as typed, "E622222"; OK stores it with
    // repeats as E, "E62E2E2".
    EXPECT_EQ(Box(*form, "Text4(0)")->text(), "E622222");
    Button(*form, "CommandOK")->click();
    EXPECT_EQ(T().PttBegin.Code.Trim(), "E62E2E2");

    // Leaving with four digits: one message, the focus comes back.
    auto again = OpenShown();
    text2 = Box(*again, "Text2");
    text2->setFocus();
    text2->setText("2222");
    Box(*again, "Text5")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Five digits"});
    EXPECT_EQ(QApplication::focusWidget(), text2);
    // The four-digit text is not taken: the edit copy keeps the 22222 that the first dialog's OK
    // stored.
    EXPECT_EQ(E().SelfID.Trim(), "22222");
}

TEST_P(FiveToneEditor, ComposerWritesAnAniCallIntoTheRowOfTheGrid)
{
    auto form = OpenShown();
    Grid(*form)->SetRowCol(8, 3); // code number 7
    runner.script = [](QDialog& d) {
        // The composer opens on the current row's code number, the grid row minus one.
        EXPECT_EQ(List(d, "Combo1(0)")->Text(), "7");
        List(d, "Combo1(1)")->SetListIndex(1);
        Box(d, "Text1(1)")->setText("12345");
        EXPECT_EQ(List(d, "Combo3")->Text(), "D"); // the stored digit
        Button(d, "CommandOK")->click();
    };
    Button(*form, "Command1")->click();
    EXPECT_EQ(runner.shown, std::vector<QString>{"FrmSpecial"});
    EXPECT_EQ(form->SpecialTarget, 0);
    // An ANI call is stored as the ID, the digit and "SelfID", 12 characters; the grid shows only
    // "12345D".
    EXPECT_EQ(E().List[8].Code.Trim(), "12345DSelfID");
    EXPECT_EQ(E().List[8].CodeLen, 12);
    EXPECT_EQ(E().List[8].Empty, 0);
    EXPECT_EQ(Cell(*form, 8, 1), "ANI");
    EXPECT_EQ(Cell(*form, 8, 2), "12345D");
    // AniDigit ends as 13, and the composer's digit list had shown the stored D.
    EXPECT_EQ(E().AniDigit, 13);

    runner.script = [](QDialog& d) {
        // Code number 9 targets grid row 10. The message "AB" follows the ID as "E4142", and digit
        // list index 2 becomes AniDigit 2.
        List(d, "Combo1(0)")->SetListIndex(9);
        Box(d, "Text1(0)")->setText("23456");
        Box(d, "Text2")->setText("AB");
        List(d, "Combo3")->SetListIndex(2);
        Button(d, "CommandOK")->click();
    };
    Button(*form, "Command1")->click();
    EXPECT_EQ(E().List[10].Code.Trim(), "E123456E4142");
    EXPECT_EQ(Cell(*form, 10, 1), "MsgCall");
    EXPECT_EQ(Cell(*form, 10, 2), "23456 Msg:AB");
    EXPECT_EQ(E().AniDigit, 2);
}

TEST_P(FiveToneEditor, ComposerForThePttCodesAndItsRefusal)
{
    auto form = OpenShown();
    runner.script = [](QDialog& d) {
        // Command2 opens the composer for the PTT begin code, SpecialTarget 1, which has no
        // code-number list.
        EXPECT_TRUE(List(d, "Combo1(0)")->isHidden());
        EXPECT_EQ(Control<QLabel>(d, "Label1(0)")->text(), "Begin");
        Box(d, "Text1(0)")->setText("23456");
        Box(d, "Text2")->setText("ABCDEFGHIJKLMNOP");
        Button(d, "CommandOK")->click();
    };
    Button(*form, "Command2")->click();
    EXPECT_EQ(form->SpecialTarget, 1);
    // Of the 16 message characters, only eight, A to H, are kept after "E123456E".
    EXPECT_EQ(Box(*form, "Text4(0)")->text(), "E123456E4142434445464748");

    // Command3 targets the PTT end code. A four-digit ID makes the composer refuse with "Five
    // digits" and stay open, so the edit copy and the end code box are unchanged.
    runner.script = [this](QDialog& d) {
        List(d, "Combo1(1)")->SetListIndex(1);
        Box(d, "Text1(1)")->setText("1234");
        Button(d, "CommandOK")->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Messages(), std::vector<std::string>{"Five digits"});
    };
    const T5ToneData before = E();
    Button(*form, "Command3")->click();
    EXPECT_EQ(form->SpecialTarget, 2);
    EXPECT_EQ(E(), before);
    EXPECT_EQ(Box(*form, "Text4(1)")->text(), "");
}

TEST_P(FiveToneEditor, ScrolledAwayEditorDoesNotOverwriteAComposedCall)
{
    auto form = OpenShown();
    FlexGrid* grid = Grid(*form);
    grid->SetRowCol(5, 2);
    TypeCode(*form, "123");
    // Scrolling by three rows commits "123" into entry 5 and hides the editor, while CurTone5Row
    // keeps row 5.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 3); // commits, hides the editor
    EXPECT_EQ(E().List[5].Code.Trim(), "123");
    EXPECT_TRUE(Box(*form, "Text3")->isHidden());
    EXPECT_EQ(form->CurTone5Row, 5);
    runner.script = [](QDialog& d) {
        // Grid row 5 is code number 4.
        EXPECT_EQ(List(d, "Combo1(0)")->Text(), "4");
        List(d, "Combo1(1)")->SetListIndex(1);
        Box(d, "Text1(1)")->setText("12345");
        Button(d, "CommandOK")->click();
    };
    Button(*form, "Command1")->click();
    // The hidden editor still holds "123", but OK keeps the composed call: the live code is the
    // ANI call ending in own ID 54321, 11 characters.
    Button(*form, "CommandOK")->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(T().List[5].Code.Trim(), "12345D54321");
    EXPECT_EQ(T().List[5].CodeLen, 11);
}

// Each test runs once per variant.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(FiveToneEditor);

} // namespace
} // namespace zt::test
