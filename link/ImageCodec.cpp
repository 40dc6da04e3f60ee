#include "ImageCodec.h"

#include <algorithm>

#include "Band.h"
#include "ChannelCodec.h"
#include "CodecSupport.h"
#include "NumberText.h"
#include "TestCodec.h"

namespace zt {

using namespace codec;

namespace {

constexpr int kFmPresets = 99; // list entries 0 to 98; entry 99 is the FM VFO
constexpr Byte kPasswordEnd = 8;

void Fail(Context& ctx, const char* message)
{
    ctx.model.WriteOK = false;
    ctx.Messages().Show(message, MsgButtons::Ok);
}

Long RogerBeepSetAddress(int s) { return kRogerBeepAddress + ((s - 1) / 2) * 64 + ((s - 1) % 2) * 30; }

Long FmSlotAddress(int k) { return k < kFmPresets ? kFmSlotAddress + 4 * k : kFmVfoSlotAddress; }

// TBST is kept in Hz and travels in tens of Hz, halves to the even neighbour.
Byte TbstByte(Integer tbst)
{
    const auto tenth = ToInt16(tbst / 10.0);
    if (!tenth) throw EncodeError("TBST");
    return ToByte(*tenth, "TBST");
}

void EncodeOptions(Model& m)
{
    const OptionData& o = m.RadioData().Options;
    auto& d = m.CommData;

    const std::string message = o.PowerOnMessage.Trim();
    for (int i = 0; i < 8; ++i)
        d[kPowerOnMessageAddress + i] =
            i < static_cast<int>(message.size()) ? CharToRadioCode(message.substr(i, 1)) : kRadioBlankCode;

    const Long a = kOptionAddress;
    d[a + 0x00] = ToByte(o.KeyBeep, "KeyBeep");
    d[a + 0x01] = ToByte(o.TOT, "TOT");
    d[a + 0x02] = ToByte(o.AutoPowerOff, "AutoPowerOff");
    d[a + 0x03] = ToByte(o.SqlLevel, "SqlLevel");
    d[a + 0x04] = ToByte(o.SpeakerVol, "SpeakerVol");
    d[a + 0x05] = ToByte(o.PowerOnPassWordOn, "PowerOnPassWordOn");
    d[a + 0x06] = ToByte(o.ScanMode, "ScanMode");
    d[a + 0x07] = ToByte(o.Contrast, "Contrast");
    d[a + 0x08] = ToByte(o.DisplayColor, "DisplayColor");
    d[a + 0x09] = TbstByte(o.TBST);
    d[a + 0x0A] = ToByte(o.DisplayMode, "DisplayMode");
    d[a + 0x0B] = ToByte(o.SqlKeyFun, "SqlKeyFun");
    d[a + 0x0C] = ToByte(o.PowerOnMode, "PowerOnMode");
    d[a + 0x0D] = 0;
    d[a + 0x0E] = 0;
    d[a + 0x0F] = ToByte(o.MicVol, "MicVol");
    d[a + 0x10] = ToByte(o.EarVol, "EarVol");
    d[a + 0x11] = ToByte(o.BackLight, "BackLight");

    // The password's key values; 8 marks the end.
    const std::string pw = o.PowerOnPassWord.Trim();
    for (int i = 0; i < 3; ++i) {
        if (i >= static_cast<int>(pw.size())) {
            d[a + 0x12 + i] = kPasswordEnd;
            continue;
        }
        if (pw[i] < '0' || pw[i] > '9') throw EncodeError("password character");
        d[a + 0x12 + i] = static_cast<Byte>(pw[i] - '0');
    }

    d[a + 0x17] = ToByte(o.RadioMonitor, "RadioMonitor");
    d[a + 0x18] = ToByte(o.StepFre, "StepFre");
    d[a + 0x19] = ToByte(o.TailFre, "TailFre");
    d[a + 0x1A] = ToByte(o.TailMode, "TailMode");
    d[a + 0x1B] = static_cast<Byte>(Bits(o.DisChannelMenu, 1, "DisChannelMenu") |
                                    Bits(o.DisplayModeSub, 1, "DisplayModeSub") << 1 |
                                    Bits(o.RealTimeSave, 1, "RealTimeSave") << 2 |
                                    Bits(o.DisSetFunction, 1, "DisSetFunction") << 3 | Bits(o.DisInit, 1, "DisInit") << 4);

    const Long b = kOption2Address;
    const int memChannel = Bits(o.MemChannel, 16, "MemChannel");
    d[b + 0] = static_cast<Byte>(memChannel & 0xFF);
    d[b + 1] = static_cast<Byte>(memChannel >> 8);
    d[b + 2] = 0;
    d[b + 3] = 0;
    d[b + 4] = static_cast<Byte>(Bits(o.VfoMr, 1, "VfoMr") | Bits(o.RadioVfoMr, 1, "RadioVfoMr") << 1 |
                                 Bits(o.UseRadio, 1, "UseRadio") << 2);
    d[b + 5] = ToByte(o.RadioMemChannel, "RadioMemChannel");
}

void EncodeRogerBeep(Model& m, const RogerBeepSets& sets)
{
    for (int s = 1; s <= 8; ++s) {
        const RBToneSet& set = sets[s];
        const Long a = RogerBeepSetAddress(s);
        // The whole set is checked before any of its bytes is written.
        std::array<Byte, 30> b{};
        b[0] = ToByte(set.RecycleTimes, "RecycleTimes");
        b[1] = ToByte(set.InterTime, "InterTime");
        for (int t = 1; t <= 14; ++t) {
            b[1 + t] = ToByte(set.Tone[t].Freq, "roger-beep tone");
            b[15 + t] = ToByte(set.Tone[t].ToneLong, "roger-beep tone length");
        }
        std::copy(b.begin(), b.end(), m.CommData.begin() + a);
    }
}

} // namespace

void ClearCommData(Model& m) { m.CommData.assign(kCommDataSize, 0); }

void ApplyRadioBand(Model& m)
{
    const std::string oldText = m.DataBandText;
    m.DataBandText = m.RadioBandText;
    if (!ParseBandLimits(m)) {
        // A band without a text of this deliverable: keep the data set's band.
        m.DataBandText = oldText;
        return;
    }
    m.DataBand = m.RadioBand;
}

void SetCommFmPresets(Model& m)
{
    for (int k = 0; k <= kFmPresets; ++k) {
        const FmPreset p = m.FmList()[k];
        if (k < kFmPresets) {
            const Byte bit = static_cast<Byte>(1 << (k % 8));
            if (Bits(p.Used, 1, "FM Used")) m.CommData[kFmUsedBitmapAddress + k / 8] |= bit;
            if (Bits(p.Flag, 1, "FM Flag")) m.CommData[kFmFlagBitmapAddress + k / 8] |= bit;
        }
        std::string s = p.Freq.Trim();
        if (s.empty()) s = "FFFFFFFF";
        while (s.size() < 8) s.insert(s.begin(), '0');
        const Long a = FmSlotAddress(k);
        const Byte b0 = HexPair(s[4], s[5], "FM frequency");
        const Byte b1 = HexPair(s[2], s[3], "FM frequency");
        const Byte b2 = HexPair(s[0], s[1], "FM frequency");
        m.CommData[a] = b0;
        m.CommData[a + 1] = b1;
        m.CommData[a + 2] = b2;
    }
}

void GetCommFmPresets(const Variant& v, Model& m)
{
    for (int k = 0; k <= kFmPresets; ++k) {
        FmPreset p = m.FmList()[k];
        const Long a = FmSlotAddress(k);
        int used = 1, flag = 1;
        if (k < kFmPresets) {
            used = Bit(m.CommData[kFmUsedBitmapAddress + k / 8], k % 8);
            flag = Bit(m.CommData[kFmFlagBitmapAddress + k / 8], k % 8);
        }
        if (v.fmPresetsByUsedBit && used == 0) {
            // The radio marks the preset unused: keep the frequency the data set held.
            p.Used = 0;
            p.Flag = 1;
            m.FmList()[k] = p;
            continue;
        }
        p.Flag = static_cast<Integer>(flag);
        std::string freq = HexByte(m.CommData[a + 2]) + HexByte(m.CommData[a + 1]) + HexByte(m.CommData[a]) + "00";
        if (!AllDigits(freq)) freq = "FFFFFFFF";
        p.Freq.Set(freq);
        if (freq != "FFFFFFFF" && used == 1) {
            p.Used = 1;
        } else {
            p.Used = 0;
            p.Flag = 1;
        }
        p.Index = static_cast<Integer>(k + 1);
        m.FmList()[k] = p;
    }
}

bool SetCommDataByFrequency(Context& ctx)
{
    try {
        SetCommChannels(ctx.model);
        SetCommFmPresets(ctx.model);
        return true;
    } catch (const EncodeError&) {
        Fail(ctx, "SetCommDataByFrequencyError");
        return false;
    }
}

void GetCommDataByFrequency(Context& ctx)
{
    GetCommChannels(ctx.model);
    GetCommFmPresets(ctx.variant, ctx.model);
}

bool SetCommDataByOption(Context& ctx)
{
    try {
        EncodeOptions(ctx.model);
        return true;
    } catch (const EncodeError&) {
        Fail(ctx, "SetCommDataByOptionError");
        return false;
    }
}

void GetCommDataByOption(Model& m)
{
    OptionData& o = m.RadioData().Options;
    const auto& d = m.CommData;

    std::string message;
    for (int i = 0; i < 8; ++i) message += RadioCodeToChar(d[kPowerOnMessageAddress + i]);
    while (!message.empty() && message.back() == ' ') message.pop_back();
    o.PowerOnMessage.Set(message);

    const Long a = kOptionAddress;
    o.KeyBeep = d[a + 0x00];
    o.TOT = d[a + 0x01];
    o.AutoPowerOff = d[a + 0x02];
    o.SqlLevel = d[a + 0x03];
    o.SpeakerVol = d[a + 0x04];
    o.PowerOnPassWordOn = d[a + 0x05];
    o.ScanMode = d[a + 0x06];
    o.Contrast = d[a + 0x07];
    o.DisplayColor = d[a + 0x08];
    o.TBST = static_cast<Integer>(10 * d[a + 0x09]);
    o.DisplayMode = d[a + 0x0A];
    o.SqlKeyFun = d[a + 0x0B];
    o.PowerOnMode = d[a + 0x0C];
    o.MicVol = d[a + 0x0F];
    o.EarVol = d[a + 0x10];
    o.BackLight = d[a + 0x11];

    std::string pw;
    for (int i = 0; i < 3 && d[a + 0x12 + i] < kPasswordEnd; ++i) pw += static_cast<char>('0' + d[a + 0x12 + i]);
    o.PowerOnPassWord.Set(pw);

    o.RadioMonitor = static_cast<Integer>(Bit(d[a + 0x17], 0));
    o.StepFre = d[a + 0x18];
    o.TailFre = d[a + 0x19];
    o.TailMode = d[a + 0x1A];
    const Byte flags = d[a + 0x1B];
    o.DisChannelMenu = static_cast<Integer>(Bit(flags, 0));
    o.DisplayModeSub = static_cast<Integer>(Bit(flags, 1));
    o.RealTimeSave = static_cast<Integer>(Bit(flags, 2));
    o.DisSetFunction = static_cast<Integer>(Bit(flags, 3));
    o.DisInit = static_cast<Integer>(Bit(flags, 4));

    const Long b = kOption2Address;
    // A channel number above 32767 does not fit the field: keep the old one.
    if (d[b + 1] < 0x80) o.MemChannel = static_cast<Integer>(256 * d[b + 1] + d[b]);
    o.VfoMr = static_cast<Integer>(Bit(d[b + 4], 0));
    o.RadioVfoMr = static_cast<Integer>(Bit(d[b + 4], 1));
    o.UseRadio = static_cast<Integer>(Bit(d[b + 4], 2));
    o.RadioMemChannel = d[b + 5];
}

bool SetCommOption(Context& ctx) { return SetCommDataByOption(ctx); }

void GetCommOption(Model& m) { GetCommDataByOption(m); }

bool SetCommDataByToneTips(Context& ctx, const RogerBeepSets& sets)
{
    try {
        EncodeRogerBeep(ctx.model, sets);
        return true;
    } catch (const EncodeError&) {
        Fail(ctx, "SetCommDataByToneTipsError");
        return false;
    }
}

void GetCommDataByToneTips(const Model& m, RogerBeepSets& sets)
{
    for (int s = 1; s <= 8; ++s) {
        RBToneSet& set = sets[s];
        const Byte* b = m.CommData.data() + RogerBeepSetAddress(s);
        set.RecycleTimes = b[0];
        set.InterTime = b[1];
        for (int t = 1; t <= 14; ++t) {
            set.Tone[t].Freq = b[1 + t];
            set.Tone[t].ToneLong = b[15 + t];
        }
    }
}

void SetCommBakData(Model& m)
{
    const ScanData& s = m.RadioData().ScanInfo;
    const Byte fields[] = {s.ScanMode,    s.PriorityMode, s.Prio1Group1,   s.Prio2Group1,  s.Prio1Group2,
                           s.Prio2Group2, s.Prio1Group3,  s.Prio2Group3,   s.RevertCh,     s.LookBackA,
                           s.LookBackB,   s.RxResumeDelay, s.TxResumeDelay};
    std::copy(std::begin(fields), std::end(fields), m.CommData.begin() + kScanBlockAddress);
}

void GetCommBakData(Model& m)
{
    const Byte* b = m.CommData.data() + kScanBlockAddress;
    ScanData s;
    s.ScanMode = b[0];
    s.PriorityMode = b[1];
    s.Prio1Group1 = b[2];
    s.Prio2Group1 = b[3];
    s.Prio1Group2 = b[4];
    s.Prio2Group2 = b[5];
    s.Prio1Group3 = b[6];
    s.Prio2Group3 = b[7];
    s.RevertCh = b[8];
    s.LookBackA = b[9];
    s.LookBackB = b[10];
    s.RxResumeDelay = b[11];
    s.TxResumeDelay = b[12];
    m.RadioData().ScanInfo = s;
}

void SetCommData(Context& ctx)
{
    Model& m = ctx.model;
    SetCommBakData(m);
    if (SetCommDataByFrequency(ctx)) SetCommOption(ctx);
    SetCommDataByToneTips(ctx, m.RogerBeep());
    if (m.IsTestMode == 1) SetCommTestData(ctx);
}

void GetCommData(Context& ctx)
{
    Model& m = ctx.model;
    GetCommDataByFrequency(ctx);
    GetCommBakData(m);
    GetCommOption(m);
    GetCommDataByToneTips(m, m.RogerBeep());
    if (m.IsTestMode == 1) GetCommTestData(m);
}

} // namespace zt
