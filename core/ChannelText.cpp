/*
 * Turns channel record fields into display texts. Fixed words come from literals and translated
 * words from GetLangText by text number. An out-of-range code only selects a text here and is
 * never written back to the record.
 */
#include "ChannelText.h"

#include <algorithm>

#include "LangText.h"
#include "NumberText.h"
#include "ToneTables.h"

namespace zt {
namespace {

constexpr Long kNoneTextId = 1206;

} // namespace

std::string ChannelOffsetText(Long offset)
{
    // A failed format gives an empty string.
    return FormatNumber(offset / 100.0, "#0.00").value_or("");
}

std::string ChannelNameText(const ChannelRecord& r)
{
    // The trimmed name is converted from one byte per character to UTF-8 for display.
    return Latin1ToUtf8(r.Name.Trim());
}

std::string BandwidthText(Integer bandwidth)
{
    return bandwidth == 0 ? "12.5K" : bandwidth == 1 ? "20K" : "25K";
}

std::optional<std::string> PowerText(const Context& ctx, Integer power)
{
    if (power < 0) return std::nullopt;
    // Values above 2 are treated as 2.
    const int p = std::min<int>(power, 2);
    return GetLangText(ctx, p == 0 ? 1205 : p == 1 ? 1221 : 1204);
}

std::string ToneText(const Context& ctx, Integer type, Integer ctcss, Integer dcs, Integer invert)
{
    if (type == 1) return CtcssToneText(ctcss);
    if (type == 2) return "D" + DcsCodeText(dcs) + (invert >= 1 ? "I" : "N");
    return GetLangText(ctx, kNoneTextId);
}

std::string RxToneText(const Context& ctx, const ChannelRecord& r)
{
    return ToneText(ctx, r.RxToneType, r.RxCtcss, r.RxDcs, r.RxDcsInvert);
}

std::string TxToneText(const Context& ctx, const ChannelRecord& r)
{
    return ToneText(ctx, r.TxToneType, r.TxCtcss, r.TxDcs, r.TxDcsInvert);
}

std::string SignallingText(const Context& ctx, const ChannelRecord& r)
{
    switch (r.OptSignal) {
    // DtmfNo is shown one-based, so 0 gives "DTMF M1".
    case 1: return "DTMF M" + std::to_string(r.DtmfNo + 1);
    case 2: return "2tone " + std::to_string(r.TwoToneNo);
    case 3: return "5tone " + std::to_string(r.FiveToneNo);
    default: return GetLangText(ctx, kNoneTextId);
    }
}

} // namespace zt
