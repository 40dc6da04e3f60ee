/*
 * Tests of the channel codec, which packs a ChannelRecord into a 32-byte slot of the model's
 * CommData with SetCommChannel and reads it back with GetCommChannel. It also covers the radio's
 * character codes and the list-level passes: SetCommDataByFrequency fills slots and the used and
 * scan bitmaps from ChannelList, and GetCommDataByFrequency rebuilds the list from them. Each case
 * builds its own TestEnv, whose CommData starts at zero, so untouched bytes can be checked as
 * zeros. The rebuild tests run once per deliverable through EachVariant.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ChannelCodec.h"
#include "CodecFixture.h"
#include "Fakes.h"
#include "ImageCodec.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Bytes = std::vector<int>;

// Copies count bytes from address+from into ints, so a failed comparison prints numbers rather
// than characters. The defaults cover one whole slot.
Bytes SlotBytes(const Model& m, Long address, int from = 0, int count = 32)
{
    Bytes out;
    for (int i = from; i < from + count; ++i) out.push_back(m.CommData[address + i]);
    return out;
}

// A plain channel: 145.125 MHz both ways, nothing else set.
ChannelRecord PlainChannel(int chNo = 1)
{
    // A nine-digit frequency code is stored as its last eight digits in packed decimal pairs,
    // lowest pair first: "014512500" gives the bytes 00 25 51 14.
    ChannelRecord r;
    r.ChNo = static_cast<Integer>(chNo);
    r.Used = 1;
    r.RxFreq.Set("014512500");
    r.TxFreq.Set("014512500");
    return r;
}

TEST(RadioCharacterCode, BothWays)
{
    // Only the first character counts, as "R2" gives 27 for R. Lower case letters, other signs,
    // the empty string and non-ASCII bytes all give 38, the blank.
    const std::vector<std::pair<std::string, int>> encode = {
        {"0", 0},  {"9", 9},   {"A", 10}, {"Z", 35}, {":", 36}, {"-", 37}, {" ", 38},
        {"a", 38}, {"z", 38},  {"#", 38}, {"", 38},  {"\xE9", 38}, {"R2", 27},
    };
    for (const auto& [text, code] : encode) EXPECT_EQ(CharToRadioCode(text), code) << "'" << text << "'";

    // Every code from 38 up decodes to a blank, so decoding does not mirror encoding for codes
    // that are never written.
    const std::vector<std::pair<int, std::string>> decode = {
        {0, "0"}, {9, "9"}, {10, "A"}, {35, "Z"}, {36, ":"}, {37, "-"}, {38, " "}, {39, " "}, {255, " "},
    };
    for (const auto& [code, text] : decode) EXPECT_EQ(RadioCodeToChar(static_cast<Byte>(code)), text) << code;
}

// Byte 9 holds bandwidth 2 as 0x08. Byte 10 holds direction "+" as radio code 1 and power 2 as
// 0x08, giving 0x09. The offset 60000 is 0x00EA60, written high byte first in bytes 16 to 18. The
// name "REP1" becomes 1B 0E 19 01 followed by three blanks of 0x26.
TEST(ChannelSlot, WorkedRepeaterExample)
{
    TestEnv env(VhfVariant());
    ChannelRecord r = PlainChannel();
    r.TxFreq.Set("014572500");
    r.Offset = 60000;
    r.OffsetDir = 2; // "+"
    r.Bandwidth = 2;
    r.Power = 2;
    r.Name.Set("REP1");
    SetCommChannel(*env.model, r, 0);
    EXPECT_EQ(SlotBytes(*env.model, 0),
              (Bytes{0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x57, 0x14, 0x00, 0x08, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00,
                     0x00, 0xEA, 0x60, 0x00, 0x00, 0x1B, 0x0E, 0x19, 0x01, 0x26, 0x26, 0x26, 0x00, 0x00, 0x00, 0x00}));

    ChannelRecord back;
    back.Used = 1;
    GetCommChannel(*env.model, back, 0);
    EXPECT_EQ(back.RxFreq.Raw(), "014512500");
    EXPECT_EQ(back.TxFreq.Raw(), "014572500");
    EXPECT_EQ(back.Offset, 60000);
    EXPECT_EQ(back.OffsetDir, 2);
    EXPECT_EQ(back.Bandwidth, 2);
    EXPECT_EQ(back.Power, 2);
    // When a name ends in blanks, the first of those blanks reads back as NUL and the rest stay
    // blanks, so "REP1" returns as seven characters.
    EXPECT_EQ(back.Name.Raw(), std::string("REP1\0  ", 7));
    EXPECT_EQ(back.Used, 1);
}

// One field set on a plain channel and the slot bytes it gives.
TEST(ChannelSlot, FieldsIntoBytes)
{
    struct Case {
        std::string name;
        std::function<void(ChannelRecord&)> set;
        int from;
        Bytes bytes;
    };
    // The two DCS cases show that bit 8 of a DCS code goes into bit 5 of byte 9 (transmit) or byte
    // 10 (receive), and its low byte into byte 14 or 15. For example, 300 is 0x12C, which gives
    // 0x20 and 0x2C. Byte 11 packs the DTMF number in its high nibble, the receive tone type in
    // bits 2 to 3 and the transmit type in bits 0 to 1, so 15, 2 and 1 give 0xF9.
    const std::vector<Case> cases = {
        {"no receive frequency", [](auto& r) { r.RxFreq.Set(""); }, 0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"short receive code gets zeros in front", [](auto& r) { r.RxFreq.Set("4512500"); }, 0, {0x00, 0x25, 0x51, 0x04}},
        {"receive code cut at NUL", [](auto& r) { r.RxFreq.SetWithNul("43150000"); }, 0, {0x00, 0x00, 0x15, 0x43}},
        {"no transmit frequency", [](auto& r) { r.TxFreq.Set("FFFFFFFFF"); }, 4, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"UHF frequency", [](auto& r) { r.TxFreq.Set("052299875"); }, 4, {0x75, 0x98, 0x29, 0x52}},
        {"call tone", [](auto& r) { r.CallTone = 8; }, 8, {0x08}},
        {"byte 9 bits", [](auto& r) { r.TxInhibit = 1; r.Reverse = 1; r.Bandwidth = 1; r.TxDcsInvert = 1; r.PttIdDecode = 1; },
         9, {0x57}},
        {"direction minus", [](auto& r) { r.OffsetDir = 1; }, 10, {0x02}},
        {"direction plus", [](auto& r) { r.OffsetDir = 2; }, 10, {0x01}},
        {"byte 10 bits", [](auto& r) { r.Power = 3; r.RxDcsInvert = 1; r.Compander = 1; r.Talkaround = 1; }, 10, {0xDC}},
        {"tone types and DTMF", [](auto& r) { r.TxToneType = 1; r.RxToneType = 2; r.DtmfNo = 15; }, 11, {0xF9}},
        {"CTCSS indexes", [](auto& r) { r.TxCtcss = 50; r.RxCtcss = 12; }, 12, {50, 12}},
        {"transmit DCS 511", [](auto& r) { r.TxDcs = 511; }, 9, {0x20, 0x00, 0x00, 0x00, 0x00, 0xFF}},
        {"receive DCS 300", [](auto& r) { r.RxDcs = 300; }, 10, {0x20, 0x00, 0x00, 0x00, 0x00, 0x2C}},
        {"offset 38000 kHz", [](auto& r) { r.Offset = 3800000; }, 16, {0x39, 0xFB, 0xC0}},
        {"largest offset", [](auto& r) { r.Offset = 16777215; }, 16, {0xFF, 0xFF, 0xFF}},
        {"tone code numbers", [](auto& r) { r.TwoToneNo = 31; r.FiveToneNo = 99; }, 19, {31, 99}},
        {"name with every kind of character", [](auto& r) { r.Name.Set("AZ09:-"); }, 21, {10, 35, 0, 9, 36, 37, 38}},
        {"lower case and other characters are blanks", [](auto& r) { r.Name.Set("ab#C"); }, 21, {38, 38, 38, 12, 38, 38, 38}},
        {"empty name", [](auto& r) { r.Name.SetWithNul(""); }, 21, {38, 38, 38, 38, 38, 38, 38}},
        {"last four bytes", [](auto& r) { r.BusyLock = 1; r.DtmfPttId = 3; r.FiveTonePttId = 2; r.SqlMode = 2; r.RogerTone = 8; },
         28, {0x01, 0x23, 0x02, 0x08}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnv env(VhfVariant());
        ChannelRecord r = PlainChannel();
        c.set(r);
        // Encoding must leave the record as it was, and must write only bytes 0x20 to 0x3F.
        const ChannelRecord before = r;
        SetCommChannel(*env.model, r, 0x20);
        EXPECT_EQ(SlotBytes(*env.model, 0x20, c.from, static_cast<int>(c.bytes.size())), c.bytes);
        EXPECT_EQ(r, before);
        EXPECT_EQ(SlotBytes(*env.model, 0, 0, 32), Bytes(32, 0)) << "the slot before stays untouched";
        EXPECT_EQ(SlotBytes(*env.model, 0x40, 0, 32), Bytes(32, 0)) << "the slot after stays untouched";
    }
}

TEST(ChannelSlot, SlotBytesIntoFields)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    // All of bytes 9 and 10 are 0xFF, so every flag decodes as 1. For the DCS codes, 0x33 with bit
    // 5 of byte 9 set reads as 256+0x33.
    const Bytes slot = {0x00, 0x25, 0x51, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0xFF, 0xFF, 0x9E, 0x11, 0x22, 0x33, 0x44,
                        0x12, 0x34, 0x56, 0x07, 0x63, 0x0A, 0x25, 0x26, 0x24, 0x30, 0x26, 0x26, 0x01, 0x5A, 0x02, 0x06};
    for (int i = 0; i < 32; ++i) m.CommData[0x100 + i] = static_cast<Byte>(slot[i]);
    // GetCommChannel overwrites only the fields a slot holds. PttIdCode, Scrambler and OptSignal
    // keep the values of the record passed in, which are checked against the same sample below.
    ChannelRecord r = SampleChannel(77); // the template
    r.Used = 1;
    GetCommChannel(m, r, 0x100);
    EXPECT_EQ(r.RxFreq.Raw(), "014512500");
    EXPECT_EQ(r.TxFreq.Raw(), "014512500") << "no valid transmit frequency: the receive one";
    EXPECT_EQ(r.CallTone, 3);
    EXPECT_EQ((std::vector<int>{r.TxInhibit, r.Reverse, r.Bandwidth, r.TxDcsInvert, r.Spare1, r.PttIdDecode, r.Spare2}),
              (std::vector<int>{1, 1, 3, 1, 1, 1, 1}));
    EXPECT_EQ(r.OffsetDir, 0) << "radio direction 3 reads as off";
    EXPECT_EQ(r.Power, 2) << "power 3 reads as 2";
    EXPECT_EQ((std::vector<int>{r.RxDcsInvert, r.Spare3, r.Compander, r.Talkaround}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(r.TxToneType, 2);
    EXPECT_EQ(r.RxToneType, 3);
    EXPECT_EQ(r.DtmfNo, 9);
    EXPECT_EQ(r.TxCtcss, 0x11);
    EXPECT_EQ(r.RxCtcss, 0x22);
    EXPECT_EQ(r.TxDcs, 256 + 0x33);
    EXPECT_EQ(r.RxDcs, 256 + 0x44);
    EXPECT_EQ(r.Offset, 0x123456);
    EXPECT_EQ(r.TwoToneNo, 7);
    EXPECT_EQ(r.FiveToneNo, 99);
    EXPECT_EQ(r.Name.Raw(), std::string("A- :\0  ", 7)) << "blank inside kept, codes above 37 blank";
    EXPECT_EQ(r.BusyLock, 1);
    EXPECT_EQ(r.DtmfPttId, 0xA);
    EXPECT_EQ(r.FiveTonePttId, 5);
    EXPECT_EQ(r.SqlMode, 2);
    EXPECT_EQ(r.RogerTone, 6);
    EXPECT_EQ(r.Used, 1);
    const ChannelRecord tmpl = SampleChannel(77);
    EXPECT_EQ(r.PttIdCode, tmpl.PttIdCode);
    EXPECT_EQ(r.Scrambler, tmpl.Scrambler);
    EXPECT_EQ(r.OptSignal, tmpl.OptSignal);

    // Two opposite directions, and the full seven-character name.
    m.CommData[0x100 + 10] = 0x01;
    for (int i = 0; i < 7; ++i) m.CommData[0x100 + 21 + i] = static_cast<Byte>(10 + i);
    GetCommChannel(m, r, 0x100);
    EXPECT_EQ(r.OffsetDir, 2);
    EXPECT_EQ(r.Name.Raw(), "ABCDEFG");
    m.CommData[0x100 + 10] = 0x02;
    GetCommChannel(m, r, 0x100);
    EXPECT_EQ(r.OffsetDir, 1);
}

TEST(ChannelSlot, SlotWithoutReceiveFrequencyOnlyClearsUsed)
{
    // A receive code that is erased, or that has any nibble above 9, makes the decode clear Used
    // and leave every other field as it was. Byte 8 is set to 5 to show that it is not read.
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"erased", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"a digit that is not decimal", {0x00, 0x25, 0x5A, 0x14}},
        {"not decimal in the highest pair", {0x00, 0x00, 0x00, 0xF0}},
    };
    for (const auto& [name, rx] : cases) {
        SCOPED_TRACE(name);
        TestEnv env(VhfVariant());
        for (int i = 0; i < 4; ++i) env.model->CommData[i] = static_cast<Byte>(rx[i]);
        env.model->CommData[8] = 5;
        ChannelRecord r = SampleChannel(3);
        ChannelRecord expected = r;
        expected.Used = 0;
        GetCommChannel(*env.model, r, 0);
        EXPECT_EQ(r, expected);
    }
}

TEST(ChannelSlot, EverySampleChannelRoundTrips)
{
    TestEnv env(VhfVariant());
    for (int n : {1, 2, 3, 17, 100, 255, 256, 511, 512, kVfoChannelNo}) {
        const ChannelRecord r = SampleChannel(n);
        SetCommChannel(*env.model, r, 0);
        // The fields are spoiled before decoding to prove that each one is written from the slot,
        // not kept from the template.
        ChannelRecord back = r;
        back.RxFreq.Set("");
        back.Offset = -5;
        back.Name.Set("XXXXXXX");
        GetCommChannel(*env.model, back, 0);
        EXPECT_EQ(back, r) << n;
    }
}

// Values a damaged data set may hold; each stops the encoding.
TEST(ChannelEncoding, FieldsTooWideFailTheEncoding)
{
    struct Case {
        std::string name;
        std::function<void(ChannelRecord&)> set;
    };
    const std::vector<Case> cases = {
        {"offset 16,777,216", [](auto& r) { r.Offset = 16777216; }},
        {"negative offset", [](auto& r) { r.Offset = -1; }},
        {"bandwidth 4", [](auto& r) { r.Bandwidth = 4; }},
        {"power 4", [](auto& r) { r.Power = 4; }},
        {"TxInhibit 2", [](auto& r) { r.TxInhibit = 2; }},
        {"Talkaround 2", [](auto& r) { r.Talkaround = 2; }},
        {"offset direction 4", [](auto& r) { r.OffsetDir = 4; }},
        {"DCS 512", [](auto& r) { r.TxDcs = 512; }},
        {"negative DCS", [](auto& r) { r.RxDcs = -1; }},
        {"tone type 4", [](auto& r) { r.RxToneType = 4; }},
        {"DTMF 16", [](auto& r) { r.DtmfNo = 16; }},
        {"CTCSS 256", [](auto& r) { r.TxCtcss = 256; }},
        {"negative call tone", [](auto& r) { r.CallTone = -1; }},
        {"five-tone PTT-ID 16", [](auto& r) { r.FiveTonePttId = 16; }},
        {"roger tone 256", [](auto& r) { r.RogerTone = 256; }},
        {"receive digits not hexadecimal", [](auto& r) { r.RxFreq.Set("01451250G"); }},
        {"transmit code of blanks", [](auto& r) { r.TxFreq.Set(""); }},
        {"Used 2", [](auto& r) { r.Used = 2; }},
        {"ScanAdd -1", [](auto& r) { r.ScanAdd = -1; }},
        {"channel number 0", [](auto& r) { r.ChNo = 0; }},
        {"channel number 514", [](auto& r) { r.ChNo = 514; }},
    };
    // The bad entry sits between two good ones. Encoding runs in list order and stops at the first
    // failure: channel 1 is already in CommData, and the faulty slot, channel 3 and the FM presets
    // at 0x5900 stay zero. WriteOK is cleared and one OK message is shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnv env(VhfVariant());
        Model& m = *env.model;
        m.ChannelList[0] = PlainChannel(1);
        m.ChannelList[1] = PlainChannel(2);
        c.set(m.ChannelList[1]);
        m.ChannelList[2] = PlainChannel(3);
        m.ChannelCount() = 3;
        m.WriteOK = true;
        EXPECT_FALSE(SetCommDataByFrequency(env.ctx));
        EXPECT_FALSE(m.WriteOK);
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, "SetCommDataByFrequencyError");
        EXPECT_EQ(env.messages.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(SlotBytes(m, 0, 0, 4), (Bytes{0x00, 0x25, 0x51, 0x14})) << "channel 1 was encoded";
        EXPECT_EQ(SlotBytes(m, 32, 0, 32), Bytes(32, 0)) << "nothing of the faulty slot";
        EXPECT_EQ(SlotBytes(m, 64, 0, 32), Bytes(32, 0)) << "channel 3 not encoded";
        EXPECT_EQ(m.CommData[0x5900], 0) << "FM presets not encoded";
    }
}

TEST(ChannelEncoding, ListIntoSlotsAndBitmaps)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    ChannelRecord vfo = PlainChannel(kVfoChannelNo);
    vfo.ScanAdd = 1;
    ChannelRecord c9 = PlainChannel(9);
    c9.RxFreq.Set("014400000");
    ChannelRecord c512 = PlainChannel(512);
    c512.ScanAdd = 1;
    ChannelRecord c2 = PlainChannel(2);
    c2.Used = 0;
    c2.ScanAdd = 1;
    ChannelRecord c1 = PlainChannel(1);
    c1.ScanAdd = 1;
    // The list holds channel 9 twice. Slots are written in list order, so the last entry for a
    // number decides its slot.
    ChannelRecord c9again = PlainChannel(9); // a second entry of the same number wins
    m.ChannelList[0] = vfo;
    m.ChannelList[1] = c9;
    m.ChannelList[2] = c512;
    m.ChannelList[3] = c2;
    m.ChannelList[4] = c1;
    m.ChannelList[5] = c9again;
    m.ChannelCount() = 6;
    m.WriteOK = true;
    ASSERT_TRUE(SetCommDataByFrequency(env.ctx));
    EXPECT_TRUE(m.WriteOK);
    EXPECT_TRUE(env.messages.shown.empty());

    Bytes used = SlotBytes(m, kUsedBitmapAddress, 0, 64), scan = SlotBytes(m, kScanBitmapAddress, 0, 64);
    Bytes expectedUsed(64, 0), expectedScan(64, 0);
    // A channel n sets bit (n-1)%8 of byte (n-1)/8, so channel 512 gives byte 63, 0x80. The scan
    // bit is set even for unused channel 2. The VFO sets no bit in either bitmap despite its
    // ScanAdd.
    expectedUsed[0] = 0x01;  // channel 1 (channel 2 is not in use)
    expectedUsed[1] = 0x01;  // channel 9
    expectedUsed[63] = 0x80; // channel 512
    expectedScan[0] = 0x03;  // channels 1 and 2
    expectedScan[63] = 0x80;
    EXPECT_EQ(used, expectedUsed);
    EXPECT_EQ(scan, expectedScan);
    // Channel n lives at (n-1)*32. Channel 9 at 8*32 holds 145.125 MHz from the second entry, not
    // the first entry's 144.000 MHz.
    EXPECT_EQ(SlotBytes(m, 8 * 32, 0, 4), (Bytes{0x00, 0x25, 0x51, 0x14})) << "the later entry for 9 wins";
    EXPECT_EQ(SlotBytes(m, 511 * 32, 0, 4), (Bytes{0x00, 0x25, 0x51, 0x14}));
    EXPECT_EQ(SlotBytes(m, kVfoSlotAddress, 0, 4), (Bytes{0x00, 0x25, 0x51, 0x14}));
    EXPECT_EQ(SlotBytes(m, 2 * 32, 0, 32), Bytes(32, 0)) << "slot of a number not in the list stays zero";
}

class ChannelListRebuild : public EachVariant {};

TEST_P(ChannelListRebuild, UsedChannelsAscendingVfoLast)
{
    TestEnv env(V());
    Model& m = *env.model;
    // The radio holds channels 5, 2 and 300 and the VFO; channel 7 has a used
    // bit but no receive frequency.
    for (int n : {5, 2, 300, kVfoChannelNo}) SetCommChannel(m, SampleChannel(n), ChannelSlotAddress(n));
    // The used bits are set the same way as the encoder sets them: channel 300 sets bit 3 of byte
    // 37. Channel 7 gets a used bit, but its slot at 6*32 is erased, so the rebuild must skip it.
    for (int n : {5, 2, 300, 7}) m.CommData[kUsedBitmapAddress + (n - 1) / 8] |= static_cast<Byte>(1 << ((n - 1) % 8));
    for (int i = 0; i < 32; ++i) m.CommData[6 * 32 + i] = 0xFF;
    m.CommData[kScanBitmapAddress + 299 / 8] |= static_cast<Byte>(1 << (299 % 8));

    // The list before the read: its entries lend the fields the slots lack, by index.
    for (int i = 0; i < 6; ++i) {
        m.ChannelList[i] = ChannelRecord{};
        m.ChannelList[i].PttIdCode.Set(std::to_string(i) + "0000");
        m.ChannelList[i].Scrambler = static_cast<Integer>(10 + i);
    }
    m.ChannelCount() = 6;

    GetCommDataByFrequency(env.ctx);
    // Only channels that have a used bit and a valid receive code are kept, in ascending order,
    // with the VFO appended last. OptSignal, PttId and ExtraDisplay come back as 0, and ScanAdd
    // follows the scan bitmap.
    ASSERT_EQ(m.ChannelCount(), 4);
    const int order[] = {2, 5, 300, kVfoChannelNo};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ChannelRecord expected = SampleChannel(order[i]);
        expected.ScanAdd = order[i] == 300 ? 1 : 0;
        expected.OptSignal = 0;
        expected.PttId = 0;
        expected.ExtraDisplay = 0;
        expected.PttIdCode.Set(std::to_string(i) + "0000");
        expected.Scrambler = static_cast<Integer>(10 + i);
        EXPECT_EQ(m.ChannelList[i], expected);
    }
    EXPECT_EQ(m.ChannelList[4].Scrambler, 14) << "entries past the count keep their contents";
}

TEST_P(ChannelListRebuild, EmptyRadioAndRadioWithoutVfo)
{
    TestEnv env(V());
    Model& m = *env.model;
    m.ChannelList[0] = SampleChannel(1);
    m.ChannelList[1] = SampleChannel(kVfoChannelNo);
    m.ChannelCount() = 2;
    // CommData is all zero apart from the VFO slot. Channel 1's zero slot has no used bit, so it
    // is not listed, and the rebuilt list holds only the VFO.
    SetCommChannel(m, SampleChannel(kVfoChannelNo), kVfoSlotAddress);
    GetCommDataByFrequency(env.ctx);
    ASSERT_EQ(m.ChannelCount(), 1);
    EXPECT_EQ(m.ChannelList[0].ChNo, kVfoChannelNo);
    EXPECT_EQ(m.ChannelList[0].RxFreq, SampleChannel(kVfoChannelNo).RxFreq);

    ClearCommData(m);
    m.CommData[kUsedBitmapAddress] = 0x01;
    SetCommChannel(m, SampleChannel(1), 0);
    // An erased VFO receive code leaves the VFO out of the list, so the only entry is channel 1.
    for (int i = 0; i < 4; ++i) m.CommData[kVfoSlotAddress + i] = 0xFF;
    GetCommDataByFrequency(env.ctx);
    ASSERT_EQ(m.ChannelCount(), 1);
    EXPECT_EQ(m.ChannelList[0].ChNo, 1);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ChannelListRebuild);

} // namespace
} // namespace zt::test
