/*
 * Builds the list of COM names for Linux serial devices from the tty class folder and a folder of
 * COM links. List keys ttyS devices that have hardware by their number plus one. It sorts USB and
 * ACM names in natural order, then reads the COM<n> links whose targets exist. USB devices take
 * the numbers from 33 up that neither a ttyS device nor a link holds, and links then overwrite
 * whatever number they name. The std::map keyed by COM number gives the result its ascending
 * order.
 */
#include "SerialDeviceMap.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <system_error>

namespace zt {
namespace fs = std::filesystem;

namespace {

// The number after a prefix ("ttyS12" with "ttyS" gives 12), or -1.
int NumberAfter(const std::string& name, const std::string& prefix)
{
    // A bare prefix or a different prefix gives -1, and the whole rest must parse as a number, so
    // "ttyS1a" also gives -1.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int n = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || ptr != last || n < 0) return -1;
    return n;
}

// Natural order of device names: "ttyUSB2" before "ttyUSB10".
bool DeviceLess(const std::string& a, const std::string& b)
{
    // The name splits into the text before its trailing digits and their value; ttyUSB10 gives
    // ("ttyUSB", 10), which compares after ("ttyUSB", 2), and a name without trailing digits gets
    // -1, sorting before every numbered name with the same head.
    const auto split = [](const std::string& s) {
        auto pos = s.find_last_not_of("0123456789");
        std::string head = s.substr(0, pos + 1);
        int num = pos + 1 < s.size() ? std::stoi(s.substr(pos + 1)) : -1;
        return std::pair{head, num};
    };
    return split(a) < split(b);
}

// A ttyS entry counts as hardware only when its "type" file reads as a nonzero number; a missing
// or unreadable file counts as none.
bool HasHardware(const fs::path& sysEntry)
{
    std::ifstream in(sysEntry / "type");
    int type = 0;
    return in && (in >> type) && type != 0;
}

} // namespace

LinuxSerialDeviceMap::LinuxSerialDeviceMap(fs::path portsFolder, fs::path sysTtyFolder, fs::path devFolder)
    : portsFolder_(std::move(portsFolder)), sysTty_(std::move(sysTtyFolder)), dev_(std::move(devFolder))
{
}

std::vector<SerialPortEntry> LinuxSerialDeviceMap::List()
{
    std::map<int, std::string> byNumber;
    std::vector<std::string> usb;
    std::error_code ec;

    for (fs::directory_iterator it(sysTty_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const int k = NumberAfter(name, "ttyS");
        if (k >= 0 && HasHardware(it->path())) {
            // ttyS0 becomes COM1 and ttyS3 becomes COM4.
            byNumber[k + 1] = (dev_ / name).string();
        } else if (NumberAfter(name, "ttyUSB") >= 0 || NumberAfter(name, "ttyACM") >= 0) {
            usb.push_back(name);
        }
    }
    std::sort(usb.begin(), usb.end(), DeviceLess);

    std::map<int, std::string> links;
    ec.clear();
    for (fs::directory_iterator it(portsFolder_, ec), end; !ec && it != end; it.increment(ec)) {
        const int n = NumberAfter(it->path().filename().string(), "COM");
        // A link whose device is not there (an adapter unplugged) is no port.
        std::error_code existsError;
        if (n > 0 && n <= 999 && fs::exists(it->path(), existsError)) links[n] = it->path().string();
    }

    // Example: with COM33 held by a link and COM34 free, the first USB device gets COM34 and the
    // search for the next one starts at 35.
    int next = 33;
    for (const auto& name : usb) {
        while (byNumber.count(next) || links.count(next)) ++next;
        byNumber[next++] = (dev_ / name).string();
    }
    // Links are applied last, so they replace a ttyS entry at the same number; USB devices already
    // skipped every link number.
    for (const auto& [n, path] : links) byNumber[n] = path;

    std::vector<SerialPortEntry> result;
    for (const auto& [n, device] : byNumber) result.push_back({"COM" + std::to_string(n), device});
    return result;
}

} // namespace zt
