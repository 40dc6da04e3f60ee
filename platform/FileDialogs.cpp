#include "FileDialogs.h"

#include <algorithm>
#include <vector>

namespace zt {
namespace {

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1)
        parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    return parts;
}

void TrimTrailingBlanks(std::string& s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

} // namespace

std::string ToQtFilter(const std::string& oldFilter)
{
    const std::vector<std::string> parts = Split(oldFilter, '|');
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string name = parts[i];
        std::string patterns = parts[i + 1];
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        // The old dialogs show the name as it stands, and names usually carry
        // their patterns already; Qt's dialogs show the name and take the
        // patterns, blank-separated, from the parentheses at its end.
        for (const std::string& tail : {"(" + parts[i + 1] + ")", "(" + patterns + ")"}) {
            TrimTrailingBlanks(name);
            if (name.ends_with(tail)) name.erase(name.size() - tail.size());
        }
        TrimTrailingBlanks(name);
        const std::string entry = name + " (" + patterns + ")";
        if (!out.empty()) out += ";;";
        out += entry;
    }
    return out;
}

} // namespace zt
