/*
 * Packs the first 24 calibration values into TestCommData and unpacks them again, with
 * IsTwoByteValue deciding each value's width.
 */
#include "TestCodec.h"

namespace zt {
namespace {

constexpr int kTravellingValues = 24;

// Eight values take two bytes and sixteen take one, which fills 8×2 + 16 = 32 bytes.
bool IsTwoByteValue(int i) { return (i >= 6 && i <= 8) || (i >= 18 && i <= 22); }

} // namespace

bool SetCommTestData(Context& ctx)
{
    Model& m = ctx.model;
    for (int i = 0; i < kTravellingValues; ++i) {
        // Every value is checked before any byte is written, so a refusal leaves TestCommData
        // untouched.
        if (m.TestData[i] < 0) {
            m.WriteOK = false;
            ctx.Messages().Show("SetCommTestDataError", MsgButtons::Ok);
            return false;
        }
    }
    std::size_t pos = 0;
    for (int i = 0; i < kTravellingValues; ++i) {
        const Long v = m.TestData[i];
        if (IsTwoByteValue(i)) m.TestCommData[pos++] = static_cast<Byte>((v >> 8) & 0xFF);
        m.TestCommData[pos++] = static_cast<Byte>(v & 0xFF);
    }
    return true;
}

void GetCommTestData(Model& m)
{
    std::size_t pos = 0;
    for (int i = 0; i < kTravellingValues; ++i) {
        Long v = m.TestCommData[pos++];
        // For example, the bytes 0x01 and 0x2C give 1×256 + 44 = 300.
        if (IsTwoByteValue(i)) v = v * 256 + m.TestCommData[pos++];
        m.TestData[i] = v;
    }
}

} // namespace zt
