#pragma once
// The channel section of the report: every record of the channel list, the
// VFO last, as a block of twelve lines, five blocks to a page, in ascending
// channel number.
#include <functional>
#include <string>
#include <vector>

#include "PrintDriver.h"

namespace zt {

// What the channel editor shows, as the section prints it: the captions of its
// labels and boxes, and the items of its lists (a record's field is an index
// into them).
struct ChannelEditorTexts {
    std::string NameLabel;          // Label1(2)
    std::string SignallingLabel;    // Label2(4)
    std::string RxToneLabel;        // Label2(5)
    std::string ScramblerLabel;     // Label2(6)
    std::string DtmfPttIdLabel;     // Label2(7)
    std::string FiveTonePttIdLabel; // Label2(8)
    std::string SqlModeLabel;       // Label2(9)
    std::string TxToneLabel;        // Label2(10)
    std::string BusyLockLabel;      // Label2(13)
    std::string TxInhibitLabel;     // Check1
    std::string ReverseLabel;       // Check4(0)
    std::string TalkaroundLabel;    // Check4(1)
    std::string CompanderLabel;     // Check5
    std::string ScanAddLabel;       // Check6

    std::vector<std::string> OffsetDirItems;      // Combo2
    std::vector<std::string> CallToneItems;       // Combo1(0): "Off", then the defined set numbers
    std::vector<std::string> BandwidthItems;      // Combo1(1)
    std::vector<std::string> PowerItems;          // Combo1(2)
    std::vector<std::string> ScramblerItems;      // Combo1(6)
    std::vector<std::string> DtmfPttIdItems;      // Combo1(7)
    std::vector<std::string> FiveTonePttIdItems;  // Combo1(8)
    std::vector<std::string> SqlModeItems;        // Combo1(11)
    std::vector<std::string> BusyLockItems;       // Combo1(13)
};

// Loads the channel editor hidden and reads what it shows.
using ChannelEditorLoader = std::function<ChannelEditorTexts()>;

// Blocks of one page of the section.
inline constexpr Integer kChannelBlocksPerPage = 5;

// The section: its pages, each with the page header, the heading (text 3009)
// and up to five blocks. The editor is loaded only when there is a channel to
// print; an empty channel list prints one page with the header and heading.
void Prt_UHFChannel(PrintJob& job, const ChannelEditorLoader& loadEditor);

} // namespace zt
