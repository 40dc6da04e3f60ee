#pragma once
// The blocks of the radio image as tables of fields. Each block's table is one
// function template that names every field with its offset once; it runs in
// both directions, like the record lists of the data file: with an ImageWriter
// it encodes a record into bytes, with an ImageReader it decodes bytes into a
// record. A table takes the record as R& (const when encoding).
//
// The writer goes through a table in order and raises EncodeError at the first
// value that has no form in the image, so the fields before it stay written; a
// number and a packed byte are checked whole before their bytes are written.
// Blocks that are never written in part (a channel slot, a roger-beep set) are
// encoded into a buffer first.
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>

#include "ChannelCodec.h"
#include "CodecSupport.h"

namespace zt::codec {

// Ends a password shorter than its field.
inline constexpr Byte kPasswordEnd = 8;

template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// How a bit field's value differs in the image: toImage before encoding,
// fromImage after decoding; a null function leaves the value as it is.
struct BitForm {
    int (*toImage)(int) = nullptr;
    int (*fromImage)(int) = nullptr;
};

// `width` bits from bit `shift` of a packed byte, holding `value`.
template <class T>
struct BitField {
    int shift;
    int width;
    T& value;
    const char* name;
    BitForm form{};
};

template <class T>
BitField<T> Bit(int shift, int width, T& value, const char* name, BitForm form = {})
{
    return {shift, width, value, name, form};
}

// What a decoded text keeps after its last character.
enum class TextEnd {
    Blanks,   // the fixed field pads with blanks
    OneNul,   // a shorter text is stored with one NUL after it
};

class ImageWriter {
public:
    explicit ImageWriter(Byte* block) : b_(block) {}

    // A whole byte.
    template <class T>
    void Value(Long at, const T& value, const char* name)
    {
        b_[at] = ToByte(value, name);
    }

    // Several bit fields in one byte.
    template <class... T>
    void Packed(Long at, const BitField<T>&... fields)
    {
        int byte = 0;
        ((byte |= Place(fields)), ...);
        b_[at] = static_cast<Byte>(byte);
    }

    // The low 8 bits of a code whose bit 8 is a bit field elsewhere.
    template <class T, class H>
    void LowByte(Long at, const T& value, const H& /*high*/)
    {
        b_[at] = static_cast<Byte>(value & 0xFF);
    }

    // `bytes` bytes, most significant first.
    template <class T>
    void BigEndian(Long at, int bytes, const T& value, const char* name)
    {
        const int v = Bits(value, 8 * bytes, name);
        for (int i = 0; i < bytes; ++i) b_[at + i] = static_cast<Byte>((v >> (8 * (bytes - 1 - i))) & 0xFF);
    }

    // 16 bits, low byte first.
    template <class T>
    void Word(Long at, const T& value, const char* name)
    {
        const int v = Bits(value, 16, name);
        b_[at] = static_cast<Byte>(v & 0xFF);
        b_[at + 1] = static_cast<Byte>(v >> 8);
    }

    // A value kept in tenths in the image (a TBST in Hz travels in tens of
    // Hz), rounded half to even.
    template <class T>
    void Tenths(Long at, const T& value, const char* name)
    {
        b_[at] = TenthsByte(value, name);
    }

    // Bytes the image keeps at zero.
    void Zero(Long at, int bytes)
    {
        for (int i = 0; i < bytes; ++i) b_[at + i] = 0;
    }

    // Text in the radio character code, one byte a character, blank (38) after it.
    template <std::size_t N>
    void Text(Long at, int length, const FixText<N>& text, TextEnd)
    {
        const std::string s = text.Trim();
        for (int i = 0; i < length; ++i)
            b_[at + i] = i < static_cast<int>(s.size()) ? CharToRadioCode(s.substr(i, 1)) : kRadioBlankCode;
    }

    // Digits as their values; kPasswordEnd where the text has no more.
    template <std::size_t N>
    void Digits(Long at, int length, const FixText<N>& text, const char* name);

    // A frequency code as packed decimal, least significant pair first. The
    // receive frequency is trimmed and an empty one is FF FF FF FF; the
    // transmit frequency is taken as it stands.
    void ReceiveFrequency(Long at, const FixText<9>& code);
    void TransmitFrequency(Long at, const FixText<9>& code, const FixText<9>& /*receive*/);
    // An FM code in three packed bytes, 10 kHz pair first; empty is FF FF FF.
    void FmFrequency(Long at, const FixText<8>& code);

private:
    template <class T>
    int Place(const BitField<T>& f)
    {
        int v = f.value;
        if (f.form.toImage) v = f.form.toImage(v);
        return Bits(v, f.width, f.name) << f.shift;
    }
    static Byte TenthsByte(long long value, const char* name);

    Byte* b_;
};

class ImageReader {
public:
    explicit ImageReader(const Byte* block) : b_(block) {}

    template <class T>
    void Value(Long at, T& value, const char*)
    {
        value = static_cast<T>(b_[at]);
    }

    template <class... T>
    void Packed(Long at, const BitField<T>&... fields)
    {
        (Take(b_[at], fields), ...);
    }

    // The code from its low byte here and its bit 8, decoded before.
    template <class T, class H>
    void LowByte(Long at, T& value, const H& high)
    {
        value = static_cast<T>(256 * high + b_[at]);
    }

    template <class T>
    void BigEndian(Long at, int bytes, T& value, const char*)
    {
        long long v = 0;
        for (int i = 0; i < bytes; ++i) v = v * 256 + b_[at + i];
        value = static_cast<T>(v);
    }

    // A value that does not fit the field keeps the field's old value.
    template <class T>
    void Word(Long at, T& value, const char*)
    {
        const int v = 256 * b_[at + 1] + b_[at];
        if (v <= std::numeric_limits<T>::max()) value = static_cast<T>(v);
    }

    template <class T>
    void Tenths(Long at, T& value, const char*)
    {
        value = static_cast<T>(10 * b_[at]);
    }

    void Zero(Long, int) {}

    template <std::size_t N>
    void Text(Long at, int length, FixText<N>& text, TextEnd end)
    {
        std::string s;
        for (int i = 0; i < length; ++i) s += RadioCodeToChar(b_[at + i]);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (end == TextEnd::OneNul) text.SetWithNul(s);
        else text.Set(s);
    }

    // The digits up to the first byte of kPasswordEnd or more.
    template <std::size_t N>
    void Digits(Long at, int length, FixText<N>& text, const char*)
    {
        std::string s;
        for (int i = 0; i < length && b_[at + i] < kPasswordEnd; ++i) s += static_cast<char>('0' + b_[at + i]);
        text.Set(s);
    }

    // Digits that are not decimal read as no frequency. A slot without a
    // receive frequency sets NoReceiveFrequency() and leaves the code as it
    // was; a transmit frequency that is not decimal is the receive one.
    void ReceiveFrequency(Long at, FixText<9>& code);
    void TransmitFrequency(Long at, FixText<9>& code, const FixText<9>& receive);
    void FmFrequency(Long at, FixText<8>& code);

    bool NoReceiveFrequency() const { return noReceiveFrequency_; }

private:
    template <class T>
    static void Take(Byte byte, const BitField<T>& f)
    {
        int v = (byte >> f.shift) & ((1 << f.width) - 1);
        if (f.form.fromImage) v = f.form.fromImage(v);
        f.value = static_cast<T>(v);
    }

    const Byte* b_;
    bool noReceiveFrequency_ = false;
};

template <std::size_t N>
void ImageWriter::Digits(Long at, int length, const FixText<N>& text, const char* name)
{
    const std::string s = text.Trim();
    for (int i = 0; i < length; ++i) {
        if (i >= static_cast<int>(s.size())) {
            b_[at + i] = kPasswordEnd;
            continue;
        }
        if (s[i] < '0' || s[i] > '9') throw EncodeError(std::string(name) + " character");
        b_[at + i] = static_cast<Byte>(s[i] - '0');
    }
}

} // namespace zt::codec
