#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace zt {

// Private-profile INI files with the old semantics: section and key names are
// compared without regard to letter case, a value is trimmed of blanks and cut to
// 254 characters, a write changes one line in place and keeps the rest of the file,
// and a missing file or folder is created by the write. Nothing here throws;
// a failed write is silent (the result says whether it worked).
namespace ini {

inline constexpr std::size_t kMaxValueChars = 254;

std::string ReadString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view fallback = {});

bool WriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value);

} // namespace ini
} // namespace zt
