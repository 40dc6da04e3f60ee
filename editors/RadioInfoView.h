#pragma once
// What the identification-record viewer shows: its built-in captions in English
// and Chinese, and the texts of its boxes from the identification record.
#include <array>
#include <string>

#include "Model.h"

namespace zt {

inline constexpr int kRadioInfoBoxCount = 13; // Text1(0) to Text1(12)

// The caption of a control of the viewer by its objectName ("FrmEMG" for the
// window, "Label2", "Label1(0)" to "Label1(14)", "Frame1"): English for language
// index 1, Chinese for any other; empty for any other name.
std::string RadioInfoCaption(const std::string& name, Integer langIndex);

// The texts of Text1(0) to Text1(12) (bytes, one per character): the fixed-length
// fields and the area code trimmed (blanks on the right, cut at the first NUL),
// the firmware versions as they are.
std::array<std::string, kRadioInfoBoxCount> RadioInfoBoxTexts(const RadioInfoRecord& r);

} // namespace zt
