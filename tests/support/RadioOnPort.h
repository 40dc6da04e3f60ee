#pragma once
// The simulated radio behind the real serial layer: the radio on a
// pseudo-terminal that the program folder's ports/COM7 points to, and the Qt
// serial link and reply timer, wired into a test's platform. For tests that
// run a Qt event loop.
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "Fakes.h"
#include "QtReplyTimer.h"
#include "QtSerialLink.h"
#include "RadioSimulator.h"
#include "SerialDeviceMap.h"

namespace zt::test {

// Runs the event loop until the condition holds or the time is up.
template <class Pred>
bool RunEventsUntil(Pred pred, std::chrono::milliseconds timeout = std::chrono::milliseconds(2000))
{
    if (pred()) return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (pred()) loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return pred();
}

// Runs the event loop for a while.
inline void RunEventsFor(std::chrono::milliseconds time)
{
    RunEventsUntil([] { return false; }, time);
}

// A window's modal wait: runs the event loop until the window closes or the time
// is up (nothing when the window is not shown).
inline void WaitForClose(QDialog& window, std::chrono::milliseconds timeout)
{
    QEventLoop wait;
    QObject::connect(&window, &QDialog::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(timeout, &wait, &QEventLoop::quit);
    if (window.isVisible()) wait.exec();
}

struct RadioOnPort {
    // The port number the radio is reached by.
    static constexpr Integer kComPort = 7;

    explicit RadioOnPort(TestEnv& env)
        : env(env), devices(env.folder.path() / "ports", env.folder.path() / "no-sys")
    {
        env.platform.serialPorts = &devices;
        env.platform.serialLink = &link;
        env.platform.replyTimer = &timer;
    }
    ~RadioOnPort()
    {
        timer.Stop();
        link.Close();
    }
    RadioOnPort(const RadioOnPort&) = delete;
    RadioOnPort& operator=(const RadioOnPort&) = delete;

    // Starts the radio and links ports/COM7 to it; false (with the reason in
    // sim.Error()) when the system gives no pseudo-terminal.
    bool Plug()
    {
        if (!sim.Start()) return false;
        std::filesystem::create_directories(env.folder.path() / "ports");
        std::filesystem::create_symlink(sim.SlavePath(), LinkPath());
        return true;
    }
    std::filesystem::path LinkPath() const { return env.folder.path() / "ports" / "COM7"; }

    TestEnv& env;
    LinuxSerialDeviceMap devices;
    QtSerialLink link;
    QtReplyTimer timer;
    RadioSimulator sim;
};

} // namespace zt::test
