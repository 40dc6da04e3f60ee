/*
 * Checks how COM port names are turned into numbers and how the port list is built from a device
 * map. Names are taken as "COM", optional blanks, then digits, and anything else gives no number.
 * Only the first three digits are read, so "COM1234" counts as port 123.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "PortList.h"

namespace zt::test {
namespace {

TEST(PortList, NumberOfAListedName)
{
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {
        {"COM12", 12}, {"COM1234", 123}, {"COM 7", 7}, {"COM7 ", 7}, {"COM1", 1},
        {"COM0", std::nullopt}, {"COM-1", std::nullopt}, {"COM", std::nullopt}, {"COMX", std::nullopt},
        {"com3", std::nullopt}, {"ttyUSB0", std::nullopt}, {"CNCA0", std::nullopt},
        {"COM1.5", std::nullopt}, {"COM+5", std::nullopt}, {"COM1e2", std::nullopt}, {"COM1 2", std::nullopt},
    };
    // The name is streamed into each failure so a broken case can be told apart from the others.
    for (const auto& c : cases) EXPECT_EQ(PortNumberOf(c.name), c.number) << c.name;
}

TEST(PortList, ListExistsFirstAndDevice)
{
    FakeSerialDeviceMap map;
    EXPECT_TRUE(ComPortNames(map).empty());
    // With no ports, 0 is returned, which is never a valid number since "COM0" parses to nothing.
    EXPECT_EQ(FirstComPort(map), 0);
    EXPECT_FALSE(ComPortExists(map, 0));

    // The system's order is kept; entries of another form are left out.
    map.ports = {{"CNCA0", "/dev/x"}, {"COM5", "/dev/ttyS4"}, {"COM1234", "/dev/ttyUSB0"}, {"COM3", "/dev/ttyS2"}};
    // "CNCA0" is dropped and "COM1234" is listed under its three-digit form "COM123", matching its
    // number.
    EXPECT_EQ(ComPortNames(map), (std::vector<std::string>{"COM5", "COM123", "COM3"}));
    EXPECT_EQ(FirstComPort(map), 5);
    EXPECT_TRUE(ComPortExists(map, 3));
    EXPECT_TRUE(ComPortExists(map, 123));
    EXPECT_FALSE(ComPortExists(map, 7));
    EXPECT_EQ(DeviceOfPort(map, 3), "/dev/ttyS2");
    // The lookup goes by number, so 123 finds the device behind the "COM1234" entry.
    EXPECT_EQ(DeviceOfPort(map, 123), "/dev/ttyUSB0");
    EXPECT_EQ(DeviceOfPort(map, 7), std::nullopt);
}

} // namespace
} // namespace zt::test
