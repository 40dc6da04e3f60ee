/*
 * Holds the fixed table of 5-tone standards and the lookups built on it. FiveToneStandards returns
 * one function-local static array, and the other functions read from it. FiveToneStandardIndex
 * finds a standard by exact name and returns its position in that table. ShowStandardInfo uses the
 * same lookup to write a standard's name, its 16 tone frequencies, its default tone length and the
 * group and repeat tone letters as CR LF lines for display. Table order is the stored index order,
 * so moving an entry changes the standard of every block that refers to it.
 */
#include "FiveToneStandards.h"

#include "NumberText.h"

namespace zt {

const std::array<FiveToneStandard, kFiveToneStandardCount>& FiveToneStandards()
{
    // The static array is built on the first call, and the returned reference stays valid
    // afterwards; its string_views point at literals, so they never dangle.
    static const std::array<FiveToneStandard, kFiveToneStandardCount> table = {{
        {"ZVEI1",
         {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970",
          "885", "2600", "680"},
         70},
        {"ZVEI2",
         {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740",
          "680", "970", "2600"},
         70},
        {"ZVEI3",
         {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400",
          ""},
         70},
        {"PZVEI",
         {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800",
          "885", "2600", "680"},
         70},
        {"DZVEI",
         {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600",
          "885", "2400", "680"},
         70},
        {"PDZVEI",
         {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600",
          "856", "2400", ""},
         70},
        {"CCIR1",
         {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247",
          "991", "2110", "1055"},
         100},
        {"CCIR2",
         {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247",
          "991", "2110", "1055"},
         70},
        {"PCCIR",
         {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400",
          "991", "2110", ""},
         100},
        {"EEA",
         {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400",
          "991", "2110", "2247"},
         40},
        {"EURO SIGNAL",
         {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "",
          "1062.9", ""},
         100},
        {"NATEL",
         {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437",
          "1805", "2694"},
         70},
        {"MODAT",
         {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "",
          "", "", "487.5", ""},
         40},
        {"CCITT",
         {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0",
          "2000.0", "2100.0", "2200.0", "2300.0", "0.0"},
         70},
    }};
    return table;
}

std::vector<std::string> FiveToneStandardNames()
{
    std::vector<std::string> names;
    // Names come out in table order, so a list item's index equals the standard's stored index.
    for (const auto& s : FiveToneStandards()) names.emplace_back(s.name);
    return names;
}

std::optional<int> FiveToneStandardIndex(std::string_view name)
{
    const auto& table = FiveToneStandards();
    // A linear search in which the first exact match wins; the comparison is case-sensitive.
    for (int i = 0; i < kFiveToneStandardCount; ++i)
        if (table[static_cast<std::size_t>(i)].name == name) return i;
    return std::nullopt;
}

std::optional<int> DefaultToneLenMs(std::string_view name)
{
    const auto index = FiveToneStandardIndex(name);
    // An unknown name gives none rather than a fallback length.
    if (!index) return std::nullopt;
    return FiveToneStandards()[static_cast<std::size_t>(*index)].toneLenMs;
}

std::string ShowStandardInfo(std::string_view name, const StandardHeadings& headings)
{
    // The digit shown for each of the 16 frequency slots; slot 10 shows "A" and slot 15 shows "F".
    static constexpr std::string_view kTones = "0123456789ABCDEF";
    static constexpr std::string_view kLineEnd = "\r\n";
    std::string text;
    // Each line joins a, b and c and ends with CR LF, and b and c default to empty.
    auto line = [&](std::string_view a, std::string_view b = {}, std::string_view c = {}) {
        text.append(a).append(b).append(c).append(kLineEnd);
    };
    // The name and the frequency heading are written before the lookup, so an unknown name still
    // gets these two lines.
    line(name);
    line(headings.frequency, "(Hz)");
    const auto index = FiveToneStandardIndex(name);
    if (!index) return text;
    const FiveToneStandard& s = FiveToneStandards()[static_cast<std::size_t>(*index)];
    // substr(t, 1) takes one tone character, which pairs with frequencies[t] at the same index.
    for (std::size_t t = 0; t < kTones.size(); ++t) line(kTones.substr(t, 1), " ", s.frequencies[t]);
    // Example: a standard with toneLenMs 100 gives a line ending "(ms) 100".
    line(headings.toneLength, "(ms) ", NumberToText(s.toneLenMs));
    line(headings.groupTone, " A");
    line(headings.repeatTone, " E");
    return text;
}

} // namespace zt
