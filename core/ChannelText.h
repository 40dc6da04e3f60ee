#pragma once
// The texts that show a channel's fields, as the channel grid shows them and
// the printed report prints them (frequencies: FreqCodeToText). A code outside
// its range is corrected for the text only; the record is never changed.
#include <optional>
#include <string>

#include "Context.h"

namespace zt {

// The offset (10 Hz units) in kHz, "#0.00": 60000 gives "600.00".
std::string ChannelOffsetText(Long offset);

// The name as stored, without its padding (one byte per character, shown as UTF-8).
std::string ChannelNameText(const ChannelRecord& r);

// Bandwidth: 0 "12.5K", 1 "20K", any other value "25K".
std::string BandwidthText(Integer bandwidth);

// Power: 0 text 1205, 1 text 1221, 2 and above text 1204; nothing for a negative value.
std::optional<std::string> PowerText(const Context& ctx, Integer power);

// A tone by its type: 1 the CTCSS tone of the index (an index above 50 gives the
// first tone); 2 "D", the DCS code and "N" (a code above 511 gives "D000N"), with
// "I" in place of "N" when the invert flag is 1 or more ("D023N", "D023I");
// any other type text 1206.
std::string ToneText(const Context& ctx, Integer type, Integer ctcss, Integer dcs, Integer invert);
std::string RxToneText(const Context& ctx, const ChannelRecord& r);
std::string TxToneText(const Context& ctx, const ChannelRecord& r);

// The optional signalling: 1 "DTMF M" and DtmfNo + 1, 2 "2tone " and TwoToneNo,
// 3 "5tone " and FiveToneNo; any other value text 1206.
std::string SignallingText(const Context& ctx, const ChannelRecord& r);

} // namespace zt
