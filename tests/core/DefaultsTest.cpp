#include <gtest/gtest.h>

#include <cstdlib>

#include "DataFile.h"
#include "Defaults.h"
#include "Fakes.h"
#include "Frequency.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// The model as start-up leaves it: the deliverable's model in one band.
class Defaults : public EachVariant {
protected:
    void SetUp() override { UseBand(1); }
    void UseBand(int band)
    {
        m.RadioModel = V().modelId;
        m.DataBand = static_cast<Integer>(band);
        m.DataBandText = BandText(V(), band);
        ASSERT_TRUE(ParseBandLimits(m));
    }
    std::filesystem::path InitFolder() const { return env.folder.path() / "Init"; }
    // Saves the current data set as a template of the Init folder.
    void SaveTemplate(const std::string& name)
    {
        std::filesystem::create_directories(InitFolder());
        ASSERT_TRUE(WriteDataFile(env.ctx, (InitFolder() / name).string()));
    }
    std::string Template(int band) const { return V().modelId + "_" + std::to_string(band) + ".dat"; }
    std::string FreqText(const FixText<9>& code) { return FreqCodeToText(env.ctx, code.Raw()); }

    TestEnv env{V()};
    Model& m = *env.model;
};

TEST_P(Defaults, NewDataWithoutInitFolderBuildsTheDefaultDataSet)
{
    // Leftovers of an earlier data set that NewData must replace or keep.
    m.ChannelCount() = 7;
    m.ClipboardFilled = {1, 1, 1};
    m.DataFileName = "old.dat";
    m.FileIsUntitled = 0;
    m.RadioData().Options.KeyBeep = 1;
    m.RadioData().DTMFData.Codes[15].CodeLen = 9;
    m.Tone2List()[3].Name.Set("KEEP2");
    m.Tone2List()[3].Div1Hi = 9;
    m.Tone5List()[100].Name.Set("KEEP5");
    m.RadioData().Tone5Data.PttBegin.Code.Set("123");
    m.RogerBeep()[6].Tone[1].Freq = 99;
    m.RogerBeep()[1].Tone[8].Freq = 77;

    NewData(env.ctx);

    const std::string freq = IsUhf() ? "431.50000" : "144.50000";
    ASSERT_EQ(m.ChannelCount(), 2);
    const ChannelRecord& vfo = m.ChannelList[0];
    EXPECT_EQ(vfo.ChNo, 513);
    EXPECT_EQ(vfo.Used, 1);
    EXPECT_EQ(vfo.ScanAdd, 1);
    EXPECT_EQ(FreqText(vfo.RxFreq), freq);
    EXPECT_EQ(FreqText(vfo.TxFreq), freq);
    EXPECT_EQ(vfo.Offset, 0);
    EXPECT_EQ(vfo.Name.Raw(), std::string("\0      ", 7));
    EXPECT_EQ(vfo.Bandwidth, 2);
    EXPECT_EQ(vfo.Power, 2);
    EXPECT_EQ(vfo.TxCtcss, 20);
    EXPECT_EQ(vfo.RxCtcss, 20);
    EXPECT_EQ(vfo.PttIdCode.Raw(), "00000");

    ChannelRecord first = m.ChannelList[1];
    EXPECT_EQ(first.ChNo, 1);
    EXPECT_EQ(first.Used, 1);
    EXPECT_EQ(FreqText(first.RxFreq), freq);
    EXPECT_EQ(first.RxFreq, first.TxFreq);
    EXPECT_EQ(first.Offset, IsUhf() ? 0 : 60000);
    EXPECT_EQ(first.Name.Raw(), "       ");
    EXPECT_EQ(first.TxCtcss, 0);
    first.RxFreq.Set("FFFFFFFFF");
    first.TxFreq.Set("FFFFFFFFF");
    first.Used = 0;
    EXPECT_EQ(first, DefaultChannel(V(), 1));

    EXPECT_EQ(m.FmList()[0].Index, 0);
    EXPECT_EQ(m.FmList()[98].Freq.Raw(), "00000000");
    EXPECT_EQ(m.FmList()[98].Used, 0);
    EXPECT_EQ(m.FmList()[98].Flag, 1);
    EXPECT_EQ(m.FmList()[99].Index, 100);
    EXPECT_EQ(m.FmList()[99].Used, 1);
    EXPECT_EQ(m.FmList()[99].Freq.Raw(), "01000000");

    const TDTMFData& d = m.RadioData().DTMFData;
    EXPECT_EQ(d.Codes[15].CodeLen, 0);
    EXPECT_EQ(d.Codes[15].Code.Raw(), std::string(24, ' '));
    EXPECT_EQ(d.KillCode.Code.Raw(), std::string(14, ' '));
    EXPECT_EQ(d.OwnID.Raw(), std::string("000\0 ", 5));
    EXPECT_EQ(d.SendTime, 1);
    EXPECT_EQ(d.PttIdMode, 3);
    EXPECT_EQ(d.Separator, 14);
    EXPECT_EQ(d.GroupCode, 10);
    EXPECT_EQ(d.PauseTime, 10);

    const T2ToneData& t2 = m.RadioData().Tone2Data;
    EXPECT_EQ(t2.DecFreq1Hi * 256 + t2.DecFreq1Lo, 3217); // 321.7 Hz
    EXPECT_EQ(t2.ToneDHi * 256 + t2.ToneDLo, 20438);      // 2043.8 Hz
    EXPECT_EQ(t2.DecDiv1Hi * 256 + t2.DecDiv1Lo, 14920);
    EXPECT_EQ(t2.Time3, 10);
    EXPECT_EQ(t2.List[1].Empty, 0);
    EXPECT_EQ(t2.List[1].Div2Hi * 256 + t2.List[1].Div2Lo, 5172);
    EXPECT_EQ(t2.List[3].Empty, 1);
    EXPECT_EQ(t2.List[3].Div1Hi, 0);
    EXPECT_EQ(t2.List[3].Name.Trim(), "KEEP2");

    const T5ToneData& t5 = m.RadioData().Tone5Data;
    EXPECT_EQ(t5.ToneLen, 7);
    EXPECT_EQ(t5.AniDigit, 13);
    EXPECT_EQ(t5.Value7, 10);
    EXPECT_EQ(t5.SelfID.Raw(), std::string("\0     ", 6));
    EXPECT_EQ(t5.InfoCode[8].Code.Raw(), std::string("\0", 1) + std::string(11, ' '));
    EXPECT_EQ(t5.List[100].Empty, 1);
    EXPECT_EQ(t5.List[100].ToneLen, 7);
    EXPECT_EQ(t5.List[100].Code.Raw(), std::string(40, ' '));
    EXPECT_EQ(t5.List[100].Name.Trim(), "KEEP5");
    EXPECT_EQ(t5.PttBegin.Code.Trim(), "123");

    const OptionData& o = m.RadioData().Options;
    EXPECT_EQ(o.KeyBeep, 0);
    EXPECT_EQ(o.TBST, 100);
    EXPECT_EQ(o.StepFre, 4);
    EXPECT_EQ(o.SpeakerVol, 1);
    EXPECT_EQ(o.EarVol, 1);
    EXPECT_EQ(o.PowerOnMessage.Raw(), std::string("\0       ", 8));

    const ScanData& s = m.RadioData().ScanInfo;
    EXPECT_EQ(s.LookBackA, 20);
    EXPECT_EQ(s.LookBackB, 30);
    EXPECT_EQ(s.TxResumeDelay, 31);
    EXPECT_EQ(s.Prio1Group3, 0);
    EXPECT_EQ(s.Prio2Group3, 1);
    EXPECT_EQ(m.RadioData().Alert.PreAlertTime, 1);
    EXPECT_EQ(m.RadioData().Alert.LoneWorkTime, 5);
    EXPECT_EQ(m.CommBook()[127].BookNo, 127);
    EXPECT_EQ(m.CommBook()[127].CallID.Raw(), std::string("\0    ", 5));

    const auto& rb = m.RogerBeep();
    EXPECT_EQ(rb[1].Tone[7].Freq, 210);
    EXPECT_EQ(rb[1].Tone[6].Freq, 0);
    EXPECT_EQ(rb[1].Tone[6].ToneLong, 10);
    EXPECT_EQ(rb[1].Tone[8].Freq, 77); // not one of the set's tones: kept
    EXPECT_EQ(rb[2].Tone[13].Freq, 80);
    EXPECT_EQ(rb[2].Tone[14].ToneLong, 4);
    EXPECT_EQ(rb[3].Tone[2].Freq, 90);
    EXPECT_EQ(rb[4].Tone[5].Freq, 192);
    EXPECT_EQ(rb[4].Tone[5].ToneLong, 6);
    EXPECT_EQ(rb[5].Tone[6].Freq, 70);
    EXPECT_EQ(rb[5].Tone[6].ToneLong, 20);
    EXPECT_EQ(rb[5].RecycleTimes, 1);
    EXPECT_EQ(rb[6].Tone[1].Freq, 99);

    // Untitled, unmodified, and nothing was created in the program folder.
    EXPECT_EQ(m.DataFileName, "new.dat");
    EXPECT_EQ(m.BookFileName, "new.cb");
    EXPECT_EQ(m.FileIsUntitled, -1);
    EXPECT_EQ(m.ClipboardFilled, (std::array<Integer, 3>{}));
    EXPECT_FALSE(IsDataModified(m));
    EXPECT_EQ(m.RadioDataFileCopy.ModelId.Trim(), V().modelId);
    EXPECT_FALSE(std::filesystem::exists(InitFolder()));
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_P(Defaults, DefaultFrequencyFollowsTheBand)
{
    for (int band : {0, 1}) {
        UseBand(band);
        NewData(env.ctx);
        const std::string expected = !IsUhf() ? "144.50000" : band == 0 ? "462.00000" : "431.50000";
        SCOPED_TRACE(band);
        EXPECT_EQ(FreqText(m.ChannelList[0].RxFreq), expected);
        EXPECT_EQ(FreqText(m.ChannelList[1].TxFreq), expected);
        EXPECT_EQ(m.RadioDataFileCopy.DataBand, band);
    }
}

TEST_P(Defaults, DefaultChannelAndChannelWithFrequency)
{
    const ChannelRecord c = DefaultChannel(V(), 5);
    EXPECT_EQ(c.ChNo, 5);
    EXPECT_EQ(c.Used, 0);
    EXPECT_EQ(c.ScanAdd, 1);
    EXPECT_EQ(c.RxFreq.Raw(), "FFFFFFFFF");
    EXPECT_EQ(c.TxFreq.Raw(), "FFFFFFFFF");
    EXPECT_EQ(c.Offset, IsUhf() ? 0 : 60000);
    EXPECT_EQ(c.Bandwidth, 2);
    EXPECT_EQ(c.Power, 2);
    EXPECT_EQ(c.PttIdCode.Raw(), "00000");
    EXPECT_EQ(c.TxCtcss, 0);
    EXPECT_EQ(c.Name.Raw(), "       ");

    const ChannelRecord f = NewChannelWithFreq(V(), 9, "145.125");
    EXPECT_EQ(f.ChNo, 9);
    EXPECT_EQ(f.Used, 1);
    EXPECT_EQ(f.RxFreq.Raw(), "014512500");
    EXPECT_EQ(f.TxFreq.Raw(), "014512500");
    EXPECT_EQ(f.Offset, c.Offset);
}

TEST_P(Defaults, NewLoadsTheTemplateOfModelAndBand)
{
    // A template of the current band with three channels and its own settings.
    NewData(env.ctx);
    m.RadioData().Options.TBST = 55;
    m.ChannelList[2] = NewChannelWithFreq(V(), 3, IsUhf() ? "430.5" : "145.5");
    m.ChannelCount() = 3;
    SaveTemplate(Template(1));

    m.RadioData().Options.TBST = 1;
    m.ChannelCount() = 2;
    m.DataFileName = "other.dat";
    NewData(env.ctx);

    EXPECT_EQ(m.RadioData().Options.TBST, 55);
    ASSERT_EQ(m.ChannelCount(), 3);
    EXPECT_EQ(m.ChannelList[2].ChNo, 3);
    EXPECT_EQ(m.DataFileName, "new.dat");
    EXPECT_EQ(m.FileIsUntitled, -1);
    EXPECT_FALSE(IsDataModified(m));
}

TEST_P(Defaults, WithoutTheBandTemplateTheBandOneTemplateIsAdapted)
{
    NewData(env.ctx);
    m.RadioData().Options.TBST = 55;
    m.ChannelList[2] = NewChannelWithFreq(V(), 3, IsUhf() ? "430.5" : "145.5");
    m.ChannelCount() = 3;
    m.FmList()[99].Freq.Set("00880000");
    SaveTemplate(Template(1));

    UseBand(0);
    m.RadioModel = "ZT01"; // a model without templates of its own
    NewData(env.ctx);

    EXPECT_EQ(m.RadioData().Options.TBST, 55);
    ASSERT_EQ(m.ChannelCount(), 1);
    EXPECT_EQ(m.RadioModel, V().modelId);
    EXPECT_EQ(m.DataBand, 0);
    EXPECT_EQ(m.RadioDataAll.DataBand, 0);
    EXPECT_EQ(FreqText(m.ChannelList[0].RxFreq), IsUhf() ? "462.00000" : "144.50000");
    EXPECT_EQ(m.FmList()[99].Freq.Raw(), "01000000");
    EXPECT_FALSE(IsDataModified(m));
}

TEST_P(Defaults, AModelNameThatLeavesTheInitFolderIsNotUsed)
{
    NewData(env.ctx);
    m.RadioData().Options.TBST = 55;
    SaveTemplate(Template(1));
    m.RadioData().Options.TBST = 77;
    ASSERT_TRUE(WriteDataFile(env.ctx, (env.folder.path() / "x_1.dat").string()));

    for (const char* model : {"../x", "..", "", "ZT/1", "ZTVHFZTVH"}) {
        SCOPED_TRACE(model);
        m.RadioModel = model;
        NewData(env.ctx);
        EXPECT_EQ(m.RadioData().Options.TBST, 55); // the deliverable's own band-1 template
        EXPECT_EQ(m.RadioModel, V().modelId);
    }
}

TEST_P(Defaults, NewDataFileRedrawsTheMainWindow)
{
    CountingView view;
    NewDataFile(env.ctx); // no window yet: nothing to redraw
    env.ctx.view = &view;
    NewDataFile(env.ctx);
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(m.ChannelCount(), 2);
}

TEST_P(Defaults, TemplateEditModeSkipsTheTemplate)
{
    NewData(env.ctx);
    m.RadioData().Options.TBST = 55;
    SaveTemplate(Template(1));
    m.TemplateEditMode = 1;
    NewData(env.ctx);
    EXPECT_EQ(m.RadioData().Options.TBST, 100);
}

TEST_P(Defaults, RadioInfoDefaults)
{
    env.clock.now = {2027, 3, 5, 23, 59, 59};
    InitRadioInfoDefaults(env.ctx);
    const RadioInfoRecord& r = m.RadioInfo;
    EXPECT_EQ(r.Band, 0);
    EXPECT_EQ(r.SerialNo.Raw(), "2027030500000001");
    EXPECT_EQ(r.ProductDate.Raw(), std::string("2027-03-05\0     ", 16));
    EXPECT_EQ(r.SellDate.Trim(), "2027-03-05");
    EXPECT_EQ(r.ManufactureCode.Raw(), "03-1-E-1");
    EXPECT_EQ(r.UserCode.Raw(), "001A");
    EXPECT_EQ(r.DealerCode.Raw(), std::string("\0", 1) + std::string(15, ' '));
    EXPECT_EQ(r.MaintainReason.Trim(), "");
    EXPECT_EQ(r.Version0, "V1.00");
    EXPECT_EQ(r.LCDVersion, "V1.00");
    EXPECT_EQ(r.AreaCode, "");
    EXPECT_EQ(r.ModelText, V().modelId);
}

// The templates the build ships are the program's own defaults of each band.
TEST_P(Defaults, ShippedTemplatesHoldTheDefaults)
{
    const char* dist = ZT_TEST_RUNTIME_DIR; // the build's bin folder
    for (int band : {0, 1}) {
        SCOPED_TRACE(band);
        UseBand(band);
        m.TemplateEditMode = 1;
        NewData(env.ctx);
        const RadioDataFile defaults = m.RadioDataAll;
        const ChannelListArray channels = m.ChannelList;

        const auto path = std::filesystem::path(dist) / "Init" / Template(band);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(std::filesystem::file_size(path), kDataFileSize);
        auto fresh = std::make_unique<Model>();
        Context ctx{V(), env.platform, *fresh};
        ASSERT_TRUE(LoadInitFile(ctx, path));
        RadioDataFile loaded = fresh->RadioDataAll;
        EXPECT_EQ(loaded.ModelId.Trim(), V().modelId);
        EXPECT_EQ(loaded.DataBand, band);
        EXPECT_EQ(loaded.DataVersion.Raw(), "V100");
        loaded.ModelId = defaults.ModelId;
        loaded.DataBand = defaults.DataBand;
        loaded.DataVersion = defaults.DataVersion;
        EXPECT_TRUE(loaded == defaults);
        ASSERT_EQ(fresh->ChannelCount(), 2);
        EXPECT_EQ(fresh->ChannelList[0], channels[0]);
        EXPECT_EQ(fresh->ChannelList[1], channels[1]);
    }
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(Defaults);

} // namespace
} // namespace zt::test
