#pragma once
// Small helpers shared by the image encoders and decoders.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Records.h"
#include "SharedText.h"

namespace zt {

// Raised by an encoder when a value of the data set has no form in the image.
// The routine that drives the encoding catches it, clears WriteOK and names
// itself in a message; nothing is ever written outside the field's bits.
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace codec {

// A value that must fit the given number of bits (0 to 2^bits - 1).
inline int Bits(long long v, int bits, const char* what)
{
    if (v < 0 || v >= (1LL << bits)) throw EncodeError(std::string(what) + " does not fit its bits");
    return static_cast<int>(v);
}

inline Byte ToByte(long long v, const char* what) { return static_cast<Byte>(Bits(v, 8, what)); }

// Two characters read as a hexadecimal number ("25" is 0x25).
inline Byte HexPair(char hi, char lo, const char* what)
{
    const int h = HexDigit(hi), l = HexDigit(lo);
    if (h < 0 || l < 0) throw EncodeError(std::string(what) + " is not hexadecimal");
    return static_cast<Byte>(h * 16 + l);
}

inline int Bit(Byte b, int n) { return (b >> n) & 1; }

// The bitmaps of the channels and the FM presets: entry i is bit (i mod 8) of
// the byte first + i / 8. Setting adds the flag (0 or 1) to what the image holds.
inline void SetBitmapBit(std::vector<Byte>& image, Long first, int i, long long flag, const char* what)
{
    if (Bits(flag, 1, what)) image[static_cast<std::size_t>(first + i / 8)] |= static_cast<Byte>(1 << (i % 8));
}

inline int BitmapBit(const std::vector<Byte>& image, Long first, int i)
{
    return Bit(image[static_cast<std::size_t>(first + i / 8)], i % 8);
}

} // namespace codec
} // namespace zt
