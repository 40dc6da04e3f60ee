#pragma once
// Named pipes (FIFOs) in place of files, for the checks that the program never
// opens one: opening a FIFO for reading or writing waits for the other end.
#include <filesystem>
#include <functional>

namespace zt::test {

// Creates a FIFO at path (replacing nothing); false when the system cannot.
bool MakeFifo(const std::filesystem::path& path);

// Runs act and reports whether it returned within a few seconds. Should act wait
// on the FIFO, a helper opens the other end after that time so that the test fails
// instead of hanging.
bool ReturnsWithoutWaitingOn(const std::filesystem::path& fifo, const std::function<void()>& act);

} // namespace zt::test
