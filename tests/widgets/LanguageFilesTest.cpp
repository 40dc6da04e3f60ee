#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>
#include <filesystem>

#include "Fakes.h"
#include "LangText.h"
#include "NumberText.h"

namespace zt::test {
namespace {

// The language ids that the start-up, data, radio-link and main-window code looks up.
const Long kIds[] = {
    101,  102,  1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010, 1011, 1020, 1021, 1022, 1023, 1024, 1025,
    1026, 1027, 1028, 1030, 1031, 1032, 1033, 1036, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1050, 1051,
    1052, 1060, 1061, 1101, 1103, 1106, 1107, 1109, 1110, 1112, 1113, 1140, 1141, 1142, 1143, 1144, 1145,
    1204, 1205, 1206, 1221, 1401, 1402, 1501, 1502, 1503, 1804, 1900, 2001, 2002, 2003, 2004, 2005, 2006,
    2007, 2008, 2012, 2100, 2101, 2200, 2300, 2301, 2302, 2401, 2601, 3006, 3100, 3101, 5021, 5028, 8000,
    8001,
};

// The ids of the scan, alert and communication-book editors.
const Long kScanAlertBookIds[] = {
    1800, 1801, 1802, 1803, 2400, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410, 2413, 2420, 2421,
    2422, 2423, 2430, 2431, 2432, 2433, 2434, 2435, 2436, 2600, 2602, 2603, 2604, 2605, 2606, 2607, 2608,
    2609, 2610, 2611, 2612, 2613, 2614, 2615, 2630, 2631, 2632, 2633, 2634, 2635, 2636, 3007,
};

TEST(LanguageFiles, EveryIdHasATextInBothLanguages)
{
    TestEnv env(VhfVariant());
    const auto dist = std::filesystem::path(ZT_SOURCE_DIST_DIR) / "language";
    std::filesystem::copy(dist, env.folder.path() / "language");
    const QStringList families = QFontDatabase::families();

    for (Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(*env.model, lang);
        ASSERT_TRUE(std::filesystem::exists(LangFilePathOf(env.ctx)));
        for (Long id : kIds) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(GetLangText(env.ctx, id).empty());
        }
        for (Long id : kScanAlertBookIds) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(GetLangText(env.ctx, id).empty());
        }
        EXPECT_FALSE(GetLangMsgText(env.ctx, "9001").empty());
        const std::string font = GetLangText(env.ctx, 20);
        EXPECT_TRUE(families.contains(QString::fromStdString(font))) << font << " is not installed";
        const auto size = TextToInt16(GetLangText(env.ctx, 21));
        ASSERT_TRUE(size.has_value());
        EXPECT_GT(*size, 0);
    }
    // The two languages really differ.
    SetLanguage(*env.model, 1);
    const std::string english = GetLangText(env.ctx, 2001);
    SetLanguage(*env.model, 2);
    EXPECT_NE(GetLangText(env.ctx, 2001), english);
}

} // namespace
} // namespace zt::test
