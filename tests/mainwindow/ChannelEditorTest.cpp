// The channel editor opened from the main window's channel grid.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ChannelList.h"
#include "ComboBox.h"
#include "FindControl.h"
#include "FlexGrid.h"
#include "MainWindowFixture.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

class ChannelEditorFromMain : public MainWindowWithRunner {
protected:
    ChannelEditorFromMain()
    {
        // The window is shown and sized so the grid has on-screen cells for DoubleClick's mouse
        // clicks.
        Open();
        w->resize(1000, 700);
        w->show();
        w->tvTreeView_NodeClick("N1");
    }
    FlexGrid* Ch() { return w->MSFlexGrid1[0]; }
    // Returns a pointer into ChannelList, or nullptr when FindChannel gives a negative index for
    // that number.
    const ChannelRecord* Find(Integer no)
    {
        const int at = FindChannel(f.M(), no);
        return at >= 0 ? &f.M().ChannelList[at] : nullptr;
    }
    void DoubleClick(int row)
    {
        Ch()->SetRowCol(row, 1);
        // The cell centre is shifted into viewport coordinates, because the double-click goes to
        // the viewport.
        QTest::mouseDClick(Ch()->viewport(), Qt::LeftButton, {},
                           Ch()->CurrentCellRect().center() - Ch()->viewport()->pos());
    }
};
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ChannelEditorFromMain);

TEST_P(ChannelEditorFromMain, DoubleClickTypeAndOkStoresTheChannelAndItsRow)
{
    ASSERT_EQ(f.M().DataBand, 1);
    ASSERT_EQ(Find(7), nullptr);
    ASSERT_TRUE(Ch()->TextMatrix(7, 1).isEmpty());
    // Both frequency fields get the variant's value. It is stored as nine digits, so 145.125
    // becomes "014512500", and the grid shows five decimals.
    runner.script = [this](QDialog& d) {
        QTest::keyClicks(Control<QLineEdit>(d, "Text1(0)"), IsUhf() ? "431.125" : "145.125");
        QTest::keyClicks(Control<QLineEdit>(d, "Text1(10)"), IsUhf() ? "431.125" : "145.125");
        Control<QPushButton>(d, "CommandOK")->click();
    };
    DoubleClick(7);
    EXPECT_EQ(runner.shown, (std::vector<QString>{"FrmCHEdit"}));
    const ChannelRecord* r = Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RxFreq.Raw(), IsUhf() ? "043112500" : "014512500");
    EXPECT_EQ(Ch()->TextMatrix(7, 1), IsUhf() ? "431.12500" : "145.12500");
    EXPECT_TRUE(f.env.messages.shown.empty());
}

TEST_P(ChannelEditorFromMain, EnterOnTheVfoRowOpensTheVfo)
{
    QString caption, rx;
    runner.script = [&](QDialog& d) {
        caption = d.windowTitle();
        rx = Control<QLineEdit>(d, "Text1(0)")->text();
    };
    // Row 513 is the VFO row; Return on it opens the editor, and the editor's receive field
    // matches the grid's column 1.
    Ch()->SetRowCol(513, 2);
    QTest::keyClick(Ch(), Qt::Key_Return);
    EXPECT_TRUE(caption.endsWith("--- CH VFO")) << caption.toStdString();
    EXPECT_EQ(rx, Ch()->TextMatrix(513, 1));
    EXPECT_FALSE(rx.isEmpty());
}

TEST_P(ChannelEditorFromMain, CancelChangesNothing)
{
    const auto before = f.M().ChannelList;
    const QString row = Ch()->TextMatrix(1, 1);
    ASSERT_FALSE(row.isEmpty());
    // Fields are changed before Cancel, so the channel list and row text must still equal the
    // copies taken before.
    runner.script = [](QDialog& d) {
        Control<QLineEdit>(d, "Text1(0)")->clear();
        Control<ComboBox>(d, "Combo1(1)")->SetListIndex(0);
        Control<QPushButton>(d, "CommandCancel")->click();
    };
    Ch()->SetRowCol(1, 3);
    w->Action("mnuEditCH")->trigger();
    EXPECT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(f.M().ChannelList, before);
    EXPECT_EQ(Ch()->TextMatrix(1, 1), row);
}

} // namespace
} // namespace zt::test
