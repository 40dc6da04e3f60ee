#pragma once
// The serial traffic log: every frame sent and every reply received, in
// hexadecimal, one text file per transfer in the program folder. It writes only
// while LogEnabled is non-zero; start-up switches it off and nothing switches it
// on, so in both programs every routine here does nothing.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Clock.h"
#include "Context.h"

namespace zt {

// The log file for a moment: <folder>/yyyy-mm-dd.txt, or
// <folder>/yyyy-mm-dd_h_m_s.txt when the first name exists already.
std::filesystem::path LogFileName(const std::filesystem::path& folder, const DateTime& now);

// An entry for bytes: the prefix, then " XX" per byte. The programming password
// and the power-on password are never written: data bytes of a block frame
// (57 addr-hi addr-lo len ...) that lie at 0x7A18-0x7A1B or 0x58D2-0x58D4 show as "**".
std::string LogBytesText(const std::vector<Byte>& bytes, std::string_view prefix);

// Creates the log file of a transfer (a file of the same name is replaced).
// False when the file cannot be created; true when the log is off.
bool OpenLog(Context& ctx);
void LogLine(Context& ctx, std::string_view text);
void LogBytes(Context& ctx, const std::vector<Byte>& bytes, std::string_view prefix);
void CloseLog(Context& ctx);

} // namespace zt
