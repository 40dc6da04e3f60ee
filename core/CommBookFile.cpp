/*
 * Converts the communication book to and from its fixed-size byte form with WriteRecord and
 * ReadRecord, and reads or writes it as a file.
 */
#include "CommBookFile.h"

#include "RecordIo.h"
#include "SafeFile.h"

namespace zt {

std::string EncodeCommBook(const CommBookArray& book)
{
    ByteWriter w;
    for (const CommBookEntry& e : book) WriteRecord(w, e);
    return w.Take();
}

CommBookArray DecodeCommBook(std::string_view bytes)
{
    // Cutting to 1,792 bytes and padding with NUL lets every entry read in full, whatever the
    // input length.
    std::string record(bytes.substr(0, kCommBookFileSize));
    record.resize(kCommBookFileSize, '\0');
    CommBookArray book;
    ByteReader rd(record);
    for (CommBookEntry& e : book) ReadRecord(rd, e);
    return book;
}

bool ReadCommBookFile(const std::filesystem::path& path, CommBookArray& book)
{
    const auto bytes = ReadRegularFile(path, kCommBookFileSize);
    if (!bytes) return false;
    book = DecodeCommBook(*bytes);
    return true;
}

bool WriteCommBookFile(const std::filesystem::path& path, const CommBookArray& book)
{
    // An empty path is refused before any file is touched.
    if (path.empty()) return false;
    return SaveFileStart(path, EncodeCommBook(book));
}

} // namespace zt
