/*
 * Picks the program folder: a non-empty ZT_PROGRAM_DIR, else the executable's folder from
 * /proc/self/exe, else the working directory.
 */
#include "ProgramFolder.h"

#include <cstdlib>
#include <system_error>

namespace zt {

std::filesystem::path DetectProgramFolder()
{
    if (const char* dir = std::getenv("ZT_PROGRAM_DIR"); dir && *dir) return std::filesystem::path(dir);
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

} // namespace zt
