// The QApplication that every window test of a test binary runs in (offscreen),
// with the per-user settings in a folder of this test process alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zt::test {
namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The window position goes here, never to the user's settings, and test
        // processes running side by side do not meet.
        std::string pattern = (std::filesystem::temp_directory_path() / "zt_tests_config_XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            configHome_ = pattern;
            qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome_));
        }
        static int argc = 1;
        static char name[] = "zt_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
        std::error_code ec;
        if (!configHome_.empty()) std::filesystem::remove_all(configHome_, ec);
    }

private:
    QApplication* app_ = nullptr;
    std::string configHome_;
};

const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
} // namespace zt::test
