// Factory mode from the marker file: the test data dialog from the tree node,
// and a write in test mode that carries the confirmed values to the radio.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "TestData.h"
#include "TransferRig.h"
#include "VariantParam.h"
#include "frmMain.h"

namespace zt::test {
namespace {

class TestDataEndToEnd : public EachVariant {
protected:
    void SetUp() override
    {
        rig = std::make_unique<TransferRig>(V());
        if (!rig->Plug()) GTEST_SKIP() << rig->sim.Error();
    }
    void TearDown() override { rig.reset(); }
    TransferRig& R() { return *rig; }
    std::unique_ptr<TransferRig> rig;
};

TEST_P(TestDataEndToEnd, ValuesConfirmedInTheDialogReachTheCalibrationArea)
{
    WriteFile(R().env.folder.path() / "TestData.ini", V().factoryMarker);
    InitTestData(R().env.ctx);
    ASSERT_EQ(R().M().IsFactoryMode, -1);
    R().transfer.reset(); // the main window runs the transfers
    frmMain w(R().env.ctx);
    w.SetModalRunner(&R().runner);
    EXPECT_EQ(R().M().IsTestMode, 1);

    const auto transferWindows = R().runner.script;
    R().runner.script = [transferWindows](QDialog& d) {
        if (d.objectName() != "FrmTestData") return transferWindows(d);
        for (const auto& [box, keys] : {std::pair{0, "12"}, {6, "1023"}, {9, "70"}, {17, "300"}}) {
            auto* text = Control<QLineEdit>(d, ArrayMemberName("Text1", box));
            text->selectAll();
            QTest::keyClicks(text, keys);
        }
        Control<QPushButton>(d, "CommandOK")->click();
    };
    w.tvTreeView_NodeClick("N14");
    EXPECT_EQ(R().M().TestData[9], 63);

    R().sim.FillMemory(0x7FC0, 0x20, 0x5A);
    w.MnuProWrite_Click();
    EXPECT_EQ(R().Texts().back(), "Write done");
    SerialBytes area(32, 0);
    area[0] = 12;
    area[6] = 0x03, area[7] = 0xFF; // value 6, high byte first
    area[12] = 63;                  // value 9
    area[20] = 255;                 // value 17, limited by the dialog
    EXPECT_EQ(R().sim.Memory(0x7FC0, 32), area);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(TestDataEndToEnd);

} // namespace
} // namespace zt::test
