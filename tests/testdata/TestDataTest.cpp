/*
 * Tests how InitTestData sets factory mode from a TestData.ini marker file, how ModelShowName
 * turns a stored model id into a display name, and how LoadTestDataFile and SaveTestDataFile move
 * the 32 test values through a .ted file. FactoryMode runs once per radio variant, and each of its
 * cases builds a fresh TestEnv so no file or model state leaks into the next case. The file tests
 * work in a TempFolder and check the bytes directly: each value is four little-endian bytes within
 * the first 128, and a save keeps whatever lies beyond them.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "Fifo.h"
#include "TestData.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

class FactoryMode : public EachVariant {};

TEST_P(FactoryMode, MarkerFileCases)
{
    const std::string marker = V().factoryMarker;
    // The other variant's marker must not switch this variant into factory mode.
    const std::string other = IsUhf() ? VhfVariant().factoryMarker : UhfVariant().factoryMarker;
    std::string lower = marker;
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    using namespace std::string_literals;
    struct Case {
        std::string name;
        std::optional<std::string> content;
        Integer expected;
    };
    // Among these cases, IsFactoryMode is -1 for the exact marker on its own, padded with blanks
    // to 128 bytes, or followed by a NUL. A line ending, short blank padding before a NUL, another
    // letter case, the other marker, an empty file or no file all give 0.
    const std::vector<Case> cases = {
        {"marker and blanks to 128", marker + std::string(128 - marker.size(), ' '), -1},
        {"marker, NUL and anything", marker + "\0garbage"s + std::string(100, 'x'), -1},
        {"bare marker", marker, -1},
        {"marker with CR LF", marker + "\r\n", 0},
        {"marker, two blanks, NUL", marker + "  \0"s, 0},
        {"other letter case", lower, 0},
        {"other deliverable", other, 0},
        {"empty file", std::string(), 0},
        {"no file", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnv env(V());
        // Set beforehand so the check below shows that InitTestData clears the test values whether
        // or not factory mode is found.
        env.model->TestData[3] = 42;
        if (c.content) WriteFile(env.folder.path() / "TestData.ini", *c.content);
        InitTestData(env.ctx);
        EXPECT_EQ(env.model->IsFactoryMode, c.expected);
        EXPECT_EQ(env.model->TestData[3], 0);
        EXPECT_TRUE(env.messages.shown.empty());
    }
}

TEST_P(FactoryMode, ModelShowName)
{
    EXPECT_EQ(ModelShowName(V(), V().modelId), IsUhf() ? "ZT-UHF" : "ZT-VHF");
    // The length argument keeps the embedded NUL, where a plain literal would end.
    EXPECT_EQ(ModelShowName(V(), V().modelId + std::string("\0xx", 3)), IsUhf() ? "ZT-UHF" : "ZT-VHF");
    EXPECT_EQ(ModelShowName(V(), V().modelId + "   "), IsUhf() ? "ZT-UHF" : "ZT-VHF");
    const std::string other = IsUhf() ? "ZTVHF" : "ZTUHF";
    EXPECT_EQ(ModelShowName(V(), other), other);
    EXPECT_EQ(ModelShowName(V(), "ABC  "), "ABC");
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(FactoryMode);

TEST(TestDataFile, RoundTripAndTailKept)
{
    TempFolder dir;
    auto m = std::make_unique<Model>();
    const auto path = (dir.path() / "a.ted").string();
    WriteFile(path, std::string(128, '\x55') + "TAIL");
    TestValues values{};
    // The values span negative and wide numbers, from -1600048 at index 0 to 1500045 at index 31,
    // before indexes 0 and 24 are overwritten.
    for (int i = 0; i < 32; ++i) values[i] = (i - 16) * 100003;
    values[0] = 300;
    values[24] = -1;
    EXPECT_TRUE(SaveTestDataFile(*m, path, values));
    EXPECT_EQ(m->TestDataFileName, path);
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 132u);
    EXPECT_EQ(bytes.substr(128), "TAIL");
    // 300 is 0x12C, stored low byte first; index 24 starts at byte 96.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x2C\x01\x00\x00", 4));
    EXPECT_EQ(bytes.substr(96, 4), std::string("\xFF\xFF\xFF\xFF", 4));

    auto m2 = std::make_unique<Model>();
    TestValues back{};
    EXPECT_TRUE(LoadTestDataFile(*m2, path, back));
    EXPECT_EQ(back, values);
    EXPECT_EQ(m2->TestDataFileName, path);
}

TEST(TestDataFile, ShortMissingOrUnwritableFilesChangeNothing)
{
    TempFolder dir;
    auto m = std::make_unique<Model>();
    m->TestDataFileName = "before";
    TestValues values{};
    values[1] = 7;
    const auto shortFile = (dir.path() / "short.ted").string();
    WriteFile(shortFile, std::string(127, '\x01'));
    EXPECT_FALSE(LoadTestDataFile(*m, shortFile, values));
    EXPECT_FALSE(LoadTestDataFile(*m, (dir.path() / "missing.ted").string(), values));
    EXPECT_EQ(values[1], 7);
    // values[0] is still 0, which shows the short file was not partly read.
    EXPECT_EQ(values[0], 0);

    // A save that fails says so, and never shortens or changes the file.
    const auto readOnly = dir.path() / "readonly.ted";
    const std::string longer(200, '\x33');
    WriteFile(readOnly, longer);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const auto folder = dir.path() / "folder.ted";
    std::filesystem::create_directories(folder);
    // An empty path, a path through missing folders, the read-only file and a directory must each
    // fail.
    for (const std::string& path : {std::string(), (dir.path() / "no" / "such" / "x.ted").string(),
                                   readOnly.string(), folder.string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(SaveTestDataFile(*m, path, values));
    }
    EXPECT_EQ(ReadFile(readOnly), longer);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(m->TestDataFileName, "before");
}

// A FIFO chosen as test-data file is neither read nor written, and nothing waits.
TEST(TestDataFile, FifoIsLeftAlone)
{
    TempFolder dir;
    const auto fifo = dir.path() / "x.ted";
    if (!MakeFifo(fifo)) GTEST_SKIP() << "no FIFOs here";
    auto m = std::make_unique<Model>();
    TestValues values{};
    values[2] = 9;
    EXPECT_TRUE(ReturnsWithoutWaitingOn(fifo, [&] {
        EXPECT_FALSE(LoadTestDataFile(*m, fifo.string(), values));
        EXPECT_FALSE(SaveTestDataFile(*m, fifo.string(), values));
    }));
    EXPECT_EQ(values[2], 9);
    EXPECT_EQ(m->TestDataFileName, "");
    // Neither call replaced or removed the FIFO.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(TestDataFile, NewFileIsExactly128Bytes)
{
    TempFolder dir;
    auto m = std::make_unique<Model>();
    const auto path = (dir.path() / "n.ted").string();
    EXPECT_TRUE(SaveTestDataFile(*m, path, TestValues{}));
    // All-zero values with no existing file give exactly 128 zero bytes and no tail.
    EXPECT_EQ(ReadFile(path), std::string(128, '\0'));
}

} // namespace
} // namespace zt::test
