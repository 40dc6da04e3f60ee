/*
 * Checks ParseRadioInfo, which rebuilds m.RadioInfo from the raw identification block in
 * Model::EmgCommData. It also checks VersionText, which formats a version from its two bytes. Each
 * field sits at a fixed offset. The short texts end at a NUL or 0xFF, while the FixText fields
 * keep their raw bytes. Each parse replaces every earlier value.
 */
#include <gtest/gtest.h>

#include <string>

#include "Model.h"
#include "RadioInfo.h"

namespace zt::test {
namespace {

// Writes the bytes into EmgCommData from offset on, so the caller must keep offset plus size
// inside the block.
void Put(Model& m, int offset, const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) m.EmgCommData[offset + i] = static_cast<Byte>(bytes[i]);
}

// Gives the raw content an N-byte field holds after SetWithNul, so expectations need not spell out
// the padding.
template <std::size_t N>
std::string WithNul(const std::string& text)
{
    FixText<N> f;
    f.SetWithNul(text);
    return f.Raw();
}

// The minor part is zero-padded to two digits: (0, 7) gives "V0.07", and a three-digit minor such
// as 255 is kept whole.
TEST(VersionText, MinorHasAtLeastTwoDigits)
{
    EXPECT_EQ(VersionText(1, 0), "V1.00");
    EXPECT_EQ(VersionText(2, 15), "V2.15");
    EXPECT_EQ(VersionText(0, 7), "V0.07");
    EXPECT_EQ(VersionText(255, 255), "V255.255");
}

TEST(RadioInfoParser, AllZeroBlock)
{
    Model m;
    // The old values set here must all be overwritten by the parse.
    m.RadioInfo.ModelText = "old";
    m.RadioInfo.Band = 1;
    m.RadioInfo.SerialNo.Set("old serial");
    ParseRadioInfo(m);
    const RadioInfoRecord& r = m.RadioInfo;
    EXPECT_EQ(r.ModelText, "");
    EXPECT_EQ(r.AreaCode, "");
    // A zero block yields four blanks, so a NUL in the user code is stored as blanks.
    EXPECT_EQ(r.UserCode.Raw(), "    ");
    EXPECT_EQ(r.Band, 0);
    EXPECT_EQ(r.RFVersion, "V0.00");
    EXPECT_EQ(r.LCDVersion, "V0.00");
    EXPECT_EQ(r.SerialNo.Raw(), WithNul<16>(""));
    EXPECT_EQ(r.MaintainReason.Raw(), WithNul<96>(""));
    EXPECT_EQ(r.SerialNo.Trim(), "");
}

TEST(RadioInfoParser, ErasedBlock)
{
    Model m;
    std::fill(m.EmgCommData.begin(), m.EmgCommData.end(), Byte{0xFF});
    ParseRadioInfo(m);
    const RadioInfoRecord& r = m.RadioInfo;
    // 0xFF ends the short texts, so an erased block gives empty model and area texts.
    EXPECT_EQ(r.ModelText, "");
    EXPECT_EQ(r.UserCode.Trim(), "");
    EXPECT_EQ(r.AreaCode, "");
    // The band is the raw byte, so an erased block gives 255.
    EXPECT_EQ(r.Band, 255);
    EXPECT_EQ(r.RFVersion, "V255.255");
    EXPECT_EQ(r.LCDVersion, "V255.255");
    // 0xFF does not end a long field: it fills the field, with no room for the NUL.
    EXPECT_EQ(r.SerialNo.Raw(), std::string(16, '\xFF'));
    EXPECT_EQ(r.ManufactureCode.Raw(), std::string(8, '\xFF'));
    EXPECT_EQ(r.MaintainReason.Raw(), std::string(96, '\xFF'));
}

TEST(RadioInfoParser, FieldsAtTheirOffsets)
{
    Model m;
    // The 0xFF after five letters ends the model text.
    Put(m, 0, "ZTVHF\xFF");
    // Only the second byte, at offset 7, is checked, as the band.
    Put(m, 6, "\x09\x01");
    // Everything from the NUL on becomes blanks: "AB\0Z" is read as "AB  ".
    Put(m, 16, std::string("AB\0Z", 4));
    Put(m, 20, "0086");
    Put(m, 24, "PASS"); // the password is not decoded
    // Bytes 1 and 2 give RF "V1.02"; bytes 3 and 0x0F give LCD "V3.15".
    Put(m, 28, "\x01\x02\x03\x0F");
    Put(m, 32, "SN0123456789ABCD");            // exactly 16 characters
    Put(m, 48, std::string("2024-01-02  \0XY", 15)); // blanks before the NUL go
    Put(m, 64, "MC01");
    // No checked field covers offsets 72 to 79.
    Put(m, 72, "IGNORED!");
    Put(m, 80, "2025-06-30");
    Put(m, 96, "DEALER 7");
    Put(m, 112, "2025-01-01");
    Put(m, 128, "2025-02-02");
    Put(m, 144, "SELLER");
    // The text after the NUL is dropped from the maintenance reason.
    Put(m, 160, std::string("Display fixed\0later text", 24));
    ParseRadioInfo(m);
    const RadioInfoRecord& r = m.RadioInfo;
    EXPECT_EQ(r.ModelText, "ZTVHF");
    EXPECT_EQ(r.Band, 1);
    EXPECT_EQ(r.UserCode.Raw(), "AB  ");
    EXPECT_EQ(r.AreaCode, "0086");
    EXPECT_EQ(r.RFVersion, "V1.02");
    EXPECT_EQ(r.LCDVersion, "V3.15");
    EXPECT_EQ(r.SerialNo.Raw(), "SN0123456789ABCD");
    EXPECT_EQ(r.ProductDate.Raw(), WithNul<16>("2024-01-02"));
    EXPECT_EQ(r.ManufactureCode.Raw(), WithNul<8>("MC01"));
    EXPECT_EQ(r.MaintainDate.Raw(), WithNul<16>("2025-06-30"));
    EXPECT_EQ(r.DealerCode.Raw(), WithNul<16>("DEALER 7"));
    EXPECT_EQ(r.StockDate.Raw(), WithNul<16>("2025-01-01"));
    EXPECT_EQ(r.SellDate.Raw(), WithNul<16>("2025-02-02"));
    EXPECT_EQ(r.Seller.Raw(), WithNul<16>("SELLER"));
    EXPECT_EQ(r.MaintainReason.Raw(), WithNul<96>("Display fixed"));

    // A second parse takes the new bytes; four letters fill the user code with no blanks.
    Put(m, 16, "WXYZ");
    ParseRadioInfo(m);
    EXPECT_EQ(m.RadioInfo.UserCode.Raw(), "WXYZ");
}

} // namespace
} // namespace zt::test
