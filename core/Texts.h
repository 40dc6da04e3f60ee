#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "IniFile.h"

namespace zt {

// A built-in two-language text: element 1 English, element 2 Chinese, element 0 unused.
using Bilingual = std::array<std::string, 3>;

// The built-in message and button tables, filled at start-up.
struct BuiltinTexts {
    Bilingual TextClose;
    Bilingual TextHelp;

    // Caption of the progress window, read as [LangIndex * 6 + CommMode]; only the
    // read (1) and write (2) entries of each language hold a text.
    std::array<std::string, 18> MsgProgressCaption;
    Bilingual MsgCompletion;
    Bilingual MsgReadConfirm;
    Bilingual MsgWriteConfirm;
    Bilingual MsgModelWrong;
    Bilingual MsgVersionWrong;
    Bilingual MsgBandError;
    Bilingual MsgAllReset;
    Bilingual MsgFileError;
    Bilingual MsgOverwrite;
    Bilingual MsgSaveChanges;
    Bilingual MsgDataFileFilter;
    Bilingual MsgFreqCleared;
    Bilingual MsgWarning;
};

// The element of a two-language text for a language index: 2 gives Chinese,
// any other index English.
inline const std::string& InLang(const Bilingual& text, int langIndex)
{
    return text[langIndex == 2 ? 2 : 1];
}

// The language file as last parsed, so that a lookup reads the file only when it
// has changed (path, modification time or size). Sections and keys are kept in
// lower case; values trimmed, not yet cut.
struct LangFileCache {
    std::filesystem::path file;
    std::filesystem::file_time_type modified{};
    std::uintmax_t size = 0;
    bool valid = false;
    ini::Sections sections;
};

// The caption tables of the printed report, filled at start-up.
struct PrintTexts {
    Bilingual PrtFileNameTxt, PrtSelectAllTxt, PrtClearAllTxt, PrtSetTxt;
    Bilingual PrtChannelTxt, PrtVHFChannelTxt, PrtRadioChannelTxt, PrtOptionTxt;
    Bilingual PrtDTMFTxt, Prt2ToneTxt, Prt5ToneTxt, PrtCommBookTxt, PrtEmbeddedTxt;
    Bilingual PrtTitleTxt, PrtOKTxt, PrtCancelTxt, PrtModelTypeTxt, PrtFrequencyTxt, PrtNoSelectTxt;
    // A job the printer could not take, start a page of or print: nothing was printed.
    Bilingual PrtFailedTxt;
    // Read as PrtOnOffTxt[flag + 1][LangIndex].
    std::array<Bilingual, 3> PrtOnOffTxt;
};

} // namespace zt
