#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zt {

// Private-profile INI files with the old semantics: section and key names are
// compared without regard to letter case, a value is trimmed of blanks and cut to
// 254 characters, a write changes one line in place and keeps the rest of the file,
// and a missing file or folder is created by the write. Nothing here throws;
// a failed write is silent (the result says whether it worked).
// Only regular files are read: a FIFO or device in a file's place counts as
// missing and is never opened, and a write to it fails. A write saves the whole
// file with SaveFileSafely (SafeFile.h).
namespace ini {

inline constexpr std::size_t kMaxValueChars = 254;

// Section name -> key -> value, names in lower case.
using Sections = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

// Parses the text of a settings file: all byte-order marks at its start are skipped
// (a write drops them), section and key names count without regard to letter case,
// the first occurrence of a key wins (also across repeated sections), a value is
// trimmed and loses one pair of surrounding double quotes, and keys starting with
// ";" are comments. Values are not cut.
Sections Parse(std::string_view content);

// Lower-case form of a section or key name, as Sections holds them.
std::string Lower(std::string_view name);

// Cuts UTF-8 text after max characters without splitting a character.
std::string CutChars(std::string_view s, std::size_t max);

std::string ReadString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view fallback = {});

bool WriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value);

} // namespace ini
} // namespace zt
