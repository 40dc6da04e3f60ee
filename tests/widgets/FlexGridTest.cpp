// The grid adapter: old row and column numbers over a table view.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "FlexGrid.h"

namespace zt::test {
namespace {

// Each test gets a 10 x 4 grid inside a 600 x 400 window, plus a hidden line edit that serves as a
// floating editor. Grid numbers count the fixed row 0 and the fixed column 0, which the view shows
// as its headers.
class FlexGridTest : public ::testing::Test {
protected:
    FlexGridTest()
    {
        window.resize(600, 400);
        grid = new FlexGrid(&window);
        grid->setGeometry(20, 30, 500, 300);
        grid->SetRows(10);
        grid->SetCols(4);
        editor = new QLineEdit(&window);
        editor->hide();
    }
    QWidget window;
    FlexGrid* grid;
    QLineEdit* editor;
};

TEST_F(FlexGridTest, FixedRowAndColumnAreTheHeaders)
{
    grid->SetTextMatrix(0, 0, "No.");
    grid->SetTextMatrix(0, 2, "Tone\r\nRx");
    grid->SetTextMatrix(3, 0, "3");
    grid->SetTextMatrix(3, 2, "D023N");
    // The fixed row and column become headers, so the model has 10 - 1 = 9 rows and 4 - 1 = 3
    // columns. Grid cell (3, 2) is model index (2, 1).
    EXPECT_EQ(grid->model()->rowCount(), 9);
    EXPECT_EQ(grid->model()->columnCount(), 3);
    // The header shows the "\r\n" pair as a single "\n".
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Tone\nRx");
    EXPECT_EQ(grid->model()->headerData(2, Qt::Vertical).toString(), "3");
    EXPECT_EQ(grid->model()->index(2, 1).data().toString(), "D023N");
    // The text keeps its line break as stored; linear index = row x Cols + column.
    EXPECT_EQ(grid->TextMatrix(0, 2), "Tone\r\nRx");
    // With Cols = 4, cell (3, 2) has the linear index 3 x 4 + 2 = 14.
    EXPECT_EQ(grid->TextArray(3 * 4 + 2), "D023N");
    EXPECT_EQ(grid->TextMatrix(0, 0), "No.");
    // Rows run from 0 to 9, so row 10 throws instead of returning empty text.
    EXPECT_THROW(grid->TextMatrix(10, 0), std::out_of_range);
}

TEST_F(FlexGridTest, ClearRemovesTextsAndColours)
{
    grid->SetTextMatrix(2, 1, "x");
    grid->SetCellBackColor(2, 1, QColor(250, 250, 240));
    grid->SetCellForeColor(0, 1, QColor(0, 0, 155));
    EXPECT_EQ(grid->CellBackColor(2, 1), QColor(250, 250, 240));
    // A foreground colour on fixed-row cell (0, 1) shows up as the ForegroundRole brush of
    // horizontal header section 0.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 0, 155));
    grid->Clear();
    EXPECT_EQ(grid->TextMatrix(2, 1), "");
    // Clear resets colours as well as texts. The checks only show that the colour set earlier is
    // gone.
    EXPECT_NE(grid->CellBackColor(2, 1), QColor(250, 250, 240));
    EXPECT_NE(grid->CellForeColor(0, 1), QColor(0, 0, 155));
}

TEST_F(FlexGridTest, ColumnWidthsInTwipsAndZeroHides)
{
    grid->SetColWidth(0, 600);
    grid->SetColWidth(1, 1500);
    grid->SetColWidth(3, 0);
    EXPECT_EQ(grid->ColWidth(0), 600);
    // columnWidth counts view columns without the fixed one, so view column 0 is grid column 1:
    // 1500 twips / 15 = 100 pixels.
    EXPECT_EQ(grid->columnWidth(0), 100);
    EXPECT_EQ(grid->ColWidth(1), 1500);
    // View column 2 is grid column 3. A width of 0 hides it, and ColWidth still reports 0.
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_EQ(grid->ColWidth(3), 0);
    grid->SetRowHeight(0, 500);
    // Row 0 is the fixed row, so its height sets the horizontal header: 500 / 15 = 33.3, which
    // becomes 33 pixels.
    EXPECT_EQ(grid->horizontalHeader()->height(), 33);
}

TEST_F(FlexGridTest, CurrentCellMovesRaiseEnterCellOnce)
{
    QSignalSpy enter(grid, &FlexGrid::EnterCell);
    grid->SetRowCol(4, 2);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 2);
    // Grid (4, 2) is model index (3, 1), one less on each axis.
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 1));
    EXPECT_EQ(enter.count(), 1);
    // EnterCell fires only when the current cell actually changes.
    grid->SetRow(4); // no change, no event
    EXPECT_EQ(enter.count(), 1);
    grid->SetCol(3);
    EXPECT_EQ(enter.count(), 2);

    // A move by the user reaches Row and Col too.
    window.show();
    grid->setFocus();
    // A keyboard move made by the user updates Row and also raises EnterCell.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(enter.count(), 3);
}

TEST_F(FlexGridTest, KeysArriveAsOldCodesAndShiftState)
{
    window.show();
    QSignalSpy down(grid, &FlexGrid::KeyDown);
    QSignalSpy press(grid, &FlexGrid::KeyPress);
    // Ctrl+Shift+C yields three KeyDown signals, with the two modifier keys reported before the
    // letter.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The modifier keys come first, as keys of their own.
    ASSERT_EQ(down.count(), 3);
    EXPECT_EQ(down.at(0).at(0).toInt(), 16);
    EXPECT_EQ(down.at(2).at(0).toInt(), 67);
    // The second argument of KeyDown is the shift state.
    EXPECT_EQ(down.at(2).at(1).toInt(), 3);
    press.clear();
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(press.count(), 1);
    // Return reaches KeyPress as character code 13.
    EXPECT_EQ(press.at(0).at(0).toInt(), 13);
}

TEST_F(FlexGridTest, ClickOnTheFixedRowOrColumnIsAClickOnTheGrid)
{
    window.show();
    QSignalSpy click(grid, &FlexGrid::Click);
    QHeaderView* top = grid->horizontalHeader();
    QHeaderView* left = grid->verticalHeader();
    // Header section 1 is grid column 2 in the fixed row. A left click on it counts as a Click on
    // the grid.
    QTest::mouseClick(top->viewport(), Qt::LeftButton, {}, QPoint(top->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(click.count(), 1);
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, QPoint(5, left->sectionViewportPosition(2) + 5));
    EXPECT_EQ(click.count(), 2);
    // A right click on a header raises no Click.
    QTest::mouseClick(top->viewport(), Qt::RightButton, {}, QPoint(top->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(click.count(), 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    EXPECT_EQ(click.count(), 3);
}

TEST_F(FlexGridTest, EditorFloatsOverTheCurrentCell)
{
    window.show();
    grid->SetRowCol(2, 2);
    // The editor is a sibling of the grid inside the window. The cell rect is in grid coordinates,
    // so grid->pos() is added to it.
    grid->PlaceOverCurrentCell(editor);
    const QRect cell = grid->CurrentCellRect();
    EXPECT_EQ(editor->geometry(), QRect(grid->pos() + cell.topLeft(), cell.size()));
    // CellLeft and CellHeight are given in twips, at 15 per pixel.
    EXPECT_EQ(grid->CellLeft(), cell.left() * 15);
    EXPECT_EQ(grid->CellHeight(), cell.height() * 15);

    // A list box keeps its own height.
    editor->resize(10, 77);
    grid->SetRowCol(3, 1);
    // Passing true keeps the editor's own height, as for a list box. Only the width follows the
    // cell.
    grid->PlaceOverCurrentCell(editor, true);
    EXPECT_EQ(editor->height(), 77);
    EXPECT_EQ(editor->width(), grid->CurrentCellRect().width());
}

TEST_F(FlexGridTest, SecondFixedColumnIsReachedOnlyByTheProgram)
{
    grid->SetRowCol(2, 1);
    // A second fixed column takes in grid column 1, so the current column moves to 2 without
    // EnterCell.
    grid->SetFixedCols(2);
    EXPECT_EQ(grid->FixedCols(), 2);
    EXPECT_EQ(grid->Col(), 2); // moved off the fixed column, without an event
    // Fixed cells take the palette's Button colour, seen both through CellBackColor and through
    // the model's BackgroundRole at model (2, 0), which is grid (3, 1).
    EXPECT_EQ(grid->CellBackColor(3, 1), grid->palette().color(QPalette::Button));
    EXPECT_EQ(grid->model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              grid->CellBackColor(3, 1));
    EXPECT_NE(grid->CellBackColor(3, 2), grid->CellBackColor(3, 1));

    window.show();
    grid->setFocus();
    QSignalSpy enter(grid, &FlexGrid::EnterCell);
    QSignalSpy click(grid, &FlexGrid::Click);
    // Model (4, 0) is grid (5, 1), a fixed cell. The click still raises Click, but the current
    // cell does not move.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(4, 0)).center());
    EXPECT_EQ(click.count(), 1); // a click on the grid, the current cell stays
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 2);
    // Neither Left nor Home can enter the fixed column. The view stays at model (1, 1), which is
    // grid (2, 2).
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home}) QTest::keyClick(grid, key);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
    EXPECT_EQ(enter.count(), 0);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(enter.count(), 1);

    // The program can.
    grid->SetRowCol(5, 1);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(enter.count(), 2);
}

TEST_F(FlexGridTest, RedrawOffCollectsChanges)
{
    QSignalSpy changed(grid->model(), &QAbstractItemModel::dataChanged);
    // While redraw is off, text changes emit no dataChanged. Turning redraw back on emits a single
    // dataChanged covering all nine edits.
    grid->SetRedraw(false);
    for (int r = 1; r < 10; ++r) grid->SetTextMatrix(r, 1, QString::number(r));
    EXPECT_EQ(changed.count(), 0);
    grid->SetRedraw(true);
    EXPECT_EQ(changed.count(), 1);
    // Grid (9, 1) is model (8, 0).
    EXPECT_EQ(grid->model()->index(8, 0).data().toString(), "9");
}

} // namespace
} // namespace zt::test
