#pragma once
#include <array>
#include <string>

namespace zt {

// A built-in two-language text: element 1 English, element 2 Chinese, element 0 unused.
using Bilingual = std::array<std::string, 3>;

// The built-in message and button tables, filled at start-up.
struct BuiltinTexts {
    Bilingual TextClose;
    Bilingual TextHelp;
};

// The caption tables of the printed report, filled at start-up.
struct PrintTexts {
    Bilingual PrtFileNameTxt, PrtSelectAllTxt, PrtClearAllTxt, PrtSetTxt;
    Bilingual PrtChannelTxt, PrtVHFChannelTxt, PrtRadioChannelTxt, PrtOptionTxt;
    Bilingual PrtDTMFTxt, Prt2ToneTxt, Prt5ToneTxt, PrtCommBookTxt, PrtEmbeddedTxt;
    Bilingual PrtTitleTxt, PrtOKTxt, PrtCancelTxt, PrtModelTypeTxt, PrtFrequencyTxt, PrtNoSelectTxt;
    // Read as PrtOnOffTxt[flag + 1][LangIndex].
    std::array<Bilingual, 3> PrtOnOffTxt;
};

} // namespace zt
