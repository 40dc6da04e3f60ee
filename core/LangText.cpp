/*
 * Looks up interface texts. Numbered texts come from the current language file, whose parsed
 * sections are cached in the Model and parsed again only when the file's path, modification time
 * or size changes. Ids from 10001 up come from a two-language table inside the program.
 * SetLanguage picks the file name that LangFilePathOf joins to the program folder, and each file
 * lookup goes through GetLangFileValue. The message and button tables hold one entry per LangIndex
 * with entry 0 left empty, and ProgressCaption reads its six-slot rows the same way.
 */
#include "LangText.h"

#include "IniFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zt {
namespace {

// The cache brought up to date with the file on disk; false when there is no file.
bool Refresh(const std::filesystem::path& file, LangFileCache& cache)
{
    std::error_code ec;
    // The error_code forms never throw. A file that cannot be sized drops the cached sections, so
    // no old texts outlive it.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        cache.valid = false;
        cache.sections.clear();
        return false;
    }
    const auto modified = std::filesystem::last_write_time(file, ec);
    if (ec) {
        cache.valid = false;
        return false;
    }
    // A hit needs the same path, time and size; a change in any one of them reparses the whole
    // file.
    if (cache.valid && cache.file == file && cache.modified == modified && cache.size == size) return true;

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        cache.valid = false;
        cache.sections.clear();
        return false;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cache.sections = ini::Parse(content);
    cache.file = file;
    cache.modified = modified;
    cache.size = size;
    // valid is set last, after the sections and the fields that guard them are stored.
    cache.valid = true;
    return true;
}

struct BuiltIn {
    Long id;
    const char* english;
    const char* chinese;
};

// RbBuiltInText searches this table in order. An id below 10001 here would never be reached
// through GetLangText.
constexpr BuiltIn kBuiltIn[] = {
    {10221, "&Roger Beep", "RB音(&R)"},
    {12014, "Roger Beep", "RB音"},
    {29000, "Roger Beep", "RB音"},
    {29001, "RB Tone", "RB音"},
    {29002, "Recycle Times", "循环次数"},
    {29003, "Inter Time[ms]", "间隔时间[ms]"},
    {29004, "Frequency[Hz]", "频率[Hz]"},
    {29005, "Tone Long[ms]", "音长[ms]"},
    {29006, "&Play", "播放(&P)"},
    {29007, "&Stop", "停止(&S)"},
    {29100, "First Tone", "第一个音"},
    {29101, "Second Tone", "第二个音"},
    {29102, "Third Tone", "第三个音"},
    {29103, "Fourth Tone", "第四个音"},
    {29104, "Fifth Tone", "第五个音"},
    {29105, "Sixth Tone", "第六个音"},
    {29106, "Seventh Tone", "第七个音"},
    {29107, "Eighth Tone", "第八个音"},
    {29108, "Ninth Tone", "第九个音"},
    {29109, "Tenth Tone", "第十个音"},
    {29110, "Eleventh Tone", "第十一个音"},
    {29111, "Twelfth Tone", "第十二个音"},
    {29112, "Thirteenth Tone", "第十三个音"},
    {29113, "Fourteenth Tone", "第十四个音"},
    {29200, "Off", "关"},
    {29201, "None", "无"},
};

} // namespace

std::filesystem::path LangFilePathOf(const Context& ctx)
{
    return ctx.ProgramFolder() / "language" / ctx.model.LangFileName;
}

void SetLanguage(Model& m, Integer langIndex)
{
    // Any value but 2, including 0, selects English (1).
    m.LangIndex = langIndex == 2 ? 2 : 1;
    m.LangFileName = m.LangIndex == 2 ? "chinese.ini" : "english.ini";
    m.LangFilePath = "/language/" + m.LangFileName;
}

std::string GetLangFileValue(const Context& ctx, std::string_view section, std::string_view key, std::size_t maxChars)
{
    if (ctx.model.LangFileName.empty()) return {};
    LangFileCache& cache = ctx.model.LangCache;
    try {
        if (!Refresh(LangFilePathOf(ctx), cache)) return {};
        // Section and key names are looked up lowercased, so "OTHER" and "other" find the same
        // section.
        const auto s = cache.sections.find(ini::Lower(section));
        if (s == cache.sections.end()) return {};
        const auto k = s->second.find(ini::Lower(key));
        if (k == s->second.end()) return {};
        return ini::CutChars(k->second, maxChars);
    } catch (...) {
        cache.valid = false;
        return {};
    }
}

std::string GetLangText(const Context& ctx, Long id)
{
    // An id from 10001 up never reaches the file: 29200 gives the built-in "Off" text, and an id
    // missing from the table gives empty text.
    if (id >= kFirstBuiltInTextId) return RbBuiltInText(id, ctx.model.LangIndex);
    return GetLangFileValue(ctx, "OTHER", std::to_string(id));
}

std::string RbBuiltInText(Long id, Integer langIndex)
{
    for (const auto& t : kBuiltIn) {
        if (t.id == id) return langIndex == 2 ? t.chinese : t.english;
    }
    return {};
}

std::string GetLangOptionText(const Context& ctx, Long id)
{
    return GetLangFileValue(ctx, "OPTION", std::to_string(id));
}

std::string GetLangMsgText(const Context& ctx, std::string_view key, std::size_t maxChars)
{
    return GetLangFileValue(ctx, "MSG", key, maxChars);
}

void InitMessageTexts(Model& m)
{
    BuiltinTexts& t = m.Texts;
    t.MsgProgressCaption = {};
    // Slot LangIndex * 6 + mode: English read is 7 and Chinese write is 14; every other slot stays
    // empty.
    t.MsgProgressCaption[1 * 6 + kCommModeRead] = "Read data from radio";
    t.MsgProgressCaption[1 * 6 + kCommModeWrite] = "Write data to radio";
    t.MsgProgressCaption[2 * 6 + kCommModeRead] = "从对讲机读取数据";
    t.MsgProgressCaption[2 * 6 + kCommModeWrite] = "向对讲机写入数据";
    t.MsgCompletion = {"", "Completion percentage:", "完成进度:"};
    t.MsgReadConfirm = {"", "Read data from radio.\r\nDo you wish continue?", "从对讲机读取数据。\r\n是否继续？"};
    t.MsgWriteConfirm = {"", "Write data to radio.\r\nDo you wish continue?", "向对讲机写入数据。\r\n是否继续？"};
    t.MsgModelWrong = {"", "Model type is wrong. Overwrite?", "机型类型错误。"};
    t.MsgVersionWrong = {"", "Version is wrong.", "版本错误。"};
    t.MsgBandError = {"", "Band Error!", "频段错误！"};
    t.MsgAllReset = {"", "All data will be reset.", "所有数据将被重置。"};
    t.MsgFileError = {"", "file error.", "文件错误。"};
    t.MsgOverwrite = {"", "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
    t.MsgSaveChanges = {"", "File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
    t.MsgDataFileFilter = {"", "Data File", "数据文件"};
    t.MsgFreqCleared = {"", "Frequency data will be cleared.", "频率数据将被清除。"};
    t.MsgWarning = {"", "Warning", "警告"};
}

void InitDialogButtonTexts(Model& m)
{
    m.Texts.TextClose = {"", "&Close", "关闭(&C)"};
    m.Texts.TextHelp = {"", "&Help", "帮助(&H)"};
}

std::string ProgressCaption(const Model& m, Long commMode)
{
    const long index = static_cast<long>(m.LangIndex) * 6 + commMode;
    // A negative mode or a LangIndex past the table gives empty text instead of reading outside
    // it.
    if (index < 0 || index >= static_cast<long>(m.Texts.MsgProgressCaption.size())) return {};
    return m.Texts.MsgProgressCaption[static_cast<std::size_t>(index)];
}

} // namespace zt
