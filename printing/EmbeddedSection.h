#pragma once
// The embedded-message section of the report: the radio's identification and
// dealer record as the identification viewer shows it.
#include <array>
#include <string>

#include "PrintDriver.h"

namespace zt {

// What the identification viewer shows, as the section prints it. The LCD
// firmware version (Label1(14), Text1(12)) is not printed and not read.
struct EmbeddedMessageTexts {
    std::string AreaCodeLabel;           // Label2
    std::array<std::string, 14> Labels;  // Label1(i)
    std::array<std::string, 12> Boxes;   // text of Text1(i)
    std::array<std::string, 2> Lists;    // text of Combo1(0) (model), Combo1(1) (band)
};

// The section: one page with the heading "Embedded Message" and 14 rows.
void Prt_EMG(PrintJob& job, const EmbeddedMessageTexts& v);

} // namespace zt
