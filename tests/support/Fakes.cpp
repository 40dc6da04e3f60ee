/*
 * Implements the recording fakes and the test environment. Message boxes and file dialogs log each
 * call, then answer from their scripted queues. When a queue is empty they give the first button
 * or no file. The speaker logs each call, then runs its hook. TempFolder gives each object its own
 * folder and deletes it afterwards. TestEnv points the platform's services at its own fakes, so
 * those pointers stay valid only while the TestEnv lives.
 */
#include "Fakes.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>
#include <unistd.h>

namespace zt::test {

namespace {

// The answer used when no answer is queued: the first button of the set, e.g. YesNoCancel gives
// Yes and AbortRetryIgnore gives Abort.
MsgAnswer FirstButton(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Retry;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    }
    // Reached only for a value outside the listed button sets.
    return MsgAnswer::Ok;
}

} // namespace

MsgAnswer FakeMessages::Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption)
{
    shown.push_back({text, buttons, icon, caption});
    // An unscripted test gets the default button, so a confirmation goes ahead unless the test
    // queued something else.
    if (answers.empty()) return FirstButton(buttons);
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

std::vector<std::string> FakeMessages::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& s : shown) texts.push_back(s.text);
    return texts;
}

std::optional<std::string> FakeFileDialogs::OpenFile(const std::string&, const std::string& filter,
                                                     const std::string& startName)
{
    openStartNames.push_back(startName);
    openFilters.push_back(filter);
    // The start name and filter are logged first, so tests can check them even when the dialog is
    // cancelled; an empty queue means cancel.
    if (openAnswers.empty()) return std::nullopt;
    auto a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

std::optional<std::string> FakeFileDialogs::SaveFile(const std::string&, const std::string& filter,
                                                     const std::string& startName, ReplacePrompt replace)
{
    saveStartNames.push_back(startName);
    saveFilters.push_back(filter);
    saveReplacePrompts.push_back(replace);
    if (saveAnswers.empty()) return std::nullopt;
    auto a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

void FakePcSpeaker::Record(std::string call)
{
    calls.push_back(std::move(call));
    // The hook runs after the call is logged, so it already sees that call in calls.
    if (afterCall) afterCall();
}

std::vector<std::string> FakePcSpeaker::Sounds() const
{
    std::vector<std::string> sounds;
    for (const auto& c : calls)
        if (c != "events") sounds.push_back(c);
    return sounds;
}

// The name joins the process id, a process-wide counter and a random number, so folders made in
// one run or in parallel runs do not collide.
TempFolder::TempFolder()
{
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("zt-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// ctx binds to platform and *model, which are declared before ctx in TestEnv and so already exist
// here.
TestEnv::TestEnv(const Variant& v)
    : variant(v), model(std::make_unique<Model>()), ctx{v, platform, *model}
{
    platform.programFolder = folder.path();
    platform.messages = &messages;
    platform.fileDialogs = &fileDialogs;
    platform.locale = &locale;
    platform.osVersion = &osVersion;
    platform.serialPorts = &serialPorts;
    platform.clock = &clock;
    platform.serialLink = &serial;
    platform.replyTimer = &replyTimer;
    platform.systemInfo = &systemInfo;
    platform.pcSpeaker = &pcSpeaker;
    platform.printer = &printer;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    // Missing parent folders are created first; trunc replaces any existing content.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // When the file cannot be opened the stream reads nothing, so the result is an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void UseShippedLanguageFiles(const std::filesystem::path& programFolder)
{
    // Uses the throwing copy_file, so a missing shipped file fails the test at once.
    const std::filesystem::path shipped = std::filesystem::path(ZT_SOURCE_DIST_DIR) / "language";
    std::filesystem::create_directories(programFolder / "language");
    for (const char* name : {"english.ini", "chinese.ini"})
        std::filesystem::copy_file(shipped / name, programFolder / "language" / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace zt::test
