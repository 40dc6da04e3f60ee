/*
 * Tests the traffic log that a transfer writes. The fixture sets up a VHF test environment with
 * one serial port, a language file and a fixed clock. Transfer runs one start, one sent frame, one
 * logged reply and a close against the shared env. The file tests then count the files left in the
 * env folder. The text tests call LogBytesText and LogFileName directly, without the fixture.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "Frame.h"
#include "LangText.h"
#include "TrafficLog.h"
#include "Variant.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Keeps plain files only and sorts them, so the expected name lists compare in a fixed order
// whatever order the directory yields.
std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class TrafficLog : public ::testing::Test {
protected:
    TrafficLog() : env(VhfVariant())
    {
        // The language file has to exist before SetLanguage reads it.
        WriteFile(env.folder.path() / "language" / "english.ini", "[OTHER]\n2002=Port error\n");
        SetLanguage(*env.model, 1);
        env.serialPorts.ports = {{"COM1", "/dev/ttyS0"}};
        env.model->ComPort = 1;
        env.model->CommMode = kCommModeRead;
        env.model->ReadBlockSize = env.model->WriteBlockSize = 16;
        // The fixed clock gives the names "2026-03-04.txt" and "2026-03-04_9_5_7.txt" in the tests
        // below; the time part is not zero padded.
        env.clock.now = {2026, 3, 4, 9, 5, 7};
    }
    // A transfer that opens the log, sends program mode, hears a reply and ends.
    void Transfer()
    {
        ASSERT_TRUE(StartComm(env.ctx));
        ASSERT_TRUE(SendFrame(env.ctx, Bytes("50 52 4F 47 52 41 4D"), 9, false));
        LogBytes(env.ctx, Bytes("06"), "ToPC:");
        CloseLog(env.ctx);
    }

    TestEnv env;
};

TEST_F(TrafficLog, OffInBothProgramsWritesNothing)
{
    ASSERT_EQ(env.model->LogEnabled, 0);
    Transfer();
    EXPECT_EQ(FilesIn(env.folder.path()), std::vector<std::string>{});
}

TEST_F(TrafficLog, OnePerTransferNamedByTheIsoDateAndThenTheTime)
{
    env.model->LogEnabled = 1;
    Transfer();
    Transfer();
    // The first transfer takes the date name; the second finds it taken and adds the time.
    EXPECT_EQ(FilesIn(env.folder.path()), (std::vector<std::string>{"2026-03-04.txt", "2026-03-04_9_5_7.txt"}));
    // A third transfer at the same second replaces the second file.
    Transfer();
    EXPECT_EQ(FilesIn(env.folder.path()).size(), 2u);
    // Each line is quoted and ends in CRLF. The date file still holds only the first transfer,
    // because the later transfers wrote to the timed name.
    EXPECT_EQ(ReadFile(env.folder.path() / "2026-03-04.txt"),
              "\"Start ComPort Commnunication.\"\r\n"
              "\"ToRadio: EE 01 50 52 4F 47 52 41 4D 19 45 01 FE\"\r\n"
              "\"ToPC: 06\"\r\n");
}

TEST_F(TrafficLog, ALogThatCannotBeCreatedFailsTheStart)
{
    env.model->LogEnabled = 1;
    env.platform.programFolder = env.folder.path() / "missing";
    // The program folder does not exist, so the log cannot be created; the start must fail with
    // one message and leave the serial port closed.
    EXPECT_FALSE(StartComm(env.ctx));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_FALSE(env.serial.open);
}

TEST(TrafficLogText, PasswordsAreMasked)
{
    const std::string data = "00 01 02 03 04 05 06 07 31 32 33 34 0C 0D 0E 0F";
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"password block reply", "EE 01 57 7A 10 10 " + data + " 06 A5 45 01 FE",
         "ToPC: EE 01 57 7A 10 10 00 01 02 03 04 05 06 07 ** ** ** ** 0C 0D 0E 0F 06 A5 45 01 FE"},
        {"after a stray byte", "00 EE 01 57 7A 10 10 " + data + " 06 A5 45 01 FE",
         "ToPC: 00 EE 01 57 7A 10 10 00 01 02 03 04 05 06 07 ** ** ** ** 0C 0D 0E 0F 06 A5 45 01 FE"},
        {"option block with the power-on password", "EE 01 57 58 D0 10 " + data + " 06 A5 45 01 FE",
         "ToPC: EE 01 57 58 D0 10 00 01 ** ** ** 05 06 07 31 32 33 34 0C 0D 0E 0F 06 A5 45 01 FE"},
        {"another block", "EE 01 57 7A 20 10 " + data + " 06 A5 45 01 FE",
         "ToPC: EE 01 57 7A 20 10 " + data + " 06 A5 45 01 FE"},
        {"a reply cut short", "EE 01 57 7A 10 10 00 01 02 03 04 05 06 07 31",
         "ToPC: EE 01 57 7A 10 10 00 01 02 03 04 05 06 07 **"},
        {"acknowledgement", "06", "ToPC: 06"},
    };
    // In the 7A 10 block, data bytes 8 to 11 are masked, and in the 58 D0 block bytes 2 to 4.
    // Another block is left as it is. A leading stray byte still lets the block be found, and a
    // cut-short reply masks only the masked byte that arrived.
    for (const auto& c : cases) {
        EXPECT_EQ(LogBytesText(Bytes(c.bytes), "ToPC:"), c.text) << c.what;
    }
}

TEST(TrafficLogText, FileNameDoesNotDependOnTheUsersDateForm)
{
    TempFolder dir;
    // The date part is year-month-day whatever the user's format; once that file exists the time
    // is added, with seconds unpadded as "0".
    EXPECT_EQ(LogFileName(dir.path(), {2026, 12, 14, 23, 59, 0}), dir.path() / "2026-12-14.txt");
    WriteFile(dir.path() / "2026-12-14.txt", "x");
    EXPECT_EQ(LogFileName(dir.path(), {2026, 12, 14, 23, 59, 0}), dir.path() / "2026-12-14_23_59_0.txt");
}

} // namespace
} // namespace zt::test
