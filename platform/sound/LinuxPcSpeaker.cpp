/*
 * Sounds tones on the first Linux input event device that accepts the tone sound, and runs pauses
 * while Qt events keep being processed. The constructor scans the input folder for event<n>
 * entries in numeric order. It keeps the first character device that opens for writing and reports
 * SND_TONE. Without such a device, tones stay silent but still take their time. Each tone writes a
 * frequency event, sleeps, then writes frequency 0 to stop.
 */
#include "LinuxPcSpeaker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zt {
namespace {

void Sleep(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The number of an "event<n>" name, or -1 for any other name.
long EventNumber(const std::string& name)
{
    constexpr std::string_view prefix = "event";
    // At most six digits are taken, so the number cannot overflow a long; "event" alone gives -1.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return -1;
    long n = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isdigit(c)) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// True when the open device reports the tone sound among its sounds.
bool OffersTone(int fd)
{
    constexpr std::size_t kBitsPerLong = sizeof(unsigned long) * CHAR_BIT;
    // The device fills one bit per sound code, packed into longs; SND_TONE is tested in the long
    // and bit position it falls in.
    unsigned long bits[SND_MAX / kBitsPerLong + 1] = {};
    if (ioctl(fd, EVIOCGBIT(EV_SND, sizeof(bits)), bits) < 0) return false;
    return (bits[SND_TONE / kBitsPerLong] >> (SND_TONE % kBitsPerLong)) & 1UL;
}

} // namespace

LinuxPcSpeaker::LinuxPcSpeaker(const std::filesystem::path& inputFolder)
{
    std::vector<std::pair<long, std::filesystem::path>> devices;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(inputFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const long n = EventNumber(it->path().filename().string());
        if (n >= 0) devices.emplace_back(n, it->path());
    }
    // Pairs sort by number first, so event2 is tried before event10.
    std::sort(devices.begin(), devices.end());
    for (const auto& [number, path] : devices) {
        // O_NONBLOCK keeps the open and later writes from waiting on the device.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && OffersTone(fd)) {
            fd_ = fd;
            devicePath_ = path.string();
            return;
        }
        ::close(fd);
    }
}

LinuxPcSpeaker::~LinuxPcSpeaker()
{
    if (fd_ < 0) return;
    // Silences any tone still sounding before the descriptor is closed.
    Send(0);
    ::close(fd_);
}

bool LinuxPcSpeaker::Send(int hz)
{
    input_event ev{};
    ev.type = EV_SND;
    ev.code = SND_TONE;
    ev.value = hz;
    return ::write(fd_, &ev, sizeof(ev)) == static_cast<ssize_t>(sizeof(ev));
}

void LinuxPcSpeaker::Tone(int hz, int ms)
{
    if (ms <= 0) return;
    // The kernel keeps silent for a frequency it cannot sound; the wait is the same.
    const bool sounding = fd_ >= 0 && hz > 0 && Send(hz);
    Sleep(ms);
    if (sounding) Send(0);
}

void LinuxPcSpeaker::Pause(int ms)
{
    // Without a Qt application there are no events to process, so the pause is a plain sleep.
    if (!QCoreApplication::instance()) {
        Sleep(ms);
        return;
    }
    // A pause of zero or less only processes the pending events once.
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    // Events keep being processed during the pause, in a local loop that the single-shot timer
    // ends.
    loop.exec();
    // The loop ends early when the application is quitting; the pause still lasts.
    const qint64 left = ms - clock.elapsed();
    if (left > 0) Sleep(static_cast<int>(left));
}

void LinuxPcSpeaker::RunPendingEvents()
{
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace zt
