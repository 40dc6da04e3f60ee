// The 2-Tone dialog and its encode-list grid, offscreen through their handlers.
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

#include "Frm2Tone.h"
#include "TwoTone.h"
#include "TwoToneGrid.h"
#include "SignallingFormsFixture.h"

namespace zt::test {
namespace {

// Drives the 2-Tone dialog offscreen through its widgets, found by name, and checks the radio data
// it reads and writes. The dialog edits RadioDataEdit; the live RadioData changes only when OK is
// clicked, and Cancel leaves it as it was. The encode list is a grid with one entry per row, where
// row r is numbered r−1, so row 32 shows "31". Tone and name cells are edited through floating
// line editors. These commit on Enter, on a change of cell, on a scroll or on OK. Each test runs
// for both variants.
class TwoToneDialog : public SignallingForm {
protected:
    // Live is the model's stored block, which only OK writes; Edit is the edit copy the grid
    // writes into at once.
    T2ToneData& Live() { return M().RadioData().Tone2Data; }
    T2ToneData& Edit() { return M().RadioDataEdit.Tone2Data; }
    static QLineEdit* Tone(const Frm2Tone& f, int k) { return Control<QLineEdit>(f, ArrayMemberName("Text2", k)); }
    static ComboBox* Pair(const Frm2Tone& f) { return Control<ComboBox>(f, "Combo2(0)"); }
    static FlexGrid* Grid(const Frm2Tone& f) { return Control<FlexGrid>(f, "MSHFlexGrid1"); }
    static QLineEdit* ToneEditor(const Frm2Tone& f) { return Control<QLineEdit>(f, "Text1"); }
    static QLineEdit* NameEditor(const Frm2Tone& f) { return Control<QLineEdit>(f, "Text3"); }
    static void Ok(const Frm2Tone& f) { Control<QPushButton>(f, "CommandOK")->click(); }
    static std::string Cell(const Frm2Tone& f, int row, int col) { return Grid(f)->TextMatrix(row, col).toStdString(); }
    // Reads the enabled state of each of the kTone2Tones tone boxes in index order, so a test
    // compares them as one vector.
    static std::vector<bool> Enabled(const Frm2Tone& f)
    {
        std::vector<bool> on;
        for (int k = 0; k < kTone2Tones; ++k) on.push_back(Tone(f, k)->isEnabled());
        return on;
    }
    // Types into the floating editor over the current cell (replacing its text), then Enter.
    static void TypeInCell(const Frm2Tone& f, const char* text)
    {
        // The name column has its own editor; every other column is edited with the tone editor
        // Text1.
        QLineEdit* editor = Grid(f)->Col() == kTone2NameCol ? NameEditor(f) : ToneEditor(f);
        // Selecting all and deleting first makes the typed text replace the cell's text, so an
        // empty text leaves the editor empty and clears the cell.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

TEST_P(TwoToneDialog, LoadedHiddenItShowsWhatItShowsOnTheScreen)
{
    // Built but never shown: the constructor alone must fill the titles, lists, grid and tone
    // boxes.
    Frm2Tone hidden(env.ctx);
    EXPECT_TRUE(hidden.FormLoaded);
    EXPECT_EQ(hidden.windowTitle(), "2-Tone");
    EXPECT_EQ(Control<QTabWidget>(hidden, "SSTab1")->tabText(1), "Decode");
    EXPECT_EQ(Control<QLabel>(hidden, "Label3(2)")->text(), "C-Tone");
    EXPECT_EQ(Control<QPushButton>(hidden, "CommandCancel")->text(), "&Cancel");
    EXPECT_EQ(Control<ComboBox>(hidden, "Combo2(1)")->Text(), "None");
    EXPECT_EQ(Cell(hidden, 0, 3), "Name");
    EXPECT_EQ(Cell(hidden, 32, 0), "31");
    EXPECT_EQ(Cell(hidden, 1, 1), "321.7");
    EXPECT_EQ(Cell(hidden, 1, 2), "928.1");
    EXPECT_EQ(Cell(hidden, 2, 1), "");
    EXPECT_EQ(Tone(hidden, 3)->text(), "2043.8");
    EXPECT_EQ(Enabled(hidden), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(ToneEditor(hidden)->isHidden());

    Frm2Tone shown(env.ctx);
    ShowActive(shown);
    // Showing the form must not change what it displays.
    EXPECT_EQ(Showing(shown), Showing(hidden));
}

TEST_P(TwoToneDialog, StoredPairOutOfRangeShowsABWithNoToneBoxAndOkStoresPairZero)
{
    // 20 lies outside the pair list, so the form falls back to its first entry.
    Live().DecPair = 20;
    Frm2Tone form(env.ctx);
    EXPECT_EQ(Pair(form)->Text(), "A-B");
    EXPECT_EQ(Enabled(form), (std::vector<bool>(4, false)));
    Ok(form);
    EXPECT_EQ(Live().DecPair, 0);
    // Frequencies are stored in tenths of a hertz: 3217 and 9281 are the 321.7 and 928.1 that grid
    // row 1 shows.
    EXPECT_EQ(HiLoValue(Live().DecFreq1Hi, Live().DecFreq1Lo), 3217);
    EXPECT_EQ(HiLoValue(Live().DecFreq2Hi, Live().DecFreq2Lo), 9281);
}

TEST_P(TwoToneDialog, ALongPairEnablesItsToneAloneAndStoresNoSecondTone)
{
    Frm2Tone form(env.ctx);
    // A long pair uses one tone, so only box 2, the C tone, is enabled.
    Pair(form)->SetListIndex(14); // "Long C"
    EXPECT_EQ(Enabled(form), (std::vector<bool>{false, false, true, false}));
    Ok(form);
    EXPECT_EQ(Live().DecPair, 14);
    EXPECT_EQ(HiLoValue(Live().DecFreq1Hi, Live().DecFreq1Lo), 6265);
    // The divisor is checked against DecodeDivisor of the same 626.5 Hz, and the second tone's
    // frequency and divisor are all zero.
    EXPECT_EQ(DecodeDivisor(626.5), HiLoValue(Live().DecDiv1Hi, Live().DecDiv1Lo));
    EXPECT_EQ((std::vector<int>{Live().DecFreq2Hi, Live().DecFreq2Lo, Live().DecDiv2Hi, Live().DecDiv2Lo}),
              (std::vector<int>{0, 0, 0, 0}));
}

TEST_P(TwoToneDialog, ToneBoxesAreMovedIntoRangeWhenLeftAndAtOk)
{
    // Hi and Lo form one value as Hi*256+Lo: 3*256+232 = 1000 tenths, shown as "100.0".
    Live().ToneCHi = 3; // 100.0 Hz, a box nobody visits
    Live().ToneCLo = 232;
    Frm2Tone form(env.ctx);
    ShowActive(form);
    Control<QTabWidget>(form, "SSTab1")->setCurrentIndex(1);
    EXPECT_EQ(Tone(form, 2)->text(), "100.0");

    // Each text is typed into box 0 and checked after focus moves on. Empty and 285 rise to 288,
    // 5000 falls to 3106, and 321.25 is kept as typed.
    const std::pair<const char*, const char*> left[] = {{"", "288"}, {"5000", "3106"}, {"285", "288"},
                                                        {"321.25", "321.25"}, {"1..2", "2000"}};
    for (const auto& [typed, shown] : left) {
        Tone(form, 0)->setFocus();
        Tone(form, 0)->setText(typed);
        Tone(form, 1)->setFocus();
        EXPECT_EQ(Tone(form, 0)->text().toStdString(), shown) << typed;
    }
    Tone(form, 0)->setText("321.25");
    Tone(form, 1)->setFocus();
    // Box 1 never loses focus before OK, so OK itself must bring it into range: 5000 is stored as
    // 31060 tenths, that is 3106.0 Hz.
    Tone(form, 1)->setText("5000"); // still in the box when OK is clicked
    Ok(form);
    EXPECT_EQ(Tone2Tone(Live(), kToneA), 3212);
    // 12*256+140 = 3212, the 321.25 typed, kept to tenths.
    EXPECT_EQ(Live().ToneALo, 140);
    EXPECT_EQ(Live().ToneAHi, 12);
    EXPECT_EQ(Tone2Tone(Live(), kToneB), 31060);
    // Box C, never visited, is also moved into range at OK: its 100.0 is stored as 2800.
    EXPECT_EQ(Tone2Tone(Live(), kToneC), 2800);
}

TEST_P(TwoToneDialog, AFreeRowTakesATone1AndTheEditorMovesOn)
{
    Frm2Tone form(env.ctx);
    ShowActive(form);
    // Row 21 is free in the default list, so its tone 1 can be typed.
    Grid(form)->SetRowCol(21, 1);
    EXPECT_TRUE(ToneEditor(form)->isVisible());
    TypeInCell(form, "5000");
    // 5000 is limited to 3106 as in the tone boxes and shown with one decimal.
    EXPECT_EQ(Cell(form, 21, 1), "3106.0");
    const T2ToneCode& e = Edit().List[21];
    EXPECT_EQ(e.Empty, 0);
    EXPECT_EQ(HiLoValue(e.Freq1Hi, e.Freq1Lo), 31060);
    EXPECT_EQ(HiLoValue(e.Div1Hi, e.Div1Lo), 193);
    EXPECT_EQ(Live().List[21].Empty, 1) << "the live block waits for OK";
    // Enter on tone 1 moves the current cell and the editor to tone 2 of the same row and gives
    // the editor the focus.
    EXPECT_EQ(Grid(form)->Col(), 2);
    EXPECT_EQ(form.CurTone2Row, 21);
    EXPECT_EQ(form.CurTone2Col, 2);
    EXPECT_TRUE(ToneEditor(form)->isVisible());
    EXPECT_EQ(form.focusWidget(), ToneEditor(form));

    // 100 rises to the 288 minimum; Enter then moves to the name column, whose editor replaces the
    // tone editor.
    TypeInCell(form, "100");
    EXPECT_EQ(Cell(form, 21, 2), "288.0");
    EXPECT_EQ(Grid(form)->Col(), 3);
    EXPECT_TRUE(NameEditor(form)->isVisible());
    EXPECT_FALSE(ToneEditor(form)->isVisible());
    // The cell drops trailing spaces while the stored name is padded to seven characters; Enter on
    // a name goes to tone 1 of the next row.
    TypeInCell(form, "ab  ");
    EXPECT_EQ(Cell(form, 21, 3), "ab");
    EXPECT_EQ(Edit().List[21].Name.Raw(), "ab     ");
    EXPECT_EQ(Grid(form)->Row(), 22);
    EXPECT_EQ(Grid(form)->Col(), 1);

    // A tone typed on a free row, then a click straight into its second tone.
    QTest::keyClicks(ToneEditor(form), "500");
    // Changing the column without Enter still commits the editor's text, and CurTone2Col follows
    // the grid.
    Grid(form)->SetCol(2);
    EXPECT_EQ(Cell(form, 22, 1), "500.0");
    EXPECT_EQ(form.CurTone2Col, 2);
}

TEST_P(TwoToneDialog, FixedRowsKeepTheirTonesButTakeNames)
{
    // Row 1 is a fixed row: a tone typed there changes neither the cell nor the edit entry, but
    // its name can still be set.
    const T2ToneCode before = Live().List[1];
    Frm2Tone form(env.ctx);
    Grid(form)->SetRowCol(1, 1);
    TypeInCell(form, "500");
    Grid(form)->SetRowCol(1, 3);
    EXPECT_EQ(Cell(form, 1, 1), "321.7");
    EXPECT_EQ(Edit().List[1], before);
    TypeInCell(form, "Home");
    EXPECT_EQ(Cell(form, 1, 3), "Home");
    EXPECT_EQ(Edit().List[1].Name.Raw(), "Home   ");
}

TEST_P(TwoToneDialog, ClearingTone1FreesTheEntry)
{
    // Entry 21 is filled in the live data before the form loads, so the form reads it as an entry
    // in use.
    T2ToneCode& e = Live().List[21];
    e.Empty = 0;
    SetHiLo(ListDivisor(500.0), e.Div1Hi, e.Div1Lo);
    SetHiLo(5000, e.Freq1Hi, e.Freq1Lo);
    SetHiLo(ListDivisor(600.0), e.Div2Hi, e.Div2Lo);
    SetHiLo(6000, e.Freq2Hi, e.Freq2Lo);
    e.Name.Set("Base");
    Frm2Tone form(env.ctx);
    EXPECT_EQ(Cell(form, 21, 3), "Base");

    // Clearing tone 2 keeps the entry.
    Grid(form)->SetRowCol(21, 2);
    // An empty tone 2 zeroes that tone only; the entry stays in use.
    TypeInCell(form, "");
    EXPECT_EQ(Cell(form, 21, 2), "");
    EXPECT_EQ(Edit().List[21].Empty, 0);
    EXPECT_EQ(Edit().List[21].Freq2Lo, 0);

    Grid(form)->SetRowCol(21, 1);
    // An empty tone 1 frees the whole entry: all three cells go blank, Empty is set and the name
    // becomes seven spaces.
    TypeInCell(form, "");
    EXPECT_EQ((std::vector<std::string>{Cell(form, 21, 1), Cell(form, 21, 2), Cell(form, 21, 3)}),
              (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Edit().List[21].Empty, 1);
    EXPECT_EQ(Edit().List[21].Name.Raw(), "       ");
    EXPECT_EQ(Grid(form)->Row(), 22) << "Enter on an empty tone 1 moves down";
}

TEST_P(TwoToneDialog, TheEditorReachesTheSecondToneOrNameOnlyOfARowInUse)
{
    Frm2Tone form(env.ctx);
    // Row 25 is free, so a request for its name column lands on tone 1, and only the tone editor
    // is placed.
    Grid(form)->SetRowCol(25, 3);
    EXPECT_EQ(Grid(form)->Col(), 1);
    EXPECT_EQ(form.CurTone2Col, 1);
    EXPECT_TRUE(ToneEditor(form)->isVisibleTo(&form));
    EXPECT_TRUE(NameEditor(form)->isHidden());

    // Row 32 is the last; Enter on its empty tone 1 wraps to row 1.
    Grid(form)->SetRowCol(32, 1);
    TypeInCell(form, "");
    EXPECT_EQ(Grid(form)->Row(), 1);
    EXPECT_EQ(Grid(form)->Col(), 1);
    EXPECT_EQ(form.CurTone2Row, 1);
}

TEST_P(TwoToneDialog, ScrollingCommitsTheCellAndHidesTheEditor)
{
    Frm2Tone form(env.ctx);
    ShowActive(form);
    Grid(form)->SetRowCol(21, 1);
    QTest::keyClicks(ToneEditor(form), "700");
    QScrollBar* bar = Grid(form)->verticalScrollBar();
    // The bar moves to whichever end it is not at, so the value changes whatever its starting
    // position.
    bar->setValue(bar->value() == 0 ? bar->maximum() : 0);
    // The scroll commits the text typed without Enter and hides the editor.
    EXPECT_EQ(Cell(form, 21, 1), "700.0");
    EXPECT_FALSE(ToneEditor(form)->isVisible());
}

TEST_P(TwoToneDialog, OkCommitsTheOpenEditorAndMovesChannelsOffFreedEntries)
{
    // Channel 0 gets OptSignal 2 and TwoToneNo 21, an entry that is free in the default list.
    M().ChannelList[0].OptSignal = 2;
    M().ChannelList[0].TwoToneNo = 21;
    Frm2Tone form(env.ctx);
    Grid(form)->SetRowCol(23, 1);
    QTest::keyClicks(ToneEditor(form), "700");
    Ok(form);
    EXPECT_EQ(Live().List[23].Empty, 0);
    EXPECT_EQ(HiLoValue(Live().List[23].Freq1Hi, Live().List[23].Freq1Lo), 7000);
    // OK commits the open editor's 700 into entry 23 and sets channel 0's entry number from the
    // free 21 to 0; the fixture's view records one show.
    EXPECT_EQ(M().ChannelList[0].TwoToneNo, 0);
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_P(TwoToneDialog, CancelChangesNothing)
{
    // The whole live block is copied before the form loads. Every control is then changed, and
    // Cancel must leave the block equal to the copy, with no view shown.
    const TRadioData before = M().RadioData();
    Frm2Tone form(env.ctx);
    Grid(form)->SetRowCol(21, 1);
    TypeInCell(form, "700");
    Pair(form)->SetListIndex(3);
    Tone(form, 0)->setText("400");
    Control<QCheckBox>(form, "Check1")->setChecked(true);
    Control<QPushButton>(form, "CommandCancel")->click();
    EXPECT_EQ(M().RadioData(), before);
    EXPECT_EQ(view.shown, 0);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(TwoToneDialog);

} // namespace
} // namespace zt::test
