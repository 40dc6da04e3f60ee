#include "ImageFields.h"

#include "NumberText.h"

namespace zt::codec {

namespace {

constexpr std::size_t kFreqDigits = 8;
const std::string kNoFrequency = "FFFFFFFF";

// A trimmed frequency code ready to pack: no frequency (eight F) when empty,
// then zeros in front up to `width` characters.
std::string CodeToPack(std::string code, std::size_t width)
{
    if (code.empty()) code = kNoFrequency;
    while (code.size() < width) code.insert(code.begin(), '0');
    return code;
}

// Unpacked digits as they stand, or no frequency when one is not decimal.
std::string DigitsOrNoFrequency(const std::string& digits)
{
    return AllDigits(digits) ? digits : kNoFrequency;
}

// The last eight digits of a frequency code into four packed-decimal bytes,
// least significant pair first ("14512500" gives 00 25 51 14).
void PackFrequency(const std::string& code, Byte* out, const char* what)
{
    const std::string s = code.substr(code.size() - kFreqDigits);
    for (int j = 0; j < 4; ++j) out[j] = HexPair(s[6 - 2 * j], s[7 - 2 * j], what);
}

// Four packed bytes back into eight digits, most significant pair first; digits
// that are not decimal read as no frequency.
std::string UnpackFrequency(const Byte* in)
{
    return DigitsOrNoFrequency(HexByte(in[3]) + HexByte(in[2]) + HexByte(in[1]) + HexByte(in[0]));
}

} // namespace

Byte ImageWriter::TenthsByte(long long value, const char* name)
{
    const auto tenth = ToInt16(static_cast<double>(value) / 10.0);
    if (!tenth) throw EncodeError(name);
    return ToByte(*tenth, name);
}

void ImageWriter::ReceiveFrequency(Long at, const FixText<9>& code)
{
    PackFrequency(CodeToPack(code.Trim(), 9), b_ + at, "receive frequency");
}

void ImageWriter::TransmitFrequency(Long at, const FixText<9>& code, const FixText<9>&)
{
    PackFrequency(code.Raw(), b_ + at, "transmit frequency");
}

void ImageWriter::FmFrequency(Long at, const FixText<8>& code)
{
    const std::string s = CodeToPack(code.Trim(), 8);
    // Checked whole before any byte is written.
    const Byte b0 = HexPair(s[4], s[5], "FM frequency");
    const Byte b1 = HexPair(s[2], s[3], "FM frequency");
    const Byte b2 = HexPair(s[0], s[1], "FM frequency");
    b_[at] = b0;
    b_[at + 1] = b1;
    b_[at + 2] = b2;
}

void ImageReader::ReceiveFrequency(Long at, FixText<9>& code)
{
    const std::string s = UnpackFrequency(b_ + at);
    noReceiveFrequency_ = s == kNoFrequency;
    if (!noReceiveFrequency_) code.Set("0" + s);
}

void ImageReader::TransmitFrequency(Long at, FixText<9>& code, const FixText<9>& receive)
{
    const std::string s = UnpackFrequency(b_ + at);
    if (s != kNoFrequency) code.Set("0" + s);
    else code = receive; // no valid transmit frequency: transmit on the receive one
}

void ImageReader::FmFrequency(Long at, FixText<8>& code)
{
    code.Set(DigitsOrNoFrequency(HexByte(b_[at + 2]) + HexByte(b_[at + 1]) + HexByte(b_[at]) + "00"));
}

} // namespace zt::codec
