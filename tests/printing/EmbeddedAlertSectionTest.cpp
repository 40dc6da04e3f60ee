// The embedded-message and alert sections through the real dialogs, and a job
// that fails on the page of any section that reads a dialog.
#include <gtest/gtest.h>

#include "EditorReaders.h"
#include "Frm2Tone.h"
#include "Frm5Tone.h"
#include "FrmAlert.h"
#include "FrmDTMF.h"
#include "FrmEMG.h"
#include "PrintFixture.h"

namespace zt::test {
namespace {

using EmbeddedAlertSection = RealEditorFixture;

TEST_P(EmbeddedAlertSection, EmbeddedMessageBeforeAnyIdentificationRead)
{
    // Box 8 prints the embedded message through the dialog of a new data set.
    ASSERT_TRUE(PrintBoxes({8}));
    // Each text on a line is followed by @ and its x as a percentage, and texts are joined with "
    // | "; caption-only lines have no value.
    const std::vector<std::string> expected = {
        "Embedded Message@5",
        "Area Code@10",
        "Manufacture Code@10 | 12-1-E-1@35",
        "User Code@10 | 001A@35",
        std::string("Radio Type@10 | ") + (IsUhf() ? "ZT-UHF" : "ZT-VHF") + "@35",
        "Frequency@10 | " + BandText(V(), 0) + "@35",
        "Serial Number@10 | 2026121400000001@35",
        "Producted Date@10 | 2026-12-14@35",
        "Maintained Date@10 | 2026-12-14@35",
        "RF FW@10 | V1.00@35",
        "Maintained Description@10",
        "Dealer Code@10",
        "Stock Date@10 | 2026-12-14@35",
        "Sell Date@10 | 2026-12-14@35",
        "Seller@10",
    };
    EXPECT_EQ(Body(1), expected);
    // The page header line at y 1920 carries the data set's band text.
    EXPECT_EQ(Find(BandText(V(), 1)).y, 1920); // the page header shows the data set's band
    EXPECT_EQ(env.printer.documents.back().pages, 1);
}

TEST_P(EmbeddedAlertSection, AlertOfANewDataSet)
{
    // Snapshot to show that reading the alert editor changes no data.
    const auto data = M().RadioDataAll;
    ASSERT_TRUE(PrintBoxes({9}));
    const auto body = Body(1);
    // 14 lines: the heading, nine list rows, the group caption and its three rows.
    ASSERT_EQ(body.size(), 14u);
    EXPECT_EQ(body[0], Text(2600) + "@5");
    int row = 1;
    // List 7 is skipped because its caption is not printed.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        SCOPED_TRACE(i);
        const std::string& line = body[static_cast<std::size_t>(row++)];
        EXPECT_EQ(line.rfind(Text(2602 + i) + "@10", 0), 0u) << line;
        if (i != 2) { // the ID code list is empty for ID type none
            // Each other row ends with its value cell at 45.
            EXPECT_EQ(line.find("@45"), line.size() - 3) << line;
        }
    }
    EXPECT_EQ(body[10], Text(2612) + "@10");
    // The group rows are indented to 15 and their values sit at 50.
    EXPECT_EQ(body[11], Text(2613) + "@15 | OFF@50");
    EXPECT_EQ(body[12].rfind(Text(2614) + "@15 | ", 0), 0u);
    EXPECT_EQ(body[13].rfind(Text(2615) + "@15 | ", 0), 0u);
    EXPECT_EQ(Find(Text(2609)).text, ""); // Label1(7) is not printed
    EXPECT_EQ(M().RadioDataAll, data);
}

TEST_P(EmbeddedAlertSection, AutomaticDetection)
{
    struct Case {
        Byte stored;
        const char* printed;
    };
    // 1 prints ON; both 3 and 0 print OFF.
    for (const Case c : {Case{1, "ON"}, Case{3, "OFF"}, Case{0, "OFF"}}) {
        SCOPED_TRACE(int{c.stored});
        M().RadioData().Alert.AutoDetect = c.stored;
        ASSERT_TRUE(PrintBoxes({9}));
        EXPECT_EQ(CellRightOf(Text(2613), 50), c.printed);
        // The stored value stays as it was, 3 included, after the dialog read it.
        EXPECT_EQ(M().RadioData().Alert.AutoDetect, c.stored);
    }
}

// Every caption and heading these sections print has a text in both languages.
TEST_P(EmbeddedAlertSection, EveryPrintedCaptionHasATextInBothLanguages)
{
    // True when no element is an empty string.
    const auto none = [](const auto& texts) {
        return std::find(std::begin(texts), std::end(texts), std::string()) == std::end(texts);
    };
    for (const Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(M(), lang);
        const DtmfEditorTexts dtmf = ReadDtmfEditor(env.ctx);
        for (int i : kDtmfSettingsPrinted) EXPECT_FALSE(dtmf.Labels[i].empty()) << i;
        EXPECT_TRUE(none(dtmf.CodeLabels));
        EXPECT_FALSE(dtmf.SideToneLabel.empty());

        const TwoToneEditorTexts two = ReadTwoToneEditor(env.ctx);
        EXPECT_TRUE(none(std::array{two.Caption, two.EncodeTab, two.DecodeTab, two.SideToneLabel}));
        EXPECT_TRUE(none(two.DecodeLabels) && none(two.DecodeValues) && none(two.ToneLabels) && none(two.TimeLabels));

        const FiveToneEditorTexts five = ReadFiveToneEditor(env.ctx);
        EXPECT_TRUE(none(std::array{five.Caption, five.SideToneLabel, five.DecodeLabel}));
        EXPECT_TRUE(none(five.Labels) && none(five.DecodeHeads) && none(five.GridHeads) && none(five.PttCaptions));
        EXPECT_TRUE(none(five.FunctionItems) && none(five.ResponseItems));
        EXPECT_EQ(five.FunctionItems.size(), 7u);
        EXPECT_EQ(five.ResponseItems.size(), 3u);

        const EmbeddedMessageTexts emg = ReadEmbeddedMessage(env.ctx);
        EXPECT_FALSE(emg.AreaCodeLabel.empty());
        for (int i = 0; i < 14; ++i) {
            if (i == 7) continue; // the reason's second line: English only
            EXPECT_FALSE(emg.Labels[i].empty()) << i;
        }

        const AlertEditorTexts alert = ReadAlertEditor(env.ctx);
        for (int i = 0; i < kAlertLists; ++i) {
            // That one list is not printed, so its caption may be empty.
            if (i == kAlertListNotPrinted) continue;
            EXPECT_FALSE(alert.Labels[i].empty()) << i;
        }
        EXPECT_TRUE(none(std::array{alert.Caption, alert.GroupCaption, alert.AutoDetectLabel}));
        EXPECT_TRUE(none(alert.TimeLabels));
    }
}

TEST_P(EmbeddedAlertSection, FailureOnTheSectionsPageLeavesNothing)
{
    struct Case {
        const char* name;
        int box;
        int (*liveForms)();
    };
    const Case cases[] = {
        {"DTMF", 4, LiveForms<FrmDTMF>},          {"2-Tone", 5, LiveForms<Frm2Tone>},
        {"5-Tone", 6, LiveForms<Frm5Tone>},       {"embedded message", 8, LiveForms<FrmEMG>},
        {"alert", 9, LiveForms<FrmAlert>},
    };
    // Values an editor's load might rewrite; only the DTMF group code 255 is expected to be
    // repaired, to 9.
    M().RadioData().DTMFData.GroupCode = 255;
    M().RadioData().Alert.AutoDetect = 3;
    M().RadioData().Tone5Data.List[1].CodeLen = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto expected = M().RadioDataAll;
        if (c.box == 4) expected.RadioData.DTMFData.GroupCode = 9; // only the DTMF editor's load repair
        // Cleared so each case sees only its own failure message.
        env.messages.shown.clear();
        env.printer.failAtPage = 2; // the new page that ends the section's first page
        EXPECT_FALSE(PrintBoxes({c.box}));
        EXPECT_TRUE(env.printer.documents.empty());
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, "Printing failed. Nothing has been printed.");
        // The section's dialog must be destroyed even though the job failed.
        EXPECT_EQ(c.liveForms(), 0);
        // Any other change made by a dialog's load would break this comparison.
        EXPECT_EQ(M().RadioDataAll, expected);
    }
}

// Each test runs once for each variant.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(EmbeddedAlertSection);

} // namespace
} // namespace zt::test
