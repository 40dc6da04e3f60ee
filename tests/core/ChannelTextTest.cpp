// The texts of a channel's fields for the grid and the printed report.
#include <gtest/gtest.h>

#include <functional>

#include "ChannelText.h"
#include "Fakes.h"
#include "LangText.h"
#include "Variant.h"

namespace zt::test {
namespace {

// Writes an English language file holding the texts for High, Low, Mid and None, then selects
// language index 1, so the power texts and the "None" texts come from that file.
class ChannelText : public ::testing::Test {
protected:
    ChannelText() : env(VhfVariant())
    {
        WriteFile(env.folder.path() / "language" / "english.ini",
                  "[OTHER]\n1204=High\n1205=Low\n1221=Mid\n1206=None\n");
        SetLanguage(*env.model, 1);
    }
    TestEnv env;
};

TEST_F(ChannelText, FieldTexts)
{
    // Each case sets fields of a fresh default ChannelRecord, then compares the text that one of
    // the lambdas below produces. Names end at the first NUL, and a Latin-1 byte comes out in its
    // two-byte UTF-8 form.
    struct Case {
        const char* what;
        std::function<void(ChannelRecord&)> set;
        std::function<std::string(const Context&, const ChannelRecord&)> text;
        const char* want;
    };
    const auto rxTone = [](const Context& c, const ChannelRecord& r) { return RxToneText(c, r); };
    const auto txTone = [](const Context& c, const ChannelRecord& r) { return TxToneText(c, r); };
    const auto signalling = [](const Context& c, const ChannelRecord& r) { return SignallingText(c, r); };
    // PowerText gives no value for a negative level; "-" stands for that case here.
    const auto power = [](const Context& c, const ChannelRecord& r) { return PowerText(c, r.Power).value_or("-"); };
    const auto bandwidth = [](const Context&, const ChannelRecord& r) { return BandwidthText(r.Bandwidth); };
    const auto name = [](const Context&, const ChannelRecord& r) { return ChannelNameText(r); };
    const std::vector<Case> cases = {
        {"name", [](ChannelRecord& r) { r.Name.Set("AB-1"); }, name, "AB-1"},
        {"name cut at NUL", [](ChannelRecord& r) { r.Name.SetWithNul("XY"); }, name, "XY"},
        {"name with Latin-1 byte", [](ChannelRecord& r) { r.Name.Set("Caf\xE9"); }, name, "Caf\xC3\xA9"},
        {"bandwidth 0", [](ChannelRecord& r) { r.Bandwidth = 0; }, bandwidth, "12.5K"},
        {"bandwidth 1", [](ChannelRecord& r) { r.Bandwidth = 1; }, bandwidth, "20K"},
        {"bandwidth 2", [](ChannelRecord& r) { r.Bandwidth = 2; }, bandwidth, "25K"},
        {"bandwidth 5", [](ChannelRecord& r) { r.Bandwidth = 5; }, bandwidth, "25K"},
        {"power 0", [](ChannelRecord& r) { r.Power = 0; }, power, "Low"},
        {"power 1", [](ChannelRecord& r) { r.Power = 1; }, power, "Mid"},
        {"power 2", [](ChannelRecord& r) { r.Power = 2; }, power, "High"},
        {"power 7", [](ChannelRecord& r) { r.Power = 7; }, power, "High"},
        {"power negative", [](ChannelRecord& r) { r.Power = -1; }, power, "-"},
        {"rx ctcss 0", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 0; }, rxTone, "62.5"},
        {"rx ctcss 50", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 50; }, rxTone, "254.1"},
        {"rx ctcss 51", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 51; }, rxTone, "62.5"},
        {"rx dcs 19", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 19; }, rxTone, "D023N"},
        {"rx dcs 19 inverted", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 19; r.RxDcsInvert = 1; }, rxTone, "D023I"},
        {"rx dcs 511", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 511; }, rxTone, "D777N"},
        {"rx dcs 512", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 512; }, rxTone, "D000N"},
        {"rx no tone", [](ChannelRecord& r) { r.RxToneType = 0; r.RxCtcss = 5; }, rxTone, "None"},
        {"rx reads no tx field", [](ChannelRecord& r) { r.TxToneType = 1; r.TxCtcss = 13; }, rxTone, "None"},
        {"tx ctcss 13", [](ChannelRecord& r) { r.TxToneType = 1; r.TxCtcss = 13; }, txTone, "100.0"},
        {"tx dcs invert 2", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = 8; r.TxDcsInvert = 2; }, txTone, "D010I"},
        {"tx type 3", [](ChannelRecord& r) { r.TxToneType = 3; }, txTone, "None"},
        {"dtmf 0", [](ChannelRecord& r) { r.OptSignal = 1; r.DtmfNo = 0; }, signalling, "DTMF M1"},
        {"dtmf 15", [](ChannelRecord& r) { r.OptSignal = 1; r.DtmfNo = 15; }, signalling, "DTMF M16"},
        {"2-tone 4", [](ChannelRecord& r) { r.OptSignal = 2; r.TwoToneNo = 4; }, signalling, "2tone 4"},
        {"5-tone 7", [](ChannelRecord& r) { r.OptSignal = 3; r.FiveToneNo = 7; }, signalling, "5tone 7"},
        {"no signalling", [](ChannelRecord& r) { r.OptSignal = 0; }, signalling, "None"},
        {"signalling 4", [](ChannelRecord& r) { r.OptSignal = 4; }, signalling, "None"},
    };
    for (const Case& c : cases) {
        ChannelRecord r;
        c.set(r);
        EXPECT_EQ(c.text(env.ctx, r), c.want) << c.what;
    }
}

TEST(ChannelOffset, KilohertzWithTwoDecimals)
{
    // The offset is divided by 100 and printed with two decimals: 60000 gives 600.00, 1250 gives
    // 12.50 and 5 gives 0.05.
    struct Case {
        Long offset;
        const char* text;
    };
    const Case cases[] = {{0, "0.00"}, {60000, "600.00"}, {1250, "12.50"}, {3800000, "38000.00"}, {5, "0.05"}};
    for (const Case& c : cases) EXPECT_EQ(ChannelOffsetText(c.offset), c.text) << c.offset;
}

} // namespace
} // namespace zt::test
