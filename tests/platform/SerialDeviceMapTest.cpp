/*
 * Checks that LinuxSerialDeviceMap lists COM names with their devices, built from a sysfs-like tty
 * folder and a folder of COMn links inside a temporary folder, and that missing folders give an
 * empty list.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "SerialDeviceMap.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// An empty type writes no type file, as for the USB, ACM and tty1 entries.
void AddTty(const fs::path& sys, const std::string& name, const std::string& type)
{
    fs::create_directories(sys / name);
    if (!type.empty()) WriteFile(sys / name / "type", type + "\n");
}

TEST(SerialDeviceMap, MapsLinuxDevicesToComNumbers)
{
    TempFolder dir;
    const auto sys = dir.path() / "sys";
    AddTty(sys, "ttyS0", "4");
    AddTty(sys, "ttyS1", "0"); // no hardware behind it
    // ttyS3 is not in the expected list; the COM4 there is the ports-folder link.
    AddTty(sys, "ttyS3", "4");
    AddTty(sys, "ttyUSB10", "");
    AddTty(sys, "ttyUSB2", "");
    AddTty(sys, "ttyACM0", "");
    AddTty(sys, "tty1", "");
    fs::create_directories(dir.path() / "ports");
    WriteFile(dir.path() / "dev" / "pts7", "");
    WriteFile(dir.path() / "dev" / "pts8", "");
    fs::create_symlink(dir.path() / "dev" / "pts7", dir.path() / "ports" / "COM33");
    fs::create_symlink(dir.path() / "dev" / "pts8", dir.path() / "ports" / "COM4");
    // The dangling COM5 link, COM1000 and notes.txt are all absent from the expected list.
    fs::create_symlink(dir.path() / "dev" / "unplugged", dir.path() / "ports" / "COM5");
    fs::create_symlink(dir.path() / "dev" / "pts8", dir.path() / "ports" / "COM1000");
    WriteFile(dir.path() / "ports" / "notes.txt", "x");

    LinuxSerialDeviceMap map(dir.path() / "ports", sys, "/dev");
    const auto list = map.List();
    std::vector<std::string> seen;
    for (const auto& p : list) seen.push_back(p.name + "=" + p.device);
    // Sorted by COM number; links keep their own path, and ACM then USB devices take numbers after
    // the highest in use, COM33, with ttyUSB2 before ttyUSB10.
    const std::vector<std::string> expected = {
        "COM1=/dev/ttyS0",
        "COM4=" + (dir.path() / "ports" / "COM4").string(),
        "COM33=" + (dir.path() / "ports" / "COM33").string(),
        "COM34=/dev/ttyACM0",
        "COM35=/dev/ttyUSB2",
        "COM36=/dev/ttyUSB10",
    };
    EXPECT_EQ(seen, expected);
}

TEST(SerialDeviceMap, MissingFoldersGiveAnEmptyList)
{
    TempFolder dir;
    LinuxSerialDeviceMap map(dir.path() / "ports", dir.path() / "nosys", "/dev");
    EXPECT_TRUE(map.List().empty());
}

} // namespace
} // namespace zt::test
