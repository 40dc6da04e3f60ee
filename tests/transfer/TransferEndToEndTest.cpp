// Read, write and identification read through the real serial layer against
// the simulated radio, with the progress window and the password dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

#include "ChannelCodec.h"
#include "CodecFixture.h"
#include "FrmProgress.h"
#include "TestData.h"
#include "TransferRig.h"
#include "VariantParam.h"
#include "frmMain.h"

namespace zt::test {
namespace {

using Kind = RadioSimulator::Kind;

// The channels of the radio's data set (RadioDataSet).
const std::vector<int> kChannels = {1, 5, 6, 64, 65, 200, 333, 511, 512};

std::vector<Long> Addresses(const RadioSimulator& sim, Kind kind)
{
    std::vector<Long> out;
    for (const auto& q : sim.Requests())
        if (q.kind == kind) out.push_back(q.address);
    return out;
}

// Field by field against the radio's memory: every used channel of the radio
// is in the list, in ascending order with the VFO last, and each field its slot
// carries encodes back to the radio's bytes; the FM presets, the options and the
// roger-beep sets likewise.
void ExpectDataSetIsTheRadios(TransferRig& r, const Model& source)
{
    const SerialBytes radio = r.sim.Memory(0, 0x5C00);
    Model& m = r.M();
    std::vector<int> used;
    for (int n = 1; n <= 512; ++n)
        if (radio[0x4040 + (n - 1) / 8] & (1 << ((n - 1) % 8))) used.push_back(n);
    used.push_back(kVfoChannelNo);
    ASSERT_EQ(m.ChannelCount(), static_cast<Integer>(used.size()));
    auto scratch = std::make_unique<Model>(m);
    for (int i = 0; i < m.ChannelCount(); ++i) {
        const ChannelRecord& c = m.ChannelList[i];
        ASSERT_EQ(c.ChNo, used[static_cast<std::size_t>(i)]);
        const Long slot = c.ChNo == kVfoChannelNo ? 0x4080 : (c.ChNo - 1) * 32;
        SetCommChannel(*scratch, c, slot);
        for (Long k = 0; k < 32; ++k)
            ASSERT_EQ(scratch->CommData[slot + k], radio[slot + k]) << "channel " << c.ChNo << " byte " << k;
        EXPECT_EQ(c.ScanAdd, c.ChNo == kVfoChannelNo ? 0 : (radio[0x4000 + (c.ChNo - 1) / 8] >> ((c.ChNo - 1) % 8)) & 1);
        // The fields a user sees, against the data set the radio was made from.
        const ChannelRecord& s = source.ChannelList[i];
        EXPECT_EQ(c.RxFreq, s.RxFreq);
        EXPECT_EQ(c.TxFreq, s.TxFreq);
        EXPECT_EQ(c.Name.Trim(), s.Name.Trim());
        EXPECT_EQ(c.Offset, s.Offset);
        EXPECT_EQ(c.TxCtcss, s.TxCtcss);
        EXPECT_EQ(c.RxDcs, s.RxDcs);
        EXPECT_EQ(c.Power, s.Power);
    }
    for (int k = 0; k <= 99; ++k) {
        EXPECT_EQ(m.FmList()[k].Freq, source.RadioDataAll.FmList[k].Freq) << "FM " << k;
        EXPECT_EQ(m.FmList()[k].Used, source.RadioDataAll.FmList[k].Used) << "FM " << k;
    }
    const OptionData& o = m.RadioData().Options;
    const OptionData& so = source.RadioDataAll.RadioData.Options;
    EXPECT_EQ(o.PowerOnMessage.Trim(), so.PowerOnMessage.Trim());
    EXPECT_EQ(o.TOT, so.TOT);
    EXPECT_EQ(o.SqlLevel, so.SqlLevel);
    EXPECT_EQ(o.TBST, so.TBST);
    EXPECT_EQ(o.MemChannel, so.MemChannel);
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(m.RogerBeep()[s].RecycleTimes, source.RadioDataAll.RogerBeep[s].RecycleTimes);
        EXPECT_EQ(m.RogerBeep()[s].Tone[14].Freq, source.RadioDataAll.RogerBeep[s].Tone[14].Freq);
    }
    // And as a whole: every block that travelled encodes back to the radio's bytes.
    std::fill(scratch->CommData.begin(), scratch->CommData.end(), 0);
    scratch->WriteOK = true;
    Context c{r.variant, r.env.platform, *scratch};
    SetCommData(c);
    for (Long a : Addresses(r.sim, Kind::Read)) {
        if (a >= 0x5C00) continue;
        for (Long k = 0; k < 16; ++k)
            ASSERT_EQ(scratch->CommData[a + k], radio[a + k]) << "address " << a + k;
    }
}

class TransferEndToEnd : public EachVariant {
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

TEST_P(TransferEndToEnd, ReadOfARadioWithChannelsPresetsAndOptions)
{
    auto source = RadioDataSet(R().M(), kChannels);
    R().LoadRadioFrom(*source);
    R().transfer->ReadRadioCommand();

    EXPECT_TRUE(R().progressSeen);
    EXPECT_FALSE(R().progressHadCloseBox);
    EXPECT_EQ(R().progressCaption, "Read data from radio");
    EXPECT_EQ(R().transfer->Progress(), nullptr);
    EXPECT_EQ(R().Texts(), (std::vector<std::string>{InLang(R().M().Texts.MsgReadConfirm, 1), "Read done"}));
    ExpectDataSetIsTheRadios(R(), *source);
    EXPECT_FALSE(IsDataModified(R().M()));
    EXPECT_EQ(R().M().DataFileName, "new.dat");
    EXPECT_EQ(R().M().CommMode, kCommModeIdle);
    EXPECT_FALSE(R().link.IsOpen());
    EXPECT_FALSE(R().sim.InProgramMode()); // the radio heard the final END
    const auto reads = Addresses(R().sim, Kind::Read);
    ASSERT_GE(reads.size(), 6u);
    EXPECT_EQ(reads[0], 0x7A10);
    EXPECT_EQ(std::vector<Long>(reads.begin() + 1, reads.begin() + 6),
              (std::vector<Long>{0x4040, 0x4050, 0x4060, 0x4070, 0x5A90}));
    EXPECT_EQ(static_cast<int>(reads.size()) - 6, R().M().Plan.PlanBlocks);
}

// A blank radio leaves a data set without any channel, not even the VFO; saved,
// it opens again and saves to the same bytes.
TEST_P(TransferEndToEnd, BlankRadioReadSavesAndOpensAgain)
{
    R().sim.FillMemory(0, 0x5C00, 0xFF);
    R().transfer->ReadRadioCommand();
    ASSERT_EQ(R().Texts().back(), "Read done");
    ASSERT_EQ(R().M().ChannelCount(), 0);

    const auto first = R().env.folder.path() / "blank.dat";
    const auto second = R().env.folder.path() / "again.dat";
    ASSERT_TRUE(WriteDataFile(R().env.ctx, first.string()));
    NewData(R().env.ctx);
    ASSERT_TRUE(ReadDataFile(R().env.ctx, first.string()));
    EXPECT_EQ(R().M().ChannelCount(), 0);
    EXPECT_FALSE(IsDataModified(R().M()));
    ASSERT_TRUE(WriteDataFile(R().env.ctx, second.string()));
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    EXPECT_EQ(R().Texts().back(), "Read done"); // no file error on the way
}

TEST_P(TransferEndToEnd, WriteChangesThePlannedBlocksOnly)
{
    auto source = RadioDataSet(R().M(), kChannels);
    source->FmList()[8].Used = source->FmList()[9].Used = source->FmList()[10].Used = source->FmList()[11].Used = 0;
    R().M().RadioDataAll = source->RadioDataAll;
    R().M().ChannelList = source->ChannelList;
    R().sim.FillMemory(0, 0x5C00, 0x5A);
    R().sim.FillMemory(0x7FC0, 0x20, 0x5A);

    R().transfer->WriteRadioCommand();

    EXPECT_EQ(R().progressCaption, "Write data to radio");
    EXPECT_EQ(R().Texts(), (std::vector<std::string>{InLang(R().M().Texts.MsgWriteConfirm, 1), "Write done"}));
    const auto writes = Addresses(R().sim, Kind::Write);
    EXPECT_EQ(static_cast<int>(writes.size()), R().M().Plan.PlanBlocks);
    const std::set<Long> planned(writes.begin(), writes.end());
    EXPECT_EQ(planned.size(), writes.size());
    const SerialBytes radio = R().sim.Memory(0, 0x5C00);
    for (Long a = 0; a < 0x5C00; ++a) {
        const bool inPlan = planned.count(a & ~15) > 0;
        ASSERT_EQ(radio[a], inPlan ? R().M().CommData[a] : 0x5A) << "address " << a;
    }
    EXPECT_EQ(planned.count(0x5920), 0u); // presets 9 to 12 unused
    EXPECT_EQ(planned.count(0x0040), 0u); // channels 3 and 4 are not in the data set
    EXPECT_EQ(R().sim.Memory(0x7FC0, 32), SerialBytes(32, 0x5A));
}

TEST_P(TransferEndToEnd, PasswordRadio)
{
    auto source = RadioDataSet(R().M(), {3});
    R().LoadRadioFrom(*source);
    R().sim.SetPassword("7Q2");
    R().passwordEntries = {std::string("7q2"), std::string("7Q2")};

    // The user types each entry on the keyboard, Enter moves to OK, Space presses it.
    R().transfer->ReadRadioCommand(); // a wrong entry ends the read
    EXPECT_EQ(R().Texts().back(), "Read failed");
    EXPECT_EQ(R().M().ChannelCount(), 2);
    EXPECT_EQ(R().M().PassWord, "7q2");
    // The dialog shows the wrong entry again; typing replaces it, so the right one
    // starts the read again and it goes through.
    R().transfer->ReadRadioCommand();
    EXPECT_EQ(R().Texts().back(), "Read done");
    EXPECT_EQ(R().passwordDialogs, 2);
    EXPECT_EQ(R().passwordFocusOnOpen, "Text1");
    EXPECT_EQ(R().passwordFocusAfterEnter, "CommandOK");
    EXPECT_EQ(R().M().PassWord, "7Q2");
    EXPECT_TRUE(R().passwordBoxMasked);
    ExpectDataSetIsTheRadios(R(), *source);
    R().transfer->ReadRadioCommand(); // the password serves the rest of the run
    EXPECT_EQ(R().passwordDialogs, 2);
    EXPECT_EQ(R().Texts().back(), "Read done");
}

TEST_P(TransferEndToEnd, SilentRadioAndRetry)
{
    auto source = RadioDataSet(R().M(), kChannels);
    R().LoadRadioFrom(*source);
    RadioSimulator::Faults silent;
    silent.ignore = true;
    R().sim.AddFault(silent, 3, {Kind::Read, 0x0080});
    R().env.messages.answers = {MsgAnswer::Ok, MsgAnswer::Retry};

    R().transfer->ReadRadioCommand();

    EXPECT_EQ(R().Texts(),
              (std::vector<std::string>{InLang(R().M().Texts.MsgReadConfirm, 1), "No reply. Retry?", "Read done"}));
    const auto log = R().sim.Requests();
    auto third = log.end();
    int seen = 0;
    for (auto it = log.begin(); it != log.end(); ++it)
        if (it->kind == Kind::Read && it->address == 0x0080 && ++seen == 3) third = it;
    ASSERT_NE(third, log.end());
    ASSERT_GE(log.end() - third, 6);
    EXPECT_EQ((third + 1)->kind, Kind::End);
    EXPECT_EQ((third + 2)->kind, Kind::Program);
    EXPECT_EQ((third + 3)->kind, Kind::Identify);
    EXPECT_EQ((third + 4)->address, 0x7A10);
    EXPECT_EQ((third + 5)->address, 0x0080); // the block that stayed unanswered
    ExpectDataSetIsTheRadios(R(), *source);
}

TEST_P(TransferEndToEnd, SilentRadioAndCancelLeaveTheDataSetAlone)
{
    const std::string before = R().DataSetBytes();
    R().sim.NoReplyFor(1000);
    R().env.messages.answers = {MsgAnswer::Ok, MsgAnswer::Cancel};
    R().transfer->ReadRadioCommand();
    EXPECT_EQ(R().Texts(),
              (std::vector<std::string>{InLang(R().M().Texts.MsgReadConfirm, 1), "No reply. Retry?", "Read failed"}));
    EXPECT_EQ(R().sim.RequestCount(), 3u); // PROGRAM three times
    EXPECT_EQ(R().DataSetBytes(), before);
    EXPECT_EQ(R().transfer->Progress(), nullptr);
}

TEST_P(TransferEndToEnd, ReadInTestModeCarriesTheCalibrationArea)
{
    R().M().IsTestMode = 1;
    SerialBytes area(32, 0);
    area[0] = 0x2C;
    area[6] = 0x03;
    area[7] = 0xFF;
    area[31] = 0x11;
    R().sim.SetMemory(0x7FC0, area);
    R().transfer->ReadRadioCommand();
    EXPECT_EQ(R().Texts().back(), "Read done");
    const auto reads = Addresses(R().sim, Kind::Read);
    ASSERT_GE(reads.size(), 3u);
    EXPECT_EQ(std::vector<Long>(reads.end() - 3, reads.end()), (std::vector<Long>{0x5BF0, 0x7FC0, 0x7FD0}));
    EXPECT_EQ(R().M().TestData[0], 0x2C);
    EXPECT_EQ(R().M().TestData[6], 1023);
    EXPECT_EQ(R().M().TestData[23], 0x11);
    EXPECT_EQ(R().M().TestCommData, std::vector<Byte>(area.begin(), area.end()));
}

TEST_P(TransferEndToEnd, IdentificationRead)
{
    SerialBytes area(256, 0xFF);
    const std::string serial = "SN-0042";
    std::copy(serial.begin(), serial.end(), area.begin() + 32);
    area[32 + serial.size()] = 0;
    area[28] = 1;
    area[29] = 2;
    R().sim.SetMemory(0x7A00, area);
    R().transfer->ReadIdentificationCommand();
    ASSERT_TRUE(R().WaitForIdle());
    EXPECT_EQ(R().radioInfoShown, 1);
    EXPECT_FALSE(R().progressSeen);
    EXPECT_TRUE(R().Texts().empty());
    EXPECT_EQ(R().M().EmgCommData, std::vector<Byte>(area.begin(), area.end()));
    EXPECT_EQ(R().M().RadioInfo.SerialNo.Trim(), serial);
    EXPECT_EQ(R().M().RadioInfo.RFVersion, "V1.02");
    const auto reads = Addresses(R().sim, Kind::Read);
    ASSERT_EQ(reads.size(), 16u);
    EXPECT_EQ(reads.front(), 0x7A00);
    EXPECT_EQ(reads.back(), 0x7AF0);
}

TEST_P(TransferEndToEnd, WrongRadioIsRefused)
{
    struct Case {
        std::string model;
        Byte band;
        std::string version;
        bool write;
        std::vector<const Bilingual BuiltinTexts::*> refusals;
    };
    const std::string other = IsUhf() ? "ZTVHF" : "ZTUHF";
    const std::vector<Case> cases = {
        {other, 1, "V100", false, {&BuiltinTexts::MsgModelWrong}},
        {V().modelId, 1, "V200", false, {&BuiltinTexts::MsgVersionWrong}},
        {V().modelId, 0, "V100", true, {&BuiltinTexts::MsgBandError}},
    };
    R().M().ChannelList[1] = SampleChannel(1);
    R().M().ChannelCount() = 2;
    RadioDataToFileCopy(R().env.ctx);
    const std::string before = R().DataSetBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model + " " + c.version);
        R().env.messages.shown.clear();
        R().sim.ClearLog();
        RadioSimulator::Identity id;
        id.model = c.model;
        id.band = c.band;
        id.version = c.version;
        R().sim.SetIdentity(id);
        if (c.write) R().transfer->WriteRadioCommand();
        else R().transfer->ReadRadioCommand();
        std::vector<std::string> expected{InLang(c.write ? R().M().Texts.MsgWriteConfirm : R().M().Texts.MsgReadConfirm, 1)};
        for (auto t : c.refusals) expected.push_back(InLang(R().M().Texts.*t, 1));
        expected.push_back(c.write ? "Write failed" : "Read failed");
        EXPECT_EQ(R().Texts(), expected);
        EXPECT_TRUE(Addresses(R().sim, Kind::Read).empty());
        EXPECT_TRUE(Addresses(R().sim, Kind::Write).empty());
        EXPECT_EQ(R().DataSetBytes(), before);
        EXPECT_EQ(R().M().RadioModel, V().modelId);
    }
}

// Every fault the simulated radio can play on the replies of a read: the read
// still ends with the radio's data, with no message but the closing one.
TEST_P(TransferEndToEnd, ReadSurvivesEveryReplyFault)
{
    struct Case {
        const char* name;
        RadioSimulator::Faults faults;
        RadioSimulator::Match match;
        int count;
    };
    const auto faults = [](auto set) {
        RadioSimulator::Faults f;
        set(f);
        return f;
    };
    const std::vector<Case> cases = {
        {"reply lost", faults([](auto& f) { f.loseReply = true; }), {Kind::Read, 0x4050}, 2},
        {"late reply", faults([](auto& f) { f.delayMs = 450; }), {Kind::Read, 0x0000}, 1},
        {"duplicate replies", faults([](auto& f) { f.duplicates = 2; }), {Kind::Read, {}}, 12},
        {"duplicate password reply", faults([](auto& f) { f.duplicates = 1; f.duplicateGapMs = 5; }),
         {Kind::Read, 0x7A10}, 1},
        {"bad checksum", faults([](auto& f) { f.badChecksum = true; }), {Kind::Identify, {}}, 1},
        {"stray byte", faults([](auto& f) { f.strayByte = 0x00; }), {Kind::Read, 0x5A90}, 1},
        {"reply in pieces", faults([](auto& f) { f.pieces = 4; f.pieceGapMs = 20; }), {Kind::Read, {}}, 12},
        {"negative acknowledgement", faults([](auto& f) { f.nak = true; }), {Kind::Read, 0x4060}, 1},
        {"program mode lost", faults([](auto& f) { f.ignore = true; }), {Kind::Program, {}}, 2},
        {"final END lost", faults([](auto& f) { f.ignore = true; }), {Kind::End, {}}, 3},
    };
    auto source = RadioDataSet(R().M(), kChannels);
    R().LoadRadioFrom(*source);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R().env.messages.shown.clear();
        R().sim.ClearLog();
        R().sim.AddFault(c.faults, c.count, c.match);
        R().transfer->ReadRadioCommand();
        EXPECT_EQ(R().Texts(), (std::vector<std::string>{InLang(R().M().Texts.MsgReadConfirm, 1), "Read done"}));
        ExpectDataSetIsTheRadios(R(), *source);
        EXPECT_EQ(R().M().CommMode, kCommModeIdle);
        RunEventsUntil([&] { return false; }, 100ms); // let late bytes of this case pass
    }
}

TEST_P(TransferEndToEnd, WriteSurvivesLostAcknowledgements)
{
    auto source = RadioDataSet(R().M(), kChannels);
    R().M().RadioDataAll = source->RadioDataAll;
    R().M().ChannelList = source->ChannelList;
    RadioSimulator::Faults lost;
    lost.loseReply = true;
    R().sim.AddFault(lost, 3, {Kind::Write, 0x00A0}); // channel 6
    R().env.messages.answers = {MsgAnswer::Ok, MsgAnswer::Retry};
    R().transfer->WriteRadioCommand();
    EXPECT_EQ(R().Texts(),
              (std::vector<std::string>{InLang(R().M().Texts.MsgWriteConfirm, 1), "No reply. Retry?", "Write done"}));
    const auto writes = Addresses(R().sim, Kind::Write);
    const std::set<Long> planned(writes.begin(), writes.end());
    EXPECT_EQ(static_cast<int>(planned.size()), R().M().Plan.PlanBlocks);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), 0x00A0), 4); // three unanswered, then again after the restart
    const SerialBytes radio = R().sim.Memory(0, 0x5C00);
    for (Long a : planned)
        for (Long k = 0; k < 16; ++k) ASSERT_EQ(radio[a + k], R().M().CommData[a + k]);
}

TEST_P(TransferEndToEnd, RadioUnpluggedDuringARead)
{
    const std::string before = R().DataSetBytes();
    RadioSimulator::Faults slow;
    slow.delayMs = 200;
    R().sim.AddFault(slow, 1, {Kind::Read, 0x4050});
    bool unplugged = false;
    // The cable goes when the radio has taken the request for 0x4050.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (unplugged) return;
        for (const auto& q : R().sim.Requests())
            if (q.kind == Kind::Read && q.address == 0x4050) {
                unplugged = true;
                R().sim.Unplug();
                std::filesystem::remove(R().port.LinkPath());
                return;
            }
    });
    poll.start(1);
    R().transfer->ReadRadioCommand(); // every question is answered with its first button: OK, Retry
    poll.stop();
    ASSERT_TRUE(unplugged);
    // The port's own report of the lost device shows nothing; each of the two
    // resends finds no port, then the question to retry, whose new port fails
    // too, and the read ends.
    EXPECT_EQ(R().Texts(), (std::vector<std::string>{InLang(R().M().Texts.MsgReadConfirm, 1), "Port error",
                                                     "Port error", "No reply. Retry?", "Port error", "Read failed"}));
    EXPECT_EQ(R().DataSetBytes(), before);
    EXPECT_EQ(R().M().CommMode, kCommModeIdle);
    EXPECT_EQ(R().transfer->Progress(), nullptr);
    EXPECT_FALSE(R().timer.IsActive());
}

TEST_P(TransferEndToEnd, ProgressWindowShowsThePercentage)
{
    FrmProgress form(R().env.ctx, {});
    auto* label1 = Control<QLabel>(form, "Label1");
    auto* label2 = Control<QLabel>(form, "Label2");
    form.SetProgressValue(37);
    EXPECT_EQ(Control<QProgressBar>(form, "ProgressBar1")->value(), 37);
    EXPECT_EQ(label2->text(), "37%");
    EXPECT_EQ(label1->text(), "Completion percentage:");
    EXPECT_EQ(label1->x() + label1->width() + 1, label2->x()); // 10 twips: 1 pixel
    form.show();
    form.close(); // no close box: only the end of the transfer closes it
    EXPECT_TRUE(form.isVisible());
    form.Unload();
    EXPECT_FALSE(form.isVisible());
}

// Factory mode from the marker file: the test data dialog from the tree node,
// and a write in test mode that carries the confirmed values to the radio.
TEST_P(TransferEndToEnd, TestDataDialogValuesReachTheCalibrationArea)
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

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(TransferEndToEnd);

} // namespace
} // namespace zt::test
