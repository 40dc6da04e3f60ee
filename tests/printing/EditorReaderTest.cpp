// The editors read hidden by the report: what the real dialogs show, that no
// dialog is left behind on any path, and that the data set does not change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "EditorReaders.h"
#include "FindControl.h"
#include "FrmCHEdit.h"
#include "FrmOption.h"
#include "FrmPrintList.h"
#include "LangText.h"
#include "PrintFixture.h"
#include "Report.h"

namespace zt::test {
namespace {

// Runs with the real editor dialogs; helpers append channels and set which roger-beep sets count
// as defined.
class EditorReader : public RealEditorFixture {
protected:
    void AddChannels(Integer count)
    {
        // Numbers start at 2 after the existing records; AddChannels(4) on a new data set gives
        // six records.
        for (Integer no = 2; no < 2 + count; ++no) {
            M().ChannelList[M().ChannelCount()] = NewChannelWithFreq(V(), no, "145.0");
            ++M().ChannelCount();
        }
    }
    // Only roger-beep sets 1, 3 and 4 hold a tone.
    void DefineRogerBeepSets134()
    {
        for (Integer k = 1; k <= 8; ++k) {
            RBToneSet& set = M().RogerBeep()[k];
            // Every set gets a tone, so only RecycleTimes separates them; the call-tone list is
            // expected to show just sets 1, 3 and 4 after the off text.
            set.RecycleTimes = (k == 1 || k == 3 || k == 4) ? 1 : 0;
            set.Tone[1].Freq = 100;
            set.Tone[1].ToneLong = 10;
        }
    }
};

TEST_P(EditorReader, ChannelEditorCaptionsAndListsInBothLanguages)
{
    DefineRogerBeepSets134();
    // Copies taken before reading show afterwards that opening the editor in either language
    // changed no data.
    const auto channels = M().ChannelList;
    const auto data = M().RadioDataAll;
    for (const Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(M(), lang);
        const ChannelEditorTexts t = ReadChannelEditor(env.ctx);
        // The hidden editor must be gone once ReadChannelEditor returns.
        EXPECT_EQ(LiveForms<FrmCHEdit>(), 0);
        EXPECT_EQ(t.NameLabel, Text(1103));
        EXPECT_EQ(t.SignallingLabel, Text(1110));
        EXPECT_EQ(t.RxToneLabel, Text(1107) + " " + Text(1112));
        EXPECT_EQ(t.TxToneLabel, Text(1107) + " " + Text(1113));
        EXPECT_EQ(t.ScramblerLabel, Text(1742));
        EXPECT_EQ(t.DtmfPttIdLabel, Text(1743));
        EXPECT_EQ(t.FiveTonePttIdLabel, Text(1744));
        EXPECT_EQ(t.SqlModeLabel, Text(1745));
        EXPECT_EQ(t.BusyLockLabel, Text(1717));
        EXPECT_EQ(t.TxInhibitLabel, Text(1105));
        EXPECT_EQ(t.ReverseLabel, Text(1207));
        EXPECT_EQ(t.TalkaroundLabel, Text(1114));
        EXPECT_EQ(t.CompanderLabel, Text(1746));
        EXPECT_EQ(t.ScanAddLabel, Text(1111));
        EXPECT_EQ(t.OffsetDirItems, (std::vector<std::string>{Text(1210), "-", "+"}));
        EXPECT_EQ(t.CallToneItems, (std::vector<std::string>{Text(29200), "1", "3", "4"}));
        EXPECT_EQ(t.BandwidthItems, (std::vector<std::string>{"12.5KHz", "20KHz", "25KHz"}));
        EXPECT_EQ(t.PowerItems, (std::vector<std::string>{Text(1205), Text(1221), Text(1204)}));
        EXPECT_EQ(t.DtmfPttIdItems, (std::vector<std::string>{Text(1755), Text(1765), Text(1766), Text(1767)}));
        EXPECT_EQ(t.FiveTonePttIdItems, t.DtmfPttIdItems);
        EXPECT_EQ(t.SqlModeItems, (std::vector<std::string>{Text(1784), Text(1785), Text(1786), Text(1787), Text(1788)}));
        EXPECT_EQ(t.BusyLockItems, (std::vector<std::string>{Text(1755), "Repeater", "Busy"}));
        EXPECT_FALSE(t.ScramblerItems.empty());
    }
    EXPECT_EQ(M().ChannelList, channels);
    EXPECT_EQ(M().RadioDataAll, data);
}

TEST_P(EditorReader, ChannelSectionThroughTheRealEditor)
{
    DefineRogerBeepSets134();
    M().ChannelList[1].CallTone = 3;
    M().ChannelList[1].Power = 1;
    M().ChannelList[0].CallTone = 2; // the VFO on a set that holds no tone
    ASSERT_TRUE(PrintBoxes({0}));
    EXPECT_EQ(LiveForms<FrmCHEdit>(), 0);
    // The third argument picks the occurrence: 0 is channel 1's block, 1 the VFO's, since channel
    // blocks print before the VFO.
    EXPECT_EQ(CellRightOf(Text(1103), 75, 0), "3"); // channel 1 first
    // Set 2 holds no tone, so the VFO's call tone prints the off text.
    EXPECT_EQ(CellRightOf(Text(1103), 75, 1), Text(29200));
    // Power 1 prints the second power item, Text(1221).
    EXPECT_EQ(CellRightOf(Text(1106), 75, 0), Text(1221));
    EXPECT_EQ(CellRightOf(Text(1106), 30, 0), "25KHz");
    EXPECT_EQ(Find(Text(1751) + " VFO").page, 1);
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_P(EditorReader, FailureOnPageTwoLeavesNoOutputAndNoEditor)
{
    AddChannels(4); // six records: two pages
    // The test printer fails when page 2 begins, after page 1 was drawn.
    env.printer.failAtPage = 2;
    FrmPrintList form(env.ctx);
    form.show();
    Control<QCheckBox>(form, "Check1(0)")->setChecked(true);
    Control<QPushButton>(form, "Command1")->click();
    EXPECT_FALSE(form.PrintOK());
    // The form stays open and the test printer recorded no document, so the failed job produced no
    // output.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(env.printer.documents.empty());
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, "Printing failed. Nothing has been printed.");
    EXPECT_EQ(LiveForms<FrmCHEdit>(), 0);

    // The same job prints once the printer works.
    env.printer.failAtPage = 0;
    // Clicking again reruns the same job from the form that is still open.
    Control<QPushButton>(form, "Command1")->click();
    EXPECT_TRUE(form.PrintOK());
    EXPECT_EQ(env.printer.documents.back().pages, 2);
}

TEST_P(EditorReader, OptionEditorAsItShowsTheOptions)
{
    OptionData& o = M().RadioData().Options;
    o.PowerOnMessage.Set("AB");
    o.DisplayMode = 1;
    o.DisplayModeSub = 1;
    o.DisChannelMenu = 1;
    o.PowerOnPassWord.Set("86420");
    o.PowerOnPassWordOn = 1;
    const auto data = M().RadioDataAll;
    for (const Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(M(), lang);
        const OptionEditorTexts t = ReadOptionEditor(env.ctx);
        EXPECT_EQ(LiveForms<FrmOption>(), 0);
        EXPECT_EQ(t.Caption, Text(1701));
        EXPECT_EQ(t.MessageLabel, Text(1739));
        // The two message characters fill one box each; the other six are empty.
        EXPECT_EQ(t.MessageBoxes, (std::array<std::string, 8>{"A", "B", "", "", "", "", "", ""}));
        EXPECT_EQ(t.DisplayModeIndex, 1);
        // A separately built FrmOption is the reference for what each list shows.
        FrmOption shown(env.ctx);
        for (int i : kOptionListsPrinted) {
            EXPECT_EQ(t.Labels[i], Text(5100 + i)) << i;
            EXPECT_EQ(t.Values[i], Control<ComboBox>(shown, QString("Combo1(%1)").arg(i))->Text()) << i;
            EXPECT_FALSE(t.Values[i].empty()) << i;
        }
        EXPECT_EQ(t.Values[18], Control<ComboBox>(shown, "Combo1(18)")->Text());
        for (int j : kOptionChecksPrinted) EXPECT_EQ(t.CheckLabels[j], Text(5200 + j)) << j;
        EXPECT_EQ(t.CheckValues, (std::array<int, 4>{0, 0, 0, 1}));
    }
    EXPECT_EQ(M().RadioDataAll, data);
}

TEST_P(EditorReader, OptionSectionThroughTheRealEditor)
{
    OptionData& o = M().RadioData().Options;
    o.PowerOnMessage.Set("AB");
    o.DisplayMode = 0;
    o.PowerOnPassWord.Set("86420");
    ASSERT_TRUE(PrintBoxes({3}));
    EXPECT_EQ(LiveForms<FrmOption>(), 0);
    EXPECT_EQ(Find(Text(1701)).y, 2520);
    // The message cell is padded to eight characters, one per box.
    EXPECT_EQ(CellRightOf(Text(1739), 35), "AB      ");
    EXPECT_EQ(CellRightOf(Text(5201), 55), "OFF");
    EXPECT_EQ(CellRightOf(Text(5202), 55), "OFF");
    EXPECT_EQ(CellRightOf(Text(5203), 55), "OFF");
    int rows = 0;
    for (const auto& t : env.printer.Printed()) {
        // Option rows are counted as texts at x 1200, 10% of the 12000-twip width.
        if (t.x == 1200) ++rows;
        EXPECT_EQ(t.text.find("86420"), std::string::npos) << t.text; // the password is not printed
    }
    EXPECT_EQ(rows, 22);
    EXPECT_EQ(env.printer.documents.back().pages, 1);
}

// Each test runs once for each variant.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(EditorReader);

} // namespace
} // namespace zt::test
