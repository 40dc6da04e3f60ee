// The main window's read, write and identification commands, from their menu
// items and toolbar buttons, through the real serial layer against the
// simulated radio.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "CodecFixture.h"
#include "FindControl.h"
#include "Frequency.h"
#include "Startup.h"
#include "LinkFixture.h"
#include "ModalRunner.h"
#include "PrintDriver.h"
#include "RadioOnPort.h"
#include "Report.h"
#include "frmMain.h"

namespace zt::test {
namespace {

using namespace std::chrono_literals;

class MainWindowTransfer : public ::testing::Test {
protected:
    MainWindowTransfer() : env(VhfVariant()), port(env)
    {
        StartOnLinkTexts(env);
        M().ComPort = RadioOnPort::kComPort;
        runner.script = [this](QDialog& d) {
            if (d.objectName() == "FrmEMG") {
                // The identification viewer: what it shows, then it is closed.
                viewerSerial = Control<QLineEdit>(d, "Text1(1)")->text().toStdString();
                return;
            }
            if (d.objectName() != "FrmProgress") return;
            WaitForClose(d, 60s);
        };
    }
    void SetUp() override
    {
        if (!port.Plug()) GTEST_SKIP() << port.sim.Error();
        w = std::make_unique<frmMain>(env.ctx);
        w->SetModalRunner(&runner);
    }
    void TearDown() override
    {
        port.timer.Stop();
        w.reset();
    }
    Model& M() { return *env.model; }
    std::string LastText() const { return env.messages.shown.empty() ? "" : env.messages.shown.back().text; }

    TestEnv env;
    RadioOnPort port;
    RadioSimulator& sim = port.sim;
    FakeModalRunner runner;
    std::string viewerSerial; // Text1(1) of the identification viewer when it was shown
    std::unique_ptr<frmMain> w;
};

TEST_F(MainWindowTransfer, ReadWriteAndIdentificationFromTheMenusAndToolbar)
{
    // A radio with channels 5 and 300 and the VFO.
    auto source = RadioDataSet(M(), {5, 300});
    sim.SetMemory(0, EncodeImage(env.variant, env.platform, *source));

    w->Action("mnuProRead")->trigger();
    EXPECT_EQ(LastText(), "Read done");
    ASSERT_EQ(M().ChannelCount(), 3);
    EXPECT_EQ(M().ChannelList[1].ChNo, 300);
    // The grids show what was read.
    EXPECT_EQ(w->MSFlexGrid1[0]->TextMatrix(300, 1).toStdString(),
              FreqCodeToText(env.ctx, source->ChannelList[1].RxFreq.Raw()));

    // Write it back to an emptied radio from the toolbar.
    sim.FillMemory(0, 0x5C00, 0);
    w->Action("TCommWrite")->trigger();
    EXPECT_EQ(LastText(), "Write done");
    EXPECT_EQ(sim.Memory(300 * 32 - 32, 32), SerialBytes(M().CommData.begin() + 299 * 32, M().CommData.begin() + 300 * 32));
    EXPECT_EQ(sim.Memory(0x4040, 64), SerialBytes(source->CommData.begin() + 0x4040, source->CommData.begin() + 0x4080));

    // The identification area, from the Edit menu.
    const std::size_t shown = env.messages.shown.size();
    sim.SetMemory(0x7A20, {'S', 'N', '7', 0});
    w->Action("MnuEMg")->trigger();
    ASSERT_TRUE(RunEventsUntil([&] { return M().CommMode == kCommModeIdle; }, 10s));
    EXPECT_EQ(env.messages.shown.size(), shown);
    EXPECT_EQ(M().RadioInfo.SerialNo.Trim(), "SN7");
    // The end of the read shows the record in the viewer.
    EXPECT_EQ(runner.shown.back(), "FrmEMG");
    EXPECT_EQ(viewerSerial, "SN7");

    // And a read from the toolbar.
    w->Action("TCommRead")->trigger();
    EXPECT_EQ(LastText(), "Read done");
    EXPECT_EQ(M().CommMode, kCommModeIdle);
    EXPECT_FALSE(port.link.IsOpen());
}

// The embedded-message section prints the record of the last identification
// read, as the viewer shows it.
TEST_F(MainWindowTransfer, EmbeddedMessageSectionPrintsTheRecordOfAnIdentificationRead)
{
    sim.SetMemory(0x7A07, {1});                     // band 1
    sim.SetMemory(0x7A14, {'8', '6'});              // area code
    sim.SetMemory(0x7A20, {'S', 'N', '7', 0});      // serial number
    sim.SetMemory(0x7A90, {'A', 'N', 'N', 0});      // seller
    sim.SetMemory(0x7AA0, {'B', 'A', 'T', 'T', 0}); // maintenance reason
    w->Action("MnuEMg")->trigger();
    ASSERT_TRUE(RunEventsUntil([&] { return M().CommMode == kCommModeIdle; }, 10s));
    ASSERT_EQ(viewerSerial, "SN7");

    PrintChoices choice{};
    choice[8] = 1;
    PrinterDialog dialog;
    ASSERT_TRUE(PrintAll(env.ctx, dialog, choice, ReportSections(env.ctx)));
    // The value printed at 35 % on the line of a label at 10 %.
    const auto value = [this](const std::string& label) {
        const auto texts = env.printer.Printed();
        for (const auto& l : texts)
            if (l.text == label && l.x == 1200)
                for (const auto& v : texts)
                    if (v.page == l.page && v.y == l.y && v.x == 4200) return v.text;
        return std::string("(none)");
    };
    EXPECT_EQ(value("Area Code"), "86");
    EXPECT_EQ(value("Serial Number"), "SN7");
    EXPECT_EQ(value("Frequency"), BandText(env.variant, 1));
    EXPECT_EQ(value("Maintained Description"), "BATT");
    EXPECT_EQ(value("Seller"), "ANN");
}

} // namespace
} // namespace zt::test
