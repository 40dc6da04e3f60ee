#pragma once
// What every fuzz target uses: the check that stops a run when an invariant
// breaks, and a scratch folder for the files of a run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// Stops the run with a message when an invariant does not hold; libFuzzer
// keeps the input that did it.
#define FUZZ_ASSERT(cond)                                                                       \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "%s:%d: assertion failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

namespace zt::fuzz {

// A folder of its own for the files of one fuzz run, removed at exit: in
// /dev/shm where there is one (files in memory keep the run fast), else in /tmp.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* name)
    {
        std::error_code ec;
        const char* base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                               ? "/dev/shm"
                               : "/tmp";
        std::string pattern = std::string(base) + "/zt-" + name + "-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) std::abort();
        path_ = made;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace zt::fuzz
