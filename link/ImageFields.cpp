#include "ImageFields.h"

#include "NumberText.h"

namespace zt::codec {

namespace {

constexpr std::size_t kFreqDigits = 8;
const std::string kNoFrequency = "FFFFFFFF";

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
    const std::string s = HexByte(in[3]) + HexByte(in[2]) + HexByte(in[1]) + HexByte(in[0]);
    return AllDigits(s) ? s : kNoFrequency;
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
    std::string s = code.Trim();
    if (s.empty()) s = kNoFrequency;
    while (s.size() < 9) s.insert(s.begin(), '0');
    PackFrequency(s, b_ + at, "receive frequency");
}

void ImageWriter::TransmitFrequency(Long at, const FixText<9>& code, const FixText<9>&)
{
    PackFrequency(code.Raw(), b_ + at, "transmit frequency");
}

void ImageWriter::FmFrequency(Long at, const FixText<8>& code)
{
    std::string s = code.Trim();
    if (s.empty()) s = kNoFrequency;
    while (s.size() < 8) s.insert(s.begin(), '0');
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
    std::string s = HexByte(b_[at + 2]) + HexByte(b_[at + 1]) + HexByte(b_[at]) + "00";
    if (!AllDigits(s)) s = kNoFrequency;
    code.Set(s);
}

} // namespace zt::codec
