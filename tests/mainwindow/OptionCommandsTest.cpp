// The option and roger-beep editors opened from the main window's tree and menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTabBar>

#include "ComboBox.h"
#include "FindControl.h"
#include "MainWindowFixture.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using OptionCommands = MainWindowWithRunner;

// Tree node N4 opens FrmOption. Choosing list index 4 and then 2 and pressing OK stores 5 and 2,
// so the list index and stored value differ by one for the speaker volume. Opening the same editor
// from the menu and pressing Cancel must leave the options exactly as OK left them.
TEST_P(OptionCommands, OptionsStoredOnOkFromTheTreeAndDroppedOnCancelFromTheMenu)
{
    Open();
    const OptionData before = M().RadioData().Options;
    runner.script = [](QDialog& d) {
        Control<ComboBox>(d, "Combo1(5)")->SetListIndex(4);
        Control<ComboBox>(d, "Combo1(1)")->SetListIndex(2);
        Control<QPushButton>(d, "CommandOK")->click();
    };
    w->tvTreeView_NodeClick("N4");
    ASSERT_EQ(runner.shown, std::vector<QString>{"FrmOption"});
    EXPECT_EQ(M().RadioData().Options.SpeakerVol, 5);
    EXPECT_EQ(M().RadioData().Options.KeyBeep, 2);
    EXPECT_NE(M().RadioData().Options, before);

    const OptionData afterOk = M().RadioData().Options;
    runner.script = [](QDialog& d) {
        Control<ComboBox>(d, "Combo1(5)")->SetListIndex(9);
        Control<QPushButton>(d, "CommandCancel")->click();
    };
    w->Action("MnuViewSetMode")->trigger();
    EXPECT_EQ(runner.shown.size(), 2u);
    EXPECT_EQ(M().RadioData().Options, afterOk);
}

// All roger-beep sets are cleared, and sets 2 and 3 get one repeat and a tone, so that the grid
// shows their numbers. The search loop assumes the data set holds a channel numbered 1, which
// appears in grid row 1.
TEST_P(OptionCommands, ASetSwitchedOffShowsOffInTheGridAfterTheRogerBeepEditor)
{
    for (RBToneSet& s : M().RogerBeep()) s = RBToneSet{};
    for (int k : {2, 3}) {
        M().RogerBeep()[k].RecycleTimes = 1;
        M().RogerBeep()[k].Tone[1] = {100, 3};
    }
    // Channel 1 calls with set 2 and ends with set 3.
    int entry = 0;
    while (M().ChannelList[entry].ChNo != 1) ++entry;
    M().ChannelList[entry].CallTone = 2;
    M().ChannelList[entry].RogerTone = 3;
    Open();
    FlexGrid* grid = w->MSFlexGrid1[0];
    ASSERT_EQ(grid->TextMatrix(1, 4), "2");
    ASSERT_EQ(grid->TextMatrix(1, 6), "3");

    // Tab 1 shows set 2, and list index 0 switches it off. After the editor closes, the grid row
    // must be redrawn to show "Off" for the call tone while keeping "3" for the roger tone.
    runner.script = [](QDialog& d) {
        Control<QTabBar>(d, "TabStrip1")->setCurrentIndex(1);
        Control<ComboBox>(d, "Combo1(0)")->SetListIndex(0); // set 2 off
        Control<QPushButton>(d, "CommandClose")->click();
    };
    w->tvTreeView_NodeClick("N15");
    ASSERT_EQ(runner.shown, std::vector<QString>{"FrmToneTips"});
    EXPECT_EQ(M().RogerBeep()[2].RecycleTimes, 0);
    EXPECT_EQ(grid->TextMatrix(1, 4), "Off");
    EXPECT_EQ(grid->TextMatrix(1, 6), "3");

    // From the menu: set 3 is now the only one and cannot be switched off.
    runner.script = [](QDialog& d) {
        Control<QTabBar>(d, "TabStrip1")->setCurrentIndex(2);
        Control<ComboBox>(d, "Combo1(0)")->SetListIndex(0);
    };
    w->Action("MnuViewToneTip")->trigger();
    EXPECT_EQ(runner.shown.size(), 2u);
    EXPECT_EQ(M().RogerBeep()[3].RecycleTimes, 1);
    EXPECT_EQ(grid->TextMatrix(1, 6), "3");
}

// Every test in this suite runs once for each of the two variants.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(OptionCommands);

} // namespace
} // namespace zt::test
