#pragma once
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zt {

// A fixed-length text field read back: blanks on the right removed, then cut
// at the first NUL.
std::string TrimFixStr(std::string_view s);

// Text fields hold one byte per character (Latin-1); the program's texts are
// UTF-8. Latin1ToUtf8 never fails. Utf8ToLatin1 turns a character outside
// Latin-1 into "?", and so each byte of a broken UTF-8 sequence.
std::string Latin1ToUtf8(std::string_view bytes);
std::string Utf8ToLatin1(std::string_view text);

// The number of bytes of the whole UTF-8 character at the start of the text; 0
// for empty text or text that does not start with a whole character.
std::size_t Utf8CharLength(std::string_view text);

// Fixed-length text of exactly N bytes, one byte per character (Latin-1).
// Starts as N NUL bytes; storing pads with blanks and cuts longer values.
template <std::size_t N>
struct FixText {
    std::array<char, N> bytes{};

    static constexpr std::size_t size() { return N; }

    void Set(std::string_view v)
    {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = i < v.size() ? v[i] : ' ';
    }
    // The value followed by a NUL, padded with blanks (several writers store it so).
    void SetWithNul(std::string_view v)
    {
        std::string s(v.substr(0, N));
        if (s.size() < N) s.push_back('\0');
        Set(s);
    }
    std::string Raw() const { return std::string(bytes.data(), N); }
    std::string Trim() const { return TrimFixStr(std::string_view(bytes.data(), N)); }

    bool operator==(const FixText&) const = default;
};

// An array indexed from Lo to Hi, as the records number their entries.
// An index outside the range throws std::out_of_range.
template <class T, int Lo, int Hi>
class IndexedArray {
    static_assert(Hi >= Lo);

public:
    static constexpr int kLow = Lo;
    static constexpr int kHigh = Hi;
    static constexpr std::size_t size() { return static_cast<std::size_t>(Hi - Lo + 1); }

    T& operator[](int i) { return items_.at(Slot(i)); }
    const T& operator[](int i) const { return items_.at(Slot(i)); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const IndexedArray&) const = default;

private:
    static std::size_t Slot(int i)
    {
        if (i < Lo || i > Hi) throw std::out_of_range("index outside the record array");
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, size()> items_{};
};

} // namespace zt
