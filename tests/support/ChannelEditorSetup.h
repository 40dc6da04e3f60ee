#pragma once
// What the channel editor's tests start from: its language texts, short and
// distinct so that a test can name the items and captions it expects, and a data
// set of a few channels in one band; and the bare channel lists of the other
// editors' tests.
#include <filesystem>
#include <initializer_list>

#include "Band.h"
#include "Defaults.h"
#include "Fakes.h"
#include "LangText.h"

namespace zt::test {

inline void WriteChannelEditorTexts(const std::filesystem::path& programFolder)
{
    WriteFile(programFolder / "language" / "english.ini",
              "[OTHER]\n101=OK\n102=Cancel\n1101=RX\n1102=Offset\n1103=Name\n1105=TX Inhibit\n1106=Bandwidth\n"
              "1107=Tone\n1109=Power\n1110=Signal\n1111=Scan Add\n1112=Rx\n1113=Tx\n1114=Talk Around\n"
              "1116=Display\n1140=TX\n1141=Call\n1142=Roger\n1202=No\n1203=Yes\n1204=High\n1205=Low\n1206=None\n"
              "1207=Reverse\n1210=Off\n1211=D1\n1212=D2\n1214=D4\n1215=D5\n1216=D6\n1217=D7\n1218=D8\n1219=D9\n"
              "1220=D10\n1221=Mid\n1300=Channel\n1301=Invert\n1302=Not a number\n1717=Busy Lock\n"
              "1742=Scrambler\n1743=DTMF PTT\n1744=5T PTT\n1745=Squelch\n1746=Compander\n1755=Off\n1756=On\n"
              "1765=BOT\n1766=EOT\n1767=Both\n"
              "1784=Carrier\n1785=Tone\n1786=Signal\n1787=Tone+Signal\n1788=Tone|Signal\n"
              "2001=Out of range\n");
}

// The data set holds the VFO and no memory channel, in band `band` of the deliverable.
inline void StartChannelList(Context& ctx, int band)
{
    Model& m = ctx.model;
    m.DataBand = static_cast<Integer>(band);
    m.DataBandText = BandText(ctx.variant, band);
    ParseBandLimits(m);
    m.ChannelList[0] = NewChannelWithFreq(ctx.variant, kVfoChannelNo, DefaultFreqText(ctx));
    m.ChannelCount() = 1;
}

// Appends a memory channel at that frequency (MHz text); gives its entry.
inline ChannelRecord& AddChannel(Context& ctx, Integer no, const char* mhz)
{
    Model& m = ctx.model;
    ChannelRecord& r = m.ChannelList[m.ChannelCount()];
    r = NewChannelWithFreq(ctx.variant, no, mhz);
    ++m.ChannelCount();
    return r;
}

// The channel list holds exactly these channel numbers, in this order, each a
// used entry and otherwise empty.
inline void SetChannels(Model& m, std::initializer_list<int> numbers)
{
    int i = 0;
    for (int n : numbers) {
        m.ChannelList[i] = ChannelRecord{};
        m.ChannelList[i].ChNo = static_cast<Integer>(n);
        m.ChannelList[i].Used = 1;
        ++i;
    }
    m.ChannelCount() = static_cast<Integer>(i);
}

} // namespace zt::test
