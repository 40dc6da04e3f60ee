// Both deliverables start from their build folder and stay up.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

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

INSTANTIATE_TEST_SUITE_P(Both, Deliverable, ::testing::Values(ZT_VHF_EXE, ZT_UHF_EXE));

} // namespace
} // namespace zt::test
