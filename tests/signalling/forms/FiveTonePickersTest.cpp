// The 5-Tone value lists, grid set-up and standard pickers, on a form holding
// only the controls they touch.
#include <gtest/gtest.h>

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include "Fakes.h"
#include "FiveTonePickers.h"
#include "FiveToneStandards.h"
#include "LangText.h"
#include "QtText.h"

namespace zt::test {
namespace {

// Fixture holding only the combo boxes, text box and grid that the picker handlers use. It writes
// an English language file: key 1755 gives the "Off" item text, and keys 60085–60088 give the
// headings H1–H4.
class PickerForm : public ::testing::Test {
protected:
    PickerForm() : env(VhfVariant())
    {
        WriteFile(env.folder.path() / "language" / "english.ini",
                  "[OTHER]\n1755=Off\n[OPTION]\n60085=H1\n60086=H2\n60087=H3\n60088=H4\n");
        SetLanguage(*env.model, 1);
        for (int i = 1; i <= 10; ++i) Combo1.Add(i, new ComboBox(&form));
        for (int i = 0; i <= 1; ++i) {
            Combo4.Add(i, new ComboBox(&form));
            Combo5.Add(i, new ComboBox(&form));
        }
        // The standard lists are filled by the form's design.
        for (ComboBox* list : {Combo1[1], &Combo2, Combo4[0], Combo4[1]})
            for (const auto& name : FiveToneStandardNames()) list->AddItem(name);
        // The lambdas read c, curTone5Row and edit through this at call time, so a test can change
        // curTone5Row before selecting.
        Combo1.Connect(&ComboBox::Click, [this](int index) { Combo1_Click(env.ctx, c, index); });
        Combo4.Connect(&ComboBox::Click, [this](int index) { Combo4_Click(env.ctx, c, index); });
        QObject::connect(&Combo2, &ComboBox::Click, [this] { Combo2_Click(env.ctx, c, curTone5Row, edit); });
        // The lists are filled after the handlers are connected, so ListsAreFilledWithoutFiring
        // can check that filling runs no handler.
        InitComboLists(env.ctx, c);
        InitGrid(grid);
        // 7 is a marker: a ToneLen still at 7 was not written by a picker.
        for (T5ToneCode& e : edit.List) e.ToneLen = 7;
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        // Splitting on '\n' keeps a final empty element when the text ends in a newline, hence the
        // trailing "" in expected vectors.
        for (const QString& l : Text1.toPlainText().split('\n')) lines.push_back(FromQ(l));
        return lines;
    }

    TestEnv env;
    QDialog form;
    ControlArray<ComboBox> Combo1{"Combo1"};
    ComboBox Combo2{"Combo2", &form};
    ComboBox Combo3{"Combo3", &form};
    ControlArray<ComboBox> Combo4{"Combo4"};
    ControlArray<ComboBox> Combo5{"Combo5"};
    QPlainTextEdit Text1{&form};
    FlexGrid grid{&form};
    FiveToneListControls c{Combo1, Combo2, Combo3, Combo4, Combo5, Text1, grid};
    int curTone5Row = 0;
    T5ToneData edit;
};

TEST_F(PickerForm, ListsAreFilledWithoutFiring)
{
    const std::vector<std::string> toneLens{"30", "40", "50", "60", "70", "80", "90", "100"};
    // The four tone-length lists have no selection after filling.
    for (ComboBox* list : {Combo1[3], &Combo3, Combo5[0], Combo5[1]}) {
        EXPECT_EQ(ComboItems(*list), toneLens);
        EXPECT_EQ(list->ListIndex(), -1);
    }
    EXPECT_EQ(Combo1[5]->ListCount(), 251);
    EXPECT_EQ(Combo1[5]->List(250), "25.0");
    EXPECT_EQ(Combo1[4]->ListCount(), 255);
    EXPECT_EQ(Combo1[4]->List(254), "2550");
    EXPECT_EQ(Combo1[9]->ListCount(), 256);
    EXPECT_EQ(Combo1[7]->List(0), "Off");
    EXPECT_EQ(Combo1[7]->List(1), "5");
    EXPECT_EQ(ComboItems(*Combo1[10]), (std::vector<std::string>{"Off", "B", "C", "D", "F"}));
    EXPECT_TRUE(Text1.toPlainText().isEmpty()); // no picker ran
}

TEST_F(PickerForm, GridLayout)
{
    EXPECT_EQ(grid.Rows(), 101);
    EXPECT_EQ(grid.Cols(), 6);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(grid.RowHeight(0), 495); // 500 twips in whole pixels
    const long widths[] = {405, 1200, 4305, 1695, 1800, 1050};
    for (int col = 0; col < 6; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(grid.ColWidth(col), widths[col]);
        EXPECT_EQ(grid.ColAlignment(col), Qt::AlignCenter);
        EXPECT_EQ(grid.CellForeColor(0, col), QColor(0, 0, 155));
    }
    EXPECT_EQ(grid.TextMatrix(1, 0), "0");
    EXPECT_EQ(grid.TextMatrix(100, 0), "99");
    EXPECT_EQ(grid.CellForeColor(57, 0), QColor(0, 0, 255));

    form.resize(900, 500);
    grid.setGeometry(0, 0, 880, 480);
    form.show();
    grid.SetRowCol(3, 2);
    // A click on fixed column 0 of row 5 must not move the current cell from (3, 2).
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(5, 0)).center());
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(PickerForm, SystemStandardShowsItsTableAndToneLength)
{
    // Choosing a standard writes its table into Text1 and selects its default tone length in
    // Combo1[3]: 40 for EEA, then 70 for CCIR2.
    Combo1[1]->SetListIndex(9); // EEA
    const std::vector<std::string> eea{"EEA",    "H1(Hz)", "0 1981", "1 1124", "2 1197", "3 1275",  "4 1358",
                                       "5 1446", "6 1540", "7 1640", "8 1747", "9 1860", "A 1055",  "B 930",
                                       "C 2400", "D 991",  "E 2110", "F 2247", "H2(ms) 40", "H3 A", "H4 E", ""};
    EXPECT_EQ(Lines(), eea);
    EXPECT_EQ(Combo1[3]->Text(), "40");
    Combo1[1]->SetListIndex(7); // CCIR2
    EXPECT_EQ(Combo1[3]->Text(), "70");
    EXPECT_EQ(Lines().front(), "CCIR2");
}

TEST_F(PickerForm, PttStandardSelectsItsToneLength)
{
    // The PTT picker selects a tone length only in its own list, Combo5[1], and leaves Combo5[0]
    // unselected.
    Combo4[1]->SetListIndex(10); // EURO SIGNAL
    EXPECT_EQ(Combo5[1]->Text(), "100");
    EXPECT_EQ(Combo5[0]->ListIndex(), -1);
    EXPECT_EQ(Lines().front(), "EURO SIGNAL");
    EXPECT_EQ(Lines()[7], "5 652.0");
}

TEST_F(PickerForm, GridStandardWritesTheRowsToneLength)
{
    // With curTone5Row at 0 no row is under edit, so nothing is written, not even the standard
    // text.
    Combo2.SetListIndex(12); // MODAT, no row under edit
    EXPECT_TRUE(Text1.toPlainText().isEmpty());
    EXPECT_EQ(grid.TextMatrix(5, 4), "");
    EXPECT_EQ(edit.List[5].ToneLen, 7);

    curTone5Row = 5;
    // Picking another standard first makes the second MODAT pick a change from a different index.
    Combo2.SetListIndex(0);
    Combo2.SetListIndex(12);
    EXPECT_EQ(grid.TextMatrix(5, 4), "40");
    // The grid shows 40 ms while the entry stores 4, the ToneLen value for "40"; row 4 keeps its
    // marker 7.
    EXPECT_EQ(edit.List[5].ToneLen, 4);
    EXPECT_EQ(Lines().front(), "MODAT");
    EXPECT_EQ(edit.List[4].ToneLen, 7);
}

TEST_F(PickerForm, PauseDigitEnablesThePauseTime)
{
    // Any digit enables the pause time list, and Off disables it.
    Combo1[10]->SetListIndex(3); // D
    EXPECT_TRUE(Combo1[9]->isEnabled());
    Combo1[10]->SetListIndex(0);
    EXPECT_FALSE(Combo1[9]->isEnabled());
    Combo1[10]->SetListIndex(1);
    EXPECT_TRUE(Combo1[9]->isEnabled());
}

TEST_F(PickerForm, EnterInTheGridEditorsMovesTheCurrentCell)
{
    QSignalSpy enter(&grid, &FlexGrid::EnterCell);
    grid.SetRowCol(100, 4);
    // Key 13 is Enter; on the last row, 100, it wraps to row 1 and goes to column 2.
    EXPECT_TRUE(Combo3_KeyPress(c, 13));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 2);
    grid.SetRowCol(7, 4);
    EXPECT_TRUE(Combo3_KeyPress(c, 13));
    EXPECT_EQ(grid.Row(), 8);
    EXPECT_EQ(grid.Col(), 2);
    grid.SetRowCol(8, 3);
    // In Combo2 on column 3, Enter moves to column 4 on the same row.
    EXPECT_TRUE(Combo2_KeyPress(c, 13));
    EXPECT_EQ(grid.Col(), 4);
    // Three SetRowCol calls and three Enter moves give six EnterCell signals.
    EXPECT_EQ(enter.count(), 6); // each move entered one cell
    // Other keys return false and leave the current cell where it is.
    EXPECT_FALSE(Combo2_KeyPress(c, 'A'));
    EXPECT_FALSE(Combo3_KeyPress(c, 8));
    EXPECT_EQ(grid.Col(), 4);
}

} // namespace
} // namespace zt::test
