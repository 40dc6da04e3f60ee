/*
 * Plain value structs that mirror the data file. RadioDataFile nests TRadioData, which groups the
 * DTMF, 2-Tone, 5-Tone, option, scan and alert blocks, followed by the FM presets, the
 * communication book and the roger-beep sets. Channels are kept apart, in ChannelListArray. Fields
 * named Spare hold their place in the file and must stay. Each struct's defaulted == compares
 * every field, nested records included.
 */
#pragma once
// The records of a data set. Field order and widths are those of the data file;
// the file form is written field by field (DataFile.cpp), never by copying these
// structs. Integer = int16_t, Long = int32_t, Byte = uint8_t.
#include <cstdint>

#include "FixText.h"

namespace zt {

using Integer = std::int16_t;
using Long = std::int32_t;
using Byte = std::uint8_t;

// 41 Integers, one Long and 30 bytes of text make the 116 bytes of the file form.
struct ChannelRecord {
    Integer ChNo = 0;      // 1 to 512, 513 for the VFO
    Integer Used = 0;      // 1 = holds a channel
    Integer ScanAdd = 0;
    FixText<9> RxFreq;     // frequency code, "FFFFFFFFF" = none
    FixText<9> TxFreq;
    Long Offset = 0;       // 10 Hz units
    FixText<7> Name;
    Integer TxInhibit = 0;
    Integer Reverse = 0;
    Integer Bandwidth = 0; // 0 = 12.5 kHz, 1 = 20 kHz, 2 = 25 kHz
    Integer TxDcsInvert = 0;
    Integer Spare1 = 0;
    Integer PttIdDecode = 0;
    Integer Spare2 = 0;
    Integer OffsetDir = 0; // 0 none, 1 minus, 2 plus
    Integer Power = 0;
    Integer RxDcsInvert = 0;
    Integer Spare3 = 0;
    Integer Compander = 0;
    Integer Talkaround = 0;
    Integer TxToneType = 0; // 0 none, 1 CTCSS, 2 DCS
    Integer RxToneType = 0;
    Integer DtmfNo = 0;
    Integer TxCtcss = 0;
    Integer RxCtcss = 0;
    Integer TxDcs = 0;
    Integer RxDcs = 0;
    Integer OptSignal = 0;  // 0 none, 1 DTMF, 2 2-Tone, 3 5-Tone
    Integer TwoToneNo = 0;
    Integer FiveToneNo = 0;
    Integer BusyLock = 0;
    Integer DtmfPttId = 0;
    Integer FiveTonePttId = 0;
    Integer SqlMode = 0;
    Integer CallTone = 0;
    Integer RogerTone = 0;
    Integer PttId = 0;
    Integer Spare4 = 0;
    Integer Spare5 = 0;
    Integer Spare6 = 0;
    Integer Spare7 = 0;
    Integer Spare8 = 0;
    Integer Scrambler = 0;
    Integer ExtraDisplay = 0;
    Integer Spare9 = 0;
    FixText<5> PttIdCode;

    bool operator==(const ChannelRecord&) const = default;
};

// Differs from TDTMFRemoteCode only in the width of its text (24 against 14), so each has its own
// Fields with its own size.
struct TDTMFCode {
    FixText<24> Code;
    Integer CodeLen = 0;
    bool operator==(const TDTMFCode&) const = default;
};

struct TDTMFRemoteCode {
    FixText<14> Code;
    Integer CodeLen = 0;
    bool operator==(const TDTMFRemoteCode&) const = default;
};

// The 531 bytes are 16 × 26 for Codes, 2 × 26 for PttBegin and PttEnd, 2 × 16 for KillCode and
// StunCode, 13 × 2 for the Integers and 5 for OwnID.
struct TDTMFData {
    IndexedArray<TDTMFCode, 0, 15> Codes;
    TDTMFCode PttBegin;
    TDTMFCode PttEnd;
    TDTMFRemoteCode KillCode;
    TDTMFRemoteCode StunCode;
    Integer ANI = 0;
    Integer SendTime = 0;
    Integer PttIdMode = 0;
    Integer IDLen = 0;
    FixText<5> OwnID;
    Integer Separator = 0;
    Integer GroupCode = 0;
    Integer DecodeResp = 0;
    Integer FirstDelay = 0;
    Integer PreDelay = 0;
    Integer ResetTime = 0;
    Integer PostDelay = 0;
    Integer PauseTime = 0;
    Integer SideTone = 0;
    bool operator==(const TDTMFData&) const = default;
};

struct T2ToneCode {
    Integer Empty = 0; // 1 = not in use
    // Each value is split into separate Hi and Lo bytes, with Hi stored first. The 2 + 8 + 7 bytes
    // make 17 per entry.
    Byte Div1Hi = 0, Div1Lo = 0, Div2Hi = 0, Div2Lo = 0;
    Byte Freq1Hi = 0, Freq1Lo = 0, Freq2Hi = 0, Freq2Lo = 0;
    FixText<7> Name;
    bool operator==(const T2ToneCode&) const = default;
};

struct T2ToneData {
    Byte DecFreq1Hi = 0, DecFreq1Lo = 0, DecFreq2Hi = 0, DecFreq2Lo = 0, DecPair = 0;
    Byte DecDiv1Hi = 0, DecDiv1Lo = 0, DecDiv2Hi = 0, DecDiv2Lo = 0;
    Byte ResetTime = 0, Option = 0, SideTone = 0;
    // These tones are stored Lo before Hi, the opposite of the Div and Freq pairs. The file
    // follows declaration order, so the order must not be made uniform.
    Byte ToneALo = 0, ToneAHi = 0, ToneBLo = 0, ToneBHi = 0;
    Byte ToneCLo = 0, ToneCHi = 0, ToneDLo = 0, ToneDHi = 0;
    Byte Time1 = 0, Time2 = 0, Time3 = 0, GapTime = 0;
    IndexedArray<T2ToneCode, 1, 32> List;
    bool operator==(const T2ToneData&) const = default;
};

// 3 bytes plus 12 + 7 of text make 22 bytes.
struct TInfoCode {
    Byte Func = 0, Response = 0, CodeLen = 0;
    FixText<12> Code;
    FixText<7> Name;
    bool operator==(const TInfoCode&) const = default;
};

// 2 + 4 + 40 + 7 make 53 bytes, a size that PttBegin, PttEnd and each list entry share.
struct T5ToneCode {
    Integer Empty = 0; // non-zero = no code
    Byte SpareByte = 0, Standard = 0, CodeLen = 0, ToneLen = 0;
    FixText<40> Code;
    FixText<7> Name;
    bool operator==(const T5ToneCode&) const = default;
};

struct T5ToneData {
    Byte Spare0 = 0, SelfResponse = 0, Standard = 0, SelfIDLen = 0, ToneLen = 0;
    FixText<6> SelfID;
    // Stored as Time5, Time4, Time6 in this exact order.
    Byte Time5 = 0, Time4 = 0, Time6 = 0, Value7 = 0;
    Integer FirstDelay = 0, PauseTime = 0, PauseCode = 0, SideTone = 0, AniDigit = 0;
    IndexedArray<TInfoCode, 1, 8> InfoCode;
    T5ToneCode PttBegin;
    T5ToneCode PttEnd;
    IndexedArray<T5ToneCode, 1, 100> List;
    bool operator==(const T5ToneData&) const = default;
};

// Saved as 34 Integers with the 5-byte password and the 8-byte message at their places in between:
// 68 + 13 = 81.
struct OptionData {
    Integer KeyBeep = 0, TOT = 0, AutoPowerOff = 0, SqlLevel = 0, SpeakerVol = 0, PowerOnPassWordOn = 0;
    Integer ScanMode = 0, Contrast = 0, DisplayColor = 0, BackLight = 0, TBST = 0, DisplayMode = 0;
    Integer SqlKeyFun = 0, PowerOnMode = 0, MicVol = 0, EarVol = 0;
    FixText<5> PowerOnPassWord;
    Integer RadioMonitor = 0, StepFre = 0, TailFre = 0, TailMode = 0, DisChannelMenu = 0, DisplayModeSub = 0;
    Integer RealTimeSave = 0, DisSetFunction = 0, DisInit = 0;
    Integer MemChannel = 0, Group2 = 0, Group3 = 0; // channel number minus 1
    Integer Spare1 = 0, UseRadio = 0, RadioVfoMr = 0, VfoMr = 0, RadioMemChannel = 0, Spare2 = 0;
    FixText<8> PowerOnMessage;
    bool operator==(const OptionData&) const = default;
};

// 18 single bytes. There is no size constant for this block; it is counted inside kRadioDataSize.
struct ScanData {
    Byte ScanMode = 0, PriorityMode = 0, RevertCh = 0, LookBackA = 0, LookBackB = 0;
    Byte RxResumeDelay = 0, TxResumeDelay = 0, Spare1 = 0, ScanEntryTone = 0, Spare2 = 0, Spare3 = 0;
    Byte Prio1Group1 = 0, Spare4 = 0, Prio2Group1 = 0, Prio1Group2 = 0, Prio2Group2 = 0;
    Byte Prio1Group3 = 0, Prio2Group3 = 0;
    bool operator==(const ScanData&) const = default;
};

// 12 single bytes, also counted only inside kRadioDataSize.
struct AlertData {
    Byte AlarmType = 0, IdType = 0, IdGroup = 0, AlarmTime = 0, TxTime = 0, RxTime = 0;
    Byte ChannelMode = 0, AlarmChannel = 0, Cycle = 0, AutoDetect = 0, PreAlertTime = 0, LoneWorkTime = 0;
    bool operator==(const AlertData&) const = default;
};

// The blocks are stored in this order with no gap, 6817 bytes in all.
struct TRadioData {
    TDTMFData DTMFData;
    T2ToneData Tone2Data;
    T5ToneData Tone5Data;
    OptionData Options;
    ScanData ScanInfo;
    AlertData Alert;
    bool operator==(const TRadioData&) const = default;
};

// 2 + 2 + 8 + 2 make 14 bytes.
struct FmPreset {
    Integer Index = 0;
    Integer Used = 0;  // 1 = in use
    FixText<8> Freq;   // FM code, "FFFFFFFF" = empty
    Integer Flag = 0;
    bool operator==(const FmPreset&) const = default;
};

struct CommBookEntry {
    Integer BookNo = 0;
    FixText<5> CallID;
    FixText<7> Name;
    bool operator==(const CommBookEntry&) const = default;
};

// 4 bytes. For example, Freq 100 with ToneLong 20 is a 1000 Hz tone for 200 ms.
struct RBTone {
    Integer Freq = 0;     // tone frequency / 10 Hz, 0 = no tone
    Integer ToneLong = 0; // 10 ms units
    bool operator==(const RBTone&) const = default;
};

struct RBToneSet {
    IndexedArray<RBTone, 1, 14> Tone;
    Integer RecycleTimes = 0; // 0 off, 1 to 10
    Integer InterTime = 0;    // 10 ms units
    bool operator==(const RBToneSet&) const = default;
};

// 8 + 2 + 4 + 6817 + 4 + 1400 + 1792 + 480 make 10507 bytes.
struct RadioDataFile {
    FixText<8> ModelId;
    Integer DataBand = 0;
    FixText<4> DataVersion;
    TRadioData RadioData;
    Integer ChannelCount = 0;
    Integer Reserved = 0;
    IndexedArray<FmPreset, 0, 99> FmList;
    IndexedArray<CommBookEntry, 0, 127> CommBook;
    IndexedArray<RBToneSet, 1, 8> RogerBeep;
    bool operator==(const RadioDataFile&) const = default;
};

// The channel numbers 1 to 512 plus the VFO at 513 give 513 channels. The list's bounds 0 to 512
// likewise hold 513 records.
inline constexpr int kMaxChannels = 513;
inline constexpr int kVfoChannelNo = 513;
using ChannelListArray = IndexedArray<ChannelRecord, 0, 512>;

} // namespace zt
