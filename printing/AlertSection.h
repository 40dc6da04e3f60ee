#pragma once
// The alert section of the report: the alert settings as the alert dialog
// shows them.
#include <array>
#include <string>

#include "PrintDriver.h"

namespace zt {

inline constexpr int kAlertLists = 10;
// Label1(7) / Combo1(7), which the dialog never shows, is not printed.
inline constexpr int kAlertListNotPrinted = 7;

// What the alert dialog shows, as the section prints it.
struct AlertEditorTexts {
    std::string Caption;                            // the dialog's caption
    std::array<std::string, kAlertLists> Labels;    // Label1(i)
    std::array<std::string, kAlertLists> Values;    // text of Combo1(i)
    std::string GroupCaption;                       // Frame1
    std::string AutoDetectLabel;                    // Check1
    int AutoDetect = 0;                             // Check1: 0 unticked, 1 ticked, 2 greyed
    std::array<std::string, 2> TimeLabels;          // Label2(r)
    std::array<std::string, 2> Times;               // text of Combo2(r)
};

// The section: one page with nine rows, the lone-work sub-heading and its
// three rows indented further.
void Prt_Alert(PrintJob& job, const AlertEditorTexts& e);

} // namespace zt
