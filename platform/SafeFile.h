#pragma once
// Reading and saving the program's files.
//
// Reading takes regular files only: a FIFO, device or folder in place of a file
// counts as missing, so that opening it can never block the program.
//
// Saving never leaves a half-written file: the new content goes to a temporary
// file beside the target, is flushed to disk, and is then renamed over the
// target (and the folder flushed). A symbolic link is followed to the file it
// names, and that file is replaced (the link stays). A target that exists but is
// no regular file, or that the user may not write, is refused and left as it
// was; a file without any write permission counts as read-only even for the
// superuser. A replaced file keeps its permissions.
//
// Nor does a save ended midway (the process killed) leave a file behind for
// good. The temporary file is written without a name (O_TMPFILE), so that the
// system discards it with the process, and is named ".<name>.saving-<pid>-<n>"
// only when whole, just before the rename; where the file system has no unnamed
// files (or /proc is missing) it carries that name from the start. What is still
// left (a process ended between naming and renaming, or while writing under a
// name) is removed by the next save into the same folder: every regular file
// named that way whose process no longer runs, and nothing else. A save from
// another machine or pid namespace into a shared folder at that moment can look
// like such a leftover; that save then fails, and its target stays whole.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

// The bytes of a regular file, at most limit of them; nothing when the file is
// missing, is no regular file or cannot be read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::size_t limit = static_cast<std::size_t>(-1));

// Replaces the content of the file path names with bytes. False when the file
// could not be saved; the old file is then unchanged and no temporary file is left.
bool SaveFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Saves head over the start of a file and keeps whatever the file held after it,
// so that a longer file is never shortened; a missing file is created. False when
// the old file cannot be read or the file cannot be saved (nothing changed then).
bool SaveFileStart(const std::filesystem::path& path, std::string_view head);

} // namespace zt
