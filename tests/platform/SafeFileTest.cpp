#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Fakes.h"
#include "Fifo.h"
#include "SafeFile.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each case prepares the folder and names the path to save to; afterwards the
// file that path names holds the new bytes (or the old ones when the save is
// refused), and the folder holds exactly the names listed: no temporary file.
TEST(SafeFile, SaveReplacesTheFileThePathNames)
{
    const std::string old = "old content, longer than the new one";
    const std::string fresh = "new";
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> prepare; // returns the path to save to
        bool saved;
        const char* check; // file whose content is checked, relative to the folder
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"new file", [](const fs::path& d) { return d / "a.dat"; }, true, "a.dat", {"a.dat"}},
        {"longer file",
         [&](const fs::path& d) {
             WriteFile(d / "a.dat", old);
             return d / "a.dat";
         },
         true, "a.dat", {"a.dat"}},
        {"relative link",
         [&](const fs::path& d) {
             WriteFile(d / "real.dat", old);
             fs::create_symlink("real.dat", d / "link.dat");
             return d / "link.dat";
         },
         true, "real.dat", {"link.dat", "real.dat"}},
        {"chain of links into another folder",
         [&](const fs::path& d) {
             fs::create_directories(d / "sub");
             WriteFile(d / "sub" / "real.dat", old);
             fs::create_symlink(d / "sub" / "real.dat", d / "first.dat");
             fs::create_symlink("first.dat", d / "second.dat");
             return d / "second.dat";
         },
         true, "sub/real.dat", {"first.dat", "second.dat", "sub"}},
        {"link to a file not yet there",
         [](const fs::path& d) {
             fs::create_symlink("target.dat", d / "link.dat");
             return d / "link.dat";
         },
         true, "target.dat", {"link.dat", "target.dat"}},
        {"read-only file",
         [&](const fs::path& d) {
             WriteFile(d / "a.dat", old);
             fs::permissions(d / "a.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return d / "a.dat";
         },
         false, "a.dat", {"a.dat"}},
        {"link to a read-only file",
         [&](const fs::path& d) {
             WriteFile(d / "real.dat", old);
             fs::permissions(d / "real.dat", fs::perms::owner_read);
             fs::create_symlink("real.dat", d / "link.dat");
             return d / "link.dat";
         },
         false, "real.dat", {"link.dat", "real.dat"}},
        {"folder",
         [](const fs::path& d) {
             fs::create_directories(d / "a.dat");
             return d / "a.dat";
         },
         false, nullptr, {"a.dat"}},
        {"link loop",
         [](const fs::path& d) {
             fs::create_symlink("b.dat", d / "a.dat");
             fs::create_symlink("a.dat", d / "b.dat");
             return d / "a.dat";
         },
         false, nullptr, {"a.dat", "b.dat"}},
        {"missing folder", [](const fs::path& d) { return d / "none" / "a.dat"; }, false, nullptr, {}},
        {"empty name", [](const fs::path&) { return fs::path(); }, false, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path target = c.prepare(dir.path());
        EXPECT_EQ(SaveFileSafely(target, fresh), c.saved);
        if (c.check) {
            EXPECT_EQ(ReadFile(dir.path() / c.check), c.saved ? fresh : old);
        }
        EXPECT_EQ(Names(dir.path()), c.names);
        for (const auto& n : c.names) {
            if (n.find("link") != std::string::npos || n == "first.dat" || n == "second.dat") {
                EXPECT_TRUE(fs::is_symlink(dir.path() / n)) << n << " is still a link";
            }
        }
    }
}

TEST(SafeFile, ReplacedFileKeepsItsPermissions)
{
    TempFolder dir;
    const auto path = dir.path() / "a.dat";
    WriteFile(path, "old");
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, perms);
    ASSERT_TRUE(SaveFileSafely(path, "new"));
    EXPECT_EQ(fs::status(path).permissions(), perms);
}

TEST(SafeFile, FileStartIsReplacedAndTheRestKept)
{
    const struct {
        const char* name;
        const char* before; // nullptr: no file
        std::string after;
    } cases[] = {
        {"longer file keeps its tail", "ABCDEFGHIJ", "xyzDEFGHIJ"},
        {"shorter file", "AB", "xyz"},
        {"missing file", nullptr, "xyz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const auto path = dir.path() / "s.ini";
        if (c.before) WriteFile(path, c.before);
        ASSERT_TRUE(SaveFileStart(path, "xyz"));
        EXPECT_EQ(ReadFile(path), c.after);
    }
    TempFolder dir;
    const auto readOnly = dir.path() / "r.ini";
    WriteFile(readOnly, "ABCDEFGHIJ");
    fs::permissions(readOnly, fs::perms::owner_read);
    EXPECT_FALSE(SaveFileStart(readOnly, "xyz"));
    EXPECT_EQ(ReadFile(readOnly), "ABCDEFGHIJ");
}

TEST(SafeFile, ReadsRegularFilesOnly)
{
    TempFolder dir;
    WriteFile(dir.path() / "a.ini", "0123456789");
    fs::create_symlink("a.ini", dir.path() / "link.ini");
    fs::create_directories(dir.path() / "folder.ini");
    EXPECT_EQ(ReadRegularFile(dir.path() / "a.ini"), "0123456789");
    EXPECT_EQ(ReadRegularFile(dir.path() / "a.ini", 4), "0123");
    EXPECT_EQ(ReadRegularFile(dir.path() / "link.ini"), "0123456789");
    EXPECT_EQ(ReadRegularFile(dir.path() / "folder.ini"), std::nullopt);
    EXPECT_EQ(ReadRegularFile(dir.path() / "none.ini"), std::nullopt);
    EXPECT_EQ(ReadRegularFile(""), std::nullopt);
}

// A FIFO in a file's place is neither read nor written, and nothing waits on it.
TEST(SafeFile, FifoIsNeitherReadNorReplaced)
{
    TempFolder dir;
    const auto fifo = dir.path() / "Setting.ini";
    if (!MakeFifo(fifo)) GTEST_SKIP() << "no FIFOs here";
    EXPECT_TRUE(ReturnsWithoutWaitingOn(fifo, [&] {
        EXPECT_EQ(ReadRegularFile(fifo), std::nullopt);
        EXPECT_FALSE(SaveFileSafely(fifo, "x"));
        EXPECT_FALSE(SaveFileStart(fifo, "x"));
    }));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"Setting.ini"});
}

} // namespace
} // namespace zt::test
