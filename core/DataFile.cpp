/*
 * Reads, writes and compares radio data files, each a RadioDataFile header followed by the whole
 * channel array, exactly kDataFileSize bytes long. The model holds two copies of the data. The
 * live data (RadioDataAll and ChannelList) is what the program edits. The file copy
 * (RadioDataFileCopy and FileChannelList) matches the last file read or written. Reads and
 * templates fill the file copy and then copy it to the live data, while a successful write copies
 * the live data to the file copy. DataEqual compares the two copies field by field, leaving out
 * some spare and volume fields.
 */
#include "DataFile.h"

#include <cctype>
#include <memory>
#include <system_error>

#include "Band.h"
#include "ChannelList.h"
#include "Defaults.h"
#include "RecordIo.h"
#include "SafeFile.h"

namespace zt {
namespace {

constexpr const char* kDataVersion = "V100";
// Shown when the file size is wrong, before any decoding is tried.
constexpr const char* kLengthErrorText = "File Data Error!";

// A header and channel list read from a file, before they are taken.
struct FileImage {
    RadioDataFile header;
    ChannelListArray channels;
};

// A header whose channel count and band the program can work with. A data file may
// hold no channel at all (a read of a blank radio leaves the list empty, and such
// a data set must open again once saved); a template must hold at least the VFO.
bool HeaderUsable(const RadioDataFile& h, int minChannels)
{
    return h.ChannelCount >= minChannels && h.ChannelCount <= kMaxChannels && (h.DataBand == 0 || h.DataBand == 1);
}

constexpr int kMinFileChannels = 0;
constexpr int kMinTemplateChannels = 1;

// Reads a file of at least the data-file size (longer files are read up to it).
std::unique_ptr<FileImage> ReadImage(const std::filesystem::path& path)
{
    // A shorter file gives a short read and is refused, and a decode failure also gives null.
    const auto bytes = ReadRegularFile(path, kDataFileSize);
    if (!bytes || bytes->size() != kDataFileSize) return nullptr;
    auto image = std::make_unique<FileImage>();
    if (!DecodeDataFile(*bytes, image->header, image->channels)) return nullptr;
    return image;
}

void StampHeader(const Context& ctx, RadioDataFile& h)
{
    // The header gets this deliverable's model id, the fixed data version and the model's current
    // band, replacing what it held.
    h.ModelId.Set(ctx.variant.modelId);
    h.DataVersion.Set(kDataVersion);
    h.DataBand = ctx.model.DataBand;
}

bool IsModelIdSafe(const std::string& id)
{
    // Only 1 to 8 ASCII letters and digits pass, so the id cannot add separators or dots to the
    // template file name built from it.
    if (id.empty() || id.size() > 8) return false;
    for (unsigned char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// Reads a template into the file copy; nothing changes when it cannot be used.
// adapt runs on the image before it is taken.
template <class Adapt>
bool TakeTemplate(Context& ctx, const std::filesystem::path& path, Adapt adapt)
{
    auto image = ReadImage(path);
    // adapt runs before HeaderUsable, so it can turn an unusable header into a usable one.
    // LoadInitFileForced relies on this to correct the channel count.
    if (image) adapt(image->header);
    if (!image || !HeaderUsable(image->header, kMinTemplateChannels)) {
        // On failure the file copy is rebuilt from the live data, so the two copies still agree.
        RadioDataToFileCopy(ctx);
        return false;
    }
    ctx.model.RadioDataFileCopy = image->header;
    ctx.model.FileChannelList = image->channels;
    FileCopyToRadioData(ctx);
    return true;
}

// Texts compared after trimming, codes on their first len characters when len
// lies in 1 to max.
template <std::size_t N>
bool SameTrimmed(const FixText<N>& a, const FixText<N>& b)
{
    return a.Trim() == b.Trim();
}

template <std::size_t N>
bool SameCode(const FixText<N>& a, const FixText<N>& b, int len, int max)
{
    // A length outside 1 to max makes the codes count as equal. Only an in-range length compares
    // bytes, and the loop also stops at N.
    if (len < 1 || len > max) return true;
    for (int i = 0; i < len && i < static_cast<int>(N); ++i)
        if (a.bytes[static_cast<std::size_t>(i)] != b.bytes[static_cast<std::size_t>(i)]) return false;
    return true;
}

bool SameRogerBeep(const RadioDataFile& a, const RadioDataFile& b)
{
    // Compares tone sets 1 to 8, each with tones 1 to 14.
    for (int s = 1; s <= 8; ++s) {
        const RBToneSet& x = a.RogerBeep[s];
        const RBToneSet& y = b.RogerBeep[s];
        if (x.RecycleTimes != y.RecycleTimes || x.InterTime != y.InterTime) return false;
        for (int t = 1; t <= 14; ++t)
            if (x.Tone[t].Freq != y.Tone[t].Freq || x.Tone[t].ToneLong != y.Tone[t].ToneLong) return false;
    }
    return true;
}

// Everything of a channel but its number, Spare1, Spare3, PttId and Spare9.
bool SameChannel(const ChannelRecord& a, const ChannelRecord& b)
{
    return SameTrimmed(a.Name, b.Name) && SameTrimmed(a.RxFreq, b.RxFreq) && SameTrimmed(a.TxFreq, b.TxFreq) &&
           SameTrimmed(a.PttIdCode, b.PttIdCode) && a.Offset == b.Offset && a.Used == b.Used &&
           a.ScanAdd == b.ScanAdd && a.TxInhibit == b.TxInhibit && a.Reverse == b.Reverse &&
           a.Bandwidth == b.Bandwidth && a.TxDcsInvert == b.TxDcsInvert && a.PttIdDecode == b.PttIdDecode &&
           a.Spare2 == b.Spare2 && a.OffsetDir == b.OffsetDir && a.Power == b.Power &&
           a.RxDcsInvert == b.RxDcsInvert && a.Compander == b.Compander && a.Talkaround == b.Talkaround &&
           a.TxToneType == b.TxToneType && a.RxToneType == b.RxToneType && a.DtmfNo == b.DtmfNo &&
           a.TxCtcss == b.TxCtcss && a.RxCtcss == b.RxCtcss && a.TxDcs == b.TxDcs && a.RxDcs == b.RxDcs &&
           a.OptSignal == b.OptSignal && a.TwoToneNo == b.TwoToneNo && a.FiveToneNo == b.FiveToneNo &&
           a.BusyLock == b.BusyLock && a.DtmfPttId == b.DtmfPttId && a.FiveTonePttId == b.FiveTonePttId &&
           a.SqlMode == b.SqlMode && a.CallTone == b.CallTone && a.RogerTone == b.RogerTone &&
           a.Spare4 == b.Spare4 && a.Spare5 == b.Spare5 && a.Spare6 == b.Spare6 && a.Spare7 == b.Spare7 &&
           a.Spare8 == b.Spare8 && a.Scrambler == b.Scrambler && a.ExtraDisplay == b.ExtraDisplay;
}

// The channels of the file copy, each matched with the live channel of its number.
bool SameChannels(const Model& m)
{
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& file = m.FileChannelList[i];
        int live = i;
        // The channel at the same index is tried first; when its number differs, the live channel
        // with the file channel's number is looked up. Example: file entry 0 is channel 5 but live
        // entry 0 is channel 7. IndexOfChannel then finds channel 5 elsewhere, or gives -1, which
        // counts as a difference.
        if (m.ChannelList[i].ChNo != file.ChNo) live = IndexOfChannel(m, file);
        if (live < 0 || !SameChannel(m.ChannelList[live], file)) return false;
    }
    return true;
}

template <class Code>
bool SameDtmfCode(const Code& a, const Code& b, int max)
{
    // CodeLen must match first; then the bytes up to that length are compared.
    return a.CodeLen == b.CodeLen && SameCode(a.Code, b.Code, a.CodeLen, max);
}

bool SameDtmf(const TDTMFData& a, const TDTMFData& b)
{
    if (!SameTrimmed(a.OwnID, b.OwnID) || a.ANI != b.ANI || a.SendTime != b.SendTime ||
        a.PttIdMode != b.PttIdMode || a.IDLen != b.IDLen || a.Separator != b.Separator ||
        a.GroupCode != b.GroupCode || a.FirstDelay != b.FirstDelay || a.PreDelay != b.PreDelay ||
        a.ResetTime != b.ResetTime || a.PostDelay != b.PostDelay || a.PauseTime != b.PauseTime ||
        a.SideTone != b.SideTone)
        return false;
    // Kill and stun codes are compared up to 14 characters, the PTT and list codes up to 24.
    if (!SameDtmfCode(a.KillCode, b.KillCode, 14) || !SameDtmfCode(a.StunCode, b.StunCode, 14)) return false;
    if (!SameDtmfCode(a.PttBegin, b.PttBegin, 24) || !SameDtmfCode(a.PttEnd, b.PttEnd, 24)) return false;
    for (int k = 0; k <= 15; ++k)
        if (!SameDtmfCode(a.Codes[k], b.Codes[k], 24)) return false;
    return true;
}

bool SameTwoTone(const T2ToneData& a, const T2ToneData& b)
{
    if (a.Option != b.Option || a.ResetTime != b.ResetTime || a.SideTone != b.SideTone ||
        a.DecDiv1Hi != b.DecDiv1Hi || a.DecDiv1Lo != b.DecDiv1Lo || a.DecDiv2Hi != b.DecDiv2Hi ||
        a.DecDiv2Lo != b.DecDiv2Lo || a.DecPair != b.DecPair || a.GapTime != b.GapTime || a.Time3 != b.Time3 ||
        a.Time1 != b.Time1 || a.Time2 != b.Time2)
        return false;
    for (int j = 1; j <= 32; ++j) {
        const T2ToneCode& x = a.List[j];
        const T2ToneCode& y = b.List[j];
        if (x.Div1Hi != y.Div1Hi || x.Div1Lo != y.Div1Lo || x.Div2Hi != y.Div2Hi || x.Div2Lo != y.Div2Lo)
            return false;
    }
    return true;
}

bool SameFiveToneCode(const T5ToneCode& a, const T5ToneCode& b, int max)
{
    return a.SpareByte == b.SpareByte && a.CodeLen == b.CodeLen && a.ToneLen == b.ToneLen &&
           a.Standard == b.Standard && SameCode(a.Code, b.Code, a.CodeLen, max);
}

bool SameFiveTone(const T5ToneData& a, const T5ToneData& b)
{
    // SelfID is compared up to 5 characters, info codes up to 12 and list codes up to 40.
    if (a.Time4 != b.Time4 || a.Spare0 != b.Spare0 || a.Time6 != b.Time6 || a.Value7 != b.Value7 ||
        a.SelfResponse != b.SelfResponse || a.SelfIDLen != b.SelfIDLen || a.FirstDelay != b.FirstDelay ||
        a.PauseTime != b.PauseTime || a.PauseCode != b.PauseCode || a.SideTone != b.SideTone ||
        a.AniDigit != b.AniDigit || a.Time5 != b.Time5 || a.ToneLen != b.ToneLen || a.Standard != b.Standard ||
        !SameCode(a.SelfID, b.SelfID, a.SelfIDLen, 5))
        return false;
    if (!SameFiveToneCode(a.PttBegin, b.PttBegin, 22) || !SameFiveToneCode(a.PttEnd, b.PttEnd, 22)) return false;
    for (int k = 1; k <= 8; ++k) {
        const TInfoCode& x = a.InfoCode[k];
        const TInfoCode& y = b.InfoCode[k];
        if (x.Func != y.Func || x.CodeLen != y.CodeLen || x.Response != y.Response ||
            !SameCode(x.Code, y.Code, x.CodeLen, 12) || !SameTrimmed(x.Name, y.Name))
            return false;
    }
    for (int j = 1; j <= 100; ++j)
        if (!SameFiveToneCode(a.List[j], b.List[j], 40)) return false;
    return true;
}

// Everything but EarVol, Group2, Group3, Spare1 and Spare2.
bool SameOptions(const OptionData& a, const OptionData& b)
{
    return SameTrimmed(a.PowerOnPassWord, b.PowerOnPassWord) && SameTrimmed(a.PowerOnMessage, b.PowerOnMessage) &&
           a.KeyBeep == b.KeyBeep && a.TOT == b.TOT && a.AutoPowerOff == b.AutoPowerOff &&
           a.SqlLevel == b.SqlLevel && a.SpeakerVol == b.SpeakerVol && a.PowerOnPassWordOn == b.PowerOnPassWordOn &&
           a.ScanMode == b.ScanMode && a.Contrast == b.Contrast && a.DisplayColor == b.DisplayColor &&
           a.BackLight == b.BackLight && a.TBST == b.TBST && a.DisplayMode == b.DisplayMode &&
           a.SqlKeyFun == b.SqlKeyFun && a.PowerOnMode == b.PowerOnMode && a.MicVol == b.MicVol &&
           a.RadioMonitor == b.RadioMonitor && a.StepFre == b.StepFre && a.TailFre == b.TailFre &&
           a.TailMode == b.TailMode && a.DisChannelMenu == b.DisChannelMenu && a.DisplayModeSub == b.DisplayModeSub &&
           a.RealTimeSave == b.RealTimeSave && a.DisSetFunction == b.DisSetFunction && a.DisInit == b.DisInit &&
           a.MemChannel == b.MemChannel && a.UseRadio == b.UseRadio && a.RadioVfoMr == b.RadioVfoMr &&
           a.VfoMr == b.VfoMr && a.RadioMemChannel == b.RadioMemChannel;
}

bool SameCommBook(const RadioDataFile& a, const RadioDataFile& b)
{
    // Only names and call ids are compared here; BookNo is not.
    for (int i = 0; i <= 127; ++i)
        if (!SameTrimmed(a.CommBook[i].Name, b.CommBook[i].Name) ||
            !SameTrimmed(a.CommBook[i].CallID, b.CommBook[i].CallID))
            return false;
    return true;
}

} // namespace

void ShowFileError(const Context& ctx)
{
    // The message text is picked for the current language index.
    ctx.Messages().Show(InLang(ctx.model.Texts.MsgFileError, ctx.model.LangIndex), MsgButtons::Ok);
}

std::string EncodeDataFile(const RadioDataFile& header, const ChannelListArray& channels)
{
    ByteWriter w;
    // The header comes first, then every channel in the array, not only those below the count.
    WriteRecord(w, header);
    for (const ChannelRecord& r : channels) WriteRecord(w, r);
    return w.Take();
}

bool DecodeDataFile(std::string_view bytes, RadioDataFile& header, ChannelListArray& channels)
{
    if (bytes.size() != kDataFileSize) return false;
    ByteReader rd(bytes);
    ReadRecord(rd, header);
    for (ChannelRecord& r : channels) ReadRecord(rd, r);
    return rd.Ok();
}

void RadioDataToFileCopy(Context& ctx)
{
    Model& m = ctx.model;
    // The live header is stamped as well, so both copies carry the current model id, version and
    // band.
    StampHeader(ctx, m.RadioDataAll);
    m.RadioDataFileCopy = m.RadioDataAll;
    const int count = ChannelEntries(m);
    // Only entries below the clamped count are copied; later file-copy entries keep their old
    // contents.
    for (int i = 0; i < count; ++i) m.FileChannelList[i] = m.ChannelList[i];
}

void FileCopyToRadioData(Context& ctx)
{
    Model& m = ctx.model;
    m.RadioDataAll = m.RadioDataFileCopy;
    // Model and band are taken from the loaded header, and the band limits are parsed again from
    // that band's text.
    m.RadioModel = m.RadioDataAll.ModelId.Trim();
    m.DataBand = m.RadioDataAll.DataBand;
    m.DataBandText = BandText(ctx.variant, m.DataBand);
    ParseBandLimits(m);
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i) m.ChannelList[i] = m.FileChannelList[i];
}

bool WriteDataFile(Context& ctx)
{
    return WriteDataFile(ctx, ctx.model.DataFileName);
}

bool WriteDataFile(Context& ctx, const std::string& fileName)
{
    Model& m = ctx.model;
    // The file is made from what the file copy will hold after the save, but the
    // file copy itself changes only once the file is safely written.
    auto header = std::make_unique<RadioDataFile>(m.RadioDataAll);
    StampHeader(ctx, *header);
    auto channels = std::make_unique<ChannelListArray>(m.FileChannelList);
    const int count = ChannelEntries(m);
    // Entries past the count come from the file copy, so the written array equals what
    // RadioDataToFileCopy produces afterwards.
    for (int i = 0; i < count; ++i) (*channels)[i] = m.ChannelList[i];

    if (fileName.empty() || !SaveFileSafely(fileName, EncodeDataFile(*header, *channels))) {
        ShowFileError(ctx);
        return false;
    }
    // The file copy, file name and untitled flag change only after a successful save.
    RadioDataToFileCopy(ctx);
    m.DataFileName = fileName;
    m.FileIsUntitled = 0;
    return true;
}

bool ReadDataFile(Context& ctx)
{
    return ReadDataFile(ctx, ctx.model.DataFileName);
}

bool ReadDataFile(Context& ctx, const std::string& fileName)
{
    Model& m = ctx.model;
    std::error_code ec;
    // A failed size query sets ec and shows the general file error. A readable file of the wrong
    // size gets the separate length message instead.
    const auto size = fileName.empty() ? 0 : std::filesystem::file_size(fileName, ec);
    if (fileName.empty() || ec) {
        ShowFileError(ctx);
        return false;
    }
    if (size != kDataFileSize) {
        ctx.Messages().Show(kLengthErrorText, MsgButtons::Ok);
        return false;
    }
    auto image = ReadImage(fileName);
    // On any failure up to this point, the model is left untouched.
    if (!image || !HeaderUsable(image->header, kMinFileChannels)) {
        ShowFileError(ctx);
        return false;
    }
    m.RadioDataFileCopy = image->header;
    m.FileChannelList = image->channels;
    FileCopyToRadioData(ctx);
    m.DataFileName = fileName;
    // When a main window exists, it is redrawn from the newly loaded data.
    if (ctx.view) ctx.view->ShowListByData();
    m.FileIsUntitled = 0;
    return true;
}

bool LoadInitFile(Context& ctx, const std::filesystem::path& path)
{
    // A plain template is taken as it is, with no change to its header.
    return TakeTemplate(ctx, path, [](RadioDataFile&) {});
}

bool LoadInitFileForced(Context& ctx, const std::filesystem::path& path)
{
    const bool taken = TakeTemplate(ctx, path, [&ctx](RadioDataFile& h) {
        StampHeader(ctx, h);
        // Only the VFO stays, so a count the program cannot work with is not a
        // reason to refuse the template's settings; its channels are then not taken.
        if (h.ChannelCount < 1 || h.ChannelCount > kMaxChannels) h.ChannelCount = 1;
    });
    if (!taken) return false;
    // The template's channels are dropped: only the VFO remains, reset to its defaults. The file
    // copy is then made to match the live data.
    ctx.model.ChannelCount() = 1;
    InitVfoDefaults(ctx);
    RadioDataToFileCopy(ctx);
    return true;
}

std::optional<std::filesystem::path> ModelBandTemplatePath(const Context& ctx)
{
    const Model& m = ctx.model;
    // Example: model "ABC" with band 1 gives Init/ABC_1.dat under the program folder. An id that
    // fails IsModelIdSafe, or any other band, gives nothing.
    if (!IsModelIdSafe(m.RadioModel) || (m.DataBand != 0 && m.DataBand != 1)) return std::nullopt;
    return ctx.ProgramFolder() / "Init" / (m.RadioModel + "_" + std::to_string(m.DataBand) + ".dat");
}

std::filesystem::path FallbackTemplatePath(const Context& ctx)
{
    // The variant's own fallback template, in the same Init folder.
    return ctx.ProgramFolder() / "Init" / ctx.variant.fallbackTemplate;
}

bool DataEqual(const Model& m)
{
    const RadioDataFile& live = m.RadioDataAll;
    const RadioDataFile& file = m.RadioDataFileCopy;
    const TRadioData& a = live.RadioData;
    const TRadioData& b = file.RadioData;
    // The checks run in this order and stop at the first difference. ScanInfo and Alert use their
    // own equality operators.
    return SameRogerBeep(live, file) && live.ChannelCount == file.ChannelCount && SameChannels(m) &&
           SameDtmf(a.DTMFData, b.DTMFData) && SameTwoTone(a.Tone2Data, b.Tone2Data) &&
           SameFiveTone(a.Tone5Data, b.Tone5Data) && SameOptions(a.Options, b.Options) &&
           SameCommBook(live, file) && a.ScanInfo == b.ScanInfo && a.Alert == b.Alert;
}

bool IsDataModified(const Model& m)
{
    return !DataEqual(m);
}

int IndexOfChannel(const Model& m, const ChannelRecord& r)
{
    const int count = ChannelEntries(m);
    // The first entry with that number wins, so repeated numbers resolve to the earliest one.
    for (int i = 0; i < count; ++i)
        if (m.ChannelList[i].ChNo == r.ChNo) return i;
    return -1;
}

} // namespace zt
