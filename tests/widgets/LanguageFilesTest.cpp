#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <filesystem>

#include "Fakes.h"
#include "LangText.h"
#include "NumberText.h"

namespace zt::test {
namespace {

// The language ids that the start-up, data, radio-link, main-window and printing code looks up.
const Long kIds[] = {
    101,  102,  1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010, 1011, 1020, 1021, 1022, 1023, 1024, 1025,
    1026, 1027, 1028, 1030, 1031, 1032, 1033, 1036, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1050, 1051,
    1052, 1060, 1061, 1101, 1103, 1106, 1107, 1109, 1110, 1112, 1113, 1140, 1141, 1142, 1143, 1144, 1145,
    1204, 1205, 1206, 1221, 1401, 1402, 1501, 1502, 1503, 1804, 1900, 2001, 2002, 2003, 2004, 2005, 2006,
    2007, 2008, 2012, 2100, 2101, 2200, 2300, 2301, 2302, 2401, 2601, 3006, 3100, 3101, 5021, 5028, 8000,
    8001,
    // The channel editor.
    1102, 1105, 1111, 1114, 1116, 1202, 1203, 1207, 1210, 1211, 1212, 1214, 1215, 1216, 1217, 1218, 1219, 1220,
    1300, 1301, 1302, 1717, 1742, 1743, 1744, 1745, 1746, 1755, 1756, 1765, 1766, 1767, 1784, 1785, 1786, 1787, 1788,
    // The DTMF editor and its special-call composer (besides the channel editor's ids above).
    1602, 1603, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611, 1612, 1650, 1651, 1653, 1740, 1741, 1780,
    3001, 3002, 3003,
    // The 5-Tone editor and its composer.
    3004, 3005,
    // The scan, alert and communication-book editors.
    1800, 1801, 1802, 1803, 2400, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410, 2413, 2420, 2421,
    2422, 2423, 2430, 2431, 2432, 2433, 2434, 2435, 2436, 2600, 2602, 2603, 2604, 2605, 2606, 2607, 2608,
    2609, 2610, 2611, 2612, 2613, 2614, 2615, 2630, 2631, 2632, 2633, 2634, 2635, 2636, 3007,
    // The printed report.
    1751, 3009,
};

// The keys of section "OPTION" that the windows read.
const Long kOptionIds[] = {
    // The DTMF editor, its special-call composer and the 2-Tone dialog.
    60024, 60025, 60043, 60044, 60045, 60046, 60047, 60048, 60049, 60050, 60051, 60053, 60054, 60055,
    60056, 60057, 60058, 60059, 60064, 60069, 60076, 60093, 60302, 60303, 60304, 60307, 60312,
    // The 5-Tone editor and its composer (besides the keys above).
    60052, 60061, 60062, 60063, 60070, 60071, 60072, 60073, 60074, 60075, 60077, 60079, 60080, 60081,
    60082, 60084, 60085, 60086, 60087, 60088, 60095, 60096, 60097, 60098, 60099, 60300, 60301, 60305,
    60306, 60308, 60309, 60310, 60311, 60313, 60314,
};

// The keys of section "MSG" that the windows read.
const char* const kMsgKeys[] = {"9001", "900C"};

TEST(LanguageFiles, EveryIdHasATextInBothLanguages)
{
    TestEnv env(VhfVariant());
    UseShippedLanguageFiles(env.folder.path());
    const QStringList families = QFontDatabase::families();

    for (Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(*env.model, lang);
        ASSERT_TRUE(std::filesystem::exists(LangFilePathOf(env.ctx)));
        for (Long id : kIds) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(GetLangText(env.ctx, id).empty());
        }
        for (Long id : kOptionIds) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(GetLangOptionText(env.ctx, id).empty());
        }
        for (const char* key : kMsgKeys) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(GetLangMsgText(env.ctx, key).empty());
        }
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

// The option editor's ids, and the forms its round trips rely on: the tone-burst
// items are four digits of Hz followed by "Hz"; the power-off items a number, a
// blank and the unit text.
TEST(LanguageFiles, OptionEditorTextsInBothLanguages)
{
    TestEnv env(VhfVariant());
    UseShippedLanguageFiles(env.folder.path());
    std::vector<Long> ids = {101, 102, 1701, 1739, 1796, 1797, 5250, 5251, 5300, 5301, 5302, 5303, 5304, 5306};
    for (const auto& [first, last] : {std::pair<Long, Long>{5100, 5128}, {5200, 5209}, {5309, 5329}, {5332, 5336},
                                      {5400, 5406}})
        for (Long id = first; id <= last; ++id) ids.push_back(id);
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };

    for (Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(*env.model, lang);
        for (Long id : ids) EXPECT_FALSE(GetLangText(env.ctx, id).empty()) << id;
        for (Long id = 5315; id <= 5318; ++id) {
            const std::string t = GetLangText(env.ctx, id);
            EXPECT_TRUE(t.size() == 6 && std::all_of(t.begin(), t.begin() + 4, isDigit) && t.substr(4) == "Hz") << t;
        }
        const std::string unit = GetLangText(env.ctx, 5336);
        for (Long id = 5333; id <= 5335; ++id) {
            const std::string t = GetLangText(env.ctx, id);
            const auto digits = std::find_if_not(t.begin(), t.end(), isDigit) - t.begin();
            EXPECT_TRUE(digits > 0 && t.substr(digits) == " " + unit) << t;
        }
    }
}

} // namespace
} // namespace zt::test
