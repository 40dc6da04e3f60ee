// The channel and FM-preset grids, the caption and the lookup lists.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "ComboBox.h"
#include "FlexGrid.h"
#include "MainWindowFixture.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// Each test in this group runs once for the VHF variant and once for the UHF variant.
class MainWindowStart : public EachVariant {};

TEST_P(MainWindowStart, CaptionAndDefaultDataSet)
{
    MainWindowFixture f(V());
    auto w = f.Open();
    // The caption is built from the variant name, the model and the band text, followed by new.dat
    // for the default data set.
    const std::string band = IsUhf() ? "Rx(430 - 432 MHz) Tx(430 - 432 MHz)" : "Rx(144 - 146 MHz) Tx(144 - 146 MHz)";
    const std::string model = IsUhf() ? "ZT-UHF" : "ZT-VHF";
    EXPECT_EQ(w->windowTitle().toStdString(), V().name + "[" + model + ":" + band + "][File:new.dat]");
    // While the window exists it is registered as the context's view; the reset at the end of the
    // test checks that destroying the window clears it again.
    EXPECT_EQ(f.env.ctx.view, w.get());
    EXPECT_TRUE(w->Loaded());

    // Channel 1 and the VFO are filled, every other row only has its label.
    FlexGrid* ch = w->MSFlexGrid1[0];
    const QString freq = IsUhf() ? "431.50000" : "144.50000";
    EXPECT_EQ(ch->TextMatrix(1, 1), freq);
    // Row 513 is the VFO row, so the default data fill both channel 1 and the VFO with the same
    // frequency.
    EXPECT_EQ(ch->TextMatrix(513, 1), freq);
    EXPECT_EQ(ch->TextMatrix(513, 8), "None"); // a tone index, but no tone type
    EXPECT_EQ(ch->TextMatrix(1, 5), "25K");
    EXPECT_EQ(ch->TextMatrix(1, 7), "High");
    // Rows 2, 100 and 512 are samples of the empty channel rows: column 0 holds the row number and
    // columns 1 to 10 are blank.
    for (int r : {2, 100, 512}) {
        EXPECT_EQ(ch->TextMatrix(r, 0), QString::number(r));
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(ch->TextMatrix(r, c), "") << r << "," << c;
    }
    FlexGrid* fm = w->MSFlexGrid1[2];
    // FM row 100 is the FM VFO, and it is the only FM row filled by default.
    EXPECT_EQ(fm->TextMatrix(100, 1), "100.00");
    EXPECT_EQ(fm->TextMatrix(100, 2), "Scan");
    EXPECT_EQ(fm->TextMatrix(1, 1), "");

    w.reset();
    EXPECT_EQ(f.env.ctx.view, nullptr);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(MainWindowStart);

// The window is opened in the constructor, always with the VHF variant, so each test only has to
// change the data and redraw.
class GridDisplay : public ::testing::Test {
protected:
    GridDisplay() : f(VhfVariant()) { w = f.Open(); }
    // Rx code "014450000" is shown as "144.50000", and the all-F Tx code is shown as an empty
    // cell, as the "no tx frequency" case expects.
    ChannelRecord Channel(int no)
    {
        ChannelRecord r;
        r.ChNo = static_cast<Integer>(no);
        r.Used = 1;
        r.RxFreq.Set("014450000");
        r.TxFreq.Set("FFFFFFFFF");
        return r;
    }
    // The first list.size() slots are overwritten and the channel count is set to that size, so
    // slots beyond the list are not counted.
    void SetChannels(const std::vector<ChannelRecord>& list)
    {
        for (std::size_t i = 0; i < list.size(); ++i) f.M().ChannelList[static_cast<int>(i)] = list[i];
        f.M().ChannelCount() = static_cast<Integer>(list.size());
    }
    FlexGrid* Ch() { return w->MSFlexGrid1[0]; }

    MainWindowFixture f;
    std::unique_ptr<frmMain> w;
};

TEST_F(GridDisplay, CellTextsOfChannelFields)
{
    struct Case {
        const char* what;
        std::function<void(ChannelRecord&)> set;
        int col;
        const char* want;
    };
    // Case i gets channel number i + 1 and is checked on grid row i + 1. Out-of-range values are
    // shown as follows: CTCSS 50 is the last list entry "254.1" while 51 shows entry 0, "62.5";
    // DCS 512 falls back to "D000N"; roger tone 9 shows "Off" but 8 shows "8"; DtmfNo 0 is shown
    // as M1; an invert value of 2 shows "I" just as 1 does.
    const std::vector<Case> cases = {
        {"rx frequency", [](ChannelRecord&) {}, 1, "144.50000"},
        {"no tx frequency", [](ChannelRecord&) {}, 2, ""},
        {"name", [](ChannelRecord& r) { r.Name.Set("AB-1"); }, 3, "AB-1"},
        {"name with NUL", [](ChannelRecord& r) { r.Name.SetWithNul("XY"); }, 3, "XY"},
        {"call tone set", [](ChannelRecord& r) { r.CallTone = 3; }, 4, "3"},
        {"call tone off", [](ChannelRecord& r) { r.CallTone = 0; }, 4, "Off"},
        {"roger tone 9", [](ChannelRecord& r) { r.RogerTone = 9; }, 6, "Off"},
        {"roger tone 8", [](ChannelRecord& r) { r.RogerTone = 8; }, 6, "8"},
        {"bandwidth 0", [](ChannelRecord& r) { r.Bandwidth = 0; }, 5, "12.5K"},
        {"bandwidth 1", [](ChannelRecord& r) { r.Bandwidth = 1; }, 5, "20K"},
        {"bandwidth 5", [](ChannelRecord& r) { r.Bandwidth = 5; }, 5, "25K"},
        {"power 0", [](ChannelRecord& r) { r.Power = 0; }, 7, "Low"},
        {"power 1", [](ChannelRecord& r) { r.Power = 1; }, 7, "Mid"},
        {"power 7", [](ChannelRecord& r) { r.Power = 7; }, 7, "High"},
        {"power negative", [](ChannelRecord& r) { r.Power = -1; }, 7, ""},
        {"rx ctcss 50", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 50; }, 8, "254.1"},
        {"rx ctcss 51", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 51; }, 8, "62.5"},
        {"rx dcs 19", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 19; }, 8, "D023N"},
        {"rx dcs inverted", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 19; r.RxDcsInvert = 1; }, 8, "D023I"},
        {"rx dcs 511", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 511; }, 8, "D777N"},
        {"rx dcs 512", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 512; }, 8, "D000N"},
        {"rx no tone", [](ChannelRecord& r) { r.RxToneType = 0; r.RxCtcss = 5; }, 8, "None"},
        {"tx ctcss", [](ChannelRecord& r) { r.TxToneType = 1; r.TxCtcss = 13; }, 9, "100.0"},
        {"tx dcs inverted 2", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = 8; r.TxDcsInvert = 2; }, 9, "D010I"},
        {"tx type 3", [](ChannelRecord& r) { r.TxToneType = 3; }, 9, "None"},
        {"dtmf", [](ChannelRecord& r) { r.OptSignal = 1; r.DtmfNo = 0; }, 10, "DTMF M1"},
        {"2-tone", [](ChannelRecord& r) { r.OptSignal = 2; r.TwoToneNo = 4; }, 10, "2tone 4"},
        {"5-tone", [](ChannelRecord& r) { r.OptSignal = 3; r.FiveToneNo = 7; }, 10, "5tone 7"},
        {"no signalling", [](ChannelRecord& r) { r.OptSignal = 0; }, 10, "None"},
    };
    std::vector<ChannelRecord> list;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ChannelRecord r = Channel(static_cast<int>(i) + 1);
        cases[i].set(r);
        list.push_back(r);
    }
    // Channel 513 is appended so that the VFO row is also drawn; no case uses that row.
    list.push_back(Channel(513));
    SetChannels(list);
    // The snapshot proves that the corrected cell texts are never written back into the records.
    const auto before = f.M().ChannelList;
    w->ShowListByData();

    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Ch()->TextMatrix(static_cast<int>(i) + 1, cases[i].col).toStdString(), cases[i].want) << cases[i].what;
    // Column 11 is never filled from a channel record, even though every field has a value.
    EXPECT_EQ(Ch()->TextMatrix(1, 11), "");
    // Out-of-range codes are corrected on the screen only.
    EXPECT_EQ(f.M().ChannelList, before);
}

TEST_F(GridDisplay, UsedEmptyAndMissingRows)
{
    // The unused channel has a name, so the test can see that a full redraw hides it and a
    // single-row redraw shows it.
    ChannelRecord unused = Channel(7);
    unused.Used = 0;
    unused.Name.Set("HIDDEN");
    // Channel numbers 600 and 0 match no grid row, because channel rows run from 1 to 513; the
    // full redraw must still draw rows 1, 7 and 513 correctly.
    ChannelRecord damaged = Channel(600);
    ChannelRecord zero = Channel(0);
    SetChannels({Channel(1), unused, damaged, zero, Channel(513)});
    w->ShowListByData();

    EXPECT_EQ(Ch()->TextMatrix(1, 1), "144.50000");
    EXPECT_EQ(Ch()->TextMatrix(7, 3), "");
    EXPECT_EQ(Ch()->TextMatrix(513, 0), "VFO");

    // A redraw of one row shows the channel whether it is used or not.
    w->ReShowGrid(0, 7);
    EXPECT_EQ(Ch()->TextMatrix(7, 3), "HIDDEN");
    // A number no channel has any more: the row is emptied, its label stays.
    f.M().ChannelList[0].ChNo = 2;
    w->ReShowGrid(0, 1);
    EXPECT_EQ(Ch()->TextMatrix(1, 1), "");
    EXPECT_EQ(Ch()->TextMatrix(1, 0), "1");
    // Rows outside the grid change nothing.
    w->ReShowGrid(0, 600);
    w->ReShowGrid(0, 0);
    // Grid index 1 is the spare grid; this call, like the two out-of-range rows, must leave the
    // channel grid's header text untouched.
    w->ReShowGrid(1, 5);
    EXPECT_EQ(Ch()->TextMatrix(0, 1), "Rx Freq");
}

TEST_F(GridDisplay, RedrawOfColumnsTouchesOnlyThoseColumnsOfUsedChannels)
{
    ChannelRecord a = Channel(3);
    a.CallTone = 1;
    a.RogerTone = 2;
    ChannelRecord unused = Channel(4);
    unused.Used = 0;
    // Channel 4 is unused but gets a new call tone below, to check that ReShowCols skips unused
    // channels.
    SetChannels({a, unused, Channel(513)});
    w->ShowListByData();

    f.M().ChannelList[0].CallTone = 5;
    f.M().ChannelList[0].RogerTone = 0;
    f.M().ChannelList[0].Name.Set("NEW");
    f.M().ChannelList[1].CallTone = 6;
    // Only columns 4 and 6 of used channels are rewritten: row 3 shows the new tones (roger tone 0
    // as "Off"), its name cell stays empty although Name changed, and row 4 stays blank.
    w->ReShowCols(4, 6);
    EXPECT_EQ(Ch()->TextMatrix(3, 4), "5");
    EXPECT_EQ(Ch()->TextMatrix(3, 6), "Off");
    EXPECT_EQ(Ch()->TextMatrix(3, 3), "");
    EXPECT_EQ(Ch()->TextMatrix(4, 4), "");

    // Columns outside 3 to 10 are never written this way.
    w->ReShowCols({1, 2, 11, 12}, 0);
    EXPECT_EQ(Ch()->TextMatrix(3, 1), "144.50000");
    EXPECT_EQ(Ch()->TextMatrix(3, 11), "");
}

TEST_F(GridDisplay, FmPresetRows)
{
    // An FM code is eight digits: "00880000" shows as "88.00" and "01075000" as "107.50". Flag 0
    // shows "Skip" and flag 1 "Scan".
    auto& fm = f.M().FmList();
    fm[0].Used = 1;
    fm[0].Freq.Set("00880000");
    fm[0].Flag = 0;
    fm[1].Used = 1;
    fm[1].Freq.Set("01075000");
    fm[1].Flag = 2; // out of range: item 0
    fm[2].Used = 0;
    fm[2].Freq.Set("00900000");
    w->ShowListByData();

    FlexGrid* g = w->MSFlexGrid1[2];
    EXPECT_EQ(g->TextMatrix(1, 1), "88.00");
    EXPECT_EQ(g->TextMatrix(1, 2), "Skip");
    EXPECT_EQ(g->TextMatrix(2, 1), "107.50");
    EXPECT_EQ(g->TextMatrix(2, 2), "Skip");
    EXPECT_EQ(g->TextMatrix(3, 1), "");
    EXPECT_EQ(g->TextMatrix(3, 2), "");
    // Rows 1 to 99 are labelled with their number, and row 100, the FM VFO, is labelled "VFO".
    EXPECT_EQ(g->TextMatrix(99, 0), "99");
    EXPECT_EQ(g->TextMatrix(100, 0), "VFO");

    // One row is redrawn whatever its Used; an open frequency editor takes the new text.
    w->Text2->show();
    w->ComboRScan->show();
    w->ReShowGrid(2, 3);
    EXPECT_EQ(g->TextMatrix(3, 1), "90.00");
    EXPECT_EQ(g->TextMatrix(3, 2), "Scan");
    EXPECT_EQ(w->Text2->text(), "90.00");
    EXPECT_TRUE(w->ComboRScan->isHidden());
}

TEST_F(GridDisplay, LookAndLabelsAfterARedisplay)
{
    w->ShowListByData();
    FlexGrid* ch = Ch();
    // There are 514 rows (the header, channels 1 to 512 and the VFO row) and 12 columns (the label
    // column plus columns 1 to 11).
    EXPECT_EQ(ch->Rows(), 514);
    EXPECT_EQ(ch->Cols(), 12);
    EXPECT_EQ(ch->TextMatrix(0, 0), "No.");
    EXPECT_EQ(ch->TextMatrix(0, 8), "Tone\r\nRx");
    EXPECT_EQ(ch->TextMatrix(0, 9), "Tone\r\nTx");
    EXPECT_EQ(ch->TextMatrix(512, 0), "512");
    // Header cells are dark blue, while the number labels in column 0 are a brighter blue.
    EXPECT_EQ(ch->CellForeColor(0, 0), QColor(0, 0, 155));
    EXPECT_EQ(ch->CellForeColor(0, 11), QColor(0, 0, 155));
    EXPECT_EQ(ch->CellForeColor(7, 0), QColor(0, 0, 255));
    // Rows 2 and 512 get the light background, and row 3 does not.
    EXPECT_EQ(ch->CellBackColor(2, 1), QColor(250, 250, 240));
    EXPECT_EQ(ch->CellBackColor(512, 11), QColor(250, 250, 240));
    EXPECT_NE(ch->CellBackColor(3, 1), QColor(250, 250, 240));
    EXPECT_EQ(ch->ColWidth(0), 600);
    EXPECT_EQ(ch->ColWidth(5), 1500);
    // Column 10, the signalling column, is filled with text but has zero width.
    EXPECT_EQ(ch->ColWidth(10), 0);
    EXPECT_EQ(ch->ColAlignment(3), Qt::AlignCenter);
    // The current cell is the last one coloured.
    EXPECT_EQ(ch->Row(), 512);
    EXPECT_EQ(ch->Col(), 11);

    FlexGrid* fm = w->MSFlexGrid1[2];
    EXPECT_EQ(fm->Rows(), 101);
    EXPECT_EQ(fm->TextMatrix(0, 0), "ID");
    EXPECT_EQ(fm->TextMatrix(0, 2), "Flag");
    EXPECT_EQ(fm->BackColorBkg(), QColor(128, 128, 128));

    FlexGrid* spare = w->MSFlexGrid1[1];
    // The spare grid has 130 rows, and every one of its cells is empty after a redisplay.
    EXPECT_EQ(spare->Rows(), 130);
    for (int r = 0; r < spare->Rows(); ++r)
        for (int c = 0; c < spare->Cols(); ++c) ASSERT_EQ(spare->TextMatrix(r, c), "");

    EXPECT_TRUE(w->Text1->isHidden());
    EXPECT_TRUE(w->Text2->isHidden());
    EXPECT_TRUE(w->Combo1->isHidden());
    // The flag list holds item 0 "Skip" and item 1 "Scan", matching flag values 0 and 1.
    EXPECT_EQ(w->ComboRScan->ListCount(), 2);
    EXPECT_EQ(w->ComboRScan->List(1), "Scan");
}

TEST_F(GridDisplay, LookupListsAreHiddenAndComplete)
{
    // The CTCSS list has entries 0 to 50, and a grid cell shows entry RxCtcss or TxCtcss. The DCS
    // list has 512 entries, and a grid cell is the entry prefixed with "D", so entry 19 "023N"
    // shows as "D023N".
    EXPECT_EQ(w->ComboCTCSS->ListCount(), 51);
    EXPECT_EQ(w->ComboCTCSS->List(0), "62.5");
    EXPECT_EQ(w->ComboCTCSS->List(13), "100.0");
    EXPECT_EQ(w->ComboCTCSS->List(50), "254.1");
    EXPECT_EQ(w->ComboDCS->ListCount(), 512);
    EXPECT_EQ(w->ComboDCS->List(0), "000N");
    EXPECT_EQ(w->ComboDCS->List(19), "023N");
    EXPECT_EQ(w->ComboDCS->List(511), "777N");
    EXPECT_EQ(w->ComboDTMF->ListCount(), 0);
    for (QWidget* c : {static_cast<QWidget*>(w->ComboCTCSS), static_cast<QWidget*>(w->ComboDCS),
                       static_cast<QWidget*>(w->ComboDTMF), static_cast<QWidget*>(w->ComboRScan)})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    // Each grid in the array is named with its index in parentheses, so it can be found by that
    // name.
    EXPECT_EQ(w->findChild<FlexGrid*>("MSFlexGrid1(2)"), w->MSFlexGrid1[2]);
}

} // namespace
} // namespace zt::test
