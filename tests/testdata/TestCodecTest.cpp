/*
 * Checks that SetCommTestData packs TestData[0..23] into the 32-byte TestCommData and that
 * GetCommTestData unpacks it. Values 6 to 8 and 18 to 22 take two bytes, high byte first, and the
 * others one; values from 24 on never travel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Fakes.h"
#include "TestCodec.h"

namespace zt::test {
namespace {

std::vector<int> Image(const Model& m) { return {m.TestCommData.begin(), m.TestCommData.end()}; }

TEST(CalibrationCodec, LayoutOfTheArea)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    // Values whose bytes name their index: one-byte values i, two-byte values 0x100 * i + i + 0x80.
    for (int i = 0; i < 24; ++i) m.TestData[i] = i;
    // Value 6 becomes 0x0686 and shows up as 06 86 at image positions 6 and 7.
    for (int i : {6, 7, 8, 18, 19, 20, 21, 22}) m.TestData[i] = 0x100 * i + i + 0x80;
    // Index 24 lies outside the image, so no 0x55 appears in the expected bytes.
    m.TestData[24] = 0x55;
    ASSERT_TRUE(SetCommTestData(env.ctx));
    EXPECT_EQ(Image(m), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0x86, 7, 0x87, 8, 0x88, 9, 10, 11, 12, 13, 14, 15, 16,
                                          17, 18, 0x92, 19, 0x93, 20, 0x94, 21, 0x95, 22, 0x96, 23}));
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST(CalibrationCodec, ChosenValues)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    m.TestData[6] = 1023;
    m.TestData[0] = 300;    // low 8 bits only
    m.TestData[18] = 70000; // low 16 bits only
    m.TestData[23] = 255;
    ASSERT_TRUE(SetCommTestData(env.ctx));
    EXPECT_EQ(m.TestCommData[6], 0x03);
    EXPECT_EQ(m.TestCommData[7], 0xFF);
    EXPECT_EQ(m.TestCommData[0], 0x2C);
    // Value 18 starts at position 21, after six one-byte, three two-byte and nine one-byte values;
    // 70000 is 0x11170 and keeps 0x1170.
    EXPECT_EQ(m.TestCommData[21], 0x11);
    EXPECT_EQ(m.TestCommData[22], 0x70);
    EXPECT_EQ(m.TestCommData[31], 0xFF);

    for (int i = 24; i < 32; ++i) m.TestData[i] = -i;
    GetCommTestData(m);
    EXPECT_EQ(m.TestData[6], 1023);
    // Decoding reads back what was stored: 300 returns as 0x2C, which is 44, and 70000 as 0x1170,
    // which is 4464.
    EXPECT_EQ(m.TestData[0], 44);
    EXPECT_EQ(m.TestData[18], 4464);
    EXPECT_EQ(m.TestData[23], 255);
    for (int i = 24; i < 32; ++i) EXPECT_EQ(m.TestData[i], -i) << "values 24 to 31 never travel";
}

TEST(CalibrationCodec, DecodesTheLargestValues)
{
    Model m;
    std::fill(m.TestCommData.begin(), m.TestCommData.end(), Byte{0xFF});
    GetCommTestData(m);
    for (int i = 0; i < 24; ++i) {
        const bool twoBytes = (i >= 6 && i <= 8) || (i >= 18 && i <= 22);
        EXPECT_EQ(m.TestData[i], twoBytes ? 65535 : 255) << i;
    }
}

TEST(CalibrationCodec, NegativeValueStopsTheWrite)
{
    // A negative value at any of these indices, across the whole travelling range, must reject the
    // write.
    for (int index : {0, 5, 15, 16, 22, 23}) {
        SCOPED_TRACE(index);
        TestEnv env(UhfVariant());
        Model& m = *env.model;
        std::fill(m.TestCommData.begin(), m.TestCommData.end(), Byte{0x33});
        m.TestData[1] = 9;
        m.TestData[index] = -1;
        m.WriteOK = true;
        EXPECT_FALSE(SetCommTestData(env.ctx));
        EXPECT_FALSE(m.WriteOK);
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, "SetCommTestDataError");
        // The check comes before any byte changes, so the 0x33 fill stays.
        EXPECT_EQ(Image(m), std::vector<int>(32, 0x33)) << "nothing written";
    }
    TestEnv env(VhfVariant());
    // Index 30 lies past 23, so its sign is not checked and the write succeeds.
    env.model->TestData[30] = -5; // never travels
    env.model->WriteOK = true;
    EXPECT_TRUE(SetCommTestData(env.ctx));
    EXPECT_TRUE(env.model->WriteOK);
}

} // namespace
} // namespace zt::test
