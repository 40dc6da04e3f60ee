#pragma once
// Data sets for the image codec, planner and transfer tests and the benchmarks,
// built by hand so that every field that travels holds a value of its own.
#include <memory>
#include <string>
#include <vector>

#include "Model.h"

namespace zt::test {

inline std::string Digits(long long value, int width)
{
    std::string s = std::to_string(value);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

// Channel n with every slot field set from n, in its valid range.
inline ChannelRecord SampleChannel(int n)
{
    static const char kNameChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ:-";
    ChannelRecord r;
    r.ChNo = static_cast<Integer>(n);
    r.Used = 1;
    r.ScanAdd = static_cast<Integer>(n % 2);
    r.RxFreq.Set(Digits(13600000 + 1250LL * n, 9));
    r.TxFreq.Set(Digits(14400000 + 625LL * n, 9));
    r.Offset = (n * 32771) % 16777216;
    std::string name;
    for (int i = 0; i < 1 + n % 7; ++i) name += kNameChars[(n * 7 + i * 5) % 38];
    r.Name.SetWithNul(name);
    r.TxInhibit = static_cast<Integer>(n & 1);
    r.Reverse = static_cast<Integer>((n >> 1) & 1);
    r.Bandwidth = static_cast<Integer>(n % 3);
    r.TxDcsInvert = static_cast<Integer>((n >> 2) & 1);
    r.PttIdDecode = static_cast<Integer>((n >> 3) & 1);
    r.OffsetDir = static_cast<Integer>((n / 3) % 3);
    r.Power = static_cast<Integer>((n / 2) % 3);
    r.RxDcsInvert = static_cast<Integer>((n >> 4) & 1);
    r.Compander = static_cast<Integer>((n >> 5) & 1);
    r.Talkaround = static_cast<Integer>((n >> 6) & 1);
    r.TxToneType = static_cast<Integer>(n % 3);
    r.RxToneType = static_cast<Integer>((n / 3) % 3);
    r.DtmfNo = static_cast<Integer>(n % 16);
    r.TxCtcss = static_cast<Integer>(n % 51);
    r.RxCtcss = static_cast<Integer>((n * 3) % 51);
    r.TxDcs = static_cast<Integer>((n * 5) % 512);
    r.RxDcs = static_cast<Integer>((n * 11) % 512);
    r.Spare1 = static_cast<Integer>(r.TxDcs / 256); // the decoder's copies of the DCS high bits
    r.Spare3 = static_cast<Integer>(r.RxDcs / 256);
    r.TwoToneNo = static_cast<Integer>(n % 32);
    r.FiveToneNo = static_cast<Integer>(n % 100);
    r.BusyLock = static_cast<Integer>(n % 2);
    r.DtmfPttId = static_cast<Integer>(n % 4);
    r.FiveTonePttId = static_cast<Integer>((n / 4) % 4);
    r.SqlMode = static_cast<Integer>(n % 3);
    r.CallTone = static_cast<Integer>(n % 9);
    r.RogerTone = static_cast<Integer>((n + 4) % 9);
    // Fields the slot does not carry.
    r.OptSignal = static_cast<Integer>(n % 4);
    r.PttId = static_cast<Integer>(n % 5);
    r.Scrambler = static_cast<Integer>(n % 7);
    r.ExtraDisplay = static_cast<Integer>(n % 2);
    r.PttIdCode.Set(Digits(n, 5));
    return r;
}

// All 512 channels and the VFO, 99 used FM presets and the FM VFO, options
// and roger-beep sets with values of their own.
inline void FillFullDataSet(Model& m)
{
    for (int n = 1; n <= 512; ++n) m.ChannelList[n - 1] = SampleChannel(n);
    m.ChannelList[512] = SampleChannel(kVfoChannelNo);
    m.ChannelList[512].ScanAdd = 0;
    m.ChannelCount() = 513;

    for (int k = 0; k <= 99; ++k) {
        FmPreset& p = m.FmList()[k];
        p.Index = static_cast<Integer>(k + 1);
        p.Used = 1;
        p.Freq.Set(Digits(760000 + 500LL * (k * 7 % 64), 8));
        p.Flag = static_cast<Integer>(k == 99 ? 1 : k % 2);
    }

    OptionData& o = m.RadioData().Options;
    o.KeyBeep = 1;
    o.TOT = 12;
    o.AutoPowerOff = 3;
    o.SqlLevel = 5;
    o.SpeakerVol = 7;
    o.PowerOnPassWordOn = 1;
    o.ScanMode = 2;
    o.Contrast = 9;
    o.DisplayColor = 2;
    o.BackLight = 4;
    o.TBST = 1750;
    o.DisplayMode = 1;
    o.SqlKeyFun = 3;
    o.PowerOnMode = 1;
    o.MicVol = 6;
    o.EarVol = 8;
    o.PowerOnPassWord.Set("507");
    o.RadioMonitor = 1;
    o.StepFre = 4;
    o.TailFre = 2;
    o.TailMode = 1;
    o.DisChannelMenu = 1;
    o.DisplayModeSub = 0;
    o.RealTimeSave = 1;
    o.DisSetFunction = 0;
    o.DisInit = 1;
    o.MemChannel = 300;
    o.Group2 = 17;
    o.Group3 = 23;
    o.Spare1 = 5;
    o.UseRadio = 1;
    o.RadioVfoMr = 0;
    o.VfoMr = 1;
    o.RadioMemChannel = 44;
    o.Spare2 = 6;
    o.PowerOnMessage.Set("HI-12:Z");

    for (int s = 1; s <= 8; ++s) {
        RBToneSet& set = m.RogerBeep()[s];
        set.RecycleTimes = static_cast<Integer>(s);
        set.InterTime = static_cast<Integer>(10 * s);
        for (int t = 1; t <= 14; ++t) {
            set.Tone[t].Freq = static_cast<Integer>((s * 31 + t * 17) % 256);
            set.Tone[t].ToneLong = static_cast<Integer>((s * 13 + t * 7) % 256);
        }
    }
}

// The signalling blocks that only data files and the printed report carry, each
// entry in use: 16 DTMF code memories and the four special codes, 32 2-Tone
// codes, 8 5-Tone decode codes and 100 5-Tone codes.
inline void FillFullSignalling(Model& m)
{
    TDTMFData& d = m.RadioData().DTMFData;
    for (int i = 0; i <= 15; ++i) {
        d.Codes[i].Code.Set(Digits(1000 + 37LL * i, 4) + "E" + Digits(i, 2) + "F");
        d.Codes[i].CodeLen = 8;
    }
    for (TDTMFCode* c : {&d.PttBegin, &d.PttEnd}) {
        c->Code.Set("123");
        c->CodeLen = 3;
    }
    for (TDTMFRemoteCode* c : {&d.KillCode, &d.StunCode}) {
        c->Code.Set(c == &d.KillCode ? "ABC1" : "ABC2");
        c->CodeLen = 4;
    }

    for (int k = 1; k <= 32; ++k) {
        T2ToneCode& e = m.RadioData().Tone2Data.List[k];
        const int tone1 = 3000 + 250 * k, tone2 = 9000 + 125 * k; // 0.1 Hz
        e.Empty = 0;
        e.Div1Hi = e.Div2Hi = 1;
        e.Freq1Hi = static_cast<Byte>(tone1 >> 8);
        e.Freq1Lo = static_cast<Byte>(tone1 & 0xFF);
        e.Freq2Hi = static_cast<Byte>(tone2 >> 8);
        e.Freq2Lo = static_cast<Byte>(tone2 & 0xFF);
        e.Name.Set("TT" + Digits(k, 2));
    }

    T5ToneData& f = m.RadioData().Tone5Data;
    for (int i = 1; i <= 8; ++i) {
        f.InfoCode[i].Func = static_cast<Byte>(i % 7);
        f.InfoCode[i].Response = static_cast<Byte>(i % 3);
        f.InfoCode[i].Code.Set(Digits(10000 + i, 5));
        f.InfoCode[i].CodeLen = 5;
        f.InfoCode[i].Name.Set("DEC" + std::to_string(i));
    }
    for (int n = 1; n <= 100; ++n) {
        T5ToneCode& e = f.List[n];
        e.Empty = 0;
        e.Standard = static_cast<Byte>(n % 14);
        e.CodeLen = 5;
        e.ToneLen = static_cast<Byte>(3 + n % 8);
        e.Code.Set(Digits(n * 7, 5));
        e.Name.Set("FT" + Digits(n, 3));
    }
}

// A radio's data set made from `base`: the given channels and the VFO after
// them, every FM preset in use, options and roger-beep sets of their own.
inline std::unique_ptr<Model> RadioDataSet(const Model& base, const std::vector<int>& channels)
{
    auto source = std::make_unique<Model>(base);
    FillFullDataSet(*source);
    int i = 0;
    for (int n : channels) source->ChannelList[i++] = SampleChannel(n);
    source->ChannelList[i] = SampleChannel(kVfoChannelNo);
    source->ChannelList[i].ScanAdd = 0;
    source->ChannelCount() = static_cast<Integer>(i + 1);
    return source;
}

} // namespace zt::test
