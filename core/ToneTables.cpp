/*
 * Turns a channel's stored CTCSS index, DCS code value and roger-beep set number into display
 * text. Out-of-range values are replaced, never rejected.
 */
#include "ToneTables.h"

#include <array>

#include "LangText.h"

namespace zt {
namespace {

constexpr std::array<const char*, kCtcssToneCount> kCtcssTones = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
    "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
    "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

} // namespace

std::string CtcssToneText(int index)
{
    // Out-of-range indexes fall back to index 0 ("62.5").
    if (index < 0 || index >= kCtcssToneCount) index = 0;
    return kCtcssTones[static_cast<std::size_t>(index)];
}

std::string DcsCodeText(int code)
{
    if (code < 0 || code >= kDcsCodeCount) code = 0;
    std::string s;
    // Takes bits 8–6, 5–3 and 2–0 in turn as octal digits. 83 is 1·64 + 2·8 + 3, so it gives
    // "123".
    for (int shift = 6; shift >= 0; shift -= 3) s.push_back(static_cast<char>('0' + ((code >> shift) & 7)));
    return s;
}

std::string RbText(const Context& ctx, Integer n)
{
    // Only 1 to 8 are set numbers. 0, negative values and anything above 8 read as off.
    if (n >= 1 && n <= 8) return std::to_string(n);
    return GetLangText(ctx, kRbOffTextId);
}

} // namespace zt
