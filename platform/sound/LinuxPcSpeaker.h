#pragma once
#include <filesystem>
#include <string>

#include "PcSpeaker.h"

namespace zt {

// The PC speaker through the kernel's input layer: the first event device in
// the folder that offers the tone sound (EV_SND / SND_TONE) and that the user
// may write. Without one (no speaker, or no permission: no extra rights are
// asked for) every tone is a silent wait of the same length. Pauses run a
// nested event loop on a timer when a Qt application exists, else they sleep.
class LinuxPcSpeaker final : public IPcSpeaker {
public:
    enum class Mode { Device, Silent };

    explicit LinuxPcSpeaker(const std::filesystem::path& inputFolder = "/dev/input");
    ~LinuxPcSpeaker() override;
    LinuxPcSpeaker(const LinuxPcSpeaker&) = delete;
    LinuxPcSpeaker& operator=(const LinuxPcSpeaker&) = delete;

    void Tone(int hz, int ms) override;
    void Pause(int ms) override;
    void RunPendingEvents() override;

    Mode CurrentMode() const { return fd_ >= 0 ? Mode::Device : Mode::Silent; }
    // The device in use; empty when silent.
    const std::string& DevicePath() const { return devicePath_; }

private:
    // Switches the tone on at hz, or off for 0. False when the device refused.
    bool Send(int hz);

    int fd_ = -1;
    std::string devicePath_;
};

} // namespace zt
