#pragma once
// Fixed value lists of numbers that several editors offer, and how a stored value picks
// its item.
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// The numbers first, first + step, ... up to last, as plain text ("0", "10", ...).
std::vector<std::string> NumberItems(int first, int last, int step = 1);

// The numbers as plain text, in the same order.
std::vector<std::string> NumberTexts(const std::vector<int>& numbers);

// The tenths first to last shown with one decimal: 5 to 100 give "0.5" to "10.0".
std::vector<std::string> TenthsItems(int first, int last);

// The items with one item put in front of them (an "Off" or "None" entry).
std::vector<std::string> WithFirstItem(std::string_view first, std::vector<std::string> items);

// The reset time of the signalling editors: "0.0" to "25.0" s; item i stores i
// (units of 0.1 s).
inline constexpr int kResetTimeItemCount = 251;
std::vector<std::string> ResetTimeItems();

// The pause time of the DTMF and 5-Tone editors: the off text, then "5" to "75";
// item 0 stores 0, item i stores i + 4.
inline constexpr int kPauseTimeItemCount = 72;
std::vector<std::string> PauseTimeItems(std::string_view off);

// A value in tenths with one decimal ("#0.0"): 3217 gives "321.7", 5 gives "0.5".
std::string TenthsText(long long tenths);

// The item a stored value picks: position itself when it lies in 0 to count - 1,
// else the fallback item.
int ListItemOf(long long position, int count, int fallback);

} // namespace zt
