// The DTMF and 2-Tone commands of the main window: offered only while their
// feature flags are set, opened from the menu and the tree keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ChannelList.h"
#include "FindControl.h"
#include "FlexGrid.h"
#include "MainWindowFixture.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using SignallingCommands = MainWindowWithRunner;

// Checks only the visibility of the two menu items and relies on the fixture's model having both
// flags clear, since nothing here clears them.
TEST_P(SignallingCommands, ClearedFlagsHideBothItems)
{
    Open();
    EXPECT_FALSE(w->Action("MnuViewDTMF")->isVisible());
    EXPECT_FALSE(w->Action("MnuView2Tone")->isVisible());
}

TEST_P(SignallingCommands, ASetFlagOffersItsItemWhichOpensTheDialogAsTheTreeKeyDoes)
{
    M().FeatureFlags[2] = 1; // DTMF
    Open();
    EXPECT_TRUE(w->Action("MnuViewDTMF")->isVisible());
    EXPECT_FALSE(w->Action("MnuView2Tone")->isVisible());
    // The menu item and the N5 tree key both open FrmDTMF, while N6 opens Frm2Tone even with the
    // 2-Tone flag clear. So the tree keys do not depend on the flags; runner.shown records each
    // dialog's name in the order it was shown.
    w->Action("MnuViewDTMF")->trigger();
    w->tvTreeView_NodeClick("N5");
    w->tvTreeView_NodeClick("N6");
    EXPECT_EQ(runner.shown, (std::vector<QString>{"FrmDTMF", "FrmDTMF", "Frm2Tone"}));

    // Assigning the whole array also clears the DTMF flag, and the second Open() builds a window
    // that reads the new flags.
    M().FeatureFlags = {0, 1, 0, 0}; // 2-Tone
    Open();
    EXPECT_FALSE(w->Action("MnuViewDTMF")->isVisible());
    EXPECT_TRUE(w->Action("MnuView2Tone")->isVisible());
    w->Action("MnuView2Tone")->trigger();
    EXPECT_EQ(runner.shown.back(), "Frm2Tone");
}

// The channel's 2-Tone number 20 shows in the grid as "2tone 20". It is paired with list entry 21
// and grid row 21, which the script below empties before pressing OK; the entry then becomes Empty
// and the channel's number falls to 0.
TEST_P(SignallingCommands, AChannelOnAFreedEntryMovesToTheFirstInUseOnOk)
{
    const int at = FindChannel(M(), 1);
    ChannelRecord* ch = at >= 0 ? &M().ChannelList[at] : nullptr;
    ASSERT_NE(ch, nullptr);
    ch->OptSignal = 2;
    ch->TwoToneNo = 20;
    T2ToneCode& e = M().Tone2List()[21];
    e.Empty = 0;
    e.Div1Lo = 100;
    e.Freq1Hi = 19;
    M().FeatureFlags[1] = 1;
    Open();
    // Column 10 of the first channel grid shows the channel's signalling as text, so the grid is
    // checked both before and after the dialog.
    FlexGrid* channels = w->MSFlexGrid1[0];
    EXPECT_EQ(channels->TextMatrix(1, 10), "2tone 20");

    // Select-all plus a real Backspace key event empties Text1 through the editor's own key
    // handling before OK is clicked.
    runner.script = [](QDialog& dialog) {
        Control<FlexGrid>(dialog, "MSHFlexGrid1")->SetRowCol(21, 1);
        auto* editor = Control<QLineEdit>(dialog, "Text1");
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        Control<QPushButton>(dialog, "CommandOK")->click();
    };
    w->Action("MnuView2Tone")->trigger();
    EXPECT_EQ(M().Tone2List()[21].Empty, 1);
    EXPECT_EQ(ch->TwoToneNo, 0);
    EXPECT_EQ(channels->TextMatrix(1, 10), "2tone 0");
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(SignallingCommands);

} // namespace
} // namespace zt::test
