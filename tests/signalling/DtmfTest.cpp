/*
 * Checks the DTMF editor logic without a dialog. RepairDTMFData reads a stored TDTMFData block
 * into the DtmfFormValues the editor shows, fixing some out-of-range fields in the block itself,
 * and SaveDTMFData writes shown values back. The tests chain the two, so a stored value can be
 * followed from block to shown item and back. Shown values are indexes into the item lists the
 * List helpers build. The rewrite helpers adjust code texts when the separator or own ID changes,
 * the composer builds special-call codes, and KillStunClash checks the OK.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "Defaults.h"
#include "Dtmf.h"
#include "LoadTable.h"
#include "Model.h"
#include "NumberText.h"

namespace zt {
// Readable failures for whole-value comparisons.
void PrintTo(const DtmfFormValues& v, std::ostream* os)
{
    *os << "{ani " << v.ani << ", send " << v.sendTime << ", pttId " << v.pttIdMode << ", own \"" << v.ownId
        << "\", sep " << v.separator << ", group " << v.groupCode << ", decode " << v.decodeResp << ", first "
        << v.firstDelay << ", pre " << v.preDelay << ", reset " << v.resetTime << ", post " << v.postDelay
        << ", pause " << v.pauseTime << ", side " << v.sideTone << ", codes";
    // Each code text is quoted so that blanks at its end stay visible in a failure message. gtest
    // finds this PrintTo through the namespace of DtmfFormValues.
    for (const auto& c : v.codes) *os << " \"" << c << "\"";
    *os << "}";
}
} // namespace zt

namespace zt::test {
namespace {

// Returns a copy of the DTMF block of a model set to the DTMF defaults. Each call starts from a
// fresh model, so tests never share edited state.
TDTMFData DefaultBlock()
{
    auto m = std::make_unique<Model>();
    InitDtmfDefaults(*m);
    return m->RadioData().DTMFData;
}

// What the editor shows of the defaults.
DtmfFormValues DefaultShown()
{
    DtmfFormValues v;
    v.ani = 1;
    v.sendTime = 1;
    v.pttIdMode = 3;
    v.ownId = "000";
    v.separator = 4;  // "*"
    v.groupCode = 1;  // "A"
    // The first-delay list starts at 0 in steps of 10, so item 20 is "200".
    v.firstDelay = 20;
    v.preDelay = 19;  // "200"
    v.postDelay = 19;
    v.pauseTime = 6;  // "10"
    return v;
}

// Fills any code field of the block, whether a memory code or a PTT, kill or stun code, with its
// raw text and stored length.
template <class C>
void SetCode(C& c, std::string_view raw, Integer len)
{
    c.Code.Set(raw);
    c.CodeLen = len;
}

// The defaults need no repair, and saving them unchanged alters only ANI. The editor shows item 1
// for ANI, and the save writes that back as 1.
TEST(DtmfLoad, DefaultsShowAsTheyAreAndOkOnlySwitchesAniOn)
{
    TDTMFData d = DefaultBlock();
    const DtmfFormValues shown = RepairDTMFData(d);
    EXPECT_EQ(shown, DefaultShown());
    EXPECT_EQ(d, DefaultBlock()) << "nothing to repair in the defaults";

    SaveDTMFData(shown, d);
    TDTMFData expected = DefaultBlock();
    expected.ANI = 1;
    EXPECT_EQ(d, expected);
}

// Worked mappings from these cases. A pause time from 5 to 75 shows item value - 4, so 75 shows
// 71; any other value shows Off. Post delay 250 shows item 249, because the delay list starts at
// value 1, while 0 and 251 show item 0. Stored separator 15 shows item 5 and group code 15 shows
// item 6, "#" in both lists.
TEST(DtmfLoad, RepairTable)
{
    const auto none = [](auto&) {};
    // Each case edits the default block, then gives the further edits expected on that block after
    // repair and on DefaultShown; none means no further change. So "ANI -1 kept" expects the block
    // still at -1, and "ANI 2 becomes off" expects 0.
    const std::vector<LoadCase<TDTMFData, DtmfFormValues>> cases = {
        {"ANI 2 becomes off, shows on", [](auto& d) { d.ANI = 2; }, [](auto& d) { d.ANI = 0; }, none},
        {"ANI -1 kept, shows on", [](auto& d) { d.ANI = -1; }, none, none},
        {"SendTime 6", [](auto& d) { d.SendTime = 6; }, [](auto& d) { d.SendTime = 0; },
         [](auto& v) { v.sendTime = 0; }},
        {"SendTime -1", [](auto& d) { d.SendTime = -1; }, [](auto& d) { d.SendTime = 0; },
         [](auto& v) { v.sendTime = 0; }},
        {"SendTime 5 kept", [](auto& d) { d.SendTime = 5; }, none, [](auto& v) { v.sendTime = 5; }},
        {"PttIdMode 4", [](auto& d) { d.PttIdMode = 4; }, [](auto& d) { d.PttIdMode = 0; },
         [](auto& v) { v.pttIdMode = 0; }},
        {"PttIdMode -1", [](auto& d) { d.PttIdMode = -1; }, [](auto& d) { d.PttIdMode = 0; },
         [](auto& v) { v.pttIdMode = 0; }},
        {"OwnID 7 with IDLen 3", [](auto& d) { d.OwnID.SetWithNul("7"); },
         [](auto& d) { d.OwnID.SetWithNul("700"); }, [](auto& v) { v.ownId = "700"; }},
        {"OwnID 12345 with IDLen 4",
         [](auto& d) {
             // Five digits with IDLen 4: the own ID is cut to four digits followed by a NUL.
             d.OwnID.Set("12345");
             d.IDLen = 4;
         },
         [](auto& d) { d.OwnID.SetWithNul("1234"); }, [](auto& v) { v.ownId = "1234"; }},
        {"OwnID 12 with IDLen 5",
         [](auto& d) {
             // Two digits with IDLen 5: the own ID is filled with zeros on the right to five
             // digits, "12000".
             d.OwnID.SetWithNul("12");
             d.IDLen = 5;
         },
         [](auto& d) { d.OwnID.Set("12000"); }, [](auto& v) { v.ownId = "12000"; }},
        {"OwnID with letters", [](auto& d) { d.OwnID.SetWithNul("A1B"); },
         [](auto& d) { d.OwnID.SetWithNul("000"); }, none},
        {"OwnID 1E2 is no digit string", [](auto& d) { d.OwnID.SetWithNul("1E2"); },
         [](auto& d) { d.OwnID.SetWithNul("000"); }, none},
        {"OwnID -12 is no digit string", [](auto& d) { d.OwnID.SetWithNul("-12"); },
         [](auto& d) { d.OwnID.SetWithNul("000"); }, none},
        {"OwnID empty", [](auto& d) { d.OwnID.Set(""); }, [](auto& d) { d.OwnID.SetWithNul("000"); }, none},
        {"OwnID blanks behind digits", [](auto& d) { d.OwnID.Set("45"); },
         [](auto& d) { d.OwnID.SetWithNul("450"); }, [](auto& v) { v.ownId = "450"; }},
        {"IDLen 6", [](auto& d) { d.IDLen = 6; }, [](auto& d) { d.IDLen = 3; }, none},
        {"IDLen 2 cuts the own ID",
         [](auto& d) {
             // An IDLen below 3 is raised to 3, and the own ID is cut to three digits, "987".
             d.IDLen = 2;
             d.OwnID.Set("98765");
         },
         [](auto& d) {
             d.IDLen = 3;
             d.OwnID.SetWithNul("987");
         },
         [](auto& v) { v.ownId = "987"; }},
        {"Separator 9", [](auto& d) { d.Separator = 9; }, [](auto& d) { d.Separator = 14; }, none},
        {"Separator 15", [](auto& d) { d.Separator = 15; }, none, [](auto& v) { v.separator = 5; }},
        {"GroupCode 255 (off)", [](auto& d) { d.GroupCode = 255; }, [](auto& d) { d.GroupCode = 9; },
         [](auto& v) { v.groupCode = 0; }},
        {"GroupCode 15", [](auto& d) { d.GroupCode = 15; }, none, [](auto& v) { v.groupCode = 6; }},
        {"DecodeResp 3", [](auto& d) { d.DecodeResp = 3; }, [](auto& d) { d.DecodeResp = 0; }, none},
        {"DecodeResp -1", [](auto& d) { d.DecodeResp = -1; }, [](auto& d) { d.DecodeResp = 0; }, none},
        {"DecodeResp 2 kept", [](auto& d) { d.DecodeResp = 2; }, none, [](auto& v) { v.decodeResp = 2; }},
        {"FirstDelay 251", [](auto& d) { d.FirstDelay = 251; }, [](auto& d) { d.FirstDelay = 0; },
         [](auto& v) { v.firstDelay = 0; }},
        {"FirstDelay -1", [](auto& d) { d.FirstDelay = -1; }, [](auto& d) { d.FirstDelay = 0; },
         [](auto& v) { v.firstDelay = 0; }},
        {"PreDelay 0 kept, shows 10", [](auto& d) { d.PreDelay = 0; }, none, [](auto& v) { v.preDelay = 0; }},
        {"PostDelay 251 kept, shows 10", [](auto& d) { d.PostDelay = 251; }, none,
         [](auto& v) { v.postDelay = 0; }},
        {"PostDelay 250", [](auto& d) { d.PostDelay = 250; }, none, [](auto& v) { v.postDelay = 249; }},
        {"ResetTime 250", [](auto& d) { d.ResetTime = 250; }, none, [](auto& v) { v.resetTime = 250; }},
        {"ResetTime 251 kept, shows 0.0", [](auto& d) { d.ResetTime = 251; }, none, none},
        {"ResetTime -5 kept, shows 0.0", [](auto& d) { d.ResetTime = -5; }, none, none},
        {"PauseTime 100 kept, shows off", [](auto& d) { d.PauseTime = 100; }, none,
         [](auto& v) { v.pauseTime = 0; }},
        {"PauseTime 4 becomes off", [](auto& d) { d.PauseTime = 4; }, [](auto& d) { d.PauseTime = 0; },
         [](auto& v) { v.pauseTime = 0; }},
        {"PauseTime -3 becomes off", [](auto& d) { d.PauseTime = -3; }, [](auto& d) { d.PauseTime = 0; },
         [](auto& v) { v.pauseTime = 0; }},
        {"PauseTime 5", [](auto& d) { d.PauseTime = 5; }, none, [](auto& v) { v.pauseTime = 1; }},
        {"PauseTime 75", [](auto& d) { d.PauseTime = 75; }, none, [](auto& v) { v.pauseTime = 71; }},
        {"SideTone 1", [](auto& d) { d.SideTone = 1; }, none, [](auto& v) { v.sideTone = true; }},
        {"SideTone 2", [](auto& d) { d.SideTone = 2; }, [](auto& d) { d.SideTone = 0; }, none},
        {"SideTone -1", [](auto& d) { d.SideTone = -1; }, [](auto& d) { d.SideTone = 0; }, none},
        {"code in shown form", [](auto& d) { SetCode(d.Codes[0], "12EF", 4); }, none,
         [](auto& v) { v.codes[0] = "12*#"; }},
        {"code cut at its length", [](auto& d) { SetCode(d.Codes[15], "123456", 3); }, none,
         [](auto& v) { v.codes[15] = "123"; }},
        {"length 0 shows nothing", [](auto& d) { SetCode(d.PttBegin, "999", 0); }, none, none},
        {"negative length shows nothing", [](auto& d) { SetCode(d.PttEnd, "999", -1); }, none, none},
        {"length beyond the field shows the field",
         [](auto& d) { SetCode(d.StunCode, "12345678901234", 30); }, none,
         [](auto& v) { v.codes[kDtmfStunBox] = "12345678901234"; }},
        {"length beyond the text keeps its blanks", [](auto& d) { SetCode(d.KillCode, "12", 4); }, none,
         [](auto& v) { v.codes[kDtmfKillBox] = "12  "; }},
    };
    CheckLoadTable(cases, DefaultBlock(), DefaultShown(), RepairDTMFData);
}

// For every stored value from 0 to 250, the shown index must land on the list text for that value.
// A delay of v shows v × 10, except that pre and post delay 0 show the first item, "10". Reset
// time shows v / 10 with one decimal, and pause time shows v only from 5 to 75.
TEST(DtmfLoad, ShownItemsMatchTheListTexts)
{
    const auto delays = DtmfDelayItems();
    const auto firsts = DtmfFirstDelayItems();
    const auto resets = DtmfResetTimeItems();
    const auto pauses = DtmfPauseTimeItems("Off");
    for (int v = 0; v <= 250; ++v) {
        TDTMFData d = DefaultBlock();
        // One value goes into all five fields at once; each field is then checked against its own
        // list.
        d.PreDelay = d.PostDelay = d.FirstDelay = d.ResetTime = d.PauseTime = static_cast<Integer>(v);
        const DtmfFormValues s = RepairDTMFData(d);
        // For example, v = 20 gives "200".
        const std::string tenfold = NumberToText(v * 10);
        EXPECT_EQ(delays.at(s.preDelay), v >= 1 ? tenfold : "10") << v;
        EXPECT_EQ(delays.at(s.postDelay), v >= 1 ? tenfold : "10") << v;
        EXPECT_EQ(firsts.at(s.firstDelay), tenfold) << v;
        EXPECT_EQ(resets.at(s.resetTime), FormatNumber(v / 10.0, "0.0")) << v;
        EXPECT_EQ(pauses.at(s.pauseTime), v >= 5 && v <= 75 ? NumberToText(v) : "Off") << v;
    }
}

// The sizes follow from the ranges: 251 first delays from 0 to 2500 in tens, 250 delays starting
// at 10, 251 reset times from 0.0 to 25.0, and 72 pause items, Off plus 5 to 75.
TEST(DtmfLists, Items)
{
    EXPECT_EQ(DtmfSendTimeItems(" ms"),
              (std::vector<std::string>{"30 ms", "50 ms", "100 ms", "200 ms", "300 ms", "500 ms"}));
    EXPECT_EQ(DtmfSeparatorItems(), (std::vector<std::string>{"A", "B", "C", "D", "*", "#"}));
    EXPECT_EQ(DtmfGroupCodeItems("Off"), (std::vector<std::string>{"Off", "A", "B", "C", "D", "*", "#"}));
    const auto first = DtmfFirstDelayItems();
    ASSERT_EQ(first.size(), 251u);
    EXPECT_EQ(first.front(), "0");
    EXPECT_EQ(first.back(), "2500");
    const auto delay = DtmfDelayItems();
    ASSERT_EQ(delay.size(), 250u);
    EXPECT_EQ(delay.front(), "10");
    EXPECT_EQ(delay.back(), "2500");
    const auto reset = DtmfResetTimeItems();
    ASSERT_EQ(reset.size(), 251u);
    EXPECT_EQ(reset[0], "0.0");
    EXPECT_EQ(reset[5], "0.5");
    EXPECT_EQ(reset[250], "25.0");
    const auto pause = DtmfPauseTimeItems("Off");
    ASSERT_EQ(pause.size(), 72u);
    EXPECT_EQ(pause[0], "Off");
    EXPECT_EQ(pause[1], "5");
    EXPECT_EQ(pause[71], "75");
}

// A load, edits to the shown values, then a save. Codes are stored in raw form, "#" as F and "*"
// as E, padded with blanks to the field width. That width is 24 for memory and PTT codes and 14
// for kill and stun, and CodeLen is the text length. An empty code is all blanks with length 0.
TEST(DtmfSave, ControlsIntoTheBlock)
{
    TDTMFData d = DefaultBlock();
    d.PreDelay = 0;
    d.PauseTime = 100;
    d.GroupCode = 255;
    DtmfFormValues v = RepairDTMFData(d);
    v.codes[0] = "123#456";
    v.codes[kDtmfPttBeginBox] = "*12";
    v.codes[kDtmfKillBox] = "12345678901234";
    v.codes[kDtmfStunBox] = "";
    v.sideTone = true;
    v.separator = 5;
    SaveDTMFData(v, d);

    EXPECT_EQ(d.Codes[0].Code.Raw(), "123F456" + std::string(17, ' '));
    EXPECT_EQ(d.Codes[0].CodeLen, 7);
    EXPECT_EQ(d.PttBegin.Code.Raw(), "E12" + std::string(21, ' '));
    EXPECT_EQ(d.PttBegin.CodeLen, 3);
    EXPECT_EQ(d.KillCode.Code.Raw(), "12345678901234");
    EXPECT_EQ(d.KillCode.CodeLen, 14);
    EXPECT_EQ(d.StunCode.Code.Raw(), std::string(14, ' '));
    EXPECT_EQ(d.StunCode.CodeLen, 0);
    EXPECT_EQ(d.Codes[1].CodeLen, 0);
    EXPECT_EQ(d.PreDelay, 1) << "the shown first item, 10";
    EXPECT_EQ(d.PauseTime, 0) << "shown as off";
    EXPECT_EQ(d.GroupCode, 255) << "off";
    EXPECT_EQ(d.Separator, 15);
    EXPECT_EQ(d.SideTone, 1);
    EXPECT_EQ(d.PttIdMode, 3) << "the hidden list passes the value through";

    // Off is stored as 255 and read back as 9, showing off again.
    EXPECT_EQ(RepairDTMFData(d).groupCode, 0);
    EXPECT_EQ(d.GroupCode, 9);
}

// The own-ID box is saved as 3 to 5 digits. An empty box becomes "000", fewer than three digits
// are filled with zeros, and the six-digit box is cut to three. IDLen records the count. The
// five-byte field holds a NUL after the digits when there are fewer than five, with a blank after
// it when there are three.
TEST(DtmfSave, OwnIdTakesThreeToFiveDigits)
{
    struct Case {
        std::string box;
        Integer idLen;
        std::string field; // the five stored bytes
    };
    using namespace std::string_literals;
    const std::vector<Case> cases = {
        {"", 3, "000\0 "s},    {"12", 3, "120\0 "s},   {"456", 3, "456\0 "s},
        {"4567", 4, "4567\0"s}, {"12345", 5, "12345"s}, {"123456", 3, "123\0 "s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        TDTMFData d = DefaultBlock();
        DtmfFormValues v = RepairDTMFData(d);
        v.ownId = c.box;
        SaveDTMFData(v, d);
        EXPECT_EQ(d.IDLen, c.idLen);
        EXPECT_EQ(d.OwnID.Raw(), c.field);
    }
}

// Name, input code, separator and own ID passed to a rewrite, plus the code it must return.
struct RewriteCase {
    std::string name, code, sep, ownId, expected;
};

// Runs one rewrite routine over a table; the case name is printed on any mismatch.
void CheckRewrites(std::string (*rewrite)(std::string_view, std::string_view, std::string_view),
                   const std::vector<RewriteCase>& cases)
{
    for (const auto& c : cases) EXPECT_EQ(rewrite(c.code, c.sep, c.ownId), c.expected) << c.name;
}

// SeparatorRewrite puts the new separator into a code only when the code is a three-character
// number, one non-digit separator and then exactly the given three-character own ID, or just the
// separator and own ID. The number may hold D between digits, but no other letter, no D at its end
// and no "*". Any other shape, including a four-digit own ID or a longer number, comes back
// unchanged.
TEST(DtmfRewrites, SeparatorChange)
{
    const std::vector<RewriteCase> cases = {
        {"number, separator, own ID", "123#456", "A", "456", "123A456"},
        {"separator, own ID", "#456", "A", "456", "A456"},
        {"other station's own ID", "123#789", "A", "456", "123#789"},
        {"number with exponent", "1D2#456", "A", "456", "1D2A456"},
        {"own ID with exponent", "123#4D6", "A", "4D6", "123A4D6"},
        {"letter inside the number", "1A2#456", "A", "456", "1A2#456"},
        {"exponent at the end", "12D#456", "A", "456", "12D#456"},
        {"star is no digit", "1*2#456", "A", "456", "1*2#456"},
        {"digit in separator place", "1230456", "A", "456", "1230456"},
        {"digit before own ID", "0456", "A", "456", "0456"},
        {"four-digit own ID", "123#4567", "A", "4567", "123#4567"},
        {"longer code", "9123#456", "A", "456", "9123#456"},
        {"empty code", "", "A", "456", ""},
        {"to the same separator", "123#456", "#", "456", "123#456"},
    };
    CheckRewrites(SeparatorRewrite, cases);
}

// OwnIdRewrite replaces the three characters after the given separator with the new own ID,
// whatever they were, so "123#789" becomes "123#500". A code with another separator, with letters
// other than D in its number, or with four characters after the separator is left as it is.
TEST(DtmfRewrites, OwnIdChange)
{
    const std::vector<RewriteCase> cases = {
        {"number, separator, own ID", "123#456", "#", "500", "123#500"},
        {"separator, own ID", "#456", "#", "500", "#500"},
        {"any last three digits", "123#789", "#", "500", "123#500"},
        {"longer own ID", "123#456", "#", "4567", "123#4567"},
        {"number with exponent", "1D2#456", "#", "500", "1D2#500"},
        {"other separator", "123A456", "#", "500", "123A456"},
        {"letters in the number", "1B2#456", "#", "500", "1B2#456"},
        {"longer code", "123#4567", "#", "500", "123#4567"},
        {"short code, other separator", "A456", "#", "500", "A456"},
    };
    CheckRewrites(OwnIdRewrite, cases);
}

// The box-level rewrites apply to every code box except kill and stun. The second step reads codes
// that already carry the separator A, so it must be told A in order to find the own ID.
TEST(DtmfRewrites, CodeBoxesExceptKillAndStun)
{
    DtmfCodeTexts codes;
    codes.fill("123#456");
    codes[3] = "#456";
    DtmfCodeTexts expected;
    expected.fill("123A456");
    expected[3] = "A456";
    expected[kDtmfKillBox] = expected[kDtmfStunBox] = "123#456";
    RewriteForSeparator(codes, "A", "456");
    EXPECT_EQ(codes, expected);

    expected.fill("123A789");
    expected[3] = "A789";
    expected[kDtmfKillBox] = expected[kDtmfStunBox] = "123#456";
    RewriteForOwnId(codes, "A", "789");
    EXPECT_EQ(codes, expected);
}

// Once a four-digit own ID is written into the codes, a later separator change no longer matches
// them. CompleteDigits keeps "4567" as it is but fills "5" up to "500".
TEST(DtmfRewrites, OwnIdBoxLeftThenSeparatorChange)
{
    DtmfCodeTexts codes;
    codes[0] = "123#456";
    codes[1] = "#456";
    std::string own = CompleteDigits("4567");
    RewriteForOwnId(codes, "#", own);
    EXPECT_EQ(codes[0], "123#4567");
    EXPECT_EQ(codes[1], "#4567");
    RewriteForSeparator(codes, "A", own);
    EXPECT_EQ(codes[0], "123#4567") << "a four-digit own ID is no longer recognised";
    EXPECT_EQ(codes[1], "#4567");

    own = CompleteDigits("5");
    EXPECT_EQ(own, "500");
    codes[0] = "123#456";
    RewriteForOwnId(codes, "#", own);
    EXPECT_EQ(codes[0], "123#500");
}

// The number part is filled like CompleteDigits, with zeros on the right to three digits, before
// the separator and own ID are appended. An own ID of four or five digits is kept whole.
TEST(DtmfComposer, ComposedCode)
{
    EXPECT_EQ(ComposeSpecialCall("12", "#", "000"), "120#000");
    EXPECT_EQ(ComposeSpecialCall("7", "C", "12345"), "700C12345");
    EXPECT_EQ(ComposeSpecialCall("", "*", "456"), "000*456");
    EXPECT_EQ(ComposeSpecialCall("123", "A", "4567"), "123A4567");
    EXPECT_EQ(CompleteDigits(""), "000");
    EXPECT_EQ(CompleteDigits("5"), "500");
    EXPECT_EQ(CompleteDigits("12345"), "12345");
}

// Special calls may go only into memory codes and the PTT begin and end codes, which are 24
// characters wide; the kill and stun codes are 14 wide.
TEST(DtmfComposer, OnlyIntoMemoriesAndPttCodes)
{
    EXPECT_TRUE(SpecialCallAllowed(0));
    EXPECT_TRUE(SpecialCallAllowed(kDtmfPttBeginBox));
    EXPECT_TRUE(SpecialCallAllowed(kDtmfPttEndBox));
    EXPECT_FALSE(SpecialCallAllowed(kDtmfKillBox));
    EXPECT_FALSE(SpecialCallAllowed(kDtmfStunBox));
    EXPECT_EQ(DtmfCodeWidth(0), 24);
    EXPECT_EQ(DtmfCodeWidth(kDtmfPttEndBox), 24);
    EXPECT_EQ(DtmfCodeWidth(kDtmfKillBox), 14);
    EXPECT_EQ(DtmfCodeWidth(kDtmfStunBox), 14);
}

// Kill and stun codes clash when they are equal apart from a trailing blank. Two empty codes do
// not clash, and neither does a code against a shorter prefix of itself.
TEST(DtmfOk, KillAndStunMustDiffer)
{
    EXPECT_TRUE(KillStunClash("1234", "1234"));
    EXPECT_TRUE(KillStunClash("1234 ", "1234"));
    EXPECT_FALSE(KillStunClash("", ""));
    EXPECT_FALSE(KillStunClash("1234", "123"));
    EXPECT_FALSE(KillStunClash("1234", ""));
}

} // namespace
} // namespace zt::test
