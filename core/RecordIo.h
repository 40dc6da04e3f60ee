#pragma once
// The file form of the records: every field in declaration order, Integer as 2
// bytes and Long as 4 bytes little-endian, Byte as 1 byte, text*n as its n bytes;
// no padding anywhere. Records are never written by copying the structs.
#include <cstddef>
#include <string>
#include <string_view>

#include "Records.h"

namespace zt {

// Sizes of the records in files.
inline constexpr std::size_t kChannelRecordSize = 116;
inline constexpr std::size_t kDTMFDataSize = 531;
inline constexpr std::size_t kTone2DataSize = 568;
inline constexpr std::size_t kTone5DataSize = 5607;
inline constexpr std::size_t kOptionDataSize = 81;
inline constexpr std::size_t kRadioDataSize = 6817;
inline constexpr std::size_t kFmPresetSize = 14;
inline constexpr std::size_t kCommBookEntrySize = 14;
inline constexpr std::size_t kRBToneSetSize = 60;
inline constexpr std::size_t kRadioDataFileSize = 10507;

// Appends fields to a byte string.
class ByteWriter {
public:
    void Put(Integer v);
    void Put(Long v);
    void Put(Byte v);
    template <std::size_t N>
    void Put(const FixText<N>& t)
    {
        bytes_.append(t.bytes.data(), N);
    }

    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Takes fields from a byte string. Reading past the end sets the field to zero
// (text to NULs) and marks the reader as failed; it never reads outside the data.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    void Get(Integer& v);
    void Get(Long& v);
    void Get(Byte& v);
    template <std::size_t N>
    void Get(FixText<N>& t)
    {
        if (!Have(N)) {
            t.bytes.fill('\0');
            return;
        }
        for (std::size_t i = 0; i < N; ++i) t.bytes[i] = data_[pos_ + i];
        pos_ += N;
    }

    bool Ok() const { return ok_; }
    std::size_t Position() const { return pos_; }

private:
    bool Have(std::size_t n);

    std::string_view data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

void WriteRecord(ByteWriter& w, const ChannelRecord& r);
void WriteRecord(ByteWriter& w, const TDTMFData& r);
void WriteRecord(ByteWriter& w, const T2ToneData& r);
void WriteRecord(ByteWriter& w, const T5ToneData& r);
void WriteRecord(ByteWriter& w, const OptionData& r);
void WriteRecord(ByteWriter& w, const TRadioData& r);
void WriteRecord(ByteWriter& w, const FmPreset& r);
void WriteRecord(ByteWriter& w, const CommBookEntry& r);
void WriteRecord(ByteWriter& w, const RBToneSet& r);
void WriteRecord(ByteWriter& w, const RadioDataFile& r);

// Each reads exactly the record's file size; check the reader's Ok() afterwards.
void ReadRecord(ByteReader& rd, ChannelRecord& r);
void ReadRecord(ByteReader& rd, TDTMFData& r);
void ReadRecord(ByteReader& rd, T2ToneData& r);
void ReadRecord(ByteReader& rd, T5ToneData& r);
void ReadRecord(ByteReader& rd, OptionData& r);
void ReadRecord(ByteReader& rd, TRadioData& r);
void ReadRecord(ByteReader& rd, FmPreset& r);
void ReadRecord(ByteReader& rd, CommBookEntry& r);
void ReadRecord(ByteReader& rd, RBToneSet& r);
void ReadRecord(ByteReader& rd, RadioDataFile& r);

} // namespace zt
