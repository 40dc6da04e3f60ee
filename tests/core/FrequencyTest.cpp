/*
 * Tests the conversions between frequency texts and fixed-width digit codes, the 50 kHz and 12.5
 * kHz grids, and the checked entry of receive, transmit, FM and offset values, once for each
 * deliverable variant. The Freq fixture writes a language file whose OTHER id 2001 holds the range
 * warning, so a test counts warnings by matching that text among the shown messages. Check clears
 * the shown messages before its call, so each count covers that call alone, and UseBand sets the
 * band number and text and then parses the band limits.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "Frequency.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// Matched exactly against each shown message; the fixture stores it as OTHER id 2001.
constexpr const char* kWarning = "Out of range!";

// A model of the deliverable in one band, with a language file that holds the
// range warning.
class Freq : public EachVariant {
protected:
    void SetUp() override
    {
        WriteFile(env.folder.path() / "language" / "english.ini", std::string("[OTHER]\r\n2001=") + kWarning + "\r\n");
        env.model->LangFileName = "english.ini";
        env.model->FmLow = 76.0;
        env.model->FmHigh = 108.0;
        // Band 1 by default; the tables below show its limits as 144 to 146 MHz (VHF) and 430 to
        // 432 MHz (UHF).
        UseBand(1);
    }
    void UseBand(int band)
    {
        env.model->DataBand = static_cast<Integer>(band);
        env.model->DataBandText = BandText(V(), band);
        ASSERT_TRUE(ParseBandLimits(*env.model));
    }
    std::size_t Warnings() const
    {
        std::size_t n = 0;
        for (const auto& m : env.messages.shown) n += m.text == kWarning ? 1 : 0;
        return n;
    }
    // Runs one check and returns its result with the warnings it showed.
    template <class F>
    std::pair<std::string, std::size_t> Check(F f)
    {
        env.messages.shown.clear();
        std::string r = f();
        return {r, Warnings()};
    }

    TestEnv env{V()};
};

TEST(FrequencyCodes, TextToCodeTable)
{
    // Codes count 10 Hz steps in nine digits: 144.5 times 100000 is 14450000, written 014450000,
    // and a sixth decimal rounds, so 144.123455 becomes 014412346. Negative, non-numeric, too
    // large or blank-led text gives an empty code.
    const std::pair<const char*, const char*> freq[] = {
        {"145", "014500000"},       {"5", "000500000"},         {"1450", "014500000"},
        {"145000", "014500000"},    {"144.5", "014450000"},     {"144.12345", "014412345"},
        {"144.123455", "014412346"}, {"9999.99999", "999999999"}, {"0.0", "000000000"},
        {"", ""},                   {"abc", ""},                {"ab.c", ""},
        {"-1.5", ""},               {"-5", ""},                 {"10000.0", ""},
        {"1.5e300", ""},            {"1e300", ""},              {" 145", ""},
    };
    for (const auto& [text, code] : freq) EXPECT_EQ(FreqTextToCode(text), code) << text;

    // FM codes count 100 Hz steps in eight digits, 88.5 times 10000 giving 00885000; unlike the
    // nine-digit codes, bad text gives FFFFFFFF and only empty text gives an empty code.
    const std::pair<const char*, const char*> fm[] = {
        {"100", "01000000"}, {"88.5", "00885000"}, {"76.0000", "00760000"}, {"", ""},
        {"x", "FFFFFFFF"},   {"-5", "FFFFFFFF"},   {"1e20", "FFFFFFFF"},
    };
    for (const auto& [text, code] : fm) EXPECT_EQ(FmTextToCode(text), code) << text;
}

TEST(FrequencyCodes, SnapsToTheGrids)
{
    // Rounds to the nearest 0.05 MHz: 88.52 lies nearer 88.5, and 88.53 lies nearer 88.55.
    EXPECT_DOUBLE_EQ(Snap50k(88.52), 88.5);
    EXPECT_DOUBLE_EQ(Snap50k(88.53), 88.55);
    EXPECT_DOUBLE_EQ(Snap50k(88.5), 88.5);
    EXPECT_DOUBLE_EQ(Snap50k(107.99), 108.0);
    EXPECT_DOUBLE_EQ(Snap50k(1e6), 1e6); // beyond 16 bits of 10 kHz: left alone, no failure

    // The midpoint 606.25 decides: 606.2 falls to 600 and 606.3 rises to 612.5.
    EXPECT_DOUBLE_EQ(Snap12k5(606.2), 600.0);
    EXPECT_DOUBLE_EQ(Snap12k5(606.3), 612.5);
    EXPECT_DOUBLE_EQ(Snap12k5(612.5), 612.5);
    EXPECT_DOUBLE_EQ(Snap12k5(600.04), 600.0); // on the grid even when the 100 Hz units are
    EXPECT_DOUBLE_EQ(Snap12k5(0), 0.0);
    EXPECT_DOUBLE_EQ(Snap12k5(1e12), 1e12);
}

TEST_P(Freq, CodeToTextTable)
{
    Model& m = *env.model;
    // Nine-digit codes give five decimals and eight-digit FM codes give two; all-F, blank or
    // NUL-filled codes give empty text, and FmCodeToText also takes a plain number such as 88.5.
    EXPECT_EQ(FreqCodeToText(env.ctx, "014450000"), "144.50000");
    EXPECT_EQ(FreqCodeToText(env.ctx, "043150000"), "431.50000");
    EXPECT_EQ(FreqCodeToText(env.ctx, "FFFFFFFFF"), "");
    EXPECT_EQ(FreqCodeToText(env.ctx, "         "), "");
    EXPECT_EQ(FreqCodeToText(env.ctx, std::string("\0        ", 9)), "");
    EXPECT_EQ(FmCodeToText(env.ctx, "00885000"), "88.50");
    EXPECT_EQ(FmCodeToText(env.ctx, "01080000"), "108.00");
    EXPECT_EQ(FmCodeToText(env.ctx, "88.5"), "88.50");
    EXPECT_EQ(FmCodeToText(env.ctx, "FFFFFFFF"), "");
    EXPECT_EQ(FmCodeToText(env.ctx, ""), "");
    EXPECT_TRUE(env.messages.shown.empty());

    // A code that is no number is reported and shown as the lower limit.
    UseBand(0);
    // Band 0 starts at 400 MHz (UHF) or 136 MHz (VHF), and the FM fallback is FmLow printed with
    // four decimals. Each bad code shows one plain "Not IsNumeric" message.
    EXPECT_EQ(FreqCodeToText(env.ctx, "0144A0000"), IsUhf() ? "400" : "136");
    EXPECT_EQ(FmCodeToText(env.ctx, "ABCDEFGH"), "76.0000");
    ASSERT_EQ(env.messages.shown.size(), 2u);
    for (const auto& shown : env.messages.shown) {
        EXPECT_EQ(shown.text, "Not IsNumeric");
        EXPECT_EQ(shown.icon, MsgIcon::None);
    }
    // The fallback follows the model's RxLow, whichever the variant.
    m.RxLow = 136.25;
    EXPECT_EQ(FreqCodeToText(env.ctx, "1e5"), "136.25"); // "1e5." is no number either
}

TEST_P(Freq, ReceiveCheckTable)
{
    const std::string lo = IsUhf() ? "430.00000" : "144.00000";
    const std::string hi = IsUhf() ? "432.00000" : "146.00000";
    const std::string mid = IsUhf() ? "431.00000" : "145.00000";
    const std::string midCode = IsUhf() ? "043100000" : "014500000";
    const std::string above = IsUhf() ? "433" : "150";
    const std::string below = IsUhf() ? "429.99999" : "143.99999";
    struct Case {
        std::string text, previous, result;
        std::size_t warnings;
    };
    // An all-F previous code counts as none, just like an empty one, and empty text counts as no
    // number; a sixth decimal rounds, so 145.123455 becomes 145.12346.
    const Case cases[] = {
        {above, midCode, mid, 1},       // out of band: back to the previous frequency
        {above, "FFFFFFFFF", hi, 1},    // no previous frequency: the violated limit
        {above, "", hi, 1},
        {below, "", lo, 1},
        {below, midCode, mid, 1},
        {"abc", midCode, mid, 1},       // no number: the previous frequency
        {"abc", "", lo, 1},             // or the lower limit
        {"", "", lo, 1},
        {lo, "", lo, 0},                // both limits belong to the band
        {hi, midCode, hi, 0},
        {IsUhf() ? "431.123455" : "145.123455", "", IsUhf() ? "431.12346" : "145.12346", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.previous);
        const auto [r, w] = Check([&] { return FreqTextChecked(env.ctx, c.text, c.previous); });
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(w, c.warnings);
    }
    // One call gives exactly one warning, shown with an exclamation icon and an OK button.
    Check([&] { return FreqTextChecked(env.ctx, "x", ""); });
    ASSERT_EQ(env.messages.shown.size(), 1u);
    const auto& shown = env.messages.shown.back();
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.caption, ""); // the application title
}

TEST_P(Freq, TransmitCheckUsesTheTransmitBand)
{
    // Band 0: receive up to 523 MHz (UHF) / 174 MHz (VHF), transmit up to 480 / 174.
    UseBand(0);
    struct Case {
        const char* text;
        const char* previous;
        const char* uhf;
        const char* vhf;
        std::size_t warnings;
    };
    // A previous code is returned as it is even when it lies outside the transmit band, as 450 MHz
    // does in VHF. With no previous code the violated limit is used, so 390 becomes 400 in UHF but
    // 174 in VHF.
    const Case cases[] = {
        {"500", "045000000", "450.00000", "450.00000", 1},
        {"500", "FFFFFFFFF", "480.00000", "174.00000", 1},
        {"390", "", "400.00000", "174.00000", 1},
        {"100", "", "400.00000", "136.00000", 1},
        {"x", "", "400.00000", "136.00000", 1},
        {"", "045000000", "450.00000", "450.00000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [r, w] = Check([&] { return TxFreqTextChecked(env.ctx, c.text, c.previous); });
        EXPECT_EQ(r, IsUhf() ? c.uhf : c.vhf);
        EXPECT_EQ(w, c.warnings);
    }
    const std::string top = IsUhf() ? "480" : "174";
    const std::string bottom = IsUhf() ? "400" : "136";
    // Both transmit limits are accepted without a warning.
    for (const std::string& edge : {top, bottom}) {
        const auto [r, w] = Check([&] { return TxFreqTextChecked(env.ctx, edge, ""); });
        EXPECT_EQ(r, edge + ".00000");
        EXPECT_EQ(w, 0u);
    }
    // The receive box of the same band takes 500 MHz in the UHF deliverable.
    EXPECT_EQ(Check([&] { return FreqTextChecked(env.ctx, "500", ""); }),
              IsUhf() ? std::make_pair(std::string("500.00000"), std::size_t{0})
                      : std::make_pair(std::string("174.00000"), std::size_t{1}));

    UseBand(1);
    // In band 1 the transmit limits equal the receive ones, and empty text with no previous code
    // gives the lower limit.
    EXPECT_EQ(Check([&] { return TxFreqTextChecked(env.ctx, IsUhf() ? "433" : "147", ""); }),
              std::make_pair(std::string(IsUhf() ? "432.00000" : "146.00000"), std::size_t{1}));
    EXPECT_EQ(Check([&] { return TxFreqTextChecked(env.ctx, "", ""); }).first, IsUhf() ? "430.00000" : "144.00000");
}

TEST_P(Freq, TransmitBoxChecksAgainstTheBandTheDeliverableUses)
{
    Model& m = *env.model;
    m.RxLow = 400;
    m.RxHigh = 523;
    m.TxLow = 400;
    m.TxHigh = 480;
    // With receive limits of 400 to 523 and transmit limits of 400 to 480, only UHF clamps 500 to
    // 480 with a warning; VHF returns it unchanged.
    const auto [r, w] = Check([&] { return TxBoxTextChecked(env.ctx, "500", ""); });
    EXPECT_EQ(r, IsUhf() ? "480.00000" : "500.00000");
    EXPECT_EQ(w, IsUhf() ? 1u : 0u);
}

TEST_P(Freq, FmCheckTable)
{
    struct Case {
        const char* text;
        const char* result;
        std::size_t warnings;
    };
    // Values snap to the 50 kHz grid and print with four decimals. A value that snaps into range,
    // such as 107.99 to 108, passes silently; out-of-range values go to the violated limit, and
    // bad or empty text goes to FmLow, each with one warning.
    const Case cases[] = {
        {"75", "76.0000", 1},    {"76", "76.0000", 0},      {"108", "108.0000", 0},  {"108.01", "108.0000", 1},
        {"88.52", "88.5000", 0}, {"88.53", "88.5500", 0},   {"107.99", "108.0000", 0}, {"x", "76.0000", 1},
        {"", "76.0000", 1},      {"1e300", "108.0000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [r, w] = Check([&] { return FmTextChecked(env.ctx, c.text); });
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(w, c.warnings);
    }
    // The checked text feeds FmTextToCode directly: 88.53 snaps to 88.55 and codes as 00885500.
    EXPECT_EQ(FmTextToCode(FmTextChecked(env.ctx, "88.53")), "00885500");
}

TEST_P(Freq, OffsetTable)
{
    struct Case {
        int band;
        const char* text;
        const char* vhf;
        const char* uhf;
    };
    // Band 1 caps offsets at 2000, and other bands at 38000 (VHF) or 123000 (UHF). Negative values
    // give 0.00, text that is no number gives a bare "0", and values snap to the 12.5 grid, so
    // 1999.99 becomes 2000.00.
    const Case cases[] = {
        {1, "2500", "2000.00", "2000.00"},        {1, "-5", "0.00", "0.00"},
        {1, "abc", "0", "0"},                      {1, "", "0", "0"},
        {1, "606.2", "600.00", "600.00"},          {1, "606.3", "612.50", "612.50"},
        {1, "1999.99", "2000.00", "2000.00"},      {1, "600.04", "600.00", "600.00"},
        {0, "150000", "38000.00", "123000.00"},    {0, "37999.9", "38000.00", "38000.00"},
        {0, "1e300", "38000.00", "123000.00"},     {0, "-1e300", "0.00", "0.00"},
        {2, "150000", "38000.00", "123000.00"}, // any band but 1 has the band-0 limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + " " + c.text);
        env.model->DataBand = static_cast<Integer>(c.band);
        EXPECT_EQ(OffsetText(env.ctx, c.text), IsUhf() ? c.uhf : c.vhf);
    }
    EXPECT_TRUE(env.messages.shown.empty()); // offsets are corrected silently
}

// Runs each TEST_P of Freq once per variant; IsUhf() picks the expectations.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(Freq);

} // namespace
} // namespace zt::test
