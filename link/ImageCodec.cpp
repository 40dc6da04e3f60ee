/*
 * Encodes the data set into CommData before a write and decodes it after a read, one image area at
 * a time. Each area is described once by a field table (OptionFields, RogerBeepFields, ScanFields,
 * FmSlotFields): run with an ImageWriter it encodes, run with an ImageReader it decodes, so the
 * two directions share offsets. SetCommData and GetCommData drive the areas in a fixed order. The
 * encoders that can meet a value with no image form run inside EncodeOrReport, which turns the
 * EncodeError into WriteOK false and a message.
 */
#include "ImageCodec.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Band.h"
#include "DataFile.h"
#include "ImageFields.h"
#include "TestCodec.h"

namespace zt {

using namespace codec;

namespace {

constexpr int kFmPresets = 99; // list entries 0 to 98; entry 99 is the FM VFO

// Runs one encoder of the image. A value without a form in the image clears
// WriteOK and shows a message that names the routine.
template <class Encode>
bool EncodeOrReport(Context& ctx, const char* routine, Encode&& encode)
{
    try {
        encode();
        return true;
    } catch (const EncodeError&) {
        // Only EncodeError is caught; the bytes the encoder wrote before the failing field stay in
        // CommData.
        ctx.model.WriteOK = false;
        ctx.Messages().Show(routine, MsgButtons::Ok);
        return false;
    }
}

// Two 30-byte sets share each 64-byte stretch, at offsets 0 and 30: set 1 is at 0x5B00, set 2 at
// 0x5B1E, set 3 at 0x5B40, and set 8 at 0x5BDE, ending at 0x5BFB.
Long RogerBeepSetAddress(int s) { return kRogerBeepAddress + ((s - 1) / 2) * 64 + ((s - 1) % 2) * 30; }

// Entries 0 to 98 lie 4 bytes apart from 0x5900, so entry 98 is at 0x5A88 and entry 99, the VFO,
// follows at 0x5A8C.
Long FmSlotAddress(int k) { return k < kFmPresets ? kFmSlotAddress + 4 * k : kFmVfoSlotAddress; }

// The options and the power-on message, by image address, in the order the
// encoder writes them: a value that fails leaves the bytes after it unwritten.
constexpr BitForm kBit0Read{nullptr, [](int v) { return v & 1; }};

template <class F, RecordOf<OptionData> R>
void OptionFields(F& f, R& o)
{
    f.Text(kPowerOnMessageAddress, 8, o.PowerOnMessage, TextEnd::Blanks);

    const Long a = kOptionAddress;
    f.Value(a + 0x00, o.KeyBeep, "KeyBeep");
    f.Value(a + 0x01, o.TOT, "TOT");
    f.Value(a + 0x02, o.AutoPowerOff, "AutoPowerOff");
    f.Value(a + 0x03, o.SqlLevel, "SqlLevel");
    f.Value(a + 0x04, o.SpeakerVol, "SpeakerVol");
    f.Value(a + 0x05, o.PowerOnPassWordOn, "PowerOnPassWordOn");
    f.Value(a + 0x06, o.ScanMode, "ScanMode");
    f.Value(a + 0x07, o.Contrast, "Contrast");
    f.Value(a + 0x08, o.DisplayColor, "DisplayColor");
    f.Tenths(a + 0x09, o.TBST, "TBST"); // kept in Hz, travels in tens of Hz
    f.Value(a + 0x0A, o.DisplayMode, "DisplayMode");
    f.Value(a + 0x0B, o.SqlKeyFun, "SqlKeyFun");
    f.Value(a + 0x0C, o.PowerOnMode, "PowerOnMode");
    f.Zero(a + 0x0D, 2);
    f.Value(a + 0x0F, o.MicVol, "MicVol");
    f.Value(a + 0x10, o.EarVol, "EarVol");
    f.Value(a + 0x11, o.BackLight, "BackLight");
    // Three bytes at 0x12 to 0x14; bytes 0x15 and 0x16 are in no field and keep what they held.
    f.Digits(a + 0x12, 3, o.PowerOnPassWord, "password"); // the password's key values
    // The whole byte is written from the value, but a read keeps only bit 0: an image byte 03
    // decodes to 1.
    f.Packed(a + 0x17, Bit(0, 8, o.RadioMonitor, "RadioMonitor", kBit0Read));
    f.Value(a + 0x18, o.StepFre, "StepFre");
    f.Value(a + 0x19, o.TailFre, "TailFre");
    f.Value(a + 0x1A, o.TailMode, "TailMode");
    // Packed starts from zero, so bits 5 to 7 of this byte are always written as 0.
    f.Packed(a + 0x1B, Bit(0, 1, o.DisChannelMenu, "DisChannelMenu"), Bit(1, 1, o.DisplayModeSub, "DisplayModeSub"),
             Bit(2, 1, o.RealTimeSave, "RealTimeSave"), Bit(3, 1, o.DisSetFunction, "DisSetFunction"),
             Bit(4, 1, o.DisInit, "DisInit"));

    const Long b = kOption2Address;
    f.Word(b + 0, o.MemChannel, "MemChannel"); // above 32767 it does not fit: the old value stays
    f.Zero(b + 2, 2);
    f.Packed(b + 4, Bit(0, 1, o.VfoMr, "VfoMr"), Bit(1, 1, o.RadioVfoMr, "RadioVfoMr"),
             Bit(2, 1, o.UseRadio, "UseRadio"));
    f.Value(b + 5, o.RadioMemChannel, "RadioMemChannel");
}

// One roger-beep set, 30 bytes.
template <class F, RecordOf<RBToneSet> R>
void RogerBeepFields(F& f, R& set)
{
    f.Value(0, set.RecycleTimes, "RecycleTimes");
    f.Value(1, set.InterTime, "InterTime");
    // Offsets 2 to 15 hold the fourteen tone frequencies and 16 to 29 their lengths.
    for (int t = 1; t <= 14; ++t) {
        f.Value(1 + t, set.Tone[t].Freq, "roger-beep tone");
        f.Value(15 + t, set.Tone[t].ToneLong, "roger-beep tone length");
    }
}

// The scan block: these fields of ScanInfo, one byte each from offset 0.
constexpr Byte ScanData::*kScanBlock[] = {
    &ScanData::ScanMode,    &ScanData::PriorityMode, &ScanData::Prio1Group1,   &ScanData::Prio2Group1,
    &ScanData::Prio1Group2, &ScanData::Prio2Group2,  &ScanData::Prio1Group3,   &ScanData::Prio2Group3,
    &ScanData::RevertCh,    &ScanData::LookBackA,    &ScanData::LookBackB,     &ScanData::RxResumeDelay,
    &ScanData::TxResumeDelay,
};

template <class F, RecordOf<ScanData> R>
void ScanFields(F& f, R& s)
{
    // Field i goes to offset i, so the thirteen fields fill offsets 0 to 12.
    for (std::size_t i = 0; i < std::size(kScanBlock); ++i) f.Value(static_cast<Long>(i), s.*kScanBlock[i], "scan");
}

// One FM preset slot, 4 bytes; byte 3 is not written.
template <class F, RecordOf<FmPreset> R>
void FmSlotFields(F& f, R& p)
{
    f.FmFrequency(0, p.Freq);
}

void EncodeRogerBeep(Model& m, const RogerBeepSets& sets)
{
    for (int s = 1; s <= 8; ++s) {
        // The whole set is checked before any of its bytes is written.
        std::array<Byte, 30> b{};
        ImageWriter w(b.data());
        RogerBeepFields(w, sets[s]);
        // Reached only when the whole set encoded; on a throw the earlier sets are already in the
        // image and this one and the later ones are not.
        std::copy(b.begin(), b.end(), m.CommData.begin() + RogerBeepSetAddress(s));
    }
}

} // namespace

void ClearCommData(Model& m) { m.CommData.assign(kCommDataSize, 0); }

void ApplyRadioBand(Model& m)
{
    const std::string oldText = m.DataBandText;
    m.DataBandText = m.RadioBandText;
    // ParseBandLimits runs with DataBandText already holding the radio's text; DataBand changes
    // only when it succeeds.
    if (!ParseBandLimits(m)) {
        // A band without a text of this deliverable: keep the data set's band.
        m.DataBandText = oldText;
        return;
    }
    m.DataBand = m.RadioBand;
}

void TakeReadImage(Context& ctx)
{
    Model& m = ctx.model;
    ApplyRadioBand(m);
    GetCommData(ctx);
    m.FileIsUntitled = -1;
    m.DataFileName = "new.dat";
    RadioDataToFileCopy(ctx);
}

void SetCommFmPresets(Model& m)
{
    // k runs to 99 inclusive, covering the 99 presets and the VFO entry.
    for (int k = 0; k <= kFmPresets; ++k) {
        const FmPreset p = m.FmList()[k];
        // The VFO entry has no bits in the two bitmaps; only its slot is written.
        if (k < kFmPresets) {
            SetBitmapBit(m.CommData, kFmUsedBitmapAddress, k, p.Used, "FM Used");
            SetBitmapBit(m.CommData, kFmFlagBitmapAddress, k, p.Flag, "FM Flag");
        }
        ImageWriter w(m.CommData.data() + FmSlotAddress(k));
        FmSlotFields(w, p);
    }
}

void GetCommFmPresets(const Variant& v, Model& m)
{
    for (int k = 0; k <= kFmPresets; ++k) {
        FmPreset p = m.FmList()[k];
        // The VFO entry keeps these defaults of 1, so it is always decoded from its slot.
        int used = 1, flag = 1;
        if (k < kFmPresets) {
            used = BitmapBit(m.CommData, kFmUsedBitmapAddress, k);
            flag = BitmapBit(m.CommData, kFmFlagBitmapAddress, k);
        }
        if (v.fmPresetsByUsedBit && used == 0) {
            // The radio marks the preset unused: keep the frequency the data set held.
            p.Used = 0;
            p.Flag = 1;
            m.FmList()[k] = p;
            continue;
        }
        // The flag comes from the bitmap before the slot is read; a preset found unused below
        // still gets Flag 1.
        p.Flag = static_cast<Integer>(flag);
        ImageReader rd(m.CommData.data() + FmSlotAddress(k));
        FmSlotFields(rd, p);
        // An erased slot FF FF FF reads as FFFFFF00, which is not decimal, so it becomes eight F
        // and the preset is marked unused.
        if (p.Freq.Raw() != "FFFFFFFF" && used == 1) {
            p.Used = 1;
        } else {
            p.Used = 0;
            p.Flag = 1;
        }
        // Index counts from 1: entry 0 gets 1, the VFO entry 100. Presets skipped above keep their
        // old Index.
        p.Index = static_cast<Integer>(k + 1);
        m.FmList()[k] = p;
    }
}

bool SetCommDataByFrequency(Context& ctx)
{
    // The channels go first; a failure there skips the FM presets.
    return EncodeOrReport(ctx, "SetCommDataByFrequencyError", [&] {
        SetCommChannels(ctx.model);
        SetCommFmPresets(ctx.model);
    });
}

void GetCommDataByFrequency(Context& ctx)
{
    GetCommChannels(ctx.model);
    GetCommFmPresets(ctx.variant, ctx.model);
}

bool SetCommDataByOption(Context& ctx)
{
    return EncodeOrReport(ctx, "SetCommDataByOptionError", [&] {
        ImageWriter w(ctx.model.CommData.data());
        // std::as_const makes the table take the record as const, so encoding cannot change the
        // options.
        OptionFields(w, std::as_const(ctx.model.RadioData().Options));
    });
}

void GetCommDataByOption(Model& m)
{
    ImageReader rd(m.CommData.data());
    OptionFields(rd, m.RadioData().Options);
}

bool SetCommOption(Context& ctx) { return SetCommDataByOption(ctx); }

void GetCommOption(Model& m) { GetCommDataByOption(m); }

bool SetCommDataByToneTips(Context& ctx, const RogerBeepSets& sets)
{
    return EncodeOrReport(ctx, "SetCommDataByToneTipsError", [&] { EncodeRogerBeep(ctx.model, sets); });
}

void GetCommDataByToneTips(const Model& m, RogerBeepSets& sets)
{
    for (int s = 1; s <= 8; ++s) {
        // Decoding needs no buffer: each set is read straight into its record.
        ImageReader rd(m.CommData.data() + RogerBeepSetAddress(s));
        RogerBeepFields(rd, sets[s]);
    }
}

void SetCommBakData(Model& m)
{
    ImageWriter w(m.CommData.data() + kScanBlockAddress);
    ScanFields(w, std::as_const(m.RadioData().ScanInfo));
}

void GetCommBakData(Model& m)
{
    // The five bytes outside the block become zero.
    ScanData s;
    ImageReader rd(m.CommData.data() + kScanBlockAddress);
    ScanFields(rd, s);
    m.RadioData().ScanInfo = s;
}

void SetCommData(Context& ctx)
{
    Model& m = ctx.model;
    SetCommBakData(m);
    // The options are encoded only when the channels and presets succeeded; the roger-beep sets
    // below run either way, so one write can show more than one message. The outcome is left in
    // WriteOK.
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
