/*
 * Converts records to and from their packed little-endian file form. ByteWriter appends bytes to a
 * string. ByteReader walks a string_view with a position and a failure flag that stays set once it
 * is set. For each record type, one Fields template calls a functor on every field in file order.
 * PutField and GetField turn that into writes or reads, so both directions share a single field
 * list. The public WriteRecord and ReadRecord overloads only instantiate this pair. Callers check
 * Ok() after reading.
 */
#include "RecordIo.h"

#include <concepts>
#include <type_traits>

namespace zt {

// Casting to uint16_t keeps the two's-complement bits of negative values. The low byte goes first:
// -2 becomes 0xFFFE and is written as FE FF.
void ByteWriter::Put(Integer v)
{
    const auto u = static_cast<std::uint16_t>(v);
    bytes_.push_back(static_cast<char>(u & 0xFF));
    bytes_.push_back(static_cast<char>(u >> 8));
}

// Writes four bytes, least significant first: 0x12345678 is written as 78 56 34 12.
void ByteWriter::Put(Long v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((u >> shift) & 0xFF));
}

void ByteWriter::Put(Byte v)
{
    bytes_.push_back(static_cast<char>(v));
}

// Once ok_ is false, every later check fails, even if bytes remain. A read therefore never resumes
// partway through a record after a short field. The subtraction cannot underflow because pos_ only
// advances after a successful check.
bool ByteReader::Have(std::size_t n)
{
    if (ok_ && data_.size() - pos_ >= n) return true;
    ok_ = false;
    return false;
}

void ByteReader::Get(Integer& v)
{
    // Zeroing first means a failed read leaves 0 in the field.
    v = 0;
    if (!Have(2)) return;
    const auto lo = static_cast<unsigned char>(data_[pos_]);
    const auto hi = static_cast<unsigned char>(data_[pos_ + 1]);
    // Goes through uint16_t and then narrows to int16_t, so FE FF gives 0xFFFE and then -2.
    v = static_cast<Integer>(static_cast<std::uint16_t>(lo | (hi << 8)));
    pos_ += 2;
}

void ByteReader::Get(Long& v)
{
    v = 0;
    if (!Have(4)) return;
    std::uint32_t u = 0;
    // Shifts bytes in from the last one down to the first: 78 56 34 12 gives 0x12345678.
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(data_[pos_ + static_cast<std::size_t>(i)]);
    v = static_cast<Long>(u);
    pos_ += 4;
}

void ByteReader::Get(Byte& v)
{
    // A failed read leaves 0, as with the wider fields.
    v = 0;
    if (!Have(1)) return;
    v = static_cast<Byte>(data_[pos_]);
    pos_ += 1;
}

namespace {

// The field order of each record is written down once, here, and serves both
// directions: R is the record (const when writing), F moves one field.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The order of the f calls is the byte order in the file. 41 Integers (82 bytes), one Long (4) and
// the texts 9+9+7+5 give kChannelRecordSize, 116. Reordering or adding a call changes the file
// layout.
template <class F, RecordOf<ChannelRecord> R>
void Fields(F& f, R& r)
{
    f(r.ChNo); f(r.Used); f(r.ScanAdd); f(r.RxFreq); f(r.TxFreq); f(r.Offset); f(r.Name);
    f(r.TxInhibit); f(r.Reverse); f(r.Bandwidth); f(r.TxDcsInvert); f(r.Spare1); f(r.PttIdDecode);
    f(r.Spare2); f(r.OffsetDir); f(r.Power); f(r.RxDcsInvert); f(r.Spare3); f(r.Compander);
    f(r.Talkaround); f(r.TxToneType); f(r.RxToneType); f(r.DtmfNo); f(r.TxCtcss); f(r.RxCtcss);
    f(r.TxDcs); f(r.RxDcs); f(r.OptSignal); f(r.TwoToneNo); f(r.FiveToneNo); f(r.BusyLock);
    f(r.DtmfPttId); f(r.FiveTonePttId); f(r.SqlMode); f(r.CallTone); f(r.RogerTone); f(r.PttId);
    f(r.Spare4); f(r.Spare5); f(r.Spare6); f(r.Spare7); f(r.Spare8); f(r.Scrambler);
    f(r.ExtraDisplay); f(r.Spare9); f(r.PttIdCode);
}

template <class F, RecordOf<TDTMFCode> R>
void Fields(F& f, R& r)
{
    f(r.Code); f(r.CodeLen);
}

template <class F, RecordOf<TDTMFRemoteCode> R>
void Fields(F& f, R& r)
{
    f(r.Code); f(r.CodeLen);
}

// Nested records go through their own Fields, which is defined above this one so it is visible
// where the call is written. 16 codes of 26 bytes, 2 more codes, 2 remote codes of 16 bytes, 13
// Integers and the 5-byte OwnID add up to 531.
template <class F, RecordOf<TDTMFData> R>
void Fields(F& f, R& r)
{
    for (auto& c : r.Codes) Fields(f, c);
    Fields(f, r.PttBegin); Fields(f, r.PttEnd); Fields(f, r.KillCode); Fields(f, r.StunCode);
    f(r.ANI); f(r.SendTime); f(r.PttIdMode); f(r.IDLen); f(r.OwnID);
    f(r.Separator); f(r.GroupCode); f(r.DecodeResp); f(r.FirstDelay); f(r.PreDelay);
    f(r.ResetTime); f(r.PostDelay); f(r.PauseTime); f(r.SideTone);
}

template <class F, RecordOf<T2ToneCode> R>
void Fields(F& f, R& r)
{
    f(r.Empty); f(r.Div1Hi); f(r.Div1Lo); f(r.Div2Hi); f(r.Div2Lo);
    f(r.Freq1Hi); f(r.Freq1Lo); f(r.Freq2Hi); f(r.Freq2Lo); f(r.Name);
}

// 24 single bytes plus 32 entries of 17 bytes give kTone2DataSize, 568.
template <class F, RecordOf<T2ToneData> R>
void Fields(F& f, R& r)
{
    f(r.DecFreq1Hi); f(r.DecFreq1Lo); f(r.DecFreq2Hi); f(r.DecFreq2Lo); f(r.DecPair);
    f(r.DecDiv1Hi); f(r.DecDiv1Lo); f(r.DecDiv2Hi); f(r.DecDiv2Lo);
    f(r.ResetTime); f(r.Option); f(r.SideTone);
    f(r.ToneALo); f(r.ToneAHi); f(r.ToneBLo); f(r.ToneBHi);
    f(r.ToneCLo); f(r.ToneCHi); f(r.ToneDLo); f(r.ToneDHi);
    f(r.Time1); f(r.Time2); f(r.Time3); f(r.GapTime);
    for (auto& e : r.List) Fields(f, e);
}

template <class F, RecordOf<TInfoCode> R>
void Fields(F& f, R& r)
{
    f(r.Func); f(r.Response); f(r.CodeLen); f(r.Code); f(r.Name);
}

template <class F, RecordOf<T5ToneCode> R>
void Fields(F& f, R& r)
{
    f(r.Empty); f(r.SpareByte); f(r.Standard); f(r.CodeLen); f(r.ToneLen); f(r.Code); f(r.Name);
}

// 25 bytes of header, 8 info codes of 22 bytes, and 102 tone codes of 53 bytes (PttBegin, PttEnd
// and the list of 100) give 5607.
template <class F, RecordOf<T5ToneData> R>
void Fields(F& f, R& r)
{
    f(r.Spare0); f(r.SelfResponse); f(r.Standard); f(r.SelfIDLen); f(r.ToneLen); f(r.SelfID);
    f(r.Time5); f(r.Time4); f(r.Time6); f(r.Value7);
    f(r.FirstDelay); f(r.PauseTime); f(r.PauseCode); f(r.SideTone); f(r.AniDigit);
    for (auto& c : r.InfoCode) Fields(f, c);
    Fields(f, r.PttBegin); Fields(f, r.PttEnd);
    for (auto& e : r.List) Fields(f, e);
}

template <class F, RecordOf<OptionData> R>
void Fields(F& f, R& r)
{
    f(r.KeyBeep); f(r.TOT); f(r.AutoPowerOff); f(r.SqlLevel); f(r.SpeakerVol); f(r.PowerOnPassWordOn);
    f(r.ScanMode); f(r.Contrast); f(r.DisplayColor); f(r.BackLight); f(r.TBST); f(r.DisplayMode);
    f(r.SqlKeyFun); f(r.PowerOnMode); f(r.MicVol); f(r.EarVol);
    f(r.PowerOnPassWord);
    f(r.RadioMonitor); f(r.StepFre); f(r.TailFre); f(r.TailMode); f(r.DisChannelMenu); f(r.DisplayModeSub);
    f(r.RealTimeSave); f(r.DisSetFunction); f(r.DisInit); f(r.MemChannel); f(r.Group2); f(r.Group3);
    f(r.Spare1); f(r.UseRadio); f(r.RadioVfoMr); f(r.VfoMr); f(r.RadioMemChannel); f(r.Spare2);
    f(r.PowerOnMessage);
}

template <class F, RecordOf<ScanData> R>
void Fields(F& f, R& r)
{
    f(r.ScanMode); f(r.PriorityMode); f(r.RevertCh); f(r.LookBackA); f(r.LookBackB);
    f(r.RxResumeDelay); f(r.TxResumeDelay); f(r.Spare1); f(r.ScanEntryTone); f(r.Spare2); f(r.Spare3);
    f(r.Prio1Group1); f(r.Spare4); f(r.Prio2Group1); f(r.Prio1Group2); f(r.Prio2Group2);
    f(r.Prio1Group3); f(r.Prio2Group3);
}

template <class F, RecordOf<AlertData> R>
void Fields(F& f, R& r)
{
    f(r.AlarmType); f(r.IdType); f(r.IdGroup); f(r.AlarmTime); f(r.TxTime); f(r.RxTime);
    f(r.ChannelMode); f(r.AlarmChannel); f(r.Cycle); f(r.AutoDetect); f(r.PreAlertTime); f(r.LoneWorkTime);
}

// The six blocks are written one after another with nothing between them: 531 + 568 + 5607 + 81 +
// 18 + 12 = 6817.
template <class F, RecordOf<TRadioData> R>
void Fields(F& f, R& r)
{
    Fields(f, r.DTMFData); Fields(f, r.Tone2Data); Fields(f, r.Tone5Data);
    Fields(f, r.Options); Fields(f, r.ScanInfo); Fields(f, r.Alert);
}

template <class F, RecordOf<FmPreset> R>
void Fields(F& f, R& r)
{
    f(r.Index); f(r.Used); f(r.Freq); f(r.Flag);
}

template <class F, RecordOf<CommBookEntry> R>
void Fields(F& f, R& r)
{
    f(r.BookNo); f(r.CallID); f(r.Name);
}

// RBTone has no Fields overload of its own, so its two fields are moved inline. 14 tones of 4
// bytes plus two Integers give 60.
template <class F, RecordOf<RBToneSet> R>
void Fields(F& f, R& r)
{
    for (auto& t : r.Tone) {
        f(t.Freq);
        f(t.ToneLong);
    }
    f(r.RecycleTimes); f(r.InterTime);
}

// 14 bytes of header, 6817, 4, then 100 presets and 128 book entries of 14 bytes and 8 sets of 60
// bytes give 10507.
template <class F, RecordOf<RadioDataFile> R>
void Fields(F& f, R& r)
{
    f(r.ModelId); f(r.DataBand); f(r.DataVersion);
    Fields(f, r.RadioData);
    f(r.ChannelCount); f(r.Reserved);
    for (auto& p : r.FmList) Fields(f, p);
    for (auto& e : r.CommBook) Fields(f, e);
    for (auto& s : r.RogerBeep) Fields(f, s);
}

// Put is chosen by the field's type. A field type without a Put overload, or without a matching
// Get, does not compile.
struct PutField {
    ByteWriter& w;
    template <class T>
    void operator()(const T& v) { w.Put(v); }
};

struct GetField {
    ByteReader& rd;
    template <class T>
    void operator()(T& v) { rd.Get(v); }
};

// T can be any record with a Fields overload. The const reference makes RecordOf see a const
// record.
template <class T>
void WriteAny(ByteWriter& w, const T& r)
{
    PutField f{w};
    Fields(f, r);
}

template <class T>
void ReadAny(ByteReader& rd, T& r)
{
    GetField f{rd};
    Fields(f, r);
}

} // namespace

// Each writes exactly the matching size constant in bytes.
void WriteRecord(ByteWriter& w, const ChannelRecord& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const TDTMFData& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const T2ToneData& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const T5ToneData& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const OptionData& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const TRadioData& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const FmPreset& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const CommBookEntry& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const RBToneSet& r) { WriteAny(w, r); }
void WriteRecord(ByteWriter& w, const RadioDataFile& r) { WriteAny(w, r); }

// On a short input, the fields from the first short one onward are zeroed, and the reader is left
// failed.
void ReadRecord(ByteReader& rd, ChannelRecord& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, TDTMFData& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, T2ToneData& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, T5ToneData& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, OptionData& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, TRadioData& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, FmPreset& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, CommBookEntry& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, RBToneSet& r) { ReadAny(rd, r); }
void ReadRecord(ByteReader& rd, RadioDataFile& r) { ReadAny(rd, r); }

} // namespace zt
