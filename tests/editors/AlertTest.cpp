/*
 * Tests the alert editor's list rules from Alert.h on a bare Model. It covers which DTMF and
 * 5-Tone entries can serve as an ID code, and the text for an ID group and back. It also covers
 * the alarm channel list, the fixed time lists, which alarm and channel choices enable further
 * controls, and reading a byte from text.
 */
#include <gtest/gtest.h>

#include "Alert.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

TEST(AlertRules, IdCodeListsFromTheSignallingBlocks)
{
    auto m = std::make_unique<Model>();
    for (auto& entry : m->Tone5List()) entry.Empty = 1;
    EXPECT_EQ(IdCodeItems(*m, kIdTypeNone), Strings{});
    EXPECT_EQ(IdCodeItems(*m, kIdTypeDtmf), Strings{});
    // Even with every 5-Tone entry empty, its list holds "0", while DTMF gives nothing and type
    // none gives nothing.
    EXPECT_EQ(IdCodeItems(*m, kIdTypeFiveTone), Strings{"0"});

    auto& codes = m->RadioData().DTMFData.Codes;
    codes[2].CodeLen = 3;
    codes[6].CodeLen = 1;
    codes[9].CodeLen = -1; // a damaged length is no code
    codes[15].CodeLen = 24;
    // A DTMF code counts when its length is positive, 24 included. Entry i shows as M followed by
    // i+1, so entries 2, 6 and 15 give M3, M7 and M16.
    EXPECT_EQ(IdCodeItems(*m, kIdTypeDtmf), (Strings{"M3", "M7", "M16"}));

    m->Tone5List()[1].Empty = 0;
    m->Tone5List()[8].Empty = 0;
    m->Tone5List()[100].Empty = 0;
    m->Tone5List()[50].Empty = 2; // any value but 0 means not in use
    // Entries 1, 8 and 100 show as 0, 7 and 99, and the "0" appears only once in the list.
    EXPECT_EQ(IdCodeItems(*m, kIdTypeFiveTone), (Strings{"0", "7", "99"}));
}

TEST(AlertRules, IdGroupTextBothWays)
{
    struct Case {
        int type;
        Byte group;
        const char* text;
    };
    const Case cases[] = {{kIdTypeDtmf, 0, "M1"}, {kIdTypeDtmf, 6, "M7"}, {kIdTypeDtmf, 15, "M16"},
                          {kIdTypeFiveTone, 0, "0"}, {kIdTypeFiveTone, 99, "99"}};
    for (const Case& c : cases) {
        // DTMF group g shows as M followed by g+1, and a 5-Tone group as its own number. IdGroupOf
        // reads each text back to the same group.
        EXPECT_EQ(IdCodeText(c.type, c.group), c.text);
        EXPECT_EQ(IdGroupOf(c.type, c.text), c.group) << c.text;
    }
    EXPECT_EQ(IdCodeText(kIdTypeNone, 5), "");
    // An unknown type or an empty text gives group 0.
    EXPECT_EQ(IdGroupOf(kIdTypeNone, "M3"), 0);
    EXPECT_EQ(IdGroupOf(kIdTypeDtmf, ""), 0);
    EXPECT_EQ(IdGroupOf(kIdTypeFiveTone, ""), 0);
}

TEST(AlertRules, AlarmChannelsAreOneTo199OnceEach)
{
    auto m = std::make_unique<Model>();
    const int numbers[] = {150, 3, 199, 200, 3, 0, -5, kVfoChannelNo, 1};
    int i = 0;
    // 200, 0, -5, the VFO number and the repeated 3 are dropped. The rest come out in ascending
    // order, so each of 1 to 199 appears at most once.
    for (int n : numbers) m->ChannelList[i++].ChNo = static_cast<Integer>(n);
    m->ChannelCount() = static_cast<Integer>(i);
    EXPECT_EQ(AlarmChannelItems(*m), (Strings{"1", "3", "150", "199"}));
    // Only entries 0 to 3 are read (150, 3, 199, 200), so the trailing 1 and the invalid numbers
    // drop out.
    m->ChannelCount() = 4; // only the entries below the count
    EXPECT_EQ(AlarmChannelItems(*m), (Strings{"3", "150", "199"}));
    m->ChannelCount() = 0;
    EXPECT_EQ(AlarmChannelItems(*m), Strings{});
}

TEST(AlertRules, ListsAndEnabling)
{
    // There are 255 alert times; pre-alert times run from 1 to 254 and lone-worker times from 5 to
    // 255.
    EXPECT_EQ(AlertTimeItems().size(), 255u);
    EXPECT_EQ(PreAlertTimeItems().front(), "1");
    EXPECT_EQ(PreAlertTimeItems().back(), "254");
    EXPECT_EQ(LoneWorkTimeItems().front(), "5");
    EXPECT_EQ(LoneWorkTimeItems().back(), "255");
    // Alarm type 0 needs no ID code, while types 1 and 3 do. Channel choice 0 uses the alarm
    // channel list and choice 1 does not.
    EXPECT_FALSE(AlarmTypeUsesId(0));
    EXPECT_TRUE(AlarmTypeUsesId(1));
    EXPECT_TRUE(AlarmTypeUsesId(3));
    EXPECT_TRUE(ChannelChoiceUsesAlarmChannel(0));
    EXPECT_FALSE(ChannelChoiceUsesAlarmChannel(1));
    // NumberTextByte gives 0 for empty text, text that is not a number, and values above 255.
    const std::pair<const char*, int> bytes[] = {{"200", 200}, {"0", 0}, {"", 0}, {"256", 0}, {"x", 0}};
    for (const auto& [text, byte] : bytes) EXPECT_EQ(NumberTextByte(text), byte) << text;
}

} // namespace
} // namespace zt::test
