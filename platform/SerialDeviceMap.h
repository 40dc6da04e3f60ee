#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace zt {

// One serial port as the system lists it: the name the user sees ("COM3")
// and the device behind it.
struct SerialPortEntry {
    std::string name;
    std::string device;
};

class ISerialDeviceMap {
public:
    virtual ~ISerialDeviceMap() = default;
    // The ports in the system's enumeration order.
    virtual std::vector<SerialPortEntry> List() = 0;
};

// Linux: /dev/ttyS<k> with hardware behind it is COM<k+1>; USB and ACM serial
// devices take the free numbers from COM33 up, ordered by device name; links named
// COM<n> (n up to 999) in the folder "ports" beside the program take precedence
// over both; a link whose target does not exist is left out.
// The list is ordered by COM number.
class LinuxSerialDeviceMap final : public ISerialDeviceMap {
public:
    explicit LinuxSerialDeviceMap(std::filesystem::path portsFolder,
                                  std::filesystem::path sysTtyFolder = "/sys/class/tty",
                                  std::filesystem::path devFolder = "/dev");
    std::vector<SerialPortEntry> List() override;

private:
    std::filesystem::path portsFolder_;
    std::filesystem::path sysTty_;
    std::filesystem::path dev_;
};

} // namespace zt
