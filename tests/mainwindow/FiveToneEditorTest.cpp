// The 5-Tone editor from the main window, with its feature flag set.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "FindControl.h"
#include "FlexGrid.h"
#include "MainWindowFixture.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// V() gives the variant of the current run; the instantiation at the end of the file runs this
// test once for each variant.
class FiveToneFromMainWindow : public EachVariant {};

TEST_P(FiveToneFromMainWindow, OkRepointsTheChannelsAndTheAlert)
{
    MainWindowFixture f(V());
    Model& m = f.M();
    m.FeatureFlags[0] = 1; // start-up cleared it
    T5ToneData& t = m.RadioData().Tone5Data;
    t.SelfID.Set("12345");
    // Three entries are filled, so clearing one in the dialog does not leave the list empty; after
    // entry 6 is cleared, the checks below expect the channel and the alert that used number 5 to
    // use number 2.
    for (int entry : {3, 6, 9}) {
        t.List[entry].Empty = 0;
        t.List[entry].Code.Set("123");
        t.List[entry].CodeLen = 3;
    }
    // The default data may hold channel 1 in slot 0 or slot 1, so the record is picked by its
    // number and the assertion confirms the pick.
    ChannelRecord& ch1 = m.ChannelList[m.ChannelList[0].ChNo == 1 ? 0 : 1];
    ASSERT_EQ(ch1.ChNo, 1);
    ch1.OptSignal = 3;
    ch1.FiveToneNo = 5;
    m.RadioData().Alert.IdType = 2;
    m.RadioData().Alert.IdGroup = 5;
    auto w = f.Open();
    // The runner stands in for a blocking dialog loop: it runs the script on each dialog it is
    // given and records the dialog's name in shown.
    FakeModalRunner runner;
    w->SetModalRunner(&runner);
    FlexGrid* channels = w->MSFlexGrid1[0];
    EXPECT_EQ(channels->TextMatrix(1, 10).toStdString(), "5tone 5");
    ASSERT_TRUE(w->Action("MnuView5Tone")->isVisible());

    runner.script = [](QDialog& d) {
        auto* grid = Control<FlexGrid>(d, "MSHFlexGrid1");
        grid->setFocus();
        grid->SetRowCol(6, 2); // code number 5
        auto* text3 = Control<QLineEdit>(d, "Text3");
        ASSERT_FALSE(text3->isHidden());
        text3->clear();
        Control<QPushButton>(d, "CommandOK")->click();
    };
    // The trigger returns only after the script has clicked OK, so every check below sees the data
    // as the dialog left it.
    w->Action("MnuView5Tone")->trigger();
    EXPECT_EQ(runner.shown, std::vector<QString>{"Frm5Tone"});
    EXPECT_EQ(t.List[6].Empty, 1);
    EXPECT_EQ(ch1.FiveToneNo, 2);
    EXPECT_EQ(channels->TextMatrix(1, 10).toStdString(), "5tone 2");
    EXPECT_EQ(m.RadioData().Alert.IdGroup, 2);

    // The tree key opens it the same way; Cancel changes nothing.
    const TRadioData before = m.RadioData();
    // A copy of the whole radio data is taken first, so one comparison proves that Cancel changed
    // nothing.
    runner.script = [](QDialog& d) { Control<QPushButton>(d, "CommandCancel")->click(); };
    w->tvTreeView_NodeClick("N7");
    EXPECT_EQ(runner.shown.size(), 2u);
    EXPECT_EQ(m.RadioData(), before);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(FiveToneFromMainWindow);

} // namespace
} // namespace zt::test
