/*
 * Exercises the ini reader and writer on files in a temporary folder. Reads match section and key
 * whatever their case, trim spaces around key and value, and cut long values to 254 characters.
 * Writes change a key's line in place, add missing keys or sections, and create the file and its
 * folder. Files that need care are covered too: leading byte-order marks, a symbolic link, which
 * is written through, and a FIFO, which reads as missing and is left unwritten.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "Fifo.h"
#include "IniFile.h"

namespace zt::test {
namespace {

TEST(IniFile, ReadsCaseInsensitiveTrimmedAndCut)
{
    TempFolder dir;
    const auto file = dir.path() / "a.ini";
    // One UTF-8 byte-order mark, CRLF line ends and spaces around key and value; key 2001 holds
    // 300 x's so that the cut to 254 shows.
    WriteFile(file, "\xEF\xBB\xBF[Other]\r\n Key1 =  value one  \r\n2001=" + std::string(300, 'x') +
                        "\r\n[Next]\r\nkey1=elsewhere\r\n");
    EXPECT_EQ(ini::ReadString(file, "OTHER", "KEY1"), "value one");
    EXPECT_EQ(ini::ReadString(file, "other", "2001"), std::string(254, 'x'));
    EXPECT_EQ(ini::ReadString(file, "Next", "key1"), "elsewhere");
    // A missing key and a missing file both give the default passed as the fourth argument.
    EXPECT_EQ(ini::ReadString(file, "other", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini::ReadString(dir.path() / "none.ini", "other", "key1", "dflt"), "dflt");
}

TEST(IniFile, CutsUtf8ByCharacters)
{
    TempFolder dir;
    const auto file = dir.path() / "c.ini";
    std::string longText;
    // Each character here is three bytes in UTF-8, so a cut counting bytes would split one; the
    // expected text is exactly 254 whole characters.
    for (int i = 0; i < 300; ++i) longText += "字";
    WriteFile(file, "[OTHER]\n1=" + longText + "\n");
    std::string expected;
    for (int i = 0; i < 254; ++i) expected += "字";
    EXPECT_EQ(ini::ReadString(file, "OTHER", "1"), expected);
}

TEST(IniFile, WriteChangesOneLineAndKeepsTheRest)
{
    TempFolder dir;
    const auto file = dir.path() / "b.ini";
    WriteFile(file, "; comment\r\n[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n\r\n[other]\r\nx=1\r\n");
    ASSERT_TRUE(ini::WriteString(file, "LANGUAGE", "comport", "7"));
    // Only the comPort line changes, and it takes the key's case as given to the write; the
    // comment, the blank line and the CRLF ends stay byte for byte.
    EXPECT_EQ(ReadFile(file), "; comment\r\n[language]\r\nIsFirstRun=1\r\ncomport=7\r\n\r\n[other]\r\nx=1\r\n");
    ASSERT_TRUE(ini::WriteString(file, "language", "Skin", "0"));
    EXPECT_EQ(ini::ReadString(file, "language", "skin"), "0");
    EXPECT_EQ(ini::ReadString(file, "other", "x"), "1");
    ASSERT_TRUE(ini::WriteString(file, "new", "k", "v"));
    EXPECT_EQ(ini::ReadString(file, "new", "k"), "v");
}

// However many byte-order marks a file starts with, its first section is found
// by the reader and by a write, which changes the key in place (dropping the
// marks) instead of adding a second section.
TEST(IniFile, LeadingByteOrderMarksAreSkipped)
{
    const std::string bom = "\xEF\xBB\xBF";
    for (int marks : {2, 3}) {
        SCOPED_TRACE(std::to_string(marks) + " marks");
        TempFolder dir;
        const auto file = dir.path() / "mysetup.ini";
        std::string content;
        for (int i = 0; i < marks; ++i) content += bom;
        WriteFile(file, content + "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n");
        EXPECT_EQ(ini::ReadString(file, "language", "comPort", "none"), "3");
        EXPECT_EQ(ini::ReadString(file, "language", "IsFirstRun", "none"), "1");
        ASSERT_TRUE(ini::WriteString(file, "language", "comPort", "7"));
        EXPECT_EQ(ReadFile(file), "[language]\r\nIsFirstRun=1\r\ncomPort=7\r\n");
    }
}

TEST(IniFile, WriteCreatesFileAndFolder)
{
    TempFolder dir;
    const auto file = dir.path() / "language" / "mysetup.ini";
    ASSERT_TRUE(ini::WriteString(file, "language", "comPort", "0"));
    EXPECT_EQ(ini::ReadString(file, "language", "comPort"), "0");
}

TEST(IniFile, FailedWriteIsSilent)
{
    TempFolder dir;
    WriteFile(dir.path() / "plain", "x");
    // A plain file stands where the folder must be, so the folder cannot be made; the write
    // returns false and nothing is thrown.
    EXPECT_FALSE(ini::WriteString(dir.path() / "plain" / "sub.ini", "a", "b", "c"));
}

TEST(IniFile, WriteThroughALinkUpdatesTheLinkedFile)
{
    TempFolder dir;
    WriteFile(dir.path() / "real.ini", "[language]\ncomPort=1\n");
    std::filesystem::create_symlink("real.ini", dir.path() / "mysetup.ini");
    ASSERT_TRUE(ini::WriteString(dir.path() / "mysetup.ini", "language", "comPort", "5"));
    // The link survives as a link and the new value lands in the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "mysetup.ini"));
    EXPECT_EQ(ReadFile(dir.path() / "real.ini"), "[language]\ncomPort=5\n");
}

// A FIFO as settings file counts as missing for reading and is never written.
TEST(IniFile, FifoCountsAsMissing)
{
    TempFolder dir;
    const auto fifo = dir.path() / "mysetup.ini";
    if (!MakeFifo(fifo)) GTEST_SKIP() << "no FIFOs here";
    // Both calls run inside ReturnsWithoutWaitingOn, which must report true; opening a FIFO can
    // block until its other end is opened.
    EXPECT_TRUE(ReturnsWithoutWaitingOn(fifo, [&] {
        EXPECT_EQ(ini::ReadString(fifo, "language", "comPort", "3"), "3");
        EXPECT_FALSE(ini::WriteString(fifo, "language", "comPort", "7"));
    }));
    // The FIFO is still in place afterwards rather than replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

} // namespace
} // namespace zt::test
