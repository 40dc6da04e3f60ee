#pragma once
// Scriptable stand-ins for the operating-system services.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Context.h"
#include "FakePrinter.h"
#include "FakeSerial.h"
#include "Platform.h"

namespace zt::test {

struct ShownMessage {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string caption;
};

// Records every message; answers from a queue, else with the first button.
class FakeMessages final : public IMessages {
public:
    MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption) override;
    // The texts of the messages shown, in order.
    std::vector<std::string> Texts() const;
    std::deque<MsgAnswer> answers;
    std::vector<ShownMessage> shown;
};

class FakeFileDialogs final : public IFileDialogs {
public:
    std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                        const std::string& startName) override;
    std::optional<std::string> SaveFile(const std::string& title, const std::string& filter,
                                        const std::string& startName, ReplacePrompt replace) override;
    std::deque<std::optional<std::string>> openAnswers, saveAnswers;
    std::vector<std::string> openStartNames, saveStartNames;
    std::vector<std::string> openFilters, saveFilters;
    std::vector<ReplacePrompt> saveReplacePrompts;
};

class FakeLocale final : public ILocale {
public:
    std::optional<std::string> DecimalSeparator() override { return separator; }
    void SetDecimalSeparator(const std::string& sep) override
    {
        setCalls.push_back(sep);
        separator = sep;
    }
    std::optional<std::string> separator = std::string(".");
    std::vector<std::string> setCalls;
};

class FakeOsVersion final : public IOsVersion {
public:
    std::optional<OsVersionInfo> Query() override { return info; }
    std::optional<OsVersionInfo> info = OsVersionInfo{0, 0, 0};
};

class FakeSerialDeviceMap final : public ISerialDeviceMap {
public:
    std::vector<SerialPortEntry> List() override { return ports; }
    std::vector<SerialPortEntry> ports;
};

// Counts the main window's full redraws and records its row redraws.
class CountingView final : public IMainView {
public:
    void ShowListByData() override { ++shown; }
    void ReShowGrid(int grid, int number) override { rows.emplace_back(grid, number); }
    void ReShowCols(int, int) override {}
    int shown = 0;
    std::vector<std::pair<int, int>> rows; // (grid, number) of each ReShowGrid
};

class FakeClock final : public IClock {
public:
    DateTime Now() override { return now; }
    DateTime now{2026, 12, 14, 9, 5, 7};
};

// The system-information tool: absent unless a test says it is there.
class FakeSystemInfo final : public ISystemInfoLauncher {
public:
    bool Start() override
    {
        ++starts;
        return available;
    }
    bool available = false;
    int starts = 0;
};

// Records tones, pauses and event runs in `calls` ("tone 1000 30", "pause 50",
// "events") without waiting; `afterCall` runs after each of them, as a handler
// running nested in a pause would (e.g. to ask a player to stop).
class FakePcSpeaker final : public IPcSpeaker {
public:
    void Tone(int hz, int ms) override { Record("tone " + std::to_string(hz) + " " + std::to_string(ms)); }
    void Pause(int ms) override { Record("pause " + std::to_string(ms)); }
    void RunPendingEvents() override { Record("events"); }
    // The calls without the event runs: what is heard and the silences.
    std::vector<std::string> Sounds() const;

    std::vector<std::string> calls;
    std::function<void()> afterCall;

private:
    void Record(std::string call);
};

// A temporary folder removed again when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A fresh model with fake services, working in a temporary program folder.
struct TestEnv {
    explicit TestEnv(const Variant& v);

    const Variant& variant;
    TempFolder folder;
    FakeMessages messages;
    FakeFileDialogs fileDialogs;
    FakeLocale locale;
    FakeOsVersion osVersion;
    FakeSerialDeviceMap serialPorts;
    FakeClock clock;
    FakeSerialLink serial;
    FakeReplyTimer replyTimer;
    FakeSystemInfo systemInfo;
    FakePcSpeaker pcSpeaker;
    FakePrinter printer;
    Platform platform;
    std::unique_ptr<Model> model;
    Context ctx;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// The language files that ship with the program (english.ini, chinese.ini) into
// the program folder's language folder, replacing what is there.
void UseShippedLanguageFiles(const std::filesystem::path& programFolder);

} // namespace zt::test
