/*
 * Tests the language-text lookup: OTHER ids from the current language file, ids built into both
 * languages, the OPTION and MSG sections, the cut of long values, rereading a changed file, and
 * agreement with the settings-file reader ini::ReadString. LangFixture writes an English file and
 * a UTF-8 Chinese file with a byte order mark and CRLF line ends, then selects language 1.
 * SetLanguage switches between the two files between lookups.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Fakes.h"
#include "IniFile.h"
#include "LangText.h"

namespace zt::test {
namespace {

// Blanks around keys and values are trimmed, so id 2001 reads "Value corrected.", and the
// surrounding quotes are removed from 3006.
const std::string kEnglish = "[OTHER]\n"
                             "20=DejaVu Sans\n"
                             "101=&OK\n"
                             "  2001 =  Value corrected.  \n"
                             "3006=\"Quoted\"\n"
                             "\n"
                             "[OPTION]\n"
                             "60064=Own ID\n"
                             "[MSG]\n"
                             "9001=Save it now?\n"
                             "900c=Five digits, please.\n";

// The byte order mark, the lower-case section name and the CRLF line ends must not stop the
// lookup.
const std::string kChinese = "\xEF\xBB\xBF[other]\r\n101=确定(&O)\r\n2001=数值已修正。\r\n";

struct LangFixture : ::testing::Test {
    TestEnv env{VhfVariant()};
    Model& m = *env.model;
    std::filesystem::path dir = env.folder.path() / "language";

    void SetUp() override
    {
        WriteFile(dir / "english.ini", kEnglish);
        WriteFile(dir / "chinese.ini", kChinese);
        SetLanguage(m, 1);
    }
};

TEST_F(LangFixture, LooksUpIdsOfTheCurrentLanguageFile)
{
    struct Case {
        Integer lang;
        Long id;
        const char* text;
    };
    // Ids 0, -1 and 10000 find nothing, and id 20 is empty in Chinese because that file does not
    // hold it.
    const Case cases[] = {
        {1, 101, "&OK"},          {1, 2001, "Value corrected."}, {1, 3006, "Quoted"},
        {1, 20, "DejaVu Sans"},   {1, 102, ""},                  {1, 60064, ""}, // an OPTION key is not an OTHER id
        {1, 0, ""},               {1, -1, ""},                   {1, 10000, ""},
        {2, 101, "确定(&O)"},     {2, 2001, "数值已修正。"},      {2, 20, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lang) + "/" + std::to_string(c.id));
        SetLanguage(m, c.lang);
        EXPECT_EQ(GetLangText(env.ctx, c.id), c.text);
    }
}

TEST_F(LangFixture, BuiltInIdsInBothLanguages)
{
    struct Case {
        Long id;
        const char* english;
        const char* chinese;
    };
    // These ids are answered in either language without the file; 10001 and 29202 have no built-in
    // text and give empty.
    const Case cases[] = {
        {10221, "&Roger Beep", "RB音(&R)"}, {12014, "Roger Beep", "RB音"}, {29113, "Fourteenth Tone", "第十四个音"},
        {29200, "Off", "关"},               {29201, "None", "无"},          {10001, "", ""},
        {29202, "", ""},                    {2147483647, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SetLanguage(m, 1);
        EXPECT_EQ(GetLangText(env.ctx, c.id), c.english);
        SetLanguage(m, 2);
        EXPECT_EQ(GetLangText(env.ctx, c.id), c.chinese);
    }
    // Any index but 2 counts as English for the built-in ids.
    EXPECT_EQ(RbBuiltInText(29201, 0), "None");
    EXPECT_EQ(RbBuiltInText(29201, 3), "None");
    // Built-in texts need no language file at all.
    std::filesystem::remove_all(dir);
    SetLanguage(m, 1);
    EXPECT_EQ(GetLangText(env.ctx, 29200), "Off");
}

TEST_F(LangFixture, MissingFileOrFolderGivesEmptyTexts)
{
    // A missing file, a missing folder and an empty file name each give empty text.
    std::filesystem::remove(dir / "english.ini");
    EXPECT_EQ(GetLangText(env.ctx, 101), "");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(GetLangText(env.ctx, 101), "");
    m.LangFileName.clear();
    EXPECT_EQ(GetLangText(env.ctx, 101), "");
}

TEST_F(LangFixture, LongValuesAreCutTo254Characters)
{
    const std::string latin(300, 'x');
    std::string chinese;
    for (int i = 0; i < 300; ++i) chinese += "字";
    WriteFile(dir / "english.ini", "[OTHER]\n1=" + latin + "\n2=" + chinese + "\n[MSG]\n9001=" + chinese + "\n");
    // The cap counts characters, not bytes: 300 Latin letters keep 254, and 300 three-byte
    // characters keep 762 bytes.
    EXPECT_EQ(GetLangText(env.ctx, 1), std::string(254, 'x'));
    const std::string cut = GetLangText(env.ctx, 2);
    EXPECT_EQ(cut.size(), 254u * 3); // 254 whole characters of three bytes each
    EXPECT_EQ(cut, chinese.substr(0, 254 * 3));
    EXPECT_EQ(GetLangMsgText(env.ctx, "9001", 511), chinese); // 300 characters fit into 511
    EXPECT_EQ(GetLangMsgText(env.ctx, "9001").size(), 254u * 3);
}

TEST_F(LangFixture, OptionAndMsgSectionsWithKeysInAnyCase)
{
    // Section names and keys match in any case, so "900C" finds the key 900c and "other" finds
    // OTHER. GetLangMsgText looks only in MSG, so "101" gives empty there.
    EXPECT_EQ(GetLangOptionText(env.ctx, 60064), "Own ID");
    EXPECT_EQ(GetLangOptionText(env.ctx, 60065), "");
    EXPECT_EQ(GetLangMsgText(env.ctx, "9001"), "Save it now?");
    EXPECT_EQ(GetLangMsgText(env.ctx, "900C"), "Five digits, please.");
    EXPECT_EQ(GetLangMsgText(env.ctx, "101"), "");
    EXPECT_EQ(GetLangFileValue(env.ctx, "other", "101"), "&OK");
}

TEST_F(LangFixture, ChangedFileIsReadAgain)
{
    // The cached file is read again once its size or modification time changes. It gives empty
    // while the file is missing and is found again when the file returns.
    EXPECT_EQ(GetLangText(env.ctx, 101), "&OK");
    WriteFile(dir / "english.ini", "[OTHER]\n101=Okay\n");
    EXPECT_EQ(GetLangText(env.ctx, 101), "Okay");
    // The same size: the new modification time tells the change.
    const auto stamp = std::filesystem::last_write_time(dir / "english.ini");
    WriteFile(dir / "english.ini", "[OTHER]\n101=Fine\n");
    // Pushing the time one second ahead makes the change visible even if both writes land within
    // the same file-time tick.
    std::filesystem::last_write_time(dir / "english.ini", stamp + std::chrono::seconds(1));
    EXPECT_EQ(GetLangText(env.ctx, 101), "Fine");
    std::filesystem::remove(dir / "english.ini");
    EXPECT_EQ(GetLangText(env.ctx, 101), "");
    WriteFile(dir / "english.ini", kEnglish);
    EXPECT_EQ(GetLangText(env.ctx, 101), "&OK");
}

// The cached reader must answer exactly as the settings-file reader does.
TEST_F(LangFixture, SameAnswersAsTheSettingsFileReader)
{
    // Covers a key before any section, a header with blanks, repeated keys and sections, a
    // commented key, empty and unbalanced quotes, an equals sign in a value, a broken header, tabs
    // and CRLF. Whatever ReadString answers, the cached reader must match.
    const std::string tricky = "1=before any section\n"
                               "[ Other ]\n"
                               "5=first\n"
                               "5=second\n"
                               ";6=comment\n"
                               "7 = \"\" \n"
                               "8=a=b\n"
                               "9=\"half\n"
                               "[OTHER\n"
                               "10=in a broken header\n"
                               "[MSG]\n"
                               "11=msg\n"
                               "[other]\n"
                               "5=third\n"
                               "12=again\n"
                               "\t13\t=\ttabs\t\r\n";
    WriteFile(dir / "english.ini", tricky);
    const auto file = dir / "english.ini";
    // Key 14 exists in neither section, and ";6" probes the commented line.
    for (const char* key : {"1", "5", "6", ";6", "7", "8", "9", "10", "11", "12", "13", "14"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(GetLangFileValue(env.ctx, "OTHER", key), ini::ReadString(file, "OTHER", key));
        EXPECT_EQ(GetLangFileValue(env.ctx, "MSG", key), ini::ReadString(file, "MSG", key));
    }
}

TEST(BuiltInTables, FilledInBothLanguages)
{
    auto m = std::make_unique<Model>();
    // Both initialisers fill the model's Texts; InLang picks element 2 for Chinese and element 1
    // for English.
    InitMessageTexts(*m);
    InitDialogButtonTexts(*m);
    const BuiltinTexts& t = m->Texts;
    EXPECT_EQ(InLang(t.MsgFileError, 1), "file error.");
    EXPECT_EQ(InLang(t.MsgFileError, 2), "文件错误。");
    EXPECT_EQ(InLang(t.MsgSaveChanges, 1), "File has been modify,save it now?");
    EXPECT_EQ(InLang(t.MsgOverwrite, 2), "文件将被覆盖，是否继续？");
    EXPECT_EQ(InLang(t.MsgReadConfirm, 1), "Read data from radio.\r\nDo you wish continue?");
    EXPECT_EQ(InLang(t.MsgWriteConfirm, 2), "向对讲机写入数据。\r\n是否继续？");
    EXPECT_EQ(InLang(t.MsgModelWrong, 1), "Model type is wrong. Overwrite?");
    // The filter text holds only the description; the pattern part is appended here.
    EXPECT_EQ(InLang(t.MsgDataFileFilter, 1) + " (*.dat)|*.dat", "Data File (*.dat)|*.dat");
    EXPECT_EQ(InLang(t.MsgWarning, 2), "警告");
    EXPECT_EQ(InLang(t.TextClose, 2), "关闭(&C)");
    EXPECT_EQ(InLang(t.TextHelp, 1), "&Help");
    // Element 0 is never set; the accessor gives English for any index but 2.
    EXPECT_EQ(t.MsgAllReset[0], "");
    EXPECT_EQ(InLang(t.MsgAllReset, 0), "All data will be reset.");

    struct Case {
        Integer lang;
        Long mode;
        const char* caption;
    };
    // Mode 1 is reading and mode 2 is writing; any other mode, negative ones included, gives an
    // empty caption in both languages.
    const Case cases[] = {
        {1, 1, "Read data from radio"}, {1, 2, "Write data to radio"}, {2, 1, "从对讲机读取数据"},
        {2, 2, "向对讲机写入数据"},     {1, 0, ""},                    {1, 3, ""},
        {2, 5, ""},                     {2, 6, ""},                    {1, -7, ""},
        {1, 100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lang) + "/" + std::to_string(c.mode));
        // LangIndex is set directly, and ProgressCaption reads it from the model.
        m->LangIndex = c.lang;
        EXPECT_EQ(ProgressCaption(*m, c.mode), c.caption);
    }
}

} // namespace
} // namespace zt::test
