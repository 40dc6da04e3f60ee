/*
 * Drives the emergency-alarm editor FrmAlert through its real buttons and lists on the new data
 * set of each variant. The fixture fixes the channel list to 10, 5, 300 and the VFO entry, applies
 * the alert defaults and marks every 5-Tone entry empty. Tests then change the stored AlertData,
 * the DTMF code memories or the 5-Tone entries before building the form, because the form reads
 * them when it is built. The checks cover the stored-to-shown-to-stored round trip, which lists
 * are enabled, the rebuild of the code list when the ID type changes, the labels in both
 * languages, and a hidden load that changes nothing.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "Defaults.h"
#include "EditorFormFixture.h"
#include "FindControl.h"
#include "FrmAlert.h"
#include "Twips.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

// DTMF code memories k hold a code.
void DtmfMemories(EditorEnv& env, std::initializer_list<int> indexes)
{
    // A nonzero CodeLen marks memory k as holding a code. The lists show memory k as "M" and k +
    // 1, so memories 2 and 6 appear as M3 and M7.
    for (int k : indexes) env.M().RadioData().DTMFData.Codes[k].CodeLen = 4;
}

class AlertEditor : public EditorForm {
protected:
    AlertEditor() : EditorForm(kShippedTexts)
    {
        env.SetChannels({10, 5, 300, kVfoChannelNo});
        InitAlertDefaults(env.M());
        // Every 5-Tone entry starts empty, so only the entries a test clears count as in use.
        for (auto& entry : env.M().Tone5List()) entry.Empty = 1;
    }
    AlertData& Stored() { return env.M().RadioData().Alert; }
    static ComboBox* Combo1(const FrmAlert& f, int i) { return Control<ComboBox>(f, ArrayMemberName("Combo1", i)); }
    static ComboBox* Combo2(const FrmAlert& f, int i) { return Control<ComboBox>(f, ArrayMemberName("Combo2", i)); }
    static QCheckBox* Check1(const FrmAlert& f) { return Control<QCheckBox>(f, "Check1"); }
};

// Stored → shown → stored: Cancel leaves the block as it was, OK stores what the
// lists show.
TEST_P(AlertEditor, StoredShownStored)
{
    // stored edits a copy of the defaults before the form opens. ok edits a second copy into the
    // block that OK must write back.
    struct Case {
        const char* name;
        std::function<void(EditorEnv&, AlertData&)> stored; // from the new data set's block
        std::vector<std::pair<int, std::string>> shown;       // Combo1(i) shows the text
        std::function<void(AlertData&)> ok;                   // what OK changes
    };
    // OK replaces values the lists cannot show with what they do show. IdGroup 5, which is not a
    // DTMF memory with a code, is shown as M3 and stored as 2. A DTMF or 5-Tone type with no codes
    // stores group 0. Channel 300 is never offered, so the alarm channel becomes 5, and with only
    // channels from 200 up it becomes 0.
    const Case cases[] = {
        {"new data set", [](EditorEnv&, AlertData&) {},
         {{0, "Local Alarm"}, {1, "None"}, {2, ""}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "Alarm Channel"}, {8, "5"},
          {9, "Continuous"}},
         [](AlertData& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.AlarmChannel = 5; }},
        {"DTMF memories 2 and 6, IdGroup 6",
         [](EditorEnv& t, AlertData& a) { DtmfMemories(t, {2, 6}), a.IdType = 1, a.IdGroup = 6, a.AlarmTime = 9; },
         {{1, "DTMF"}, {2, "M7"}, {3, "9"}}, [](AlertData& a) { a.TxTime = a.RxTime = 1, a.AlarmChannel = 5; }},
        {"DTMF memories 2 and 6, IdGroup 5",
         [](EditorEnv& t, AlertData& a) { DtmfMemories(t, {2, 6}), a.IdType = 1, a.IdGroup = 5; }, {{2, "M3"}},
         [](AlertData& a) { a.IdGroup = 2, a.AlarmTime = a.TxTime = a.RxTime = 1, a.AlarmChannel = 5; }},
        {"DTMF without codes", [](EditorEnv&, AlertData& a) { a.IdType = 1, a.IdGroup = 3; }, {{2, ""}},
         [](AlertData& a) { a.IdGroup = 0, a.AlarmTime = a.TxTime = a.RxTime = 1, a.AlarmChannel = 5; }},
        {"5-Tone without entries", [](EditorEnv&, AlertData& a) { a.IdType = 2, a.IdGroup = 40; }, {{2, "0"}},
         [](AlertData& a) { a.IdGroup = 0, a.AlarmTime = a.TxTime = a.RxTime = 1, a.AlarmChannel = 5; }},
        {"5-Tone entry 41 in use",
         [](EditorEnv& t, AlertData& a) { t.M().Tone5List()[41].Empty = 0, a.IdType = 2, a.IdGroup = 40; },
         {{1, "5Tone"}, {2, "40"}}, [](AlertData& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.AlarmChannel = 5; }},
        {"damaged values",
         [](EditorEnv&, AlertData& a) {
             // Most out-of-range values fall back to their list's first item, such as "Local
             // Alarm" and "None". TxTime 255 and Cycle 200 are shown and kept as they are.
             a.AlarmType = 9, a.IdType = 7, a.AutoDetect = 3, a.PreAlertTime = 255, a.LoneWorkTime = 4, a.Cycle = 200,
             a.ChannelMode = 5, a.AlarmChannel = 150, a.TxTime = 255;
         },
         {{0, "Local Alarm"}, {1, "None"}, {4, "255"}, {6, "Alarm Channel"}, {8, "5"}, {9, "200"}},
         [](AlertData& a) {
             a.AlarmType = 0, a.IdType = 0, a.AutoDetect = 0, a.PreAlertTime = 1, a.LoneWorkTime = 5, a.ChannelMode = 0,
             a.AlarmChannel = 5, a.AlarmTime = a.RxTime = 1;
         }},
        {"lone work on", [](EditorEnv&, AlertData& a) { a.AutoDetect = 1, a.PreAlertTime = 30, a.LoneWorkTime = 90; },
         {}, [](AlertData& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.AlarmChannel = 5; }},
        {"channels all above 199",
         [](EditorEnv& t, AlertData& a) { t.SetChannels({200, 300, kVfoChannelNo}), a.AlarmChannel = 200; },
         {{8, ""}}, [](AlertData& a) { a.AlarmChannel = 0, a.AlarmTime = a.TxTime = a.RxTime = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The channels, alert block, DTMF data and 5-Tone entries are reset for each case, because
        // the previous case's setup and OK changed them.
        env.SetChannels({10, 5, 300, kVfoChannelNo});
        InitAlertDefaults(env.M());
        env.M().RadioData().DTMFData = TDTMFData{};
        for (auto& entry : env.M().Tone5List()) entry.Empty = 1;
        AlertData stored = Stored();
        c.stored(env, stored);
        AlertData saved = stored;
        c.ok(saved);
        Stored() = stored;
        {
            // The first opening is closed with Cancel, and afterwards the block must equal stored
            // exactly.
            FrmAlert form(env.ctx);
            for (const auto& [i, text] : c.shown) EXPECT_EQ(Combo1(form, i)->Text(), text) << "Combo1(" << i << ")";
            EXPECT_EQ(Check1(form)->isChecked(), stored.AutoDetect == 1);
            Control<QPushButton>(form, "CommandCancel")->click();
        }
        EXPECT_EQ(Stored(), stored);
        {
            // A second opening reads the still unchanged block and is closed with OK.
            FrmAlert form(env.ctx);
            Control<QPushButton>(form, "CommandOK")->click();
            EXPECT_EQ(form.result(), QDialog::Accepted);
        }
        EXPECT_EQ(Stored(), saved);
    }
}

TEST_P(AlertEditor, EnablingRulesAtOpeningAndOnChange)
{
    FrmAlert form(env.ctx);
    // Collects which of Combo1(1) to Combo1(9) are enabled. Combo1(0), the alarm type, is left
    // out.
    const auto enabled = [&] {
        std::vector<int> on;
        for (int i = 1; i <= 9; ++i)
            if (Combo1(form, i)->isEnabled()) on.push_back(i);
        return on;
    };
    // Alarm type 0, alarm channel, lone work off.
    EXPECT_EQ(enabled(), (std::vector<int>{3, 6, 7, 8, 9}));
    EXPECT_FALSE(Combo2(form, 0)->isEnabled());
    EXPECT_FALSE(Combo2(form, 1)->isEnabled());
    // Alarm type item 2 with channel choice item 1 turns on lists 1, 2, 4 and 5 and turns off 3, 7
    // and 8. List 6 and list 9 stay on.
    Combo1(form, 0)->SetListIndex(2);
    Combo1(form, 6)->SetListIndex(1);
    EXPECT_EQ(enabled(), (std::vector<int>{1, 2, 4, 5, 6, 9}));
    // Only the lone-work check enables the two Combo2 lists.
    Check1(form)->setChecked(true);
    EXPECT_TRUE(Combo2(form, 0)->isEnabled());
    EXPECT_TRUE(Combo2(form, 1)->isEnabled());
}

TEST_P(AlertEditor, SwitchingTheIdTypeRebuildsTheCodeListFromTheStoredGroup)
{
    DtmfMemories(env, {2, 6});
    env.M().Tone5List()[7].Empty = 0;
    Stored().IdType = 1;
    Stored().IdGroup = 6;
    FrmAlert form(env.ctx);
    // For DTMF the code list holds only the memories that have codes, and stored group 6 selects
    // M7.
    EXPECT_EQ(ComboItems(*Combo1(form, 2)), (Strings{"M3", "M7"}));
    Combo1(form, 2)->SetListIndex(0);
    // Item 2 lists only the 5-Tone entries in use. Entry 7 shows as "6", just as entry 41 showed
    // "40" in the round-trip cases.
    Combo1(form, 1)->SetListIndex(2);
    EXPECT_EQ(ComboItems(*Combo1(form, 2)), Strings{"6"});
    EXPECT_EQ(Combo1(form, 2)->Text(), "6");
    // Returning to DTMF rebuilds the list from the stored group 6, so M7 is selected even though
    // M3 was picked earlier.
    Combo1(form, 1)->SetListIndex(1);
    EXPECT_EQ(Combo1(form, 2)->Text(), "M7");
    // ID type None empties the code list, and OK then stores 0 for both IdType and IdGroup.
    Combo1(form, 1)->SetListIndex(0);
    EXPECT_EQ(Combo1(form, 2)->ListCount(), 0);
    form.CommandOK_Click();
    EXPECT_EQ(Stored().IdType, 0);
    EXPECT_EQ(Stored().IdGroup, 0);
}

// The two channel labels mean the same in both languages: Label1(6) names the
// channel choice (alarm channel or current channel), Label1(7) the hidden
// channel list beside it.
TEST_P(AlertEditor, ChannelLabelsMeanTheSameInBothLanguages)
{
    struct Case {
        Integer lang;
        const char* choice;
        const char* channel;
    };
    // Language 1 gives the English texts and language 2 the Chinese ones.
    for (const Case& c : {Case{1, "Channel Select", "Channel"}, Case{2, "信道选择", "信道"}}) {
        SCOPED_TRACE(c.lang);
        SetLanguage(M(), c.lang);
        FrmAlert form(env.ctx);
        EXPECT_EQ(Control<QLabel>(form, "Label1(6)")->text().toStdString(), c.choice);
        EXPECT_EQ(Control<QLabel>(form, "Label1(7)")->text().toStdString(), c.channel);
    }
}

// The printed report loads the editor without showing it and drops it again.
TEST_P(AlertEditor, LoadedHiddenShowsEverythingAndChangesNothing)
{
    // AutoDetect 3 and AlarmTime 0 are out of range. The hidden load must show fallbacks such as
    // "1" in Combo1(3) and store nothing.
    Stored().AutoDetect = 3;
    Stored().AlarmTime = 0;
    Stored().Cycle = 7;
    const AlertData before = Stored();
    {
        FrmAlert form(env.ctx);
        EXPECT_TRUE(form.isHidden());
        EXPECT_EQ(form.windowTitle(), "Emergency Alarm");
        EXPECT_EQ(Combo1(form, 9)->Text(), "7");
        EXPECT_EQ(Combo1(form, 3)->Text(), "1");
        EXPECT_EQ(Control<QGroupBox>(form, "Frame1")->title(), "Lone Worker");
        // The lone-work frame is hidden, as are the channel list Combo1(7) and its label.
        EXPECT_TRUE(Control<QGroupBox>(form, "Frame1")->isHidden());
        EXPECT_TRUE(Combo1(form, 7)->isHidden());
        EXPECT_TRUE(Control<QLabel>(form, "Label1(7)")->isHidden());
        EXPECT_EQ(Check1(form)->text(), "Lone Worker On");
        EXPECT_EQ(Control<QLabel>(form, "Label2(1)")->text(), "Lone Worker Time (s)");
        EXPECT_EQ(Combo2(form, 1)->Text(), "5");
        // Label1(i) takes text 2602 + i, and 7 is skipped because it is hidden. geometry().right()
        // + 1 is the first pixel past the label, and it must be 100 twips short of the list's left
        // edge.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
            auto* label = Control<QLabel>(form, ArrayMemberName("Label1", i));
            EXPECT_EQ(label->text().toStdString(), GetLangText(env.ctx, 2602 + i));
            EXPECT_EQ(label->geometry().right() + 1 + TwipsToPixels(100), Combo1(form, i)->x()) << i;
        }
    }
    EXPECT_EQ(Stored(), before);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(AlertEditor);

} // namespace
} // namespace zt::test
