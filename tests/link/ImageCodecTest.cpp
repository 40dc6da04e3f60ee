/*
 * Tests the conversion between the model's data set and the byte image CommData, block by block
 * and as a whole. Encoders put FM presets, options, roger-beep sets, the scan block and
 * calibration values at fixed addresses, and decoders read them back. The encoders tested for
 * failure show one error text and clear WriteOK when a value has no byte form, and they stop
 * there. SetCommData and GetCommData chain the parts. The round trips for both variants check that
 * a written image decodes to the same data set, apart from fields that never travel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ChannelCodec.h"
#include "Band.h"
#include "CodecFixture.h"
#include "Defaults.h"
#include "Fakes.h"
#include "ImageCodec.h"
#include "LinkFixture.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Bytes = std::vector<int>;

// Returns the bytes as ints, so failed comparisons print numbers; address + count must stay inside
// CommData, since nothing here checks it.
Bytes ImageBytes(const Model& m, Long address, int count)
{
    Bytes out;
    for (int i = 0; i < count; ++i) out.push_back(m.CommData[address + i]);
    return out;
}

void PutBytes(Model& m, Long address, const Bytes& bytes)
{
    // Each value is cast to Byte, so only values 0 to 255 survive unchanged.
    for (std::size_t i = 0; i < bytes.size(); ++i) m.CommData[address + i] = static_cast<Byte>(bytes[i]);
}

TEST(ImageClear, ClearsOnlyTheMainImage)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    std::fill(m.CommData.begin(), m.CommData.end(), Byte{0x5A});
    std::fill(m.EmgCommData.begin(), m.EmgCommData.end(), Byte{0x11});
    std::fill(m.TestCommData.begin(), m.TestCommData.end(), Byte{0x22});
    // ClearCommData zeroes only CommData; EmgCommData and TestCommData keep their 0x11 and 0x22
    // fill.
    ClearCommData(m);
    EXPECT_EQ(m.CommData, std::vector<Byte>(kCommDataSize, 0));
    EXPECT_EQ(m.EmgCommData, std::vector<Byte>(kEmgCommDataSize, 0x11));
    EXPECT_EQ(m.TestCommData, std::vector<Byte>(kTestCommDataSize, 0x22));
}

TEST(FmPresetEncoding, SlotsAndBitmaps)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    // All presets start unused, flagged and FFFFFFFF, so only the entries changed below differ
    // from that pattern.
    for (int k = 0; k <= 99; ++k) {
        m.FmList()[k].Freq.Set("FFFFFFFF");
        m.FmList()[k].Used = 0;
        m.FmList()[k].Flag = 1;
    }
    m.FmList()[0].Freq.Set("00875000");
    m.FmList()[0].Used = 1;
    m.FmList()[0].Flag = 0;
    m.FmList()[1].Freq.Set("01080000");
    m.FmList()[1].Used = 1;
    m.FmList()[2].Freq.SetWithNul(""); // empty after trimming
    m.FmList()[9].Freq.Set("00885000"); // unused, still written with its frequency
    m.FmList()[9].Used = 0;
    m.FmList()[98].Freq.Set("00760000");
    m.FmList()[98].Used = 1;
    m.FmList()[99].Freq.Set("01000000");
    m.FmList()[99].Used = 1;
    m.FmList()[99].Flag = 0;
    m.FmList()[3].Freq.Set("875000"); // short codes get zeros in front
    SetCommFmPresets(m);

    // Each preset takes four bytes at 0x5900 + 4 * k: entries 0 and 3 give the same bytes, so a
    // six-digit code is padded to eight, and the empty entry 2 becomes FF FF FF 00.
    EXPECT_EQ(ImageBytes(m, 0x5900, 16), (Bytes{0x50, 0x87, 0x00, 0x00, 0x00, 0x08, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x00,
                                                0x50, 0x87, 0x00, 0x00}));
    EXPECT_EQ(ImageBytes(m, 0x5900 + 4 * 9, 4), (Bytes{0x50, 0x88, 0x00, 0x00}));
    EXPECT_EQ(ImageBytes(m, 0x5900 + 4 * 98, 4), (Bytes{0x00, 0x76, 0x00, 0x00}));
    // Entry 99 has no place in the slot table and goes to its own slot at kFmVfoSlotAddress.
    EXPECT_EQ(ImageBytes(m, kFmVfoSlotAddress, 4), (Bytes{0x00, 0x00, 0x01, 0x00}));

    // Bit k % 8 of byte k / 8 belongs to entry k: used entries 0 and 1 give 0x03, entry 98 gives
    // bit 2 of byte 12, 0x04; entry 0 with Flag 0 clears bit 0 of the flag bitmap, giving 0xFE.
    Bytes used(16, 0), flag(16, 0xFF);
    used[0] = 0x03;
    used[12] = 0x04; // entry 98
    flag[0] = 0xFE;
    for (int i = 13; i < 16; ++i) flag[i] = 0;
    flag[12] = 0x07; // entries 96 to 98 only: the FM VFO has no bits
    EXPECT_EQ(ImageBytes(m, kFmUsedBitmapAddress, 16), used);
    EXPECT_EQ(ImageBytes(m, kFmFlagBitmapAddress, 16), flag);
}

TEST(FmPresetEncoding, DamagedPresetsFailTheEncoding)
{
    const std::vector<std::pair<std::string, std::function<void(FmPreset&)>>> cases = {
        {"Used 2", [](FmPreset& p) { p.Used = 2; }},
        {"Flag -1", [](FmPreset& p) { p.Flag = -1; }},
        {"frequency not hexadecimal", [](FmPreset& p) { p.Freq.Set("0087X000"); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        TestEnv env(VhfVariant());
        Model& m = *env.model;
        // A single VFO channel keeps the channel list valid, so the only fault lies in preset 5.
        m.ChannelList[0].ChNo = kVfoChannelNo;
        m.ChannelList[0].RxFreq.Set("014500000");
        m.ChannelList[0].TxFreq.Set("014500000");
        m.ChannelCount() = 1;
        for (int k = 0; k <= 99; ++k) m.FmList()[k].Freq.Set("00875000");
        damage(m.FmList()[5]);
        m.WriteOK = true;
        EXPECT_FALSE(SetCommDataByFrequency(env.ctx));
        EXPECT_FALSE(m.WriteOK);
        EXPECT_EQ(env.messages.Texts(), std::vector<std::string>{"SetCommDataByFrequencyError"});
        // Entries before the damaged one are written, and the encoding stops at entry 5, leaving
        // its slot and the next one zero.
        EXPECT_EQ(ImageBytes(m, 0x5900 + 4 * 4, 4), (Bytes{0x50, 0x87, 0x00, 0x00}));
        EXPECT_EQ(ImageBytes(m, 0x5900 + 4 * 5, 8), Bytes(8, 0));
    }
}

class FmPresetDecoding : public EachVariant {};

TEST_P(FmPresetDecoding, ByVariant)
{
    TestEnv env(V());
    Model& m = *env.model;
    for (int k = 0; k <= 99; ++k) {
        m.FmList()[k].Index = 0;
        m.FmList()[k].Freq.Set("00885000");
        m.FmList()[k].Used = 1;
        m.FmList()[k].Flag = 0;
    }
    // Entry 0: used, flagged, 87.50. Entry 1: used bit clear, 100.00 in the
    // slot. Entry 2: used bit set over FF FF FF. Entry 3: used bit set over
    // digits that are not decimal. Entry 4: used bit clear, slot FF.
    PutBytes(m, 0x5900, {0x50, 0x87, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xA0, 0x00, 0x00,
                         0xFF, 0xFF, 0xFF, 0x00});
    // Used bits are set for entries 0, 2 and 3 (0x0D) and flag bits for entries 0 and 1 (0x03);
    // entry 99 comes from the VFO slot.
    m.CommData[kFmUsedBitmapAddress] = 0x0D;
    m.CommData[kFmFlagBitmapAddress] = 0x03;
    PutBytes(m, kFmVfoSlotAddress, {0x00, 0x08, 0x01, 0x00});
    GetCommFmPresets(V(), m);

    const auto check = [&](int k, const std::string& freq, int used, int flag, int index) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.FmList()[k].Freq.Raw(), freq);
        EXPECT_EQ(m.FmList()[k].Used, used);
        EXPECT_EQ(m.FmList()[k].Flag, flag);
        EXPECT_EQ(m.FmList()[k].Index, index);
    };
    // A used bit over a slot that is FF or not decimal gives FFFFFFFF with Used 0; each decoded
    // entry gets Index k + 1.
    check(0, "00875000", 1, 1, 1);
    check(2, "FFFFFFFF", 0, 1, 3);
    check(3, "FFFFFFFF", 0, 1, 4);
    check(99, "01080000", 1, 1, 100);
    // The variants differ on entries whose used bit is clear: UHF leaves them as they were with
    // Index 0, while VHF decodes the slot anyway, 00 00 01 00 giving 01000000 for entry 1.
    if (IsUhf()) {
        // The radio marks them unused: the data set keeps its frequencies.
        check(1, "00885000", 0, 1, 0);
        check(4, "00885000", 0, 1, 0);
        check(50, "00885000", 0, 1, 0);
    } else {
        check(1, "01000000", 0, 1, 2);
        check(4, "FFFFFFFF", 0, 1, 5);
        check(50, "00000000", 0, 1, 51);
    }
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(FmPresetDecoding);

// Builds the options of a fully filled data set in a throwaway Model, the starting point of each
// option test.
OptionData SampleOptions()
{
    Model m;
    FillFullDataSet(m);
    return m.RadioData().Options;
}

TEST(OptionEncoding, EveryByte)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    m.RadioData().Options = SampleOptions();
    ASSERT_TRUE(SetCommDataByOption(env.ctx));
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_EQ(ImageBytes(m, kPowerOnMessageAddress, 8), (Bytes{17, 18, 37, 1, 2, 36, 35, 38})) << "HI-12:Z";
    // The three password digits lie at 0x58D2 to 0x58D4 inside this block.
    EXPECT_EQ(ImageBytes(m, 0x58C0, 28), (Bytes{1, 12, 3, 5, 7, 1, 2, 9, 2, 175, 1, 3, 1, 0, 0, 6, 8, 4,  // to 0x58D1
                                                5, 0, 7, 0, 0,                                             // password
                                                1, 4, 2, 1, 0x15}));
    EXPECT_EQ(ImageBytes(m, 0x5AA0, 6), (Bytes{0x2C, 0x01, 0, 0, 0x05, 44})) << "MemChannel 300 is 2C 01";
}

TEST(OptionEncoding, SmallFieldRules)
{
    struct Case {
        std::string name;
        std::function<void(OptionData&)> set;
        Long address;
        Bytes bytes;
    };
    // TBST is divided by 10 and rounded half to even; unused password places hold 8; characters
    // without a code become 38 (0x26), the padding value; VfoMr, RadioVfoMr and UseRadio are bits
    // 0, 1 and 2 of 0x5AA4, so 0, 1, 1 give 6; MemChannel is stored low byte first.
    const std::vector<Case> cases = {
        {"TBST 1750", [](auto& o) { o.TBST = 1750; }, 0x58C9, {175}},
        {"TBST 1755 goes to the even 176", [](auto& o) { o.TBST = 1755; }, 0x58C9, {176}},
        {"TBST 1745 goes to the even 174", [](auto& o) { o.TBST = 1745; }, 0x58C9, {174}},
        {"TBST 2554", [](auto& o) { o.TBST = 2554; }, 0x58C9, {255}},
        {"empty password", [](auto& o) { o.PowerOnPassWord.Set(""); }, 0x58D2, {8, 8, 8}},
        {"two-digit password", [](auto& o) { o.PowerOnPassWord.Set("42"); }, 0x58D2, {4, 2, 8}},
        {"password cut at NUL", [](auto& o) { o.PowerOnPassWord.SetWithNul("7"); }, 0x58D2, {7, 8, 8}},
        {"monitor 2 written as it is", [](auto& o) { o.RadioMonitor = 2; }, 0x58D7, {2}},
        {"HELLO", [](auto& o) { o.PowerOnMessage.Set("HELLO"); }, 0x40A0, {0x11, 0x0E, 0x15, 0x15, 0x18, 0x26, 0x26, 0x26}},
        {"lower case is blank", [](auto& o) { o.PowerOnMessage.Set("ab.C"); }, 0x40A0, {38, 38, 38, 12, 38, 38, 38, 38}},
        {"VFO/MR flags", [](auto& o) { o.VfoMr = 0; o.RadioVfoMr = 1; o.UseRadio = 1; }, 0x5AA4, {6}},
        {"largest channel number", [](auto& o) { o.MemChannel = 32767; }, 0x5AA0, {0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnv env(VhfVariant());
        Model& m = *env.model;
        OptionData o = SampleOptions();
        c.set(o);
        m.RadioData().Options = o;
        ASSERT_TRUE(SetCommDataByOption(env.ctx));
        EXPECT_EQ(ImageBytes(m, c.address, static_cast<int>(c.bytes.size())), c.bytes);
    }
}

TEST(OptionEncoding, ValuesWithoutByteFormFail)
{
    // TBST 2555 fails because 255.5 rounds to the even 256; the others are negative or above 255,
    // a non-digit in the password, or a flag other than 0 or 1.
    const std::vector<std::pair<std::string, std::function<void(OptionData&)>>> cases = {
        {"TBST 2555", [](auto& o) { o.TBST = 2555; }},
        {"TBST -10", [](auto& o) { o.TBST = -10; }},
        {"key beep 256", [](auto& o) { o.KeyBeep = 256; }},
        {"negative TOT", [](auto& o) { o.TOT = -1; }},
        {"back light 300", [](auto& o) { o.BackLight = 300; }},
        {"password letter", [](auto& o) { o.PowerOnPassWord.Set("1A3"); }},
        {"password blank inside", [](auto& o) { o.PowerOnPassWord.Set("1 3"); }},
        {"DisInit 2", [](auto& o) { o.DisInit = 2; }},
        {"UseRadio 2", [](auto& o) { o.UseRadio = 2; }},
        {"negative channel number", [](auto& o) { o.MemChannel = -1; }},
        {"tail mode 256", [](auto& o) { o.TailMode = 256; }},
        {"radio channel 256", [](auto& o) { o.RadioMemChannel = 256; }},
    };
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name);
        TestEnv env(VhfVariant());
        Model& m = *env.model;
        OptionData o = SampleOptions();
        set(o);
        m.RadioData().Options = o;
        // WriteOK starts true, so the check below shows that the failure clears it.
        m.WriteOK = true;
        EXPECT_FALSE(SetCommDataByOption(env.ctx));
        EXPECT_FALSE(m.WriteOK);
        EXPECT_EQ(env.messages.Texts(), std::vector<std::string>{"SetCommDataByOptionError"});
        EXPECT_EQ(m.CommData[0x5AA5], 0) << "the bytes after the fault are not written";
    }
}

TEST(OptionDecoding, BytesIntoFields)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    OptionData& o = m.RadioData().Options;
    // Group2, Group3, Spare1 and Spare2 get markers that decoding must leave alone; MemChannel 99
    // is the value to keep when the stored number is out of range.
    o.Group2 = 5;
    o.Group3 = 6;
    o.Spare1 = 7;
    o.Spare2 = 8;
    o.MemChannel = 99;
    PutBytes(m, 0x40A0, {0x11, 0x0E, 0x26, 0x15, 0x40, 0x26, 0x26, 0x26});
    // 0xEE fills bytes that none of the checked fields should take, so a field decoded from them
    // would show 238.
    PutBytes(m, 0x58C0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 176, 11, 12, 13, 0xEE, 0xEE, 15, 16, 17, 5, 8, 3, 0xEE, 0xEE, 0xFE, 19,
                         20, 21, 0xFF});
    PutBytes(m, 0x5AA0, {0x2C, 0x80, 0xEE, 0xEE, 0xFA, 33});
    GetCommDataByOption(m);

    // Both 0x26 and 0x40 decode to a blank, so the message reads HE L padded with blanks to eight
    // characters.
    EXPECT_EQ(o.PowerOnMessage.Raw(), "HE L    ");
    // TBST is the one scaled field here: byte 176 decodes to 1760.
    EXPECT_EQ((std::vector<int>{o.KeyBeep, o.TOT, o.AutoPowerOff, o.SqlLevel, o.SpeakerVol, o.PowerOnPassWordOn,
                                o.ScanMode, o.Contrast, o.DisplayColor, o.TBST, o.DisplayMode, o.SqlKeyFun,
                                o.PowerOnMode, o.MicVol, o.EarVol, o.BackLight}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1760, 11, 12, 13, 15, 16, 17}));
    EXPECT_EQ(o.PowerOnPassWord.Raw(), "5    ") << "8 ends the password";
    EXPECT_EQ(o.RadioMonitor, 0) << "bit 0 only";
    EXPECT_EQ((std::vector<int>{o.StepFre, o.TailFre, o.TailMode}), (std::vector<int>{19, 20, 21}));
    EXPECT_EQ((std::vector<int>{o.DisChannelMenu, o.DisplayModeSub, o.RealTimeSave, o.DisSetFunction, o.DisInit}),
              (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(o.MemChannel, 99) << "a channel number above 32767 keeps the old value";
    // 0xFA has bit 0 clear, bit 1 set and bit 2 clear, giving VfoMr 0, RadioVfoMr 1 and UseRadio
    // 0; the upper bits are ignored.
    EXPECT_EQ((std::vector<int>{o.VfoMr, o.RadioVfoMr, o.UseRadio}), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(o.RadioMemChannel, 33) << "decoding goes on after the channel number";
    EXPECT_EQ((std::vector<int>{o.Group2, o.Group3, o.Spare1, o.Spare2}), (std::vector<int>{5, 6, 7, 8}));

    // 2C 01 is 0x012C = 300, in range, so it replaces 99; the digits 7 0 3 hold no 8 and fill
    // three of the five places.
    PutBytes(m, 0x5AA0, {0x2C, 0x01});
    PutBytes(m, 0x58D2, {7, 0, 3});
    GetCommDataByOption(m);
    EXPECT_EQ(o.MemChannel, 300);
    EXPECT_EQ(o.PowerOnPassWord.Raw(), "703  ");
}

TEST(RogerBeepCodec, SetAddressesAndRoundTrip)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    FillFullDataSet(m);
    ASSERT_TRUE(SetCommDataByToneTips(env.ctx, m.RogerBeep()));
    // Sets are 30 bytes long and two share each 64-byte block: set 1 at 0x5B00, set 2 at 0x5B1E,
    // set 3 at 0x5B40; the four bytes after each pair stay zero.
    const Long addresses[] = {0x5B00, 0x5B1E, 0x5B40, 0x5B5E, 0x5B80, 0x5B9E, 0x5BC0, 0x5BDE};
    for (int s = 1; s <= 8; ++s) {
        const RBToneSet& set = m.RogerBeep()[s];
        // Each set holds RecycleTimes, InterTime, the 14 tone frequencies and then the 14 tone
        // lengths, with tones counted from index 1.
        Bytes expected = {set.RecycleTimes, set.InterTime};
        for (int t = 1; t <= 14; ++t) expected.push_back(set.Tone[t].Freq);
        for (int t = 1; t <= 14; ++t) expected.push_back(set.Tone[t].ToneLong);
        EXPECT_EQ(ImageBytes(m, addresses[s - 1], 30), expected) << s;
    }
    for (Long gap : {0x5B3C, 0x5B7C, 0x5BBC, 0x5BFC}) EXPECT_EQ(ImageBytes(m, gap, 4), Bytes(4, 0));

    RogerBeepSets back;
    GetCommDataByToneTips(m, back);
    EXPECT_EQ(back, m.RogerBeep());
}

TEST(RogerBeepCodec, ValueOutsideAByteFails)
{
    const std::vector<std::pair<std::string, std::function<void(RBToneSet&)>>> cases = {
        {"tone frequency 256", [](RBToneSet& s) { s.Tone[14].Freq = 256; }},
        {"negative interval", [](RBToneSet& s) { s.InterTime = -1; }},
        {"tone length 1000", [](RBToneSet& s) { s.Tone[1].ToneLong = 1000; }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        TestEnv env(VhfVariant());
        Model& m = *env.model;
        // Set 3 is the one stored at 0x5B40.
        damage(m.RogerBeep()[3]);
        m.WriteOK = true;
        EXPECT_FALSE(SetCommDataByToneTips(env.ctx, m.RogerBeep()));
        EXPECT_FALSE(m.WriteOK);
        EXPECT_EQ(env.messages.Texts(), std::vector<std::string>{"SetCommDataByToneTipsError"});
        EXPECT_EQ(ImageBytes(m, 0x5B40, 30), Bytes(30, 0)) << "nothing of the faulty set";
    }
}

TEST(ScanBlock, WrittenButNeverReadBack)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    ScanData& s = m.RadioData().ScanInfo;
    // ScanData gets 1 to 18 in member order, so the expected bytes show which members the block
    // takes and in what order, with a zero last byte.
    s = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    SetCommBakData(m);
    // ScanMode, PriorityMode, Prio1Group1, Prio2Group1, Prio1Group2, Prio2Group2,
    // Prio1Group3, Prio2Group3, RevertCh, LookBackA, LookBackB, RxResumeDelay, TxResumeDelay
    EXPECT_EQ(ImageBytes(m, 0x47C0, 14), (Bytes{1, 2, 12, 14, 15, 16, 17, 18, 3, 4, 5, 6, 7, 0}));

    ClearCommData(m); // the block never travels: after a read it is zero
    GetCommBakData(m);
    // Decoding the all-zero block gives a ScanData equal to a default one.
    EXPECT_EQ(s, ScanData{});
}

TEST(RadioBand, TakenFromTheRadio)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    m.DataBand = 1;
    m.DataBandText = BandText(VhfVariant(), 1);
    m.RxLow = 144;
    m.RxHigh = 146;
    m.RadioBand = 0;
    m.RadioBandText = BandText(VhfVariant(), 0);
    // ApplyRadioBand copies RadioBand and RadioBandText into the data set's band and takes the Rx
    // and Tx limits from that text.
    ApplyRadioBand(m);
    EXPECT_EQ(m.DataBand, 0);
    EXPECT_EQ(m.DataBandText, "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
    EXPECT_EQ(m.RxLow, 136);
    EXPECT_EQ(m.TxHigh, 174);

    // A band code without a text: the data set keeps its band and limits.
    m.RadioBand = 5;
    m.RadioBandText = "";
    // An empty text leaves band, text and limits as they were.
    ApplyRadioBand(m);
    EXPECT_EQ(m.DataBand, 0);
    EXPECT_EQ(m.DataBandText, "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
    EXPECT_EQ(m.RxLow, 136);
    EXPECT_EQ(m.RxHigh, 174);
}

class WholeImage : public EachVariant {};

// What a read gives back of a data set: the fields that travel from the image,
// the others from the list entry at the same index.
TEST_P(WholeImage, FullDataSetRoundTrip)
{
    TestEnv writer(V());
    Model& a = *writer.model;
    FillFullDataSet(a);
    a.RadioData().ScanInfo.ScanMode = 3;
    // The writer starts from a zeroed image, so the final comparison sees only what SetCommData
    // wrote.
    ClearCommData(a);
    a.WriteOK = true;
    SetCommData(writer.ctx);
    ASSERT_TRUE(a.WriteOK);
    ASSERT_TRUE(writer.messages.shown.empty());

    // A read brings every block but those that never travel.
    TestEnv reader(V());
    Model& b = *reader.model;
    b.CommData = a.CommData;
    // These ranges are zeroed in the reader's copy, as a read leaves them.
    for (auto [start, end] : {std::pair{0x40B0, 0x58BF}, {0x58E0, 0x58FF}, {0x5AB0, 0x5ABF}, {0x5AE0, 0x5AFF}})
        std::fill(b.CommData.begin() + start, b.CommData.begin() + end + 1, Byte{0});
    // The reader's 513 entries carry only the fields a slot does not hold, copied from the writer,
    // since GetCommData keeps those from the entry at the same index.
    for (int i = 0; i <= 512; ++i) {
        const ChannelRecord& src = a.ChannelList[i];
        ChannelRecord t;
        t.OptSignal = src.OptSignal;
        t.PttId = src.PttId;
        t.Scrambler = src.Scrambler;
        t.ExtraDisplay = src.ExtraDisplay;
        t.PttIdCode = src.PttIdCode;
        b.ChannelList[i] = t;
    }
    b.RadioData().Options.Group2 = a.RadioData().Options.Group2;
    b.RadioData().Options.Group3 = a.RadioData().Options.Group3;
    b.RadioData().Options.Spare1 = a.RadioData().Options.Spare1;
    b.RadioData().Options.Spare2 = a.RadioData().Options.Spare2;
    GetCommData(reader.ctx);

    ASSERT_EQ(b.ChannelCount(), 513);
    for (int i = 0; i <= 512; ++i) ASSERT_EQ(b.ChannelList[i], a.ChannelList[i]) << i;
    EXPECT_EQ(b.FmList(), a.FmList());
    EXPECT_EQ(b.RadioData().Options, a.RadioData().Options);
    EXPECT_EQ(b.RogerBeep(), a.RogerBeep());
    EXPECT_EQ(b.RadioData().ScanInfo, ScanData{}) << "the scan block does not travel";

    // Encoding the decoded data set gives the same image.
    ClearCommData(b);
    // The decode reset the scan settings to defaults, so they are put back before encoding again.
    b.RadioData().ScanInfo = a.RadioData().ScanInfo;
    b.WriteOK = true;
    SetCommData(reader.ctx);
    EXPECT_EQ(b.CommData, a.CommData);
    EXPECT_EQ(a.CommData[0x47C0], 3) << "the scan block is encoded all the same";
}

TEST_P(WholeImage, ChannelFailureKeepsOptionsOutButRogerBeepIn)
{
    TestEnv env(V());
    Model& m = *env.model;
    FillFullDataSet(m);
    // The offset on channel 10 fails the channel part; SetCommData then skips the options and
    // power-on message but still encodes the roger-beep sets, the scan block and, with IsTestMode
    // 1, the calibration values.
    m.ChannelList[10].Offset = 16777216;
    m.IsTestMode = 1;
    m.TestData[0] = 7;
    ClearCommData(m);
    m.WriteOK = true;
    SetCommData(env.ctx);
    EXPECT_FALSE(m.WriteOK);
    EXPECT_EQ(env.messages.Texts(), std::vector<std::string>{"SetCommDataByFrequencyError"});
    EXPECT_EQ(ImageBytes(m, 0x58C0, 28), Bytes(28, 0)) << "options not encoded";
    EXPECT_EQ(ImageBytes(m, 0x40A0, 8), Bytes(8, 0)) << "power-on message not encoded";
    EXPECT_EQ(m.CommData[0x5B00], m.RogerBeep()[1].RecycleTimes) << "roger-beep sets still encoded";
    EXPECT_EQ(m.CommData[0x47C0], m.RadioData().ScanInfo.ScanMode);
    EXPECT_EQ(m.TestCommData[0], 7) << "calibration values still encoded";
}

TEST_P(WholeImage, TestModeCarriesTheCalibrationValues)
{
    // With IsTestMode 0 the write leaves the 0x77 fill and the read leaves TestData[3] at 200;
    // with 1 values copy both ways; TestData[30] stays 12 in either case.
    for (Integer testMode : {0, 1}) {
        SCOPED_TRACE(testMode == 1 ? "test mode on" : "test mode off");
        TestEnv env(V());
        Model& m = *env.model;
        FillFullDataSet(m);
        m.IsTestMode = testMode;
        m.TestData[3] = 200;
        m.TestData[30] = 12;
        std::fill(m.TestCommData.begin(), m.TestCommData.end(), Byte{0x77});
        m.WriteOK = true;
        SetCommData(env.ctx);
        EXPECT_EQ(m.TestCommData[3], testMode == 1 ? 200 : 0x77);

        m.TestCommData[3] = 9;
        GetCommData(env.ctx);
        EXPECT_EQ(m.TestData[3], testMode == 1 ? 9 : 200);
        EXPECT_EQ(m.TestData[30], 12);
    }
}

TEST_P(WholeImage, NegativeCalibrationValueStopsTheWrite)
{
    TestEnv env(V());
    Model& m = *env.model;
    FillFullDataSet(m);
    m.IsTestMode = 1;
    // A negative calibration value has no byte form and raises SetCommTestDataError.
    m.TestData[23] = -1;
    m.WriteOK = true;
    SetCommData(env.ctx);
    EXPECT_FALSE(m.WriteOK);
    EXPECT_EQ(env.messages.Texts(), std::vector<std::string>{"SetCommTestDataError"});
}

// A new data set of each deliverable goes into the image and comes back unchanged.
TEST_P(WholeImage, DefaultDataSetRoundTrip)
{
    TestEnv env(V());
    Model& m = *env.model;
    m.RadioModel = V().modelId;
    m.DataBand = 1;
    m.DataBandText = BandText(V(), 1);
    // ParseBandLimits must succeed for the chosen band before NewData builds the default data set
    // of the variant.
    ASSERT_TRUE(ParseBandLimits(m));
    NewData(env.ctx);
    ASSERT_GE(m.ChannelCount(), 2);
    const RadioDataFile before = m.RadioDataAll;
    const ChannelListArray list = m.ChannelList;

    ClearCommData(m);
    m.WriteOK = true;
    SetCommData(env.ctx);
    ASSERT_TRUE(m.WriteOK);
    ASSERT_TRUE(env.messages.shown.empty());
    GetCommData(env.ctx);

    // The channels come back in ascending number with the VFO last.
    ASSERT_EQ(m.ChannelCount(), before.ChannelCount);
    // Decoded channels can come back in another order, so each is matched to the original by ChNo.
    for (int i = 0; i < m.ChannelCount(); ++i) {
        SCOPED_TRACE(i);
        const ChannelRecord& got = m.ChannelList[i];
        if (i > 0) {
            EXPECT_LT(m.ChannelList[i - 1].ChNo, got.ChNo);
        }
        int j = 0;
        while (j < before.ChannelCount && list[j].ChNo != got.ChNo) ++j;
        ASSERT_LT(j, before.ChannelCount);
        ChannelRecord expected = list[j];
        // Spare1 and Spare3 come back as the high bytes of TxDcs and RxDcs, e.g. 291 / 256 = 1,
        // Spare2 as 0, and the VFO loses ScanAdd.
        expected.Spare1 = static_cast<Integer>(expected.TxDcs / 256);
        expected.Spare2 = 0;
        expected.Spare3 = static_cast<Integer>(expected.RxDcs / 256);
        if (expected.ChNo == kVfoChannelNo) expected.ScanAdd = 0;
        // Fields the slot does not carry come from the entry at the same index.
        const ChannelRecord& lender = list[i];
        expected.OptSignal = lender.OptSignal;
        expected.PttId = lender.PttId;
        expected.Spare4 = lender.Spare4;
        expected.Spare5 = lender.Spare5;
        expected.Spare6 = lender.Spare6;
        expected.Spare7 = lender.Spare7;
        expected.Spare8 = lender.Spare8;
        expected.Scrambler = lender.Scrambler;
        expected.ExtraDisplay = lender.ExtraDisplay;
        expected.Spare9 = lender.Spare9;
        expected.PttIdCode = lender.PttIdCode;
        // A name shorter than seven characters comes back with a NUL after it.
        EXPECT_EQ(got.Name.Trim(), expected.Name.Trim());
        // Once the trimmed names match, the expected name is rebuilt the same way, so the whole
        // record can be compared at once.
        expected.Name.SetWithNul(expected.Name.Trim());
        EXPECT_EQ(got, expected);
    }
    // Empty texts come back as blanks without the NUL the defaults store.
    OptionData options = m.RadioData().Options;
    EXPECT_EQ(options.PowerOnPassWord.Trim(), before.RadioData.Options.PowerOnPassWord.Trim());
    EXPECT_EQ(options.PowerOnMessage.Trim(), before.RadioData.Options.PowerOnMessage.Trim());
    options.PowerOnPassWord = before.RadioData.Options.PowerOnPassWord;
    options.PowerOnMessage = before.RadioData.Options.PowerOnMessage;
    EXPECT_EQ(options, before.RadioData.Options);
    EXPECT_EQ(m.RogerBeep(), before.RogerBeep);
    for (int k = 0; k <= 99; ++k) {
        SCOPED_TRACE(k);
        const FmPreset& p = m.FmList()[k];
        const FmPreset& b = before.FmList[k];
        EXPECT_EQ(p.Used, b.Used);
        // Used presets keep their frequency; an unused one only has to come back with Flag 1.
        if (p.Used) {
            EXPECT_EQ(p.Freq, b.Freq);
        } else {
            EXPECT_EQ(p.Flag, 1);
        }
        // The UHF deliverable leaves presets the radio marks unused as they were.
        EXPECT_EQ(p.Index, IsUhf() && k < 99 && !b.Used ? b.Index : k + 1);
    }
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(WholeImage);

} // namespace
} // namespace zt::test
