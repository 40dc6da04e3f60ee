#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <memory>
#include <time.h>

#include "Fakes.h"
#include "LinuxPcSpeaker.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// CPU time this thread has used, in ms: a wait that spins uses about as much as it waits.
double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// A Qt application for the tests that need an event loop, unless one exists.
std::unique_ptr<QCoreApplication> EnsureApplication()
{
    if (QCoreApplication::instance()) return nullptr;
    static int argc = 1;
    static char name[] = "zt_platform_tests";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

struct Measured {
    double wallMs;
    double cpuMs;
};

template <typename F>
Measured Measure(F&& f)
{
    const auto wall0 = Clock::now();
    const double cpu0 = ThreadCpuMs();
    f();
    return {std::chrono::duration<double, std::milli>(Clock::now() - wall0).count(), ThreadCpuMs() - cpu0};
}

TEST(LinuxPcSpeaker, WithoutAToneDeviceItIsSilent)
{
    TempFolder dir;
    // Writable, but no input device: a plain file and a character device without sounds.
    WriteFile(dir.path() / "event0", "");
    fs::create_symlink("/dev/null", dir.path() / "event1");
    fs::create_symlink(dir.path() / "gone", dir.path() / "event2");
    WriteFile(dir.path() / "mice", "");

    for (const fs::path& folder : {dir.path(), dir.path() / "missing"}) {
        SCOPED_TRACE(folder.string());
        LinuxPcSpeaker speaker(folder);
        EXPECT_EQ(speaker.CurrentMode(), LinuxPcSpeaker::Mode::Silent);
        EXPECT_EQ(speaker.DevicePath(), "");
    }
}

TEST(LinuxPcSpeaker, SilentToneWaitsAsLongWithoutSpinning)
{
    TempFolder dir;
    LinuxPcSpeaker speaker(dir.path());
    const auto m = Measure([&] { speaker.Tone(1000, 150); });
    EXPECT_GE(m.wallMs, 150.0);
    EXPECT_LT(m.cpuMs, 75.0);

    const auto none = Measure([&] {
        speaker.Tone(1000, 0);
        speaker.Tone(1000, -5);
    });
    EXPECT_LT(none.wallMs, 150.0);
}

TEST(LinuxPcSpeaker, PauseRunsEventsOnATimerWithoutSpinning)
{
    const auto app = EnsureApplication();
    TempFolder dir;
    LinuxPcSpeaker speaker(dir.path());

    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    const auto m = Measure([&] { speaker.Pause(150); });
    EXPECT_EQ(ran, 1);
    EXPECT_GE(m.wallMs, 150.0);
    EXPECT_LT(m.cpuMs, 75.0);

    // A pause of 0 only lets waiting events run.
    QTimer::singleShot(0, [&] { ++ran; });
    speaker.Pause(0);
    EXPECT_EQ(ran, 2);
}

TEST(LinuxPcSpeaker, RunPendingEventsRunsWhatWaits)
{
    const auto app = EnsureApplication();
    TempFolder dir;
    LinuxPcSpeaker speaker(dir.path());
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    speaker.RunPendingEvents();
    EXPECT_EQ(ran, 1);
}

TEST(LinuxPcSpeaker, WithoutAnApplicationAPauseSleeps)
{
    if (QCoreApplication::instance()) GTEST_SKIP() << "an application exists in this binary";
    TempFolder dir;
    LinuxPcSpeaker speaker(dir.path());
    const auto m = Measure([&] { speaker.Pause(100); });
    EXPECT_GE(m.wallMs, 100.0);
    EXPECT_LT(m.cpuMs, 50.0);
    speaker.RunPendingEvents(); // nothing to run, and no failure
}

} // namespace
} // namespace zt::test
