#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SerialDeviceMap.h"

namespace zt {

// The port number of a listed name: up to three characters after "COM", blanks
// removed, as a 16-bit integer ("COM1234" gives 123). Names of another form, and
// numbers below 1, give nothing: such entries are not ports the program can use.
std::optional<int> PortNumberOf(std::string_view name);

// The names the port dialog lists: "COM" and the number of each listed port, in
// the system's order ("COM1234" is listed as "COM123"); entries of another form
// are left out.
std::vector<std::string> ComPortNames(ISerialDeviceMap& ports);

// True when the system lists a port with that number.
bool ComPortExists(ISerialDeviceMap& ports, int number);

// The number of the first listed port, or 0 when there is none.
int FirstComPort(ISerialDeviceMap& ports);

// The device behind a port number, or nothing.
std::optional<std::string> DeviceOfPort(ISerialDeviceMap& ports, int number);

} // namespace zt
