/*
 * Turns the system's serial device list into COM port numbers: PortNumberOf parses a name, and the
 * other functions scan the list in its own order for names, a given number, the first port or its
 * device.
 */
#include "PortList.h"

#include "NumberText.h"

namespace zt {

std::optional<int> PortNumberOf(std::string_view name)
{
    if (name.size() < 4 || name.substr(0, 3) != "COM") return std::nullopt;
    // Digits only: "COM1.5" or "COM+5" is not a port name, and must not pass for COM2 or COM5.
    std::string_view digits = name.substr(3, 3);
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    // Only up to three characters after "COM" are looked at; "COM 7" has its blank trimmed and
    // gives 7.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto n = TextToInt16(digits);
    // COM0 is refused: numbers start at 1.
    if (!n || *n < 1) return std::nullopt;
    return *n;
}

std::vector<std::string> ComPortNames(ISerialDeviceMap& ports)
{
    std::vector<std::string> names;
    for (const auto& p : ports.List())
        if (auto n = PortNumberOf(p.name)) names.push_back("COM" + std::to_string(*n));
    return names;
}

bool ComPortExists(ISerialDeviceMap& ports, int number)
{
    for (const auto& p : ports.List())
        if (PortNumberOf(p.name) == number) return true;
    return false;
}

int FirstComPort(ISerialDeviceMap& ports)
{
    for (const auto& p : ports.List())
        if (auto n = PortNumberOf(p.name)) return *n;
    // 0 means no port in the list.
    return 0;
}

std::optional<std::string> DeviceOfPort(ISerialDeviceMap& ports, int number)
{
    for (const auto& p : ports.List())
        if (PortNumberOf(p.name) == number) return p.device;
    return std::nullopt;
}

} // namespace zt
