#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "SerialDeviceMap.h"

namespace zt {

// The port number of a listed name: up to three characters after "COM", blanks
// removed, as a 16-bit integer ("COM1234" gives 123). Names of another form give nothing.
std::optional<int> PortNumberOf(std::string_view name);

// True when the system lists a port with that number.
bool ComPortExists(ISerialDeviceMap& ports, int number);

// The number of the first listed port, or 0 when there is none.
int FirstComPort(ISerialDeviceMap& ports);

// The device behind a port number, or nothing.
std::optional<std::string> DeviceOfPort(ISerialDeviceMap& ports, int number);

} // namespace zt
