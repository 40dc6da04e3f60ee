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
