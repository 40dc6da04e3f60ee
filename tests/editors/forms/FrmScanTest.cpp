/*
 * Tests the scan editor FrmScan against the ScanData block in the data set's RadioData. The
 * fixture sets the channel list to 10, 5, 300 and the VFO channel before each test. Each form
 * reads Stored() when it is built, so tests set Stored() first. Opening writes its repairs
 * straight into the stored block; Cancel and the close box keep only those repairs, while OK
 * stores the value every list shows. The table test applies its stored, repaired and OK changes in
 * that order to SampleBlock to get the expected block at each step.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "DataFile.h"
#include "EditorFormFixture.h"
#include "FindControl.h"
#include "FrmScan.h"
#include "ModalRunner.h"
#include "Twips.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

// A block that the editor shows and stores unchanged, spares included.
ScanData SampleBlock()
{
    ScanData s;
    s.ScanMode = 1;
    s.PriorityMode = 3;
    s.RevertCh = 1;
    s.LookBackA = 10;
    s.LookBackB = 50;
    s.RxResumeDelay = 5;
    s.TxResumeDelay = 50;
    // Distinct spare values, so a spare byte dropped or overwritten by the editor shows up.
    s.Spare1 = 0xA1;
    s.ScanEntryTone = 1;
    s.Spare2 = 0xA2;
    s.Spare3 = 0xA3;
    // Priority bytes hold channel numbers minus one: 4 is channel 5 and 9 is channel 10, both in
    // the fixture's list.
    s.Prio1Group1 = 4;
    s.Spare4 = 0xA4;
    s.Prio2Group1 = 9;
    s.Prio1Group2 = 4;
    s.Prio2Group2 = 9;
    s.Prio1Group3 = 9;
    s.Prio2Group3 = 4;
    return s;
}

class ScanEditor : public EditorForm {
protected:
    // Channel 300 is above 256, so the priority lists leave it out.
    ScanEditor() : EditorForm(kShippedTexts) { env.SetChannels({10, 5, 300, kVfoChannelNo}); }
    ScanData& Stored() { return env.M().RadioData().ScanInfo; }
    static ComboBox* Combo1(const FrmScan& f, int i) { return Control<ComboBox>(f, ArrayMemberName("Combo1", i)); }
    static QPushButton* Button(const FrmScan& f, const char* name) { return Control<QPushButton>(f, name); }
};

// Stored → shown → stored: what opening shows and repairs, what Cancel leaves and
// what OK stores, from one table.
TEST_P(ScanEditor, StoredShownStored)
{
    struct Case {
        const char* name;
        std::function<void(ScanData&)> stored;       // changes to the sample block
        std::vector<std::pair<int, std::string>> shown; // Combo1(i) shows the text
        std::function<void(ScanData&)> repaired;     // changes opening makes (they stay after Cancel)
        std::function<void(ScanData&)> ok;           // further changes OK makes
    };
    const auto none = [](ScanData&) {};
    const Case cases[] = {
        {"sample block", none,
         {{0, "On"}, {1, "Priority CH1 + Priority CH2"}, {2, "5"}, {4, "10"}, {6, "Selected + Talkback"},
          {7, "1.0"}, {8, "5.0"}, {9, "0.5"}, {10, "5.0"}},
         none, none},
        {"revert option the priority mode lacks", [](ScanData& s) { s.PriorityMode = 0, s.RevertCh = 2; },
         {{1, "Off"}, {6, "Selected"}}, [](ScanData& s) { s.RevertCh = 0; }, none},
        {"revert option it offers", [](ScanData& s) { s.PriorityMode = 1, s.RevertCh = 6; },
         {{6, "Priority CH1 + Talkback"}}, none, none},
        {"revert above 7", [](ScanData& s) { s.RevertCh = 9; }, {{6, "Selected"}}, [](ScanData& s) { s.RevertCh = 0; },
         none},
        {"entry tone 2", [](ScanData& s) { s.ScanEntryTone = 2; }, {}, [](ScanData& s) { s.ScanEntryTone = 0; }, none},
        {"times outside their lists",
         [](ScanData& s) { s.LookBackA = 0, s.LookBackB = 51, s.RxResumeDelay = 0, s.TxResumeDelay = 51; },
         {{7, "0.5"}, {8, "0.5"}, {9, "0.1"}, {10, "0.1"}}, none,
         [](ScanData& s) { s.LookBackA = 5, s.LookBackB = 5, s.RxResumeDelay = 1, s.TxResumeDelay = 1; }},
        {"modes outside their lists", [](ScanData& s) { s.ScanMode = 7, s.PriorityMode = 9; },
         {{0, "Off"}, {1, "Off"}, {6, "Selected + Talkback"}}, none,
         [](ScanData& s) { s.ScanMode = 0, s.PriorityMode = 0; }},
        {"priority channel that is gone or does not fit", [](ScanData& s) { s.Prio1Group1 = 2, s.Prio2Group3 = 43; },
         {{2, "5"}, {12, "5"}}, none, [](ScanData& s) { s.Prio1Group1 = 4, s.Prio2Group3 = 4; }},
    };
    // Each case derives the block after opening and the block after OK from the sample, applying
    // its changes in order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScanData stored = SampleBlock();
        c.stored(stored);
        ScanData opened = stored;
        c.repaired(opened);
        ScanData saved = opened;
        c.ok(saved);

        Stored() = stored;
        // Clears the modified flag, so IsDataModified afterwards reports only what opening
        // repaired.
        env.MarkSaved();
        {
            // The scope destroys the form before the stored block is checked.
            FrmScan form(env.ctx);
            for (const auto& [i, text] : c.shown) EXPECT_EQ(Combo1(form, i)->Text(), text) << "Combo1(" << i << ")";
            Button(form, "CommandCancel")->click();
            EXPECT_EQ(form.result(), QDialog::Rejected);
        }
        EXPECT_EQ(Stored(), opened);
        // The data counts as modified exactly when opening repaired something.
        EXPECT_EQ(IsDataModified(env.M()), !(opened == stored));
        {
            FrmScan form(env.ctx);
            Button(form, "CommandOK")->click();
            EXPECT_EQ(form.result(), QDialog::Accepted);
        }
        EXPECT_EQ(Stored(), saved);
    }
}

TEST_P(ScanEditor, PriorityListsHoldOnlyChannelsUpTo256)
{
    env.SetChannels({300, 5, kVfoChannelNo});
    Stored() = SampleBlock();
    FrmScan form(env.ctx);
    // Only channel 5 fits, so every priority list holds just "5", and OK stores it as 4; with
    // priority mode 3 the revert list offers 8 items.
    for (int i : {2, 3, 4, 5, 11, 12}) EXPECT_EQ(ComboItems(*Combo1(form, i)), Strings{"5"}) << i;
    EXPECT_EQ(Combo1(form, 6)->ListCount(), 8);
    form.CommandOK_Click();
    for (Byte b : {Stored().Prio1Group1, Stored().Prio2Group1, Stored().Prio1Group2, Stored().Prio2Group2,
                   Stored().Prio1Group3, Stored().Prio2Group3})
        EXPECT_EQ(b, 4);

    // Without any channel that fits, the lists hold the placeholder "1", stored as 0.
    env.SetChannels({300, kVfoChannelNo});
    FrmScan again(env.ctx);
    EXPECT_EQ(ComboItems(*Combo1(again, 2)), Strings{"1"});
    again.CommandOK_Click();
    EXPECT_EQ(Stored().Prio1Group1, 0);
    EXPECT_EQ(Stored().Prio2Group3, 0);
}

TEST_P(ScanEditor, EnablingFollowsScanAndPriorityMode)
{
    ScanData s = SampleBlock();
    s.ScanMode = 0;
    s.PriorityMode = 1;
    Stored() = s;
    FrmScan form(env.ctx);
    EXPECT_TRUE(Combo1(form, 0)->isEnabled());
    // With scan mode off, every other list and the entry-tone box are disabled.
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(Combo1(form, i)->isEnabled()) << i;
    EXPECT_FALSE(Control<QCheckBox>(form, "Check1")->isEnabled());

    Combo1(form, 0)->SetListIndex(1);
    const auto enabled = [&] {
        std::vector<int> on;
        for (int i = 1; i <= 12; ++i)
            if (Combo1(form, i)->isEnabled()) on.push_back(i);
        return on;
    };
    // Priority mode 1 enables lists 2, 3 and 11, mode 2 enables 4, 5 and 12, and mode 3 enables
    // both sets. Lists 1 and 6 to 10 follow the scan mode alone.
    EXPECT_EQ(enabled(), (std::vector<int>{1, 2, 3, 6, 7, 8, 9, 10, 11}));
    Combo1(form, 1)->SetListIndex(2);
    EXPECT_EQ(enabled(), (std::vector<int>{1, 4, 5, 6, 7, 8, 9, 10, 12}));
    Combo1(form, 1)->SetListIndex(3);
    EXPECT_EQ(enabled(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    Combo1(form, 1)->SetListIndex(0);
    EXPECT_EQ(enabled(), (std::vector<int>{1, 6, 7, 8, 9, 10}));
    // Scan mode off again: OK still stores every list as it shows it.
    Combo1(form, 0)->SetListIndex(0);
    EXPECT_EQ(enabled(), std::vector<int>{});
    form.CommandOK_Click();
    EXPECT_EQ(Stored().ScanMode, 0);
    EXPECT_EQ(Stored().PriorityMode, 0);
    // The disabled priority list still stores its shown value, 9.
    EXPECT_EQ(Stored().Prio2Group1, 9);
}

TEST_P(ScanEditor, ChangingThePriorityModeKeepsARevertOptionItStillOffers)
{
    ScanData s = SampleBlock();
    s.RevertCh = 4;
    Stored() = s;
    FrmScan form(env.ctx);
    // Mode 1 still offers revert option 4, "Last Called", so the selection is kept.
    Combo1(form, 1)->SetListIndex(1);
    EXPECT_EQ(Combo1(form, 6)->Text(), "Last Called");
    EXPECT_EQ(ComboItems(*Combo1(form, 6)),
              (Strings{"Selected", "Selected + Talkback", "Priority CH1", "Last Called", "Last Used",
                       "Priority CH1 + Talkback"}));

    // Option 7 goes with mode 1, and the selection falls back to option 0 for good.
    Combo1(form, 1)->SetListIndex(3);
    Combo1(form, 6)->SetListIndex(7);
    EXPECT_EQ(Combo1(form, 6)->Text(), "Priority CH2 + Talkback");
    // Mode 1 lacks option 7, so the list falls to option 0; going back to mode 3 does not bring 7
    // back.
    Combo1(form, 1)->SetListIndex(1);
    EXPECT_EQ(Combo1(form, 6)->Text(), "Selected");
    Combo1(form, 1)->SetListIndex(3);
    EXPECT_EQ(Combo1(form, 6)->Text(), "Selected");
    form.CommandOK_Click();
    EXPECT_EQ(Stored().RevertCh, 0);
    EXPECT_EQ(Stored().PriorityMode, 3);
}

// The close box (the fake runner closes what the script left open) is Cancel:
// the user's choices are dropped, the repairs of opening stay.
TEST_P(ScanEditor, ClosingDropsChoicesButKeepsRepairs)
{
    ScanData s = SampleBlock();
    s.PriorityMode = 2;
    s.RevertCh = 6;
    Stored() = s;
    FrmScan form(env.ctx);
    FakeModalRunner runner;
    // The script changes a list and leaves the dialog open, so the runner closes it.
    runner.script = [](QDialog& d) { Control<ComboBox>(d, "Combo1(7)")->SetListIndex(20); };
    EXPECT_EQ(runner.RunModal(form), QDialog::Rejected);
    // Mode 2 does not offer revert option 6, so opening repaired it to 0, and that repair survives
    // the close.
    s.RevertCh = 0;
    EXPECT_EQ(Stored(), s);
}

TEST_P(ScanEditor, CaptionsLayoutAndTabOrder)
{
    Stored() = SampleBlock();
    FrmScan form(env.ctx);
    EXPECT_EQ(form.windowTitle(), "Scan");
    EXPECT_EQ(Control<QLabel>(form, "Label1(1)")->text(), "Priority CH");
    EXPECT_EQ(Control<QLabel>(form, "Label1(3)")->text(), "Group 2 Priority CH1");
    EXPECT_EQ(Control<QCheckBox>(form, "Check1")->text(), "Scan Entry Tone");
    // The entry-tone box and Combo2 exist but are hidden.
    EXPECT_TRUE(Control<QCheckBox>(form, "Check1")->isHidden());
    EXPECT_TRUE(Control<ComboBox>(form, "Combo2")->isHidden());
    EXPECT_EQ(Button(form, "CommandOK")->text(), "&OK");
    // Each group's two priority channels stand together.
    EXPECT_EQ(Combo1(form, 4)->y(), Combo1(form, 2)->y() + TwipsToPixels(420));
    EXPECT_EQ(Combo1(form, 3)->y(), Combo1(form, 4)->y() + TwipsToPixels(420));
    for (int i = 0; i <= 12; ++i) {
        auto* label = Control<QLabel>(form, ArrayMemberName("Label1", i));
        EXPECT_EQ(label->geometry().right() + 1 + TwipsToPixels(100), Combo1(form, i)->x()) << i;
    }
    // The tab order follows the index order, not the on-screen order of 2, 4 and 3.
    EXPECT_EQ(FocusOrder(form, "Combo1("),
              (Strings{"Combo1(0)", "Combo1(1)", "Combo1(2)", "Combo1(3)", "Combo1(4)", "Combo1(5)", "Combo1(6)",
                       "Combo1(7)", "Combo1(8)", "Combo1(9)", "Combo1(10)", "Combo1(11)", "Combo1(12)"}));
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ScanEditor);

} // namespace
} // namespace zt::test
