// Editing in the grids: the channel editor's channel number, channel copy, cut
// and paste keys, and the FM-preset grid's in-place editors with their commit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTest>

#include "ComboBox.h"
#include "FlexGrid.h"
#include "MainWindowFixture.h"

namespace zt::test {
namespace {

class GridEdit : public ::testing::Test {
protected:
    GridEdit() : f(VhfVariant())
    {
        w = f.Open();
        w->SetModalRunner(&runner); // the channel editor opens without blocking
        w->resize(1000, 700);
        w->show();
        w->tvTreeView_NodeClick("N3");
    }
    Model& M() { return f.M(); }
    FlexGrid* Fm() { return w->MSFlexGrid1[2]; }
    FlexGrid* Ch() { return w->MSFlexGrid1[0]; }
    FmPreset& Preset(int row) { return M().FmList()[row - 1]; }
    std::vector<std::string> Messages() const { return f.env.messages.Texts(); }

    // Double-click on an FM cell, type into the frequency editor and press Enter.
    void OpenFreq(int row)
    {
        Fm()->SetRowCol(row, 1);
        w->MSFlexGrid1_DblClick(2);
    }
    void TypeFreq(int row, const QString& text)
    {
        OpenFreq(row);
        w->Text2->clear();
        QTest::keyClicks(w->Text2, text);
        QTest::keyClick(w->Text2, Qt::Key_Return);
    }
    void SetPreset(int row, const char* code)
    {
        Preset(row).Used = 1;
        Preset(row).Freq.Set(code);
        w->ReShowGrid(2, row);
    }

    MainWindowFixture f;
    std::unique_ptr<frmMain> w;
    FakeModalRunner runner;
};

TEST_F(GridEdit, TypedFrequencyIsCorrectedStoredAndEnterMovesDown)
{
    struct Case {
        const char* typed;
        const char* code;
        const char* shown;
        size_t warnings;
    };
    const Case cases[] = {
        {"120", "01080000", "108.00", 1},
        {"76.02", "00760000", "76.00", 0},
        {"70", "00760000", "76.00", 1},
        {"98.73", "00987500", "98.75", 0},
    };
    int row = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.env.messages.shown.clear();
        OpenFreq(row);
        EXPECT_TRUE(w->Text2->isVisible());
        EXPECT_EQ(w->Text2->geometry().topLeft(),
                  Fm()->mapTo(w->centralWidget(), Fm()->CurrentCellRect().topLeft()));
        w->Text2->clear();
        QTest::keyClicks(w->Text2, c.typed);
        QTest::keyClick(w->Text2, Qt::Key_Return);
        EXPECT_EQ(f.env.messages.shown.size(), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(f.env.messages.shown[0].icon, MsgIcon::Exclamation);
        }
        EXPECT_EQ(Preset(row).Freq.Raw(), c.code);
        EXPECT_EQ(Preset(row).Used, 1);
        EXPECT_EQ(Preset(row).Index, row);
        EXPECT_EQ(Fm()->TextMatrix(row, 1).toStdString(), c.shown);
        EXPECT_EQ(Fm()->TextMatrix(row, 2), Preset(row).Flag == 1 ? "Scan" : "Skip");
        EXPECT_EQ(Fm()->Row(), row + 1);
        EXPECT_FALSE(w->Text2->isVisible());
        ++row;
    }

    // Enter on the FM VFO row commits and makes row 1 current.
    TypeFreq(100, "99.5");
    EXPECT_EQ(Preset(100).Freq.Raw(), "00995000");
    EXPECT_EQ(Fm()->Row(), 1);
}

// The mouse events of a double-click on a cell, as the window system sends them.
void DoubleClickCell(FlexGrid* grid, int row, int col)
{
    grid->scrollTo(grid->model()->index(row - 1, col - 1));
    QWidget* vp = grid->viewport();
    const QPointF at = grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
    const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    for (QEvent::Type t : types) {
        const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, at, vp->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
}

TEST_F(GridEdit, DoubleClickByMouseOpensTheEditorThatStaysOpen)
{
    DoubleClickCell(Fm(), 3, 1);
    EXPECT_EQ(Fm()->Row(), 3);
    ASSERT_TRUE(w->Text2->isVisible());
    QTest::keyClicks(w->Text2, "99");
    // A single click on another cell commits.
    QTest::mouseClick(Fm()->viewport(), Qt::LeftButton, {},
                      Fm()->visualRect(Fm()->model()->index(6, 0)).center());
    EXPECT_EQ(Fm()->Row(), 7);
    EXPECT_FALSE(w->Text2->isVisible());
    EXPECT_EQ(Preset(3).Freq.Raw(), "00990000");

    // A click on the header row commits too, without moving the current cell.
    DoubleClickCell(Fm(), 5, 1);
    ASSERT_TRUE(w->Text2->isVisible());
    w->Text2->setText("101");
    QHeaderView* header = Fm()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    EXPECT_FALSE(w->Text2->isVisible());
    EXPECT_EQ(Fm()->Row(), 5);
    EXPECT_EQ(Preset(5).Freq.Raw(), "01010000");
}

TEST_F(GridEdit, FrequencyEditorTakesDigitsAndPointOnly)
{
    OpenFreq(2);
    w->Text2->clear();
    QTest::keyClicks(w->Text2, "1a0b5x.-5 ");
    EXPECT_EQ(w->Text2->text(), "105.5");
    w->Text2->clear();
    QTest::keyClicks(w->Text2, "108.0055");
    EXPECT_EQ(w->Text2->text(), "108.00"); // six characters at most
    // A value typed but not committed is not stored when the tree hides the editor.
    w->tvTreeView_NodeClick("N3");
    EXPECT_FALSE(w->Text2->isVisible());
    EXPECT_EQ(Preset(2).Used, 0);
}

TEST_F(GridEdit, EmptyingPresetsAndTheTwoRefusals)
{
    // The FM VFO cannot be emptied: the message, nothing stored, the editor stays.
    const std::string vfo = Preset(100).Freq.Raw();
    TypeFreq(100, "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"VFO can't be null!"});
    EXPECT_EQ(Preset(100).Freq.Raw(), vfo);
    EXPECT_TRUE(w->Text2->isVisible());
    // Every later cell change tries again.
    Fm()->SetRowCol(50, 1);
    EXPECT_EQ(Messages().size(), 2u);
    w->Text2->setText("101");
    Fm()->SetRowCol(51, 1);
    EXPECT_EQ(Preset(100).Freq.Raw(), "01010000");
    EXPECT_FALSE(w->Text2->isVisible());

    // The only preset of rows 1 to 99 in use cannot be emptied.
    f.env.messages.shown.clear();
    SetPreset(3, "00900000");
    TypeFreq(3, "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Leave at least one!"});
    EXPECT_EQ(Preset(3).Used, 1);

    // With another one in use it can: not in use, eight blanks, empty cells.
    SetPreset(7, "00950000");
    f.env.messages.shown.clear();
    w->Text2->clear();
    Fm()->SetRowCol(20, 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Preset(3).Used, 0);
    EXPECT_EQ(Preset(3).Freq.Raw(), "        ");
    EXPECT_EQ(Fm()->TextMatrix(3, 1), "");
    EXPECT_EQ(Fm()->TextMatrix(3, 2), "");
    // Redrawn from the data (Ctrl+X in the editor), the emptied preset shows nothing.
    OpenFreq(3);
    w->Text2->setText("88");
    QTest::keyClick(w->Text2, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w->Text2->text(), "");
    EXPECT_TRUE(Messages().empty());
    w->Text2->hide();

    // An empty preset emptied again is not refused (none of rows 1 to 99 is it).
    TypeFreq(10, "");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Preset(10).Used, 0);
}

TEST_F(GridEdit, FlagListOpensOnUsedPresetsAndStoresAtOnce)
{
    // An empty flag cell opens nothing.
    Fm()->SetRowCol(4, 2);
    w->MSFlexGrid1_DblClick(2);
    EXPECT_FALSE(w->ComboRScan->isVisible());

    SetPreset(4, "00900000");
    Preset(4).Flag = 1;
    w->ReShowGrid(2, 4);
    w->MSFlexGrid1_DblClick(2);
    ASSERT_TRUE(w->ComboRScan->isVisible());
    EXPECT_EQ(w->ComboRScan->ListIndex(), 1); // the item equal to the cell
    w->ComboRScan->SetListIndex(0);
    EXPECT_EQ(Preset(4).Flag, 0);
    EXPECT_EQ(Fm()->TextMatrix(4, 2), "Skip");
    EXPECT_FALSE(w->ComboRScan->isVisible());

    // A flag picked for a preset that is no longer in use is not stored.
    w->MSFlexGrid1_DblClick(2);
    ASSERT_TRUE(w->ComboRScan->isVisible());
    Preset(4).Used = 0;
    w->ComboRScan->SetListIndex(1);
    EXPECT_EQ(Preset(4).Flag, 0);
    EXPECT_FALSE(w->ComboRScan->isVisible());
}

TEST_F(GridEdit, FrequencyEditorClipboardKeysRestoreTheStoredValue)
{
    SetPreset(6, "00900000");
    OpenFreq(6);
    w->Text2->setText("95");
    QTest::keyClick(w->Text2, Qt::Key_V, Qt::ControlModifier); // nothing copied yet
    EXPECT_EQ(w->Text2->text(), "95");
    EXPECT_EQ(M().ClipboardFilled[2], 0);
    QTest::keyClick(w->Text2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(M().ClipboardFilled[2], 0);
    EXPECT_EQ(w->Text2->text(), "95");
    QTest::keyClick(w->Text2, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w->Text2->text(), "90.00");
    w->Text2->setText("96");
    QTest::keyClick(w->Text2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->Text2->text(), "90.00");
    EXPECT_EQ(Preset(6).Freq.Raw(), "00900000");
}

TEST_F(GridEdit, ChannelEditorNumberFromDoubleClickEnterAndMenu)
{
    w->tvTreeView_NodeClick("N1");
    M().EditChannelNo = 0;
    Ch()->SetRowCol(513, 2);
    QTest::keyClick(Ch(), Qt::Key_Return);
    EXPECT_EQ(M().EditChannelNo, 513);

    Ch()->SetRowCol(7, 3);
    w->Action("mnuEditCH")->trigger();
    EXPECT_EQ(M().EditChannelNo, 7);

    Ch()->SetRowCol(12, 1);
    QTest::mouseDClick(Ch()->viewport(), Qt::LeftButton, {}, Ch()->CurrentCellRect().center() - Ch()->viewport()->pos());
    EXPECT_EQ(M().EditChannelNo, 12);

    // The label column opens nothing.
    M().EditChannelNo = 0;
    Ch()->SetRowCol(5, 0);
    w->MSFlexGrid1_DblClick(0);
    EXPECT_EQ(M().EditChannelNo, 0);
}

TEST_F(GridEdit, ChannelCopyCutAndPasteKeys)
{
    w->tvTreeView_NodeClick("N1");
    auto key = [&](int row, Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        Ch()->SetRowCol(row, 1);
        QTest::keyClick(Ch(), k, mods);
    };
    const QString freq = Ch()->TextMatrix(1, 1);
    ASSERT_FALSE(freq.isEmpty());
    const int count = M().ChannelCount();

    // Band 1: the keys do nothing.
    ASSERT_EQ(M().DataBand, 1);
    key(1, Qt::Key_C);
    EXPECT_EQ(M().ClipboardFilled[0], 0);

    M().DataBand = 0;
    // Paste before any copy does nothing; Ctrl+Shift+C does not copy.
    key(7, Qt::Key_V);
    key(1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(M().ClipboardFilled[0], 0);
    EXPECT_EQ(M().ChannelCount(), count);

    key(1, Qt::Key_C);
    EXPECT_NE(M().ClipboardFilled[0], 0);
    key(7, Qt::Key_V);
    EXPECT_EQ(M().ChannelCount(), count + 1);
    EXPECT_EQ(Ch()->TextMatrix(7, 1), freq);

    // Cut: channel 7 goes and its row is blank; paste brings it back on row 9.
    key(7, Qt::Key_X);
    EXPECT_EQ(M().ChannelCount(), count);
    EXPECT_EQ(Ch()->TextMatrix(7, 1), "");
    EXPECT_EQ(Ch()->TextMatrix(7, 0), "7");
    key(9, Qt::Key_V);
    EXPECT_EQ(Ch()->TextMatrix(9, 1), freq);

    // Copying an empty row empties the clipboard: a paste then deletes the channel.
    key(20, Qt::Key_C);
    key(9, Qt::Key_V);
    EXPECT_EQ(Ch()->TextMatrix(9, 1), "");
    EXPECT_EQ(M().ChannelCount(), count);
}

} // namespace
} // namespace zt::test
