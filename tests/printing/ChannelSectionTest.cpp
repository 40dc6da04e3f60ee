// The channel section: the texts of a block's cells and the blocks of each page.
#include <gtest/gtest.h>

#include "ChannelList.h"
#include "LangText.h"
#include "PrintFixture.h"

namespace zt::test {
namespace {

// Prints only the channel section and reads back what the test printer recorded; tests edit
// channel 1 in place, so the helpers return references into the channel list.
class ChannelSection : public PrintFixture {
protected:
    // Channel 1 of the new data set.
    ChannelRecord& Channel1()
    {
        // FindChannel gives a negative index when channel 1 is missing; throwing stops the test
        // before the list is indexed with it.
        const int at = FindChannel(M(), 1);
        if (at < 0) throw std::logic_error("no channel 1");
        return M().ChannelList[at];
    }
    void AddChannel(Integer no)
    {
        // Writes the slot at the current count and then raises the count, so records are appended
        // in call order, not sorted.
        M().ChannelList[M().ChannelCount()] = NewChannelWithFreq(V(), no, "145.0");
        ++M().ChannelCount();
    }
    // The channel headings in printed order, with their pages.
    std::vector<std::pair<int, std::string>> Blocks() const
    {
        std::vector<std::pair<int, std::string>> out;
        // Headings sit at x 600; the one at y 2520 is "Channel Information", which also starts
        // with "Channel ", so it is left out.
        for (const auto& t : env.printer.Printed())
            if (t.x == 600 && t.y != 2520 && t.text.rfind("Channel ", 0) == 0) out.emplace_back(t.page, t.text);
        return out;
    }
};

TEST_P(ChannelSection, CellTexts)
{
    // label names a caption on the row that holds the cell, and x picks the value column: 30 for
    // the left value, 75 for the right one.
    struct Case {
        const char* name;
        std::function<void(ChannelRecord&)> set;
        std::string label;
        float x;
        std::string expected;
    };
    // Examples: an offset of 60000 prints as 600.00, a hundredth of it; the code 014452500 prints
    // as 144.52500; an all-F code prints no number, and one with a letter prints as stored.
    const Case cases[] = {
        {"offset plus 600 kHz", [](ChannelRecord& r) { r.Offset = 60000; r.OffsetDir = 2; }, "Offset", 30,
         "+ 600.00 KHz"},
        {"offset none", [](ChannelRecord& r) { r.Offset = 0; r.OffsetDir = 0; }, "Offset", 30, "Off 0.00 KHz"},
        {"DCS 19", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 19; r.RxDcsInvert = 0; }, "Decode", 30,
         "D023N"},
        {"DCS 19 inverted", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = 19; r.TxDcsInvert = 1; }, "Encode",
         75, "D023I"},
        {"DCS 512", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = 512; r.TxDcsInvert = 0; }, "Encode", 75,
         "D000N"},
        {"CTCSS 51", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 51; }, "Decode", 30, "62.5"},
        {"CTCSS 12", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 12; }, "Decode", 30, "97.4"},
        {"no tone", [](ChannelRecord& r) { r.TxToneType = 0; }, "Encode", 75, "Off"},
        {"DTMF M1", [](ChannelRecord& r) { r.OptSignal = 1; r.DtmfNo = 0; }, "Signalling", 30, "DTMF M1"},
        {"2-Tone 5", [](ChannelRecord& r) { r.OptSignal = 2; r.TwoToneNo = 5; }, "Signalling", 30, "2tone 5"},
        {"5-Tone 7", [](ChannelRecord& r) { r.OptSignal = 3; r.FiveToneNo = 7; }, "Signalling", 30, "5tone 7"},
        {"no signalling", [](ChannelRecord& r) { r.OptSignal = 4; }, "Signalling", 30, "Off"},
        {"receive frequency", [](ChannelRecord& r) { r.RxFreq.Set("014452500"); }, "RX Frequency", 30,
         "144.52500 MHz"},
        {"no transmit frequency", [](ChannelRecord& r) { r.TxFreq.Set("FFFFFFFFF"); }, "RX Frequency", 75, " MHz"},
        {"frequency code no number", [](ChannelRecord& r) { r.TxFreq.Set("14A500000"); }, "RX Frequency", 75,
         "14A500000 MHz"},
        {"name", [](ChannelRecord& r) { r.Name.Set("CALL"); }, "Name", 30, "CALL"},
        {"call tone on a defined set", [](ChannelRecord& r) { r.CallTone = 3; }, "Name", 75, "3"},
        {"call tone on a set not defined", [](ChannelRecord& r) { r.CallTone = 2; }, "Name", 75, "Off"},
        {"call tone off", [](ChannelRecord& r) { r.CallTone = 0; }, "Name", 75, "Off"},
        {"bandwidth", [](ChannelRecord& r) { r.Bandwidth = 0; }, "Bandwidth", 30, "12.5KHz"},
        {"power 1", [](ChannelRecord& r) { r.Power = 1; }, "Bandwidth", 75, "Middle"},
        {"power without item", [](ChannelRecord& r) { r.Power = 3; }, "Bandwidth", 75, "3"},
        {"squelch mode", [](ChannelRecord& r) { r.SqlMode = 4; }, "Signalling", 75, "Tone | CTCSS/DCS"},
        {"DTMF PTT-ID", [](ChannelRecord& r) { r.DtmfPttId = 2; }, "DTMF PTT-ID", 30, "EOT"},
        {"5-Tone PTT-ID", [](ChannelRecord& r) { r.FiveTonePttId = 3; }, "DTMF PTT-ID", 75, "Both"},
        {"busy lock", [](ChannelRecord& r) { r.BusyLock = 1; }, "Busy Lock", 30, "Repeater"},
        {"scrambler", [](ChannelRecord& r) { r.Scrambler = 2; }, "Busy Lock", 75, "S2"},
        {"TX inhibit on", [](ChannelRecord& r) { r.TxInhibit = 1; }, "TX Inhibit", 30, "ON"},
        {"TX inhibit 2", [](ChannelRecord& r) { r.TxInhibit = 2; }, "TX Inhibit", 30, "2"},
        {"compander off", [](ChannelRecord& r) { r.Compander = 0; }, "TX Inhibit", 75, "OFF"},
        {"reverse on", [](ChannelRecord& r) { r.Reverse = 1; }, "Reverse", 30, "ON"},
        {"talkaround -1", [](ChannelRecord& r) { r.Talkaround = -1; }, "Reverse", 75, "-1"},
        {"scan add on", [](ChannelRecord& r) { r.ScanAdd = 1; }, "Scan Add", 30, "ON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // saved restores channel 1 after each case so no case leaks into the next; before is taken
        // after the change to prove printing left the record as set.
        const ChannelRecord saved = Channel1();
        c.set(Channel1());
        const ChannelRecord before = Channel1();
        ASSERT_TRUE(PrintChannels());
        EXPECT_EQ(CellRightOf(c.label, c.x), c.expected);
        EXPECT_EQ(Channel1(), before); // printing changes nothing of the data
        Channel1() = saved;
    }
    EXPECT_TRUE(env.messages.shown.empty()); // not even for the code that is no number
}

TEST_P(ChannelSection, BlockLayoutAndLabels)
{
    ASSERT_TRUE(PrintChannels());
    // Heading at (600, 2520) and two empty lines; the first block starts below them.
    EXPECT_EQ(Find("Channel Information").y, 2520);
    const PrintedText head = Find("Channel 1");
    EXPECT_EQ(head.x, 600);
    EXPECT_EQ(head.y, 3120);
    EXPECT_FALSE(head.bold);
    const std::vector<std::pair<std::string, float>> labels[] = {
        {{"RX Frequency", 10}, {"TX Frequency", 55}}, {{"Offset", 10}}, {{"Name", 10}, {"Call Tone", 55}},
        {{"Bandwidth", 10}, {"Power", 55}},          {{"Decode", 10}, {"Encode", 55}},
        {{"Signalling", 10}, {"SQL Mode", 55}},       {{"DTMF PTT-ID", 10}, {"5Tone PTT-ID", 55}},
        {{"Busy Lock", 10}, {"Scrambler", 55}},       {{"TX Inhibit", 10}, {"Compander", 55}},
        {{"Reverse", 10}, {"Talkaround", 55}},        {{"Scan Add", 10}},
    };
    for (std::size_t line = 0; line < std::size(labels); ++line) {
        for (const auto& [label, x] : labels[line]) {
            SCOPED_TRACE(label);
            const PrintedText t = Find(label);
            // x is a percentage of the 12000-twip width: 10 gives 1200 and 55 gives 6600.
            EXPECT_EQ(t.x, 12000 * x / 100);
            // Label line n, counted from 0, lies n + 1 lines below the block heading, so the
            // eleventh line is at 3120 + 2200 = 5320.
            EXPECT_EQ(t.y, 3120 + 200 * (line + 1));
        }
    }
    // The next block follows without an empty line.
    EXPECT_EQ(Find("Channel VFO").y, 3120 + 12 * 200);
    // The second "RX Frequency" is the VFO block's first line.
    EXPECT_EQ(Find("RX Frequency", 1).y, 3120 + 13 * 200);
}

TEST_P(ChannelSection, PagesOfFiveBlocksInChannelOrder)
{
    using Blocks_ = std::vector<std::pair<int, std::string>>;
    // A new data set: channel 1 and the VFO on one page.
    ASSERT_TRUE(PrintChannels());
    EXPECT_EQ(Blocks(), (Blocks_{{1, "Channel 1"}, {1, "Channel VFO"}}));
    EXPECT_EQ(env.printer.documents.back().pages, 1);

    // Channels added 9 then 3 print in ascending order.
    AddChannel(9);
    AddChannel(3);
    ASSERT_TRUE(PrintChannels());
    EXPECT_EQ(Blocks(), (Blocks_{{1, "Channel 1"}, {1, "Channel 3"}, {1, "Channel 9"}, {1, "Channel VFO"}}));

    // Six records: the VFO alone on page 2.
    AddChannel(2);
    AddChannel(4);
    ASSERT_TRUE(PrintChannels());
    // Six records at five blocks a page push the VFO to page 2, whose last text is its footer.
    EXPECT_EQ(env.printer.documents.back().pages, 2);
    EXPECT_EQ(env.printer.TextsOnPage(2).back(), "- 2 -");
    const Blocks_ blocks = Blocks();
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[4], (std::pair<int, std::string>{1, "Channel 9"}));
    EXPECT_EQ(blocks[5], (std::pair<int, std::string>{2, "Channel VFO"}));
    // The block opening page 2 starts at 3120, the same top as the first block on page 1.
    EXPECT_EQ(Find("Channel VFO").y, 3120);
}

TEST_P(ChannelSection, FullChannelList)
{
    // With channel 1 and the VFO already present this makes 2 + 511 = 513 records.
    for (Integer no = 512; no >= 2; --no) AddChannel(no); // stored in descending order
    ASSERT_EQ(M().ChannelCount(), 513);
    // loads counts calls of the editor loader passed to Prt_UHFChannel; one load must serve the
    // whole job.
    int loads = 0;
    ASSERT_TRUE(PrintSection([&](PrintJob& job) {
        Prt_UHFChannel(job, [&] {
            ++loads;
            return HandMadeChannelEditor();
        });
    }));
    EXPECT_EQ(loads, 1);
    // 513 blocks at five a page: 102 full pages and three blocks on page 103.
    EXPECT_EQ(env.printer.documents.back().pages, 103);
    const auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 513u);
    EXPECT_EQ(blocks[510], (std::pair<int, std::string>{103, "Channel 511"}));
    EXPECT_EQ(blocks[511], (std::pair<int, std::string>{103, "Channel 512"}));
    EXPECT_EQ(blocks[512], (std::pair<int, std::string>{103, "Channel VFO"}));
    // Five blocks and the footer fit the page: the last line of a full page lies above the footer.
    EXPECT_EQ(Find("Scan Add", 4).y, 3120 + 4 * 2400 + 11 * 200);
    EXPECT_LT(Find("Scan Add", 4).y + 200, 15520);
}

TEST_P(ChannelSection, EmptyChannelListPrintsOnePageWithoutTheEditor)
{
    // Zero records, not even the VFO: no block prints and the loader must not run.
    M().ChannelCount() = 0;
    bool loaded = false;
    ASSERT_TRUE(PrintSection([&](PrintJob& job) {
        Prt_UHFChannel(job, [&] {
            loaded = true;
            return HandMadeChannelEditor();
        });
    }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(env.printer.documents.back().pages, 1);
    // The lone page still has the section heading and its footer.
    EXPECT_EQ(Find("Channel Information").y, 2520);
    EXPECT_EQ(Find("- 1 -").y, 15520);
    EXPECT_TRUE(Blocks().empty());
}

TEST_P(ChannelSection, ChineseTexts)
{
    // Language 2 switches the section's headings and on/off values to the Chinese texts.
    SetLanguage(M(), 2);
    Channel1().TxInhibit = 1;
    ASSERT_TRUE(PrintChannels());
    EXPECT_EQ(Find("信道 1").y, 3120);
    EXPECT_EQ(Find("信道 VFO").y, 3120 + 12 * 200);
    EXPECT_EQ(Find("信道信息").y, 2520);
    // TxInhibit 1 gives the Chinese on text; the compander cell on the same row shows the Chinese
    // off text.
    EXPECT_EQ(CellRightOf("TX Inhibit", 30), "开");
    EXPECT_EQ(CellRightOf("TX Inhibit", 75), "关");
}

// Runs every test of the fixture once for each variant the macro defines.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ChannelSection);

} // namespace
} // namespace zt::test
