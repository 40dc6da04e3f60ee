#include "Fifo.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zt::test {

using namespace std::chrono_literals;

bool MakeFifo(const std::filesystem::path& path)
{
    return ::mkfifo(path.c_str(), 0666) == 0;
}

bool ReturnsWithoutWaitingOn(const std::filesystem::path& fifo, const std::function<void()>& act)
{
    constexpr auto kPatience = 3s;
    std::signal(SIGPIPE, SIG_IGN); // a writer released below must not end the test run
    std::atomic<bool> done{false};
    std::thread release([&] {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (!done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
        // Opened for both directions, the FIFO lets a waiting reader or writer on.
        while (!done) {
            const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
            std::this_thread::sleep_for(50ms);
            if (fd >= 0) ::close(fd);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    act();
    const bool prompt = std::chrono::steady_clock::now() - start < kPatience;
    done = true;
    release.join();
    return prompt;
}

} // namespace zt::test
