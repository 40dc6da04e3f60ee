#pragma once
#include <filesystem>

#include "Clock.h"
#include "FileDialogs.h"
#include "Locale.h"
#include "Messages.h"
#include "OsVersion.h"
#include "PcSpeaker.h"
#include "Printer.h"
#include "ReplyTimer.h"
#include "SerialDeviceMap.h"
#include "SerialLink.h"
#include "SystemInfo.h"

namespace zt {

// The operating-system services the program uses, each behind a small interface.
// The program wires the real ones in main(); tests wire fakes (tests/support).
// None of the pointers may be null.
struct Platform {
    std::filesystem::path programFolder;
    IMessages* messages = nullptr;
    IFileDialogs* fileDialogs = nullptr;
    ILocale* locale = nullptr;
    IOsVersion* osVersion = nullptr;
    ISerialDeviceMap* serialPorts = nullptr;
    IClock* clock = nullptr;
    // The radio's serial port and its reply timer; both live as long as the main window.
    ISerialLink* serialLink = nullptr;
    IReplyTimer* replyTimer = nullptr;
    ISystemInfoLauncher* systemInfo = nullptr;
    IPcSpeaker* pcSpeaker = nullptr;
    // The printer and its dialog; the chosen printer stays chosen for the whole run.
    IPrinter* printer = nullptr;
};

} // namespace zt
