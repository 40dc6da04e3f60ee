#pragma once

namespace zt {

// The operating system's system-information tool, started by the About box.
class ISystemInfoLauncher {
public:
    virtual ~ISystemInfoLauncher() = default;
    // Starts the tool as a normal, focused window. False when the system has no
    // such tool or it did not start.
    virtual bool Start() = 0;
};

// Linux has no such tool: it finds nothing and starts nothing. It never runs a
// path taken from data or settings.
class LinuxSystemInfoLauncher final : public ISystemInfoLauncher {
public:
    bool Start() override { return false; }
};

} // namespace zt
