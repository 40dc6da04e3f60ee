// The QApplication that the end-to-end transfer tests run in (offscreen).
#include <gtest/gtest.h>

#include <QApplication>

namespace zt::test {
namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Uses offscreen unless the caller already chose a platform, so the tests need no display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because QApplication keeps references to argc and argv for its whole
        // life.
        static int argc = 1;
        static char name[] = "zt_transfer_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

// Registered during static initialisation; gtest owns the environment and calls SetUp before the
// first test.
const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
} // namespace zt::test
