#pragma once
// Language texts: numbered texts of the current language file, the texts built
// into the program for ids from 10001 up, and the built-in two-language tables.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "Context.h"

namespace zt {

inline constexpr Long kFirstBuiltInTextId = 10001;
inline constexpr std::size_t kLangValueChars = 254;

// The language file in use: <program folder>/language/<LangFileName>.
std::filesystem::path LangFilePathOf(const Context& ctx);

// Switches the interface language: 2 Chinese, any other value English. Sets
// LangIndex, LangFileName and LangFilePath together.
void SetLanguage(Model& m, Integer langIndex);

// The text of a language id in the current language, empty when there is none.
// Ids below 10001 come from section "OTHER" of the language file, the others are
// built in (RbBuiltInText).
std::string GetLangText(const Context& ctx, Long id);

// The built-in text of an id from 10001 up; empty for any other id.
std::string RbBuiltInText(Long id, Integer langIndex);

// A key of section "OPTION" (five-digit ids) of the current language file.
std::string GetLangOptionText(const Context& ctx, Long id);

// A key of section "MSG" (such as "9001" or "900C") of the current language file.
// maxChars: the longest text taken (254 unless a reader allows more).
std::string GetLangMsgText(const Context& ctx, std::string_view key, std::size_t maxChars = kLangValueChars);

// Any key of any section of the current language file, with the file's INI rules
// (names without regard to letter case, value trimmed, cut to maxChars characters).
std::string GetLangFileValue(const Context& ctx, std::string_view section, std::string_view key,
                             std::size_t maxChars = kLangValueChars);

// Fill the built-in message tables and button captions.
void InitMessageTexts(Model& m);
void InitDialogButtonTexts(Model& m);

// Caption of the progress window for a language and transfer mode; empty outside the table.
std::string ProgressCaption(const Model& m, Long commMode);

} // namespace zt
