// Storing the 5-Tone dialog's values into the block and rewriting the own ID.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfirmFixture.h"
#include "FiveToneSave.h"
#include "LoadTable.h"

namespace zt {
namespace {

// Builds a used entry whose CodeLen is the code's length and whose tone length defaults to 7.
T5ToneCode Used(std::string_view code, Byte toneLen = 7)
{
    T5ToneCode e;
    e.Empty = 0;
    e.Code.Set(code);
    e.CodeLen = static_cast<Byte>(code.size());
    e.ToneLen = toneLen;
    return e;
}

// The baseline block: every list entry empty with a blank code and tone length 7, plus fixed
// system values. Each test starts from a fresh copy.
T5ToneData Block()
{
    T5ToneData d;
    for (T5ToneCode& e : d.List) {
        e.Empty = 1;
        e.Code.Set("");
        e.ToneLen = 7;
    }
    d.ToneLen = 7;
    d.Time4 = d.Time6 = 20;
    d.FirstDelay = d.PauseTime = 20;
    d.Value7 = 10;
    d.AniDigit = 13;
    return d;
}

// Going by the cases, saving turns each code into its stored form. A code starting with E2 gets
// the own ID after the E2, "SelfID" becomes the own ID, and repeated digits take E, so "1123"
// becomes "1E23". A message part after a later E stays as it is. Codes of two characters, and a
// bare "E2", are left unchanged.
TEST(FiveToneSave, ListCodesTakeTheirStoredForm)
{
    struct Case {
        const char* name;
        const char* stored;
        const char* saved;
        int codeLen;
    };
    const Case cases[] = {
        {"E2 code gets the own ID", "E212345", "E254321", 7},
        {"ANI placeholder", "12345DSelfID", "12345D54321", 11},
        {"PTT-ID placeholder", "E6SelfID", "E654321", 7},
        {"ANI for the own ID, ANI form", "11234354321", "1E234354321", 11},
        {"plain code encoded", "1123", "1E23", 4},
        {"message digits kept", "E112345E3333", "E1E2345E3333", 12},
        {"two characters kept as they are", "11", "11", 2},
        {"E2 alone is no code with an ID", "E2", "E2", 2},
        {"no code", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T5ToneData d = Block();
        StoreOwnId(d, "54321");
        d.List[5] = Used(c.stored);
        // The wrong length shows that SaveListCodes recomputes CodeLen from the saved code.
        d.List[5].CodeLen = 33; // the stored length follows the code
        SaveListCodes(d, "54321");
        EXPECT_EQ(d.List[5].Code.Trim(), c.saved);
        EXPECT_EQ(d.List[5].CodeLen, c.codeLen);
        EXPECT_EQ(d.List[5].Empty, 0);
    }
}

// Tone lengths 12 and 2 are outside the accepted range and become 7, while 10 stays. The rewrite
// reaches empty entries too, and it leaves Empty alone. The PTT begin code keeps its 9, because
// SaveListCodes does not touch it.
TEST(FiveToneSave, ToneLengthsOutsideTheListBecome70msOnEveryEntry)
{
    T5ToneData d = Block();
    StoreOwnId(d, "54321");
    d.List[1].ToneLen = 12;
    d.List[2] = Used("123", 2);
    d.List[3] = Used("123", 10);
    d.PttBegin.ToneLen = 9;
    SaveListCodes(d, "54321");
    EXPECT_EQ(d.List[1].ToneLen, 7);
    EXPECT_EQ(d.List[2].ToneLen, 7);
    EXPECT_EQ(d.List[3].ToneLen, 10);
    EXPECT_EQ(d.PttBegin.ToneLen, 9);
    EXPECT_EQ(d.List[1].Empty, 1);
}

// SelfID is six characters, and "54321" is stored with one padding blank. In StorePttCode, the
// last argument is a tone-length item: item 7 stores 10 and item 0 stores 3. An empty box blanks
// the 40-character field and zeroes CodeLen.
TEST(FiveToneSave, OwnIdAndPttCodes)
{
    T5ToneData d = Block();
    StoreOwnId(d, "54321");
    EXPECT_EQ(d.SelfID.Raw(), "54321 ");
    EXPECT_EQ(d.SelfIDLen, 5);

    StorePttCode(d.PttBegin, "E654321", "54321", {}, 9, 7);
    EXPECT_EQ(d.PttBegin.Code.Trim(), "E654321");
    EXPECT_EQ(d.PttBegin.CodeLen, 7);
    EXPECT_EQ(d.PttBegin.Standard, 9);
    EXPECT_EQ(d.PttBegin.ToneLen, 10);
    StorePttCode(d.PttEnd, "11234354321", "54321", {}, 0, 0);
    EXPECT_EQ(d.PttEnd.Code.Trim(), "1E234354321");
    EXPECT_EQ(d.PttEnd.ToneLen, 3);
    StorePttCode(d.PttEnd, "", "54321", {}, 0, 4);
    EXPECT_EQ(d.PttEnd.CodeLen, 0);
    EXPECT_EQ(d.PttEnd.Code.Raw(), std::string(40, ' '));
}

// The own-ID change: save with the new own ID, then the rewrite from the old one.
void ChangeOwnId(T5ToneData& d, std::string_view oldId, std::string_view newId, std::string& pttBox)
{
    // The list and PTT codes are saved while the old ID is still known, and only afterwards does
    // ReplaceSelfIDInCodes swap the old ID for the new one. The PTT box is then refreshed from the
    // stored code, cut to CodeLen.
    StoreOwnId(d, newId);
    SaveListCodes(d, newId, oldId);
    StorePttCode(d.PttBegin, pttBox, newId, oldId, 0, 4);
    ReplaceSelfIDInCodes(d, oldId, newId);
    pttBox = d.PttBegin.Code.Trim().substr(0, d.PttBegin.CodeLen);
}

TEST(FiveToneSave, OwnIdChangeRewritesPttAndAniCodes)
{
    struct Case {
        const char* name;
        const char* oldId;
        const char* newId;
        const char* code;
        const char* rewritten; // list entry and PTT box after the change
        const char* savedAgain;
    };
    // Each case gives the code before the change, the code after the rewrite, and the code after a
    // second plain save with the new ID. For example, "E61E1E1" with own ID 11111 becomes
    // "E622222", and the second save encodes the repeats as "E62E2E2". When the ID is unchanged,
    // the rewrite leaves "1E234333456" and the second save restores "1E23433E456".
    const Case cases[] = {
        {"PTT-ID code", "11111", "22222", "E61E1E1", "E622222", "E62E2E2"},
        {"E2 code", "11111", "22222", "E21E1E1", "E222222", "E2E2E2E"},
        {"ANI, own ID in repeat form", "11111", "22222", "12345D1E1E1", "12345D22222", "12345D2E2E2"},
        // Saved first with the new ID, this code would lose its ANI form ("1E2343EE456").
        {"ANI for the old own ID", "33456", "54321", "1E23433E456", "1E234354321", "1E234354321"},
        {"plain code stays", "11111", "22222", "1E1E1", "1E1E1", "1E1E1"},
        {"same own ID", "33456", "33456", "1E23433E456", "1E234333456", "1E23433E456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T5ToneData d = Block();
        StoreOwnId(d, c.oldId);
        d.List[7] = Used(c.code);
        // The PTT box starts with the same code, so the PTT begin code and list entry 7 go through
        // the same steps.
        std::string pttBox = c.code;
        ChangeOwnId(d, c.oldId, c.newId, pttBox);
        EXPECT_EQ(d.List[7].Code.Trim(), c.rewritten);
        EXPECT_EQ(pttBox, c.rewritten);
        SaveListCodes(d, c.newId);
        StorePttCode(d.PttBegin, pttBox, c.newId, {}, 0, 4);
        EXPECT_EQ(d.List[7].Code.Trim(), c.savedAgain);
        EXPECT_EQ(d.PttBegin.Code.Trim(), c.savedAgain);
    }
}

// After the two rewritten codes are restored, the whole block equals its earlier copy. So the
// rewrite changes no field except those codes, and it leaves entry 99's "1" as it is.
TEST(FiveToneSave, RewriteTouchesOnlyTheCodes)
{
    T5ToneData d = Block();
    d.List[100] = Used("E612345");
    d.List[100].CodeLen = 7;
    d.List[100].Name.Set("Base");
    d.List[99] = Used("1");
    d.PttEnd = Used("E212345");
    const T5ToneData before = d;
    ReplaceSelfIDInCodes(d, "12345", "67890");
    EXPECT_EQ(d.List[100].Code.Trim(), "E667890");
    EXPECT_EQ(d.PttEnd.Code.Trim(), "E267890");
    EXPECT_EQ(d.List[99].Code.Trim(), "1");
    d.List[100].Code = before.List[100].Code;
    d.PttEnd.Code = before.PttEnd.Code;
    EXPECT_EQ(d, before);
}

TEST(FiveToneSave, SystemSettingsShownAndStored)
{
    T5ToneData d = Block();
    d.Standard = 9;
    d.SelfResponse = 2;
    d.Time5 = 15;
    d.PauseCode = 13;
    d.SideTone = 1;
    const FiveToneSystemItems shown = ShowSystemItems(d);
    // Shown items are item indexes derived from the stored values. ToneLen 7 shows as item 4, and
    // Time4, Time6 and FirstDelay of 20 show as 19. StoreSystemItems maps each item back, so 19
    // stores 20.
    EXPECT_EQ(shown, (FiveToneSystemItems{.standard = 9, .selfResponse = 2, .toneLen = 4, .time4 = 19, .time5 = 15,
                                          .time6 = 19, .value7 = 6, .firstDelay = 19, .pauseTime = 20,
                                          .pauseCode = 3, .sideTone = true}));
    T5ToneData stored = Block();
    StoreSystemItems(shown, stored);
    stored.AniDigit = d.AniDigit;
    EXPECT_EQ(stored.Standard, 9);
    EXPECT_EQ(stored.PauseCode, 13);
    EXPECT_EQ(stored.Time5, 15);
    EXPECT_EQ(stored.Value7, 10);
    EXPECT_EQ(stored.SideTone, 1);

    // Each case: the stored value, what showing writes back, the items shown and
    // what a save of the shown items stores.
    const std::vector<test::LoadCase<T5ToneData, FiveToneSystemItems>> cases = {
        {"tone length 0 is 70 ms", [](T5ToneData& b) { b.ToneLen = 0; }, [](T5ToneData& b) { b.ToneLen = 7; },
         [](FiveToneSystemItems&) {}, [](T5ToneData& b) { b.ToneLen = 7; }},
        {"tone length 12 shows 70", [](T5ToneData& b) { b.ToneLen = 12; }, [](T5ToneData&) {},
         [](FiveToneSystemItems&) {}, [](T5ToneData& b) { b.ToneLen = 7; }},
        {"Value7 3 is off", [](T5ToneData& b) { b.Value7 = 3; }, [](T5ToneData& b) { b.Value7 = 0; },
         [](FiveToneSystemItems& i) { i.value7 = 0; }, [](T5ToneData& b) { b.Value7 = 0; }},
        {"Value7 80 shows off", [](T5ToneData& b) { b.Value7 = 80; }, [](T5ToneData&) {},
         [](FiveToneSystemItems& i) { i.value7 = 0; }, [](T5ToneData& b) { b.Value7 = 0; }},
        {"standard 14 shows the first", [](T5ToneData& b) { b.Standard = 14; }, [](T5ToneData&) {},
         [](FiveToneSystemItems& i) { i.standard = 0; }, [](T5ToneData& b) { b.Standard = 0; }},
        {"response 3 shows the first", [](T5ToneData& b) { b.SelfResponse = 3; }, [](T5ToneData&) {},
         [](FiveToneSystemItems& i) { i.selfResponse = 0; }, [](T5ToneData& b) { b.SelfResponse = 0; }},
        {"side tone 2 is off", [](T5ToneData& b) { b.SideTone = 2; }, [](T5ToneData&) {},
         [](FiveToneSystemItems&) {}, [](T5ToneData& b) { b.SideTone = 0; }},
        {"pause digit E shows off", [](T5ToneData& b) { b.PauseCode = 14; }, [](T5ToneData&) {},
         [](FiveToneSystemItems&) {}, [](T5ToneData& b) { b.PauseCode = 0; }},
        {"Time4 0 shows the first", [](T5ToneData& b) { b.Time4 = 0; }, [](T5ToneData&) {},
         [](FiveToneSystemItems& i) { i.time4 = 0; }, [](T5ToneData& b) { b.Time4 = 1; }},
    };
    const T5ToneData defaults = Block();
    // ShowSystemItems writes repairs back into the block it is given, so the defaults are shown
    // from a copy and the baseline itself stays unchanged.
    T5ToneData shownDefaults = defaults;
    test::CheckLoadTable(cases, defaults, ShowSystemItems(shownDefaults), ShowSystemItems, StoreSystemItems);
}

} // namespace
} // namespace zt

namespace zt::test {
namespace {

// A ConfirmFixture test suite, instantiated by the macro below for both variants.
class Tone5Confirm : public ConfirmFixture {};

// Only List[6] stays in use, and channel 1 and the alert both refer to number 20. Going by the
// results, 20 follows List[21] and 5 follows List[6]. Freeing List[21] in the edit copy and
// confirming moves both references to 5. view.shown counts one redisplay per confirm.
TEST_P(Tone5Confirm, OkCopiesTheEditBackAndMovesChannelsAndAlertOffFreedEntries)
{
    for (T5ToneCode& e : m.RadioData().Tone5Data.List) e.Empty = 1;
    m.RadioData().Tone5Data.List[6].Empty = 0;
    m.ChannelList[1].OptSignal = 3;
    m.ChannelList[1].FiveToneNo = 20;
    m.RadioData().Alert.IdType = 2;
    m.RadioData().Alert.IdGroup = 20;

    Begin5ToneEdit(m);
    m.RadioDataEdit.Tone5Data.List[21].Empty = 0;
    EXPECT_EQ(m.RadioData().Tone5Data.List[21].Empty, 1) << "the live block waits for OK";
    Confirm5ToneEdit(env.ctx);
    EXPECT_EQ(m.RadioData().Tone5Data.List[21].Empty, 0);
    EXPECT_EQ(m.ChannelList[1].FiveToneNo, 20);
    EXPECT_EQ(m.RadioData().Alert.IdGroup, 20);
    EXPECT_EQ(view.shown, 1);

    Begin5ToneEdit(m);
    m.RadioDataEdit.Tone5Data.List[21].Empty = 1;
    Confirm5ToneEdit(env.ctx);
    EXPECT_EQ(m.ChannelList[1].FiveToneNo, 5);
    EXPECT_EQ(m.RadioData().Alert.IdGroup, 5) << "repaired in the live settings only";
    EXPECT_EQ(m.RadioDataEdit.Alert.IdGroup, 20);
    EXPECT_EQ(m.RadioData().Tone5Data, m.RadioDataEdit.Tone5Data);
    EXPECT_EQ(view.shown, 2);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(Tone5Confirm);

} // namespace
} // namespace zt::test
