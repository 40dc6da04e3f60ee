/*
 * Tests of Main, run once for each radio variant, each with a fresh TestEnv of fakes. They check
 * the program-wide values Main sets and how it reads and rewrites the setup file. They also cover
 * the serial-port choice against the listed ports, the OS version query, the settings file, FIFOs
 * in place of either file, the decimal separator and when factory mode is decided. Files are
 * written before Main runs and read back afterwards.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "Fifo.h"
#include "IniFile.h"
#include "Settings.h"
#include "Startup.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// WriteSetup must run before Main to take effect. Setup reads a key of the [language] section
// afterwards, to see what Main wrote back.
class Startup : public EachVariant {
protected:
    void WriteSetup(TestEnv& env, const std::string& text) { WriteFile(SetupFilePath(env.ctx), text); }
    std::string Setup(TestEnv& env, const char* key) { return ini::ReadString(SetupFilePath(env.ctx), "language", key); }
};

TEST_P(Startup, ProgramWideValuesAndBand)
{
    TestEnv env(V());
    int splashShown = 0;
    // The splash callback counts its calls; startup must show the splash exactly once.
    Main(env.ctx, [&] { ++splashShown; });
    const Model& m = *env.model;
    EXPECT_EQ(splashShown, 1);
    EXPECT_EQ(m.RadioModel, V().modelId);
    EXPECT_EQ(m.ModelDisplayName, IsUhf() ? "ZT-UHF" : "ZT-VHF");
    EXPECT_EQ(m.DataBand, 1);
    EXPECT_EQ(m.DataBandText, V().bandTexts[1]);
    EXPECT_EQ(m.RxLow, IsUhf() ? 430 : 144);
    EXPECT_EQ(m.TxHigh, IsUhf() ? 432 : 146);
    EXPECT_EQ(m.LangIndex, 1);
    EXPECT_EQ(m.LangFileName, "english.ini");
    EXPECT_EQ(m.RadioVersion, "V100");
    EXPECT_EQ(m.ReadBlockSize, 16);
    EXPECT_EQ(m.FmHigh, 108.0);
    EXPECT_EQ(m.DataFileName, "new.dat");
    EXPECT_EQ(m.FileIsUntitled, -1);
    EXPECT_EQ(m.Texts.TextClose[1], "&Close");
    EXPECT_EQ(m.PrintText.PrtTitleTxt[1], V().name + " Radio Programming Information");
    EXPECT_EQ(m.PrintText.PrtOnOffTxt[2][2], "开");
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_P(Startup, FirstRunIsRewrittenAndPortCheckedAgainstTheList)
{
    TestEnv env(V());
    // The port 7 is not among the listed ports (COM3, COM5), so Main picks the first listed port,
    // 3, and writes it back. IsFirstRun=1 is rewritten to 0, and Skin keeps its value.
    WriteSetup(env, "[language]\r\nIsFirstRun=1\r\nSkin=0\r\ncomPort=7\r\nHandshaking=2\r\nStopBit=1\r\nFactoryFres=5\r\n");
    env.serialPorts.ports = {{"COM3", "/dev/ttyS2"}, {"COM5", "/dev/ttyS4"}};
    Main(env.ctx, {});
    EXPECT_EQ(Setup(env, "IsFirstRun"), "0");
    EXPECT_EQ(env.model->ComPort, 3);
    EXPECT_EQ(Setup(env, "comPort"), "3");
    EXPECT_EQ(env.model->Handshaking, 2);
    EXPECT_EQ(env.model->FactoryFres, 5);
    EXPECT_EQ(Setup(env, "Skin"), "0");
}

TEST_P(Startup, ListedPortIsKeptAndNoPortGivesZero)
{
    TestEnv env(V());
    // Port 5 is listed, so it is kept. In the second environment no ports are listed, so the port
    // becomes 0 and is written back as "0".
    WriteSetup(env, "[language]\nIsFirstRun=0\ncomPort=5\n");
    env.serialPorts.ports = {{"COM3", "a"}, {"COM5", "b"}};
    Main(env.ctx, {});
    EXPECT_EQ(env.model->ComPort, 5);
    EXPECT_EQ(env.model->IsFirstRun, 0);

    TestEnv none(V());
    WriteSetup(none, "[language]\ncomPort=5\n");
    Main(none.ctx, {});
    EXPECT_EQ(none.model->ComPort, 0);
    EXPECT_EQ(Setup(none, "comPort"), "0");
}

TEST_P(Startup, VistaUsesTheConfiguredPortUnchecked)
{
    TestEnv env(V());
    // OS version 6.0 on platform 2 sets IsVistaOS; port 9 is then kept without being checked
    // against a port list.
    env.osVersion.info = OsVersionInfo{2, 6, 0};
    WriteSetup(env, "[language]\ncomPort=9\n");
    Main(env.ctx, {});
    EXPECT_EQ(env.model->IsVistaOS, 1);
    EXPECT_EQ(env.model->ComPort, 9);
}

TEST_P(Startup, MissingOrBadSetupStartsWithDefaults)
{
    // Both a missing file and a file of unreadable or unusable values must end at the same
    // defaults. The only listed port, COM2, becomes port 2.
    for (const std::string& text : {std::string(), std::string("[language]\nIsFirstRun=maybe\ncomPort=abc\nStopBit=99999\n")}) {
        TestEnv env(V());
        env.serialPorts.ports = {{"COM2", "x"}};
        if (!text.empty()) WriteSetup(env, text);
        Main(env.ctx, {});
        EXPECT_EQ(env.model->IsFirstRun, 0);
        EXPECT_EQ(env.model->ComPort, 2);
        EXPECT_EQ(env.model->StopBit, 1);
        EXPECT_EQ(env.model->Handshaking, 0);
        EXPECT_EQ(Setup(env, "comPort"), "2");
    }
}

TEST_P(Startup, FailedVersionQueryIsReportedAndStartGoesOn)
{
    TestEnv env(V());
    // With no version info, one message with an empty caption is shown. IsVistaOS stays 0, and the
    // start still sets the band.
    env.osVersion.info.reset();
    Main(env.ctx, {});
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, "未知操作系统");
    EXPECT_EQ(env.messages.shown[0].caption, "");
    EXPECT_EQ(env.model->IsVistaOS, 0);
    EXPECT_EQ(env.model->DataBand, 1);
}

TEST_P(Startup, SettingFileCreatedAndFlagsCleared)
{
    TestEnv missing(V());
    Main(missing.ctx, {});
    EXPECT_TRUE(std::filesystem::exists(SettingFilePath(missing.ctx)));
    EXPECT_EQ(missing.model->FeatureFlags, (std::array<Integer, 4>{}));

    TestEnv set(V());
    // Whether the settings file is missing or holds bytes, the four feature flags end at zero. A
    // missing file is created.
    WriteFile(SettingFilePath(set.ctx), std::string("\x01\x00\xFF\xFF\x01\x00\x07\x00", 8));
    Main(set.ctx, {});
    EXPECT_EQ(set.model->FeatureFlags, (std::array<Integer, 4>{}));
}

// Settings files that are FIFOs count as missing: the start does not wait on them
// and leaves them as they are.
TEST_P(Startup, FifoSettingsFilesCountAsMissing)
{
    TestEnv env(V());
    std::filesystem::create_directories(SetupFilePath(env.ctx).parent_path());
    // Skipped where FIFOs cannot be made. Opening a FIFO for reading would block, so the checks
    // assert that Main returns without waiting on either file.
    if (!MakeFifo(SetupFilePath(env.ctx)) || !MakeFifo(SettingFilePath(env.ctx))) GTEST_SKIP() << "no FIFOs here";
    env.serialPorts.ports = {{"COM3", "/dev/ttyS2"}};
    EXPECT_TRUE(ReturnsWithoutWaitingOn(SetupFilePath(env.ctx), [&] {
        EXPECT_TRUE(ReturnsWithoutWaitingOn(SettingFilePath(env.ctx), [&] { Main(env.ctx, {}); }));
    }));
    EXPECT_EQ(env.model->ComPort, 3); // as without a setup file
    EXPECT_EQ(env.model->StopBit, 1);
    EXPECT_EQ(env.model->FeatureFlags, (std::array<Integer, 4>{}));
    EXPECT_TRUE(std::filesystem::is_fifo(SetupFilePath(env.ctx)));
    EXPECT_TRUE(std::filesystem::is_fifo(SettingFilePath(env.ctx)));
}

TEST_P(Startup, DecimalSeparatorForcedAtTheStart)
{
    TestEnv comma(V());
    // A comma separator is replaced by "." with exactly one set call, and the old separator is
    // kept in SavedDecimalSep.
    comma.locale.separator = ",";
    Main(comma.ctx, {});
    EXPECT_EQ(comma.locale.setCalls, std::vector<std::string>{"."});
    EXPECT_EQ(comma.model->SavedDecimalSep, ",");
}

TEST_P(Startup, FactoryModeDecidedAfterTheSplash)
{
    TestEnv env(V());
    WriteFile(env.folder.path() / "TestData.ini", V().factoryMarker);
    Integer modeWhenSplashShown = 99;
    // The marker file makes factory mode -1. The callback records 0, so the mode is set only after
    // the splash is shown.
    Main(env.ctx, [&] { modeWhenSplashShown = env.model->IsFactoryMode; });
    EXPECT_EQ(modeWhenSplashShown, 0);
    EXPECT_EQ(env.model->IsFactoryMode, -1);
}

// Runs every test above once for each of the two variants.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(Startup);

} // namespace
} // namespace zt::test
