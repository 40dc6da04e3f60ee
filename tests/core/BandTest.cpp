/*
 * Checks, for both variants, that ParseBandLimits reads the receive and transmit limits from each
 * band's text. It also checks that band indexes other than 0 and 1 give no text, and that
 * malformed texts fail and leave the model unchanged.
 */
#include <gtest/gtest.h>

#include "Band.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

class BandLimits : public EachVariant {};

TEST_P(BandLimits, ParsedFromEachBandText)
{
    // Rows are bands 0 and 1; the columns are RxLow, RxHigh, TxLow and TxHigh, in that order.
    const double expected[2][4] = {
        {IsUhf() ? 400.0 : 136.0, IsUhf() ? 523.0 : 174.0, IsUhf() ? 400.0 : 136.0, IsUhf() ? 480.0 : 174.0},
        {IsUhf() ? 430.0 : 144.0, IsUhf() ? 432.0 : 146.0, IsUhf() ? 430.0 : 144.0, IsUhf() ? 432.0 : 146.0},
    };
    for (int band = 0; band < 2; ++band) {
        auto m = std::make_unique<Model>();
        m->DataBandText = BandText(V(), band);
        ASSERT_TRUE(ParseBandLimits(*m));
        EXPECT_EQ(m->RxLow, expected[band][0]);
        EXPECT_EQ(m->RxHigh, expected[band][1]);
        EXPECT_EQ(m->TxLow, expected[band][2]);
        EXPECT_EQ(m->TxHigh, expected[band][3]);
    }
}

TEST_P(BandLimits, OtherIndexesAndBadTextsFail)
{
    EXPECT_EQ(BandText(V(), 2), "");
    EXPECT_EQ(BandText(V(), -1), "");
    for (const char* text : {"", "Rx(144 MHz)", "Rx(a - b MHz) Tx(1 - 2 MHz)", "Tx(1 - 2 MHz)"}) {
        auto m = std::make_unique<Model>();
        // A non-zero marker, so a failed parse that still wrote RxLow would show.
        m->RxLow = 1;
        m->DataBandText = text;
        EXPECT_FALSE(ParseBandLimits(*m)) << text;
        EXPECT_EQ(m->RxLow, 1);
    }
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(BandLimits);

} // namespace
} // namespace zt::test
