// The roger-beep editor through its real handlers, playing on the fake speaker.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <initializer_list>

#include "EditorFormFixture.h"
#include "FrmToneTips.h"
#include "RogerBeepSets.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

class FrmToneTipsTest : public EditorForm {
protected:
    FrmToneTipsTest()
    {
        for (RBToneSet& s : M().RogerBeep()) s = RBToneSet{};
    }
    // Set k: passes, pause and tones (frequency, length) from tone 1 on.
    void SetSet(int k, int repeat, int pause, std::initializer_list<ToneSpec> tones)
    {
        M().RogerBeep()[k] = MakeSet(repeat, pause, tones);
    }
    // Channel 1 (list entry 1; entry 0 is the VFO) refers to set k for both tones.
    void ChannelUses(int k)
    {
        ChannelRecord& c = M().ChannelList[1];
        c.CallTone = c.RogerTone = static_cast<Integer>(k);
    }

    static QTabBar* Tabs(const FrmToneTips& f) { return C<QTabBar>(f, "TabStrip1"); }
    static ComboBox* Repeat(const FrmToneTips& f) { return C<ComboBox>(f, "Combo1(0)"); }
    static ComboBox* Pause(const FrmToneTips& f) { return C<ComboBox>(f, "Combo2(0)"); }
    static ComboBox* Freq(const FrmToneTips& f, int i) { return C<ComboBox>(f, ArrayMemberName("Combo3", i)); }
    static ComboBox* Length(const FrmToneTips& f, int i) { return C<ComboBox>(f, ArrayMemberName("Combo4", i)); }
    static QPushButton* Play(const FrmToneTips& f) { return C<QPushButton>(f, "Command1(0)"); }
    static QPushButton* Stop(const FrmToneTips& f) { return C<QPushButton>(f, "Command2(0)"); }

    // The colours of the drawing: red and blue pixels.
    static std::pair<int, int> BarPixels(const FrmToneTips& f)
    {
        const QImage image = C<PictureBox>(f, "Picture1(0)")->grab().toImage();
        int red = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == qRgb(255, 0, 0)) ++red;
                if (p == qRgb(0, 0, 255)) ++blue;
            }
        return {red, blue};
    }
};

TEST_P(FrmToneTipsTest, ShowsSetOneWithItsCaptionsAndLists)
{
    SetSet(1, 2, 5, {{100, 3}, {0, 2}, {255, 255}});
    FrmToneTips f(env.ctx);
    EXPECT_EQ(f.windowTitle(), "Roger Beep");
    ASSERT_EQ(Tabs(f)->count(), 8);
    EXPECT_EQ(Tabs(f)->tabText(7), "RB Tone 8");
    EXPECT_EQ(C<QLabel>(f, "Label5(13)")->text(), "Fourteenth Tone");
    EXPECT_EQ(Play(f)->text(), "&Play");
    EXPECT_EQ(C<QPushButton>(f, "CommandClose")->text(), "&Close");
    EXPECT_TRUE(C<ComboBox>(f, "Combo5")->isHidden());
    EXPECT_EQ(Repeat(f)->ListCount(), 11);
    EXPECT_EQ(Freq(f, 0)->ListCount(), 217);
    EXPECT_EQ(Length(f, 13)->ListCount(), 256);

    EXPECT_EQ(Repeat(f)->Text(), "2");
    EXPECT_EQ(Pause(f)->Text(), "50");
    EXPECT_EQ(Freq(f, 0)->Text(), "1000");
    EXPECT_EQ(Length(f, 0)->Text(), "30");
    EXPECT_EQ(Freq(f, 1)->Text(), "None");
    EXPECT_EQ(Length(f, 1)->Text(), "20");
    EXPECT_EQ(Freq(f, 2)->Text(), "2550");
    EXPECT_EQ(Length(f, 2)->Text(), "2550");
    EXPECT_EQ(Freq(f, 3)->Text(), "None");
    EXPECT_EQ(Length(f, 3)->Text(), "0");
}

TEST_P(FrmToneTipsTest, RefusalsWhileOneSetIsDefined)
{
    SetSet(3, 2, 0, {{100, 3}});
    SetSet(4, 1, 0, {});         // a pass but no length
    SetSet(5, 0, 0, {{120, 4}}); // a length but no pass
    ChannelUses(3);
    const RadioDataFile before = M().RadioDataAll;
    FrmToneTips f(env.ctx);

    Tabs(f)->setCurrentIndex(2);
    Repeat(f)->SetListIndex(0); // "Off" for the only defined set: put back
    EXPECT_EQ(Repeat(f)->ListIndex(), 2);
    Length(f, 0)->SetListIndex(0); // its only length to 0: put back
    EXPECT_EQ(Length(f, 0)->ListIndex(), 3);

    Tabs(f)->setCurrentIndex(3);
    Repeat(f)->SetListIndex(0); // "Off" on undefined set 4
    EXPECT_EQ(Repeat(f)->ListIndex(), 1);

    Tabs(f)->setCurrentIndex(4);
    Length(f, 0)->SetListIndex(0); // the only length of undefined set 5
    EXPECT_EQ(Length(f, 0)->ListIndex(), 4);
    EXPECT_TRUE(M().RadioDataAll == before);
    EXPECT_EQ(M().ChannelList[1].CallTone, 3);

    // Other choices are written at once.
    Freq(f, 0)->SetListIndex(1); // "400"
    EXPECT_EQ(M().RogerBeep()[5].Tone[1].Freq, 40);
    Freq(f, 0)->SetListIndex(0); // "None"
    EXPECT_EQ(M().RogerBeep()[5].Tone[1].Freq, 0);
    Pause(f)->SetListIndex(7);
    EXPECT_EQ(M().RogerBeep()[5].InterTime, 7);
    Repeat(f)->SetListIndex(10);
    EXPECT_EQ(M().RogerBeep()[5].RecycleTimes, 10);
}

TEST_P(FrmToneTipsTest, ASetSwitchedOffTurnsOffItsChannels)
{
    SetSet(2, 1, 0, {{100, 3}, {110, 2}});
    SetSet(3, 1, 0, {{100, 3}});
    ChannelUses(2);
    FrmToneTips f(env.ctx);
    Tabs(f)->setCurrentIndex(1);

    Length(f, 1)->SetListIndex(0); // one length of two to 0: still defined
    EXPECT_EQ(M().RogerBeep()[2].Tone[2].ToneLong, 0);
    EXPECT_EQ(M().ChannelList[1].CallTone, 2);
    Repeat(f)->SetListIndex(0); // two sets defined: "Off" is stored
    EXPECT_EQ(M().RogerBeep()[2].RecycleTimes, 0);
    EXPECT_EQ(M().ChannelList[1].CallTone, 0);
    EXPECT_EQ(M().ChannelList[1].RogerTone, 0);
    // Now set 3 is the only one: its lengths cannot all go.
    Tabs(f)->setCurrentIndex(2);
    Length(f, 0)->SetListIndex(0);
    EXPECT_EQ(M().RogerBeep()[3].Tone[1].ToneLong, 3);
}

TEST_P(FrmToneTipsTest, SwitchingTabsChangesNothing)
{
    InitRogerBeepDefaults(M());
    SetSet(7, 3, 12, {{40, 1}, {255, 255}, {0, 9}});
    ChannelUses(7);
    const RadioDataFile before = M().RadioDataAll;
    const ChannelListArray channels = M().ChannelList;
    FrmToneTips f(env.ctx);
    for (int tab : {6, 0, 3, 7, 0, 6}) {
        Tabs(f)->setCurrentIndex(tab);
        EXPECT_EQ(Repeat(f)->ListIndex(), M().RogerBeep()[tab + 1].RecycleTimes) << tab;
    }
    EXPECT_EQ(Length(f, 1)->Text(), "2550");
    EXPECT_TRUE(M().RadioDataAll == before);
    EXPECT_TRUE(M().ChannelList == channels);
}

TEST_P(FrmToneTipsTest, StoredValuesTheListsCannotShow)
{
    // The only defined set repeats 20 times: "Off" is shown but cannot be put
    // back; the count stays as stored.
    SetSet(1, 20, 300, {{30, 2}, {100, 400}});
    FrmToneTips f(env.ctx);
    EXPECT_EQ(M().RogerBeep()[1].RecycleTimes, 20);
    EXPECT_EQ(Repeat(f)->ListIndex(), 0);
    // The others are shown as item 0 and store its value.
    EXPECT_EQ(M().RogerBeep()[1].InterTime, 0);
    EXPECT_EQ(M().RogerBeep()[1].Tone[1].Freq, 0);
    EXPECT_EQ(M().RogerBeep()[1].Tone[2].ToneLong, 0);
    EXPECT_EQ(M().RogerBeep()[1].Tone[1].ToneLong, 2);
    // Choosing a count the list has works as usual.
    Repeat(f)->SetListIndex(3);
    EXPECT_EQ(M().RogerBeep()[1].RecycleTimes, 3);
}

TEST_P(FrmToneTipsTest, PlayAndDraw)
{
    SetSet(1, 1, 5, {{100, 3}, {0, 2}});
    SetSet(4, 2, 0, {{100, 0}});     // all lengths 0
    SetSet(6, 0, 0, {{100, 3}});     // repeat count off
    FrmToneTips f(env.ctx);
    f.show();
    const auto [red, blue] = BarPixels(f);
    EXPECT_GT(red, 0);
    EXPECT_EQ(blue, 0); // tone 2 has no frequency: a bar of height 0
    Play(f)->click();
    EXPECT_EQ(env.pcSpeaker.Sounds(), (Strings{"tone 1000 30", "pause 20", "pause 50"}));
    EXPECT_TRUE(Play(f)->isEnabled());

    for (int tab : {3, 5}) {
        env.pcSpeaker.calls.clear();
        Tabs(f)->setCurrentIndex(tab);
        EXPECT_EQ(BarPixels(f).first > 0, tab == 5) << tab;
        Play(f)->click();
        EXPECT_TRUE(env.pcSpeaker.calls.empty()) << tab;
        EXPECT_TRUE(Play(f)->isEnabled()) << tab;
    }
}

TEST_P(FrmToneTipsTest, StopCloseAndEscapeDuringPlayback)
{
    enum class Way { Stop, Close, Escape };
    for (Way way : {Way::Stop, Way::Close, Way::Escape}) {
        SCOPED_TRACE(static_cast<int>(way));
        SetSet(1, 3, 5, {{100, 3}, {110, 3}, {120, 3}});
        env.pcSpeaker.calls.clear();
        FrmToneTips f(env.ctx);
        f.show();
        bool asked = false;
        bool playDisabled = false;
        env.pcSpeaker.afterCall = [&] {
            if (asked) return;
            asked = true;
            playDisabled = !Play(f)->isEnabled();
            if (way == Way::Stop) Stop(f)->click();
            else if (way == Way::Close) C<QPushButton>(f, "CommandClose")->click();
            else QTest::keyClick(&f, Qt::Key_Escape);
        };
        LimitCalls(env.pcSpeaker, 200);
        Play(f)->click();
        EXPECT_TRUE(playDisabled);
        EXPECT_EQ(env.pcSpeaker.Sounds(), Strings{"tone 1000 30"});
        EXPECT_TRUE(Play(f)->isEnabled());
        EXPECT_EQ(f.isVisible(), way == Way::Stop);
        env.pcSpeaker.afterCall = nullptr;
    }
}

TEST_P(FrmToneTipsTest, ATabChangeDuringPlaybackPlaysTheRestFromTheNewSet)
{
    SetSet(1, 1, 5, {{100, 3}, {110, 3}, {120, 3}});
    SetSet(2, 4, 9, {{200, 2}, {210, 4}, {220, 5}});
    FrmToneTips f(env.ctx);
    f.show();
    env.pcSpeaker.afterCall = [&f] {
        if (Tabs(f)->currentIndex() == 0) Tabs(f)->setCurrentIndex(1);
    };
    Play(f)->click();
    // One pass and the pause of the set that was started.
    EXPECT_EQ(env.pcSpeaker.Sounds(), (Strings{"tone 1000 30", "tone 2100 40", "tone 2200 50", "pause 50"}));
    EXPECT_EQ(Repeat(f)->Text(), "4");
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(FrmToneTipsTest);

} // namespace
} // namespace zt::test
