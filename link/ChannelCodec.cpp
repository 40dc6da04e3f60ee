#include "ChannelCodec.h"

#include <array>

#include "ImageFields.h"

namespace zt {

using namespace codec;

namespace {

// The channel slot, byte by byte. Spare1 and Spare3 stand for bit 8 of the two
// DCS codes and Spare2 for the unused bit 7 of byte 9: the decoder fills them
// from the slot, the encoder sets them from the codes first (SlotCopy).
constexpr BitForm kRadioDirection{[](int d) { return d > 0 ? 3 - d : 0; }, [](int d) { return d > 0 ? 3 - d : 0; }};
constexpr BitForm kPowerRead{nullptr, [](int p) { return p == 3 ? 2 : p; }};

template <class F, RecordOf<ChannelRecord> R>
void SlotFields(F& f, R& r)
{
    f.ReceiveFrequency(0, r.RxFreq);
    f.TransmitFrequency(4, r.TxFreq, r.RxFreq);
    f.Value(8, r.CallTone, "CallTone");
    f.Packed(9, Bit(0, 1, r.TxInhibit, "TxInhibit"), Bit(1, 1, r.Reverse, "Reverse"), Bit(2, 2, r.Bandwidth, "Bandwidth"),
             Bit(4, 1, r.TxDcsInvert, "TxDcsInvert"), Bit(5, 1, r.Spare1, "TxDcs"),
             Bit(6, 1, r.PttIdDecode, "PttIdDecode"), Bit(7, 1, r.Spare2, "Spare2"));
    // The data set keeps 0 off, 1 "-", 2 "+"; the slot keeps 0 off, 1 "+", 2 "-".
    f.Packed(10, Bit(0, 2, r.OffsetDir, "OffsetDir", kRadioDirection), Bit(2, 2, r.Power, "Power", kPowerRead),
             Bit(4, 1, r.RxDcsInvert, "RxDcsInvert"), Bit(5, 1, r.Spare3, "RxDcs"), Bit(6, 1, r.Compander, "Compander"),
             Bit(7, 1, r.Talkaround, "Talkaround"));
    f.Packed(11, Bit(0, 2, r.TxToneType, "TxToneType"), Bit(2, 2, r.RxToneType, "RxToneType"),
             Bit(4, 4, r.DtmfNo, "DtmfNo"));
    f.Value(12, r.TxCtcss, "TxCtcss");
    f.Value(13, r.RxCtcss, "RxCtcss");
    f.LowByte(14, r.TxDcs, r.Spare1);
    f.LowByte(15, r.RxDcs, r.Spare3);
    f.BigEndian(16, 3, r.Offset, "Offset");
    f.Value(19, r.TwoToneNo, "TwoToneNo");
    f.Value(20, r.FiveToneNo, "FiveToneNo");
    // The fixed field holds at most seven characters, so the name always fits.
    f.Text(21, 7, r.Name, TextEnd::OneNul);
    f.Value(28, r.BusyLock, "BusyLock");
    f.Packed(29, Bit(0, 4, r.DtmfPttId, "DtmfPttId"), Bit(4, 4, r.FiveTonePttId, "FiveTonePttId"));
    f.Value(30, r.SqlMode, "SqlMode");
    f.Value(31, r.RogerTone, "RogerTone");
}

// The record as the encoder writes it: the DCS high bits from the codes, bit 7
// of byte 9 clear.
ChannelRecord SlotCopy(const ChannelRecord& record)
{
    ChannelRecord r = record;
    r.Spare1 = static_cast<Integer>(Bits(r.TxDcs, 9, "TxDcs") >> 8);
    r.Spare2 = 0;
    r.Spare3 = static_cast<Integer>(Bits(r.RxDcs, 9, "RxDcs") >> 8);
    return r;
}

bool SlotInside(const Model& m, Long address)
{
    return address >= 0 && address + kChannelSlotSize <= static_cast<Long>(m.CommData.size());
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

void SetCommChannel(Model& m, const ChannelRecord& record, Long address)
{
    if (!SlotInside(m, address)) throw EncodeError("channel slot outside the image");
    const ChannelRecord r = SlotCopy(record);
    std::array<Byte, kChannelSlotSize> b{};
    ImageWriter w(b.data());
    SlotFields(w, r);
    std::copy(b.begin(), b.end(), m.CommData.begin() + address);
}

void GetCommChannel(const Model& m, ChannelRecord& record, Long address)
{
    if (!SlotInside(m, address)) {
        record.Used = 0;
        return;
    }
    ChannelRecord r = record;
    ImageReader rd(m.CommData.data() + address);
    SlotFields(rd, r);
    if (rd.NoReceiveFrequency()) {
        // Nothing of the slot is taken; only Used changes.
        record.Used = 0;
        return;
    }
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
            SetBitmapBit(m.CommData, kUsedBitmapAddress, r.ChNo - 1, r.Used, "Used");
            SetBitmapBit(m.CommData, kScanBitmapAddress, r.ChNo - 1, r.ScanAdd, "ScanAdd");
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
            r.Used = static_cast<Integer>(BitmapBit(m.CommData, kUsedBitmapAddress, i));
            r.ScanAdd = static_cast<Integer>(BitmapBit(m.CommData, kScanBitmapAddress, i));
        }
        if (r.Used != 1) continue;
        GetCommChannel(m, r, address);
        if (r.Used == 1) m.ChannelList[count++] = r;
    }
}

} // namespace zt
