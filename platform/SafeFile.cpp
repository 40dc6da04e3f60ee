#include "SafeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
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

// A new, empty file beside the target that no one else has opened; -1 on failure.
int CreateTemporary(const fs::path& folder, const fs::path& target, fs::path& temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder / ("." + target.filename().string() + ".saving-" + std::to_string(::getpid()) + "-" +
                         std::to_string(counter++));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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
    fs::path temp;
    const int fd = CreateTemporary(folder, *target, temp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    if (ok && exists) {
        // The replaced file's owner (where we may set it: a failure is no error;
        // std::ignore, as GCC warns of a (void) result in fortified builds) and
        // permissions.
        std::ignore = ::fchown(fd, st.st_uid, st.st_gid);
        ok = ::fchmod(fd, st.st_mode & 07777) == 0;
    }
    // On disk before it takes the target's place, so a crash leaves the old file
    // or the whole new one.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target->c_str()) == 0;
    if (!ok) {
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
