/*
 * Tests the reading and writing of a communication book of 128 entries of 14 bytes each: a
 * little-endian BookNo, a 5-byte CallID and a 7-byte Name, in the same bytes the data file holds.
 * DecodeCommBook fills what a short input lacks with NULs and ignores extra bytes.
 * ReadCommBookFile and WriteCommBookFile add the file handling on top.
 */
#include <gtest/gtest.h>

#include "CommBookFile.h"
#include "DataFile.h"
#include "Fakes.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

CommBookArray SampleBook()
{
    CommBookArray book;
    for (int i = 0; i < 128; ++i) {
        // Entry 5 gets a negative BookNo so that its two's-complement bytes can be checked.
        book[i].BookNo = static_cast<Integer>(i == 5 ? -2 : 1000 + i);
        book[i].CallID.SetWithNul(std::to_string(i));
        book[i].Name.Set("N" + std::to_string(i));
    }
    return book;
}

TEST(CommBookFile, RecordLayoutIsTheDataFilesBook)
{
    const CommBookArray book = SampleBook();
    const std::string bytes = EncodeCommBook(book);
    ASSERT_EQ(bytes.size(), kCommBookFileSize);
    // Entry 5 at 70: BookNo -2 little-endian, "5" NUL and blanks, "N5" and blanks.
    EXPECT_EQ(bytes.substr(70, 14), std::string("\xFE\xFF" "5\0   " "N5     ", 14));

    auto header = std::make_unique<RadioDataFile>();
    header->CommBook = book;
    auto channels = std::make_unique<ChannelListArray>();
    // The data file holds exactly the same bytes from offset 8235.
    EXPECT_EQ(EncodeDataFile(*header, *channels).substr(8235, kCommBookFileSize), bytes);
    EXPECT_EQ(DecodeCommBook(bytes), book);
}

TEST(CommBookFile, ShortFileReadsNulForWhatItLacks)
{
    const CommBookArray book = SampleBook();
    const std::string bytes = EncodeCommBook(book);
    // Cut inside entry 1's name.
    const CommBookArray back = DecodeCommBook(std::string_view(bytes).substr(0, 14 + 10));
    EXPECT_EQ(back[0], book[0]);
    EXPECT_EQ(back[1].BookNo, book[1].BookNo);
    EXPECT_EQ(back[1].CallID, book[1].CallID);
    EXPECT_EQ(back[1].Name.Raw(), std::string("N1 \0\0\0\0", 7));
    EXPECT_EQ(back[127], CommBookEntry{});
    // A longer file: only the record counts.
    EXPECT_EQ(DecodeCommBook(bytes + "TAIL"), book);
}

TEST(CommBookFile, ReadOnlyTakesRegularFilesAndNeverCreatesOne)
{
    TempFolder dir;
    const CommBookArray before = SampleBook();
    const fs::path missing = dir.path() / "missing.cb";
    fs::create_directories(dir.path() / "folder.cb");
    // A missing file, a folder and an empty path are each refused without touching the book.
    for (const fs::path& path : {missing, dir.path() / "folder.cb", fs::path()}) {
        SCOPED_TRACE(path.string());
        CommBookArray book = before;
        EXPECT_FALSE(ReadCommBookFile(path, book));
        EXPECT_EQ(book, before);
    }
    EXPECT_FALSE(fs::exists(missing));

    const fs::path empty = dir.path() / "empty.cb";
    WriteFile(empty, "");
    CommBookArray book = before;
    // An empty regular file is accepted and reads as a book of default entries.
    EXPECT_TRUE(ReadCommBookFile(empty, book));
    EXPECT_EQ(book, CommBookArray{});
}

TEST(CommBookFile, WriteKeepsALongerFilesTailAndRefusesWhatItCannotSave)
{
    TempFolder dir;
    const CommBookArray book = SampleBook();
    const fs::path path = dir.path() / "long.cb";
    // A 3000-byte file longer than the book: the write replaces only its first kCommBookFileSize
    // bytes.
    WriteFile(path, std::string(3000, 'x'));
    ASSERT_TRUE(WriteCommBookFile(path, book));
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 3000u);
    EXPECT_EQ(bytes.substr(0, kCommBookFileSize), EncodeCommBook(book));
    EXPECT_EQ(bytes.substr(kCommBookFileSize), std::string(3000 - kCommBookFileSize, 'x'));

    const fs::path fresh = dir.path() / "new.cb";
    ASSERT_TRUE(WriteCommBookFile(fresh, book));
    CommBookArray back;
    ASSERT_TRUE(ReadCommBookFile(fresh, back));
    EXPECT_EQ(back, book);
    EXPECT_EQ(fs::file_size(fresh), kCommBookFileSize);

    // A path inside missing folders, a folder and an empty path cannot be written.
    EXPECT_FALSE(WriteCommBookFile(dir.path() / "no" / "such" / "x.cb", book));
    EXPECT_FALSE(WriteCommBookFile(dir.path(), book));
    EXPECT_FALSE(WriteCommBookFile(fs::path(), book));
}

} // namespace
} // namespace zt::test
