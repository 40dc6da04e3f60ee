#include "SafeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <regex>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>

namespace zt {
namespace {

namespace fs = std::filesystem;

// Far more links than any real chain; a longer chain is a loop.
constexpr int kMaxLinkHops = 40;

// The path with its symbolic links followed: the file a save must replace. A
// missing file is its own answer (the save creates it); nothing for a link loop
// or a path that cannot be looked at.
std::optional<fs::path> FollowLinks(fs::path p)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT ? std::optional<fs::path>(p) : std::nullopt;
        if (!S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return std::nullopt;
}

// access() grants the superuser everything; a file that no one may write is
// still taken as read-only then.
bool MayWrite(const fs::path& p, const struct stat& st)
{
    return ::access(p.c_str(), W_OK) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The next name for a temporary file beside the target: ".<name>.saving-<pid>-<n>".
fs::path TemporaryName(const fs::path& folder, const fs::path& target)
{
    static std::atomic<unsigned> counter{0};
    return folder /
           ("." + target.filename().string() + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// The process that made a temporary file of that name; 0 when the name is none
// of ours.
pid_t TemporaryOwner(const std::string& name)
{
    static const std::regex pattern(R"(\..+\.saving-([0-9]+)-[0-9]+)");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) return 0;
    pid_t pid = 0;
    const std::string digits = match[1].str();
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return ec == std::errc() ? pid : 0;
}

// Removes the temporary files that saves into the folder left behind when their
// process ended midway: regular files named as ours whose process no longer runs.
void RemoveLeftovers(const fs::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string());
        std::error_code statusError;
        const bool regular = it->symlink_status(statusError).type() == fs::file_type::regular;
        if (owner > 0 && regular && ::kill(owner, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

// A new, empty file beside the target that no one else has opened; -1 on failure.
int CreateTemporary(const fs::path& folder, const fs::path& target, fs::path& temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName(folder, target);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the unnamed file open as fd a temporary name beside the target.
bool NameUnnamed(int fd, const fs::path& folder, const fs::path& target, fs::path& temp)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName(folder, target);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

// Writes the bytes and the replaced file's owner and permissions (old, when
// there is one) into fd and flushes it to disk, so a crash after the rename
// leaves the whole new file.
bool Fill(int fd, std::string_view bytes, const struct stat* old)
{
    if (!WriteAll(fd, bytes)) return false;
    if (old) {
        // Where we may set the owner (a failure is no error; std::ignore, as GCC
        // warns of a (void) result in fortified builds).
        std::ignore = ::fchown(fd, old->st_uid, old->st_gid);
        if (::fchmod(fd, old->st_mode & 07777) != 0) return false;
    }
    return ::fsync(fd) == 0;
}

// The new content, whole and on disk, in a file beside the target with a
// temporary name (temp). False, with no file left, when that fails. The file is
// written unnamed where the file system allows it and named only when whole.
bool WriteTemporary(const fs::path& folder, const fs::path& target, std::string_view bytes, const struct stat* old,
                    fs::path& temp)
{
    if (const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); fd >= 0) {
        const bool filled = Fill(fd, bytes, old);
        const bool named = filled && NameUnnamed(fd, folder, target, temp);
        if (::close(fd) != 0 || !filled) {
            if (named) ::unlink(temp.c_str());
            return false;
        }
        if (named) return true;
        // Whole but not linkable (no /proc, say): written again below, under a name.
    }
    const int fd = CreateTemporary(folder, target, temp);
    if (fd < 0) return false;
    bool ok = Fill(fd, bytes, old);
    ok = (::close(fd) == 0) && ok;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> ReadRegularFile(const fs::path& path, std::size_t limit)
{
    // Checked before opening, because opening a device or FIFO can block or act,
    // and again on the open file, which is the one read.
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buffer[1 << 16];
    while (out.size() < limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool SaveFileSafely(const fs::path& path, std::string_view bytes)
{
    if (path.empty()) return false;
    const auto target = FollowLinks(path);
    if (!target) return false;
    struct stat st {};
    const bool exists = ::stat(target->c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(st.st_mode) || !MayWrite(*target, st))) return false;

    const fs::path folder = target->has_parent_path() ? target->parent_path() : fs::path(".");
    RemoveLeftovers(folder);
    fs::path temp;
    if (!WriteTemporary(folder, *target, bytes, exists ? &st : nullptr, temp)) return false;
    if (::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool SaveFileStart(const fs::path& path, std::string_view head)
{
    std::string bytes(head);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        const auto old = ReadRegularFile(path);
        if (!old) return false;
        if (old->size() > head.size()) bytes.append(*old, head.size());
    } else if (errno != ENOENT) {
        return false;
    }
    return SaveFileSafely(path, bytes);
}

} // namespace zt
