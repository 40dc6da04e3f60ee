// Both deliverables start from their build folder and stay up.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "Fakes.h"

namespace zt::test {
namespace {

class Deliverable : public ::testing::TestWithParam<const char*> {};

TEST_P(Deliverable, StartsAndStaysUpOffscreen)
{
    TempFolder home;
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", QString::fromStdString(home.path().string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home.path().string()));
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(GetParam()), {});
    ASSERT_TRUE(p.waitForStarted(5000));
    EXPECT_FALSE(p.waitForFinished(2500)) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.state(), QProcess::Running);
    p.kill();
    p.waitForFinished(5000);
}

// Each case by the deliverable's name, the file name of its program.
INSTANTIATE_TEST_SUITE_P(Both, Deliverable, ::testing::Values(ZT_VHF_EXE, ZT_UHF_EXE), [](const auto& info) {
    return std::filesystem::path(info.param).filename().string();
});

} // namespace
} // namespace zt::test
