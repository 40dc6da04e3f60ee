#pragma once
// Communication-book files: one record of the 128 book entries in index order,
// 14 bytes each (BookNo, CallID, Name as in the data file), 1,792 bytes, with no
// header. These are the same bytes as the book inside a data file.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "Records.h"

namespace zt {

using CommBookArray = IndexedArray<CommBookEntry, 0, 127>;

inline constexpr std::size_t kCommBookFileSize = 1792;

// The 1,792 bytes of a book.
std::string EncodeCommBook(const CommBookArray& book);
// A book from the bytes of a book file; bytes that a shorter file lacks read as
// NUL, bytes after the record are ignored.
CommBookArray DecodeCommBook(std::string_view bytes);

// Reads a book file into book. The file is only read, never created: a missing
// path, a folder or another file that is not a regular file, or a read error
// gives false and leaves book as it was.
bool ReadCommBookFile(const std::filesystem::path& path, CommBookArray& book);
// Writes the book over the first 1,792 bytes of the file, creating it when
// missing; a longer file keeps its bytes after the record (never shortened).
// False, with the file as it was, when it cannot be saved.
bool WriteCommBookFile(const std::filesystem::path& path, const CommBookArray& book);

} // namespace zt
