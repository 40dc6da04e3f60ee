#include <gtest/gtest.h>

#include <optional>

#include "Fakes.h"
#include "Settings.h"
#include "Variant.h"

namespace zt::test {
namespace {

TEST(DecimalSeparator, ForcedToDotAndRestored)
{
    TestEnv comma(VhfVariant());
    comma.locale.separator = ",";
    UseDotAsDecimalSeparator(comma.ctx);
    EXPECT_EQ(comma.locale.setCalls, std::vector<std::string>{"."});
    RestoreDecimalSeparator(comma.ctx);
    EXPECT_EQ(comma.locale.setCalls, (std::vector<std::string>{".", ","}));

    // A separator of more than one byte is saved and restored whole.
    TestEnv arabic(VhfVariant());
    arabic.locale.separator = "\xD9\xAB";
    UseDotAsDecimalSeparator(arabic.ctx);
    RestoreDecimalSeparator(arabic.ctx);
    EXPECT_EQ(arabic.locale.setCalls, (std::vector<std::string>{".", "\xD9\xAB"}));

    // ".", no separator at all and a broken character: nothing is set either way.
    for (std::optional<std::string> sep :
         {std::optional<std::string>("."), std::optional<std::string>(), std::optional<std::string>("\xD9")}) {
        TestEnv env(VhfVariant());
        env.locale.separator = sep;
        UseDotAsDecimalSeparator(env.ctx);
        RestoreDecimalSeparator(env.ctx);
        EXPECT_TRUE(env.locale.setCalls.empty());
    }
}

TEST(SettingsFiles, LieInTheProgramFolder)
{
    TestEnv env(VhfVariant());
    const auto folder = env.ctx.ProgramFolder();
    EXPECT_EQ(SetupFilePath(env.ctx), folder / "language" / "mysetup.ini");
    EXPECT_EQ(SettingFilePath(env.ctx), folder / "Setting.ini");
}

} // namespace
} // namespace zt::test
