#pragma once
// Fixed value lists of numbers that several editors offer, and how a stored value picks
// its item.
#include <string>
#include <vector>

namespace zt {

// The numbers first, first + step, ... up to last, as plain text ("0", "10", ...).
std::vector<std::string> NumberItems(int first, int last, int step = 1);

// The tenths first to last shown with one decimal: 5 to 100 give "0.5" to "10.0".
std::vector<std::string> TenthsItems(int first, int last);

// A value in tenths with one decimal ("#0.0"): 3217 gives "321.7", 5 gives "0.5".
std::string TenthsText(long long tenths);

// The item a stored value picks: position itself when it lies in 0 to count - 1,
// else the fallback item.
int ListItemOf(long long position, int count, int fallback);

} // namespace zt
