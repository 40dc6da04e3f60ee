#pragma once
#include <filesystem>

namespace zt {

// The folder of the running executable, or the folder named by the environment
// variable ZT_PROGRAM_DIR when it is set (tests and portable installs).
std::filesystem::path DetectProgramFolder();

} // namespace zt
