#pragma once
// The 5-tone standards: the frequency of each of the 16 tones and the usual
// tone length. A block stores a standard as its index in this table (0 to 13),
// which is also the order of every standard list.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

inline constexpr int kFiveToneStandardCount = 14;

struct FiveToneStandard {
    std::string_view name;
    // The frequency text of tones "0" to "9", "A" to "F" in Hz, as written in
    // the table shown to the user; empty where the standard has no such tone.
    std::array<std::string_view, 16> frequencies;
    int toneLenMs; // the default tone length
};

const std::array<FiveToneStandard, kFiveToneStandardCount>& FiveToneStandards();

// The 14 names in table order (the items of every standard list).
std::vector<std::string> FiveToneStandardNames();

// The index of a standard name (exact, case-sensitive); none for any other text.
std::optional<int> FiveToneStandardIndex(std::string_view name);

// The default tone length in ms (70, 100 or 40) of a standard name; none for a
// name that is not one of the 14.
std::optional<int> DefaultToneLenMs(std::string_view name);

// The four headings of the standard table, from the language file.
struct StandardHeadings {
    std::string frequency;  // followed by "(Hz)"
    std::string toneLength; // followed by "(ms) " and the default tone length
    std::string groupTone;  // followed by " A"
    std::string repeatTone; // followed by " E"
};

// The table of a standard as shown beside the settings, every line ended by
// CR LF: the name, the frequency heading, then for one of the 14 names the 16
// tone lines ("0 2400"; a tone without frequency gives "B "), the tone length,
// the group tone and the repeat tone. Any other name gives the first two lines.
std::string ShowStandardInfo(std::string_view name, const StandardHeadings& headings);

} // namespace zt
