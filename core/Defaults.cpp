/*
 * Builds the default data set in the model. NewData names the set the untitled new.dat and resets
 * the settings blocks, then sets ChannelCount to 1 before the VFO and channel 1 are written. It
 * fills the roger-beep sets last, and then, unless template editing is on, lets LoadInitTemplate
 * overwrite the result. The VFO takes ChannelList entry 0 and FM list entry 99, so the FM list
 * defaults must come before InitVfoDefaults. DefaultFreqText feeds both the VFO and channel 1, so
 * the two start on the same frequency.
 */
#include "Defaults.h"

#include <cmath>
#include <system_error>

#include "DataFile.h"
#include "Frequency.h"
#include "NumberText.h"

namespace zt {
namespace {

void SetTone(RBToneSet& set, int tone, Integer freq, Integer length)
{
    set.Tone[tone].Freq = freq;
    set.Tone[tone].ToneLong = length;
}

// The error_code overload makes a path that cannot be inspected count as no file, instead of
// throwing.
bool IsFile(const std::filesystem::path& p)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

} // namespace

void NewData(Context& ctx)
{
    Model& m = ctx.model;
    m.ClipboardFilled = {};
    m.FileIsUntitled = -1;
    m.DataFileName = "new.dat";
    m.BookFileName = "new.cb";
    ResetSettingsData(m);
    // Set before InitVfoDefaults and AddFirstChannel. The VFO goes to entry 0, and AddFirstChannel
    // writes at the entry numbered by ChannelCount, so channel 1 lands in entry 1 and the count
    // becomes 2.
    m.ChannelCount() = 1;
    InitFmListDefaults(m);
    InitVfoDefaults(ctx);
    AddFirstChannel(ctx);
    InitRogerBeepDefaults(m);
    // With TemplateEditMode not 0, the built defaults stay and the file copy is not touched here.
    if (m.TemplateEditMode == 0) LoadInitTemplate(ctx);
}

void NewDataFile(Context& ctx)
{
    NewData(ctx);
    if (ctx.view) ctx.view->ShowListByData();
}

void ResetSettingsData(Model& m)
{
    InitDtmfDefaults(m);
    InitTwoToneDefaults(m);
    InitToneTablesDefaults(m);
    InitOptionDefaults(m);
    InitScanDefaults(m);
    InitAlertDefaults(m);
    ResetCommBook(m);
}

void InitDtmfDefaults(Model& m)
{
    TDTMFData& d = m.RadioData().DTMFData;
    for (auto& c : d.Codes) {
        c.Code.Set("");
        c.CodeLen = 0;
    }
    for (TDTMFCode* c : {&d.PttBegin, &d.PttEnd}) {
        c->Code.Set("");
        c->CodeLen = 0;
    }
    for (TDTMFRemoteCode* c : {&d.KillCode, &d.StunCode}) {
        c->Code.Set("");
        c->CodeLen = 0;
    }
    d.ANI = 0;
    d.SendTime = 1;
    d.PttIdMode = 3;
    // IDLen 3 matches the three digits stored in OwnID, which SetWithNul follows with a NUL and
    // then blanks.
    d.IDLen = 3;
    d.OwnID.SetWithNul("000");
    d.Separator = 14;
    d.GroupCode = 10;
    d.DecodeResp = 0;
    d.FirstDelay = 20;
    d.PreDelay = 20;
    d.ResetTime = 0;
    d.PostDelay = 20;
    d.PauseTime = 10;
    d.SideTone = 0;
}

void InitTwoToneDefaults(Model& m)
{
    T2ToneData& t = m.RadioData().Tone2Data;
    t.DecFreq1Hi = 12; // 321.7 Hz
    t.DecFreq1Lo = 145;
    t.DecFreq2Hi = 36; // 928.1 Hz
    t.DecFreq2Lo = 65;
    // The decode frequencies and dividers are the same values that InitToneTablesDefaults gives
    // 2-Tone list entry 1.
    t.DecPair = 0;
    t.DecDiv1Hi = 58;
    t.DecDiv1Lo = 72;
    t.DecDiv2Hi = 20;
    t.DecDiv2Lo = 52;
    t.ResetTime = 0;
    t.Option = 0;
    t.SideTone = 0;
    t.ToneALo = 145; // 321.7 Hz
    t.ToneAHi = 12;
    t.ToneBLo = 65; // 928.1 Hz
    t.ToneBHi = 36;
    t.ToneCLo = 121; // 626.5 Hz
    t.ToneCHi = 24;
    t.ToneDLo = 214; // 2043.8 Hz
    t.ToneDHi = 79;
    t.Time1 = 5;
    t.Time2 = 5;
    t.Time3 = 10;
    t.GapTime = 0;
}

void InitToneTablesDefaults(Model& m)
{
    // Every entry's numbers are cleared and the entry marked empty before entry 1 alone is filled.
    for (auto& e : m.Tone2List()) {
        e.Empty = 1;
        e.Div1Hi = e.Div1Lo = e.Div2Hi = e.Div2Lo = 0;
        e.Freq1Hi = e.Freq1Lo = e.Freq2Hi = e.Freq2Lo = 0;
    }
    T2ToneCode& first = m.Tone2List()[1];
    first.Empty = 0;
    first.Div1Hi = 58;
    first.Div1Lo = 72;
    first.Div2Hi = 20;
    first.Div2Lo = 52;
    first.Freq1Hi = 12;
    first.Freq1Lo = 145;
    first.Freq2Hi = 36;
    first.Freq2Lo = 65;

    T5ToneData& t = m.RadioData().Tone5Data;
    t.Spare0 = 0;
    t.SelfResponse = 0;
    t.Standard = 0;
    t.SelfIDLen = 0;
    t.ToneLen = 7;
    t.SelfID.SetWithNul("");
    t.Time5 = 0;
    t.Time4 = 20;
    t.Time6 = 20;
    t.Value7 = 10;
    t.FirstDelay = 20;
    t.PauseTime = 20;
    t.PauseCode = 0;
    t.SideTone = 0;
    t.AniDigit = 13;
    for (auto& c : t.InfoCode) {
        c.Func = 0;
        c.Response = 0;
        c.CodeLen = 0;
        c.Code.SetWithNul("");
    }
    for (auto& e : t.List) {
        e.Empty = 1;
        e.SpareByte = 0;
        e.Standard = 0;
        e.CodeLen = 0;
        e.ToneLen = 7;
        // Set rather than SetWithNul, so each list entry's code is all blanks with no NUL, unlike
        // the info codes above.
        e.Code.Set("");
    }
}

void InitOptionDefaults(Model& m)
{
    // The block is built in a local record and assigned whole, so any field not set here takes
    // what OptionData's default construction gives it; the scan and alert blocks work the same
    // way.
    OptionData o;
    o.SpeakerVol = 1;
    o.Contrast = 1;
    o.TBST = 100;
    o.MicVol = 1;
    o.EarVol = 1;
    o.StepFre = 4;
    o.PowerOnPassWord.SetWithNul("");
    o.PowerOnMessage.SetWithNul("");
    m.RadioData().Options = o;
}

void InitScanDefaults(Model& m)
{
    ScanData s;
    s.LookBackA = 20;
    s.LookBackB = 30;
    s.RxResumeDelay = 31;
    s.TxResumeDelay = 31;
    s.Prio2Group1 = 1;
    s.Prio2Group2 = 1;
    s.Prio2Group3 = 1;
    m.RadioData().ScanInfo = s;
}

void InitAlertDefaults(Model& m)
{
    AlertData a;
    a.PreAlertTime = 1;
    a.LoneWorkTime = 5;
    m.RadioData().Alert = a;
}

void ResetCommBook(Model& m)
{
    // Entries 0 to 127 each get their own index as BookNo; the name and call ID become a NUL
    // followed by blanks.
    for (int i = 0; i <= 127; ++i) {
        CommBookEntry& e = m.CommBook()[i];
        e.BookNo = static_cast<Integer>(i);
        e.CallID.SetWithNul("");
        e.Name.SetWithNul("");
    }
}

void InitFmListDefaults(Model& m)
{
    // Entry 99 is cleared here too, and InitVfoDefaults later overwrites it as the FM VFO; NewData
    // keeps that order.
    for (int i = 0; i <= 99; ++i) {
        FmPreset& p = m.FmList()[i];
        p.Index = static_cast<Integer>(i);
        p.Used = 0;
        p.Freq.Set("00000000");
        p.Flag = 1;
    }
}

void InitRogerBeepDefaults(Model& m)
{
    auto& sets = m.RogerBeep();
    // Odd tones get the first frequency, since t % 2 is 1 for t = 1, 3, 5, 7. Even tones get 0 in
    // sets 1 and 2, or a second frequency in sets 3 and 5. Set 4 steps through the five rising
    // values.
    for (int t = 1; t <= 7; ++t) SetTone(sets[1], t, t % 2 ? 210 : 0, 10);
    for (int t = 1; t <= 14; ++t) SetTone(sets[2], t, t % 2 ? 80 : 0, 4);
    for (int t = 1; t <= 7; ++t) SetTone(sets[3], t, t % 2 ? 170 : 90, 3);
    const Integer rising[] = {64, 94, 134, 163, 192};
    for (int t = 1; t <= 5; ++t) SetTone(sets[4], t, rising[t - 1], 6);
    for (int t = 1; t <= 6; ++t) SetTone(sets[5], t, t % 2 ? 150 : 70, 20);
    // Only sets 1 to 5 get their repeat count and gap.
    for (int s = 1; s <= 5; ++s) {
        sets[s].RecycleTimes = 1;
        sets[s].InterTime = 0;
    }
}

std::string DefaultFreqText(const Context& ctx)
{
    double mhz = ctx.variant.fixedDefaultFreqMHz;
    // The whole part of RxHigh plus RxLow plus 1, halved. For example, RxLow 136 and RxHigh
    // 174.9975 give (174 + 136 + 1) / 2 = 155.5, written as 155.5000.
    if (ctx.variant.defaultFreqRule == DefaultFreqRule::MidReceiveBand)
        mhz = (std::trunc(ctx.model.RxHigh) + ctx.model.RxLow + 1) / 2;
    // A failed format gives empty text, which FreqTextToCode turns into an empty code.
    return FormatNumber(mhz, "000.0000").value_or(std::string());
}

ChannelRecord DefaultChannel(const Variant& variant, Integer channelNo)
{
    ChannelRecord c;
    c.ChNo = channelNo;
    c.Used = 0;
    c.ScanAdd = 1;
    // Both frequencies hold the no-frequency code, which FreqCodeText reads back as empty text.
    c.RxFreq.Set(kNoFreqCode);
    c.TxFreq.Set(kNoFreqCode);
    c.Offset = static_cast<Long>(variant.defaultChannelOffset);
    c.Name.Set("");
    c.Bandwidth = 2;
    c.Power = 2;
    c.PttIdCode.Set("00000");
    return c;
}

ChannelRecord NewChannelWithFreq(const Variant& variant, Integer channelNo, std::string_view mhzText)
{
    ChannelRecord c = DefaultChannel(variant, channelNo);
    // Rx and Tx share one code. MHz text that FreqTextToCode cannot read gives an empty code,
    // which Set stores as all blanks.
    const std::string code = FreqTextToCode(mhzText);
    c.RxFreq.Set(code);
    c.TxFreq.Set(code);
    c.Used = 1;
    return c;
}

void InitVfoDefaults(const Context& ctx)
{
    Model& m = ctx.model;
    const std::string code = FreqTextToCode(DefaultFreqText(ctx));
    // Built from a fresh record rather than DefaultChannel. It has offset 0 instead of the
    // deliverable's offset, CTCSS 20 on both sides, and a name of a NUL then blanks.
    ChannelRecord vfo;
    vfo.ChNo = kVfoChannelNo;
    vfo.Used = 1;
    vfo.ScanAdd = 1;
    vfo.RxFreq.Set(code);
    vfo.TxFreq.Set(code);
    vfo.Offset = 0;
    vfo.Name.SetWithNul("");
    vfo.Bandwidth = 2;
    vfo.Power = 2;
    vfo.TxCtcss = 20;
    vfo.RxCtcss = 20;
    vfo.PttIdCode.Set("00000");
    m.ChannelList[0] = vfo;

    FmPreset& fmVfo = m.FmList()[99];
    // Index 100 here, one above its position, unlike the Index = i that InitFmListDefaults gives
    // every other entry.
    fmVfo.Index = 100;
    fmVfo.Used = 1;
    fmVfo.Freq.Set("01000000");
    fmVfo.Flag = 1;
}

void AddFirstChannel(const Context& ctx)
{
    Model& m = ctx.model;
    const int at = m.ChannelCount();
    // A count outside 0 to kMaxChannels - 1 leaves no entry to write, so the list and the count
    // stay as they were.
    if (at < 0 || at >= kMaxChannels) return; // no free entry
    m.ChannelList[at] = NewChannelWithFreq(ctx.variant, 1, DefaultFreqText(ctx));
    m.ChannelCount() = static_cast<Integer>(at + 1);
}

void LoadInitTemplate(Context& ctx)
{
    // The model-and-band template only from a safe name inside Init (DataFile.h).
    if (const auto own = ModelBandTemplatePath(ctx); own && IsFile(*own)) {
        LoadInitFile(ctx, *own);
        return;
    }
    const auto fallback = FallbackTemplatePath(ctx);
    // Each template is tested with IsFile first, so only a missing file moves on to the next
    // choice. A model-and-band template that exists but fails to load does not fall back to the
    // band-1 template.
    if (IsFile(fallback)) {
        LoadInitFileForced(ctx, fallback);
        return;
    }
    // No template at all: the defaults stay, and the file copy mirrors them.
    RadioDataToFileCopy(ctx);
}

void InitRadioInfoDefaults(Context& ctx)
{
    RadioInfoRecord& r = ctx.model.RadioInfo;
    // The clock is read once, so the serial number, the four dates and the manufacture code all
    // come from the same day.
    const DateTime now = ctx.platform.clock->Now();
    const std::string today = ctx.platform.locale->ShortDate(now.year, now.month, now.day);
    r.Band = 0;
    // Four-digit year, two-digit month and two-digit day, then the fixed 00000001: sixteen
    // characters before Set pads or cuts them to the field.
    r.SerialNo.Set(ZeroFilled(now.year, 4) + ZeroFilled(now.month, 2) + ZeroFilled(now.day, 2) + "00000001");
    r.ProductDate.SetWithNul(today);
    r.MaintainDate.SetWithNul(today);
    r.StockDate.SetWithNul(today);
    r.SellDate.SetWithNul(today);
    r.ManufactureCode.Set(ZeroFilled(now.month, 2) + "-1-E-1");
    r.UserCode.Set("001A");
    r.DealerCode.SetWithNul("");
    r.Seller.SetWithNul("");
    r.MaintainReason.SetWithNul("");
    r.Version0 = "V1.00";
    r.RFVersion = "V1.00";
    r.LCDVersion = "V1.00";
    r.AreaCode.clear();
    r.ModelText = ctx.variant.modelId;
}

} // namespace zt
