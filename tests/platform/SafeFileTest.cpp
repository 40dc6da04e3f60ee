/*
 * Tests the file-saving helpers on real files in temporary folders. SaveFileSafely replaces the
 * file a path names, following links and keeping permissions, and leaves no temporary file. It
 * refuses read-only files, folders, link loops, missing folders and FIFOs. SaveFileStart
 * overwrites only the start of a file, and ReadRegularFile reads regular files or links to them.
 * Further tests check that leftover temporary files of ended processes are removed and, through
 * inotify, that content is written before the new file gets a name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Fakes.h"
#include "Fifo.h"
#include "SafeFile.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Sorted, so the comparison does not depend on directory order; links are listed by their own
// name.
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
    // The old content is longer than the new, so an overwrite in place would leave a tail and fail
    // the check.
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
             // The relative target resolves against the link's folder, so real.dat gets the bytes
             // and link.dat stays a link.
             fs::create_symlink("real.dat", d / "link.dat");
             return d / "link.dat";
         },
         true, "real.dat", {"link.dat", "real.dat"}},
        {"chain of links into another folder",
         [&](const fs::path& d) {
             fs::create_directories(d / "sub");
             WriteFile(d / "sub" / "real.dat", old);
             // first.dat links by absolute path into sub and second.dat links relatively to
             // first.dat; the save follows both to sub/real.dat.
             fs::create_symlink(d / "sub" / "real.dat", d / "first.dat");
             fs::create_symlink("first.dat", d / "second.dat");
             return d / "second.dat";
         },
         true, "sub/real.dat", {"first.dat", "second.dat", "sub"}},
        {"link to a file not yet there",
         [](const fs::path& d) {
             // A dangling link: the save creates target.dat where it points instead of replacing
             // the link.
             fs::create_symlink("target.dat", d / "link.dat");
             return d / "link.dat";
         },
         true, "target.dat", {"link.dat", "target.dat"}},
        {"read-only file",
         [&](const fs::path& d) {
             WriteFile(d / "a.dat", old);
             // Nobody may write the file, so the save is refused and the old content stays.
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
             // A folder under the name is refused and kept; check is null as there is no content
             // to compare.
             fs::create_directories(d / "a.dat");
             return d / "a.dat";
         },
         false, nullptr, {"a.dat"}},
        {"link loop",
         [](const fs::path& d) {
             // Two links pointing at each other never reach a file, so the save fails instead of
             // looping.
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
            // A refused save leaves the old bytes; cases that create no file skip this check.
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
    // The mode bits of the replaced file are kept exactly, here 0640.
    EXPECT_EQ(fs::status(path).permissions(), perms);
}

// A save removes the temporary files that saves into its folder left when their
// process ended midway, and nothing else: not the temporary file of a running
// process, no other name, no folder or link.
TEST(SafeFile, SaveRemovesLeftoversOfEndedProcessesOnly)
{
    // A child that exits at once gives a process number known to be ended, used in the leftover
    // names below.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string ended = std::to_string(child);
    const std::string self = std::to_string(::getpid());
    enum Kind { File, Folder, Link };
    const struct {
        const char* name;
        std::string file;
        Kind kind;
        bool removed;
    } cases[] = {
        {"ended process", ".a.dat.saving-" + ended + "-0", File, true},
        {"ended process, other file", ".mysetup.ini.saving-" + ended + "-12", File, true},
        {"this process", ".a.dat.saving-" + self + "-0", File, false},
        {"process 1", ".a.dat.saving-1-0", File, false},
        {"process 0", ".a.dat.saving-0-0", File, false},
        {"no process number fits", ".a.dat.saving-99999999999999999999-0", File, false},
        {"no leading dot", "a.dat.saving-" + ended + "-0", File, false},
        {"no name before the tag", ".saving-" + ended + "-0", File, false},
        {"no counter", ".a.dat.saving-" + ended, File, false},
        {"text after the counter", ".a.dat.saving-" + ended + "-0.bak", File, false},
        {"unrelated file", "notes.txt", File, false},
        {"folder", ".b.dat.saving-" + ended + "-0", Folder, false},
        {"link", ".c.dat.saving-" + ended + "-0", Link, false},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        const fs::path p = dir.path() / c.file;
        if (c.kind == File) WriteFile(p, "left");
        if (c.kind == Folder) fs::create_directories(p);
        if (c.kind == Link) fs::create_symlink("notes.txt", p);
    }
    // The save is of a.dat, yet the leftover named after mysetup.ini goes too: the cleanup covers
    // the whole folder.
    ASSERT_TRUE(SaveFileSafely(dir.path() / "a.dat", "new"));
    EXPECT_EQ(ReadFile(dir.path() / "a.dat"), "new");
    for (const auto& c : cases) {
        // symlink_status counts a link by its own existence, not its target's.
        EXPECT_EQ(fs::exists(fs::symlink_status(dir.path() / c.file)), !c.removed) << c.name;
    }
}

// The content is written while the new file has no name, so a save ended at
// any point of the writing leaves nothing in the folder: no write comes after
// the file appears under a temporary name.
TEST(SafeFile, ContentIsWrittenBeforeTheFileHasAName)
{
    TempFolder dir;
    // O_TMPFILE probes for unnamed files; without them the order checked here cannot be seen.
    const int probe = ::open(dir.path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe < 0) GTEST_SKIP() << "no unnamed files on this file system";
    ::close(probe);
    const auto target = dir.path() / "a.dat";
    WriteFile(target, "old");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Creation, modification and moves into the folder are queued; the watch is non-blocking, so
    // the read loop below ends when the queue is empty.
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);

    ASSERT_TRUE(SaveFileSafely(target, std::string(70015, 'x')));

    struct Event {
        std::uint32_t mask;
        std::string name;
    };
    std::vector<Event> events;
    alignas(inotify_event) char buffer[4096];
    // Each event is a header followed by len bytes of name, so the cursor advances by both; a read
    // that finds no event returns -1 and ends the loop.
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(at);
            events.push_back({e->mask, e->len ? e->name : ""});
            at += sizeof(inotify_event) + e->len;
        }
    }
    ::close(watch);
    // From the first event for the temporary name on, any IN_MODIFY would mean content was written
    // after the file was named.
    const auto named = std::find_if(events.begin(), events.end(),
                                    [](const Event& e) { return e.name.starts_with(".a.dat.saving-"); });
    EXPECT_TRUE(std::none_of(named, events.end(), [](const Event& e) { return (e.mask & IN_MODIFY) != 0; }));
    ASSERT_FALSE(events.empty());
    // The last event names a.dat: the file appears under its real name only at the end.
    EXPECT_EQ(events.back().name, "a.dat");
    EXPECT_EQ(ReadFile(target), std::string(70015, 'x'));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"a.dat"});
}

TEST(SafeFile, FileStartIsReplacedAndTheRestKept)
{
    // SaveFileStart writes its bytes over the file's start and keeps what lies beyond; a shorter
    // or missing file ends up holding exactly the new bytes.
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
    // On a read-only file it reports false and the content is untouched.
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
    // The second argument caps the bytes read: 4 gives the first four.
    EXPECT_EQ(ReadRegularFile(dir.path() / "a.ini", 4), "0123");
    EXPECT_EQ(ReadRegularFile(dir.path() / "link.ini"), "0123456789");
    // A folder, a missing file and an empty path all give nullopt.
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
