/*
 * Parses the band text into separate receive and transmit range texts and numeric limits.
 * ParseRange extracts one bracketed range after its label. ParseBandLimits writes to the model
 * only when both ranges parse.
 */
#include "Band.h"

#include "NumberText.h"

namespace zt {
namespace {

struct Range {
    std::string text;
    double low = 0, high = 0;
};

// "136 - 174 MHz" between "Rx(" and ")": the number before the first blank and
// the one between the second and the third blank.
std::optional<Range> ParseRange(const std::string& t, const std::string& open)
{
    // Example: "Rx(136 - 174 MHz)" gives the text "136 - 174 MHz" with blanks at 3, 5 and 9, so
    // low is "136" and high is "174". Fewer than three blanks or an unparsable number gives
    // nothing.
    const auto a = t.find(open);
    if (a == std::string::npos) return std::nullopt;
    const auto start = a + open.size();
    const auto close = t.find(')', start);
    if (close == std::string::npos) return std::nullopt;
    Range r;
    r.text = t.substr(start, close - start);
    const auto b1 = r.text.find(' ');
    if (b1 == std::string::npos) return std::nullopt;
    const auto b2 = r.text.find(' ', b1 + 1);
    if (b2 == std::string::npos) return std::nullopt;
    const auto b3 = r.text.find(' ', b2 + 1);
    if (b3 == std::string::npos) return std::nullopt;
    const auto low = ParseNumber(r.text.substr(0, b1));
    const auto high = ParseNumber(r.text.substr(b2 + 1, b3 - b2 - 1));
    if (!low || !high) return std::nullopt;
    r.low = *low;
    r.high = *high;
    return r;
}

} // namespace

bool ParseBandLimits(Model& m)
{
    const auto rx = ParseRange(m.DataBandText, "Rx(");
    const auto tx = ParseRange(m.DataBandText, "Tx(");
    if (!rx || !tx) return false;
    m.DataBandRxText = rx->text;
    m.DataBandTxText = tx->text;
    m.RxLow = rx->low;
    m.RxHigh = rx->high;
    m.TxLow = tx->low;
    m.TxHigh = tx->high;
    return true;
}

} // namespace zt
