#include "ChannelCodec.h"

#include <array>

namespace zt {

using namespace codec;

namespace {

constexpr int kFreqDigits = 8;

// The last eight digits of a frequency code into four packed-decimal bytes,
// least significant pair first ("14512500" gives 00 25 51 14).
void PackFrequency(const std::string& code, Byte* out, const char* what)
{
    const std::string s = code.substr(code.size() - kFreqDigits);
    for (int j = 0; j < 4; ++j) out[j] = HexPair(s[6 - 2 * j], s[7 - 2 * j], what);
}

// Four packed bytes back into eight digits, most significant pair first.
std::string UnpackFrequency(const Byte* in)
{
    return HexByte(in[3]) + HexByte(in[2]) + HexByte(in[1]) + HexByte(in[0]);
}

void CheckSlot(const Model& m, Long address)
{
    if (address < 0 || address + kChannelSlotSize > static_cast<Long>(m.CommData.size()))
        throw EncodeError("channel slot outside the image");
}

} // namespace

Byte CharToRadioCode(std::string_view text)
{
    if (text.empty()) return kRadioBlankCode;
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c >= '0' && c <= '9') return static_cast<Byte>(c - '0');
    if (c >= 'A' && c <= 'Z') return static_cast<Byte>(c - 'A' + 10);
    if (c == ':') return 36;
    if (c == '-') return 37;
    return kRadioBlankCode;
}

std::string RadioCodeToChar(Byte code)
{
    if (code <= 9) return std::string(1, static_cast<char>('0' + code));
    if (code <= 35) return std::string(1, static_cast<char>('A' + code - 10));
    if (code == 36) return ":";
    if (code == 37) return "-";
    return " ";
}

Long ChannelSlotAddress(int chNo)
{
    if (chNo == kVfoChannelNo) return kVfoSlotAddress;
    if (chNo >= 1 && chNo <= 512) return (chNo - 1) * kChannelSlotSize;
    return -1;
}

void SetCommChannel(Model& m, const ChannelRecord& r, Long address)
{
    CheckSlot(m, address);
    std::array<Byte, kChannelSlotSize> b{};

    std::string rx = r.RxFreq.Trim();
    if (rx.empty()) rx = "FFFFFFFF";
    while (rx.size() < 9) rx.insert(rx.begin(), '0');
    PackFrequency(rx, &b[0], "receive frequency");
    PackFrequency(r.TxFreq.Raw(), &b[4], "transmit frequency");

    b[8] = ToByte(r.CallTone, "CallTone");

    const int txDcs = Bits(r.TxDcs, 9, "TxDcs");
    const int rxDcs = Bits(r.RxDcs, 9, "RxDcs");
    b[9] = static_cast<Byte>(Bits(r.TxInhibit, 1, "TxInhibit") | Bits(r.Reverse, 1, "Reverse") << 1 |
                             Bits(r.Bandwidth, 2, "Bandwidth") << 2 | Bits(r.TxDcsInvert, 1, "TxDcsInvert") << 4 |
                             (txDcs >> 8) << 5 | Bits(r.PttIdDecode, 1, "PttIdDecode") << 6);

    // The data set keeps 0 off, 1 "-", 2 "+"; the slot keeps 0 off, 1 "+", 2 "-".
    const int dir = Bits(r.OffsetDir > 0 ? 3 - r.OffsetDir : 0, 2, "OffsetDir");
    b[10] = static_cast<Byte>(dir | Bits(r.Power, 2, "Power") << 2 | Bits(r.RxDcsInvert, 1, "RxDcsInvert") << 4 |
                              (rxDcs >> 8) << 5 | Bits(r.Compander, 1, "Compander") << 6 |
                              Bits(r.Talkaround, 1, "Talkaround") << 7);
    b[11] = static_cast<Byte>(Bits(r.TxToneType, 2, "TxToneType") | Bits(r.RxToneType, 2, "RxToneType") << 2 |
                              Bits(r.DtmfNo, 4, "DtmfNo") << 4);
    b[12] = ToByte(r.TxCtcss, "TxCtcss");
    b[13] = ToByte(r.RxCtcss, "RxCtcss");
    b[14] = static_cast<Byte>(txDcs & 0xFF);
    b[15] = static_cast<Byte>(rxDcs & 0xFF);

    const int offset = Bits(r.Offset, 24, "Offset");
    b[16] = static_cast<Byte>(offset >> 16);
    b[17] = static_cast<Byte>((offset >> 8) & 0xFF);
    b[18] = static_cast<Byte>(offset & 0xFF);
    b[19] = ToByte(r.TwoToneNo, "TwoToneNo");
    b[20] = ToByte(r.FiveToneNo, "FiveToneNo");

    // The fixed field holds at most seven characters, so the name always fits.
    const std::string name = r.Name.Trim();
    for (int i = 0; i < 7; ++i)
        b[21 + i] = i < static_cast<int>(name.size()) ? CharToRadioCode(name.substr(i, 1)) : kRadioBlankCode;

    b[28] = ToByte(r.BusyLock, "BusyLock");
    b[29] = static_cast<Byte>(Bits(r.DtmfPttId, 4, "DtmfPttId") | Bits(r.FiveTonePttId, 4, "FiveTonePttId") << 4);
    b[30] = ToByte(r.SqlMode, "SqlMode");
    b[31] = ToByte(r.RogerTone, "RogerTone");

    std::copy(b.begin(), b.end(), m.CommData.begin() + address);
}

void GetCommChannel(const Model& m, ChannelRecord& record, Long address)
{
    if (address < 0 || address + kChannelSlotSize > static_cast<Long>(m.CommData.size())) {
        record.Used = 0;
        return;
    }
    ChannelRecord r = record;
    const Byte* b = m.CommData.data() + address;

    std::string rx = UnpackFrequency(b);
    if (!AllDigits(rx)) rx = "FFFFFFFF";
    if (rx == "FFFFFFFF") {
        r.Used = 0;
        record = r;
        return;
    }
    r.RxFreq.Set("0" + rx);
    const std::string tx = UnpackFrequency(b + 4);
    if (AllDigits(tx))
        r.TxFreq.Set("0" + tx);
    else
        r.TxFreq = r.RxFreq; // no valid transmit frequency: transmit on the receive one

    r.CallTone = b[8];

    r.TxInhibit = Bit(b[9], 0);
    r.Reverse = Bit(b[9], 1);
    r.Bandwidth = (b[9] >> 2) & 3;
    r.TxDcsInvert = Bit(b[9], 4);
    r.Spare1 = Bit(b[9], 5);
    r.PttIdDecode = Bit(b[9], 6);
    r.Spare2 = Bit(b[9], 7);

    const int dir = b[10] & 3;
    r.OffsetDir = static_cast<Integer>(dir == 1 ? 2 : dir == 2 ? 1 : 0);
    const int power = (b[10] >> 2) & 3;
    r.Power = static_cast<Integer>(power == 3 ? 2 : power);
    r.RxDcsInvert = Bit(b[10], 4);
    r.Spare3 = Bit(b[10], 5);
    r.Compander = Bit(b[10], 6);
    r.Talkaround = Bit(b[10], 7);

    r.TxToneType = b[11] & 3;
    r.RxToneType = (b[11] >> 2) & 3;
    r.DtmfNo = b[11] >> 4;

    r.TxCtcss = b[12];
    r.RxCtcss = b[13];
    r.TxDcs = static_cast<Integer>(256 * r.Spare1 + b[14]);
    r.RxDcs = static_cast<Integer>(256 * r.Spare3 + b[15]);

    r.Offset = 65536 * b[16] + 256 * b[17] + b[18];
    r.TwoToneNo = b[19];
    r.FiveToneNo = b[20];

    std::string name;
    for (int i = 21; i <= 27; ++i) name += RadioCodeToChar(b[i]);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    r.Name.SetWithNul(name);

    r.BusyLock = b[28];
    r.DtmfPttId = b[29] & 15;
    r.FiveTonePttId = b[29] >> 4;
    r.SqlMode = b[30];
    r.RogerTone = b[31];

    record = r;
}

void SetCommChannels(Model& m)
{
    const int count = m.ChannelCount();
    if (count < 0 || count > kMaxChannels) throw EncodeError("channel count outside the list");
    for (int idx = 0; idx < count; ++idx) {
        const ChannelRecord r = m.ChannelList[idx];
        const Long address = ChannelSlotAddress(r.ChNo);
        if (address < 0) throw EncodeError("channel number outside 1 to 513");
        if (r.ChNo != kVfoChannelNo) {
            const int i = r.ChNo - 1;
            const Byte bit = static_cast<Byte>(1 << (i % 8));
            if (Bits(r.Used, 1, "Used")) m.CommData[kUsedBitmapAddress + i / 8] |= bit;
            if (Bits(r.ScanAdd, 1, "ScanAdd")) m.CommData[kScanBitmapAddress + i / 8] |= bit;
        }
        SetCommChannel(m, r, address);
    }
}

void GetCommChannels(Model& m)
{
    Integer& count = m.ChannelCount();
    count = 0;
    for (int i = 0; i <= 512; ++i) {
        // The entry that the next kept channel overwrites lends the fields the slot lacks.
        ChannelRecord r = m.ChannelList[count];
        r.ChNo = static_cast<Integer>(i + 1);
        Long address;
        if (i == 512) {
            address = kVfoSlotAddress;
            r.Used = 1;
            r.ScanAdd = 0;
        } else {
            address = i * kChannelSlotSize;
            r.Used = static_cast<Integer>(Bit(m.CommData[kUsedBitmapAddress + i / 8], i % 8));
            r.ScanAdd = static_cast<Integer>(Bit(m.CommData[kScanBitmapAddress + i / 8], i % 8));
        }
        if (r.Used != 1) continue;
        GetCommChannel(m, r, address);
        if (r.Used == 1) m.ChannelList[count++] = r;
    }
}

} // namespace zt
