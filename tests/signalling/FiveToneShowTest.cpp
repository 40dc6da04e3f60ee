/*
 * Tests how a stored 5-Tone entry becomes the text of a grid row or a PTT box. ListRowView takes
 * an entry, the own ID and the row labels, and returns the type, code, standard, tone-length and
 * name cells. RepairListEntry and RepairPttCode bring out-of-range stored bytes back into range.
 * ShownCode gives the text of a PTT box. Entry builds the used entries that the cases feed in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FiveToneShow.h"

namespace zt {
namespace {

// The type text for message rows, and the label put before the message text.
const FiveToneRowLabels kLabels{"MsgCall", "Msg:"};

// A codeLen of -1 takes the code's own length; any other value sets CodeLen apart from the text.
T5ToneCode Entry(std::string_view code, int codeLen = -1, Byte standard = 0, Byte toneLen = 7,
                 std::string_view name = "")
{
    T5ToneCode e;
    e.Empty = 0;
    e.Code.Set(code);
    e.CodeLen = static_cast<Byte>(codeLen < 0 ? code.size() : static_cast<std::size_t>(codeLen));
    e.Standard = standard;
    e.ToneLen = toneLen;
    e.Name.Set(name);
    return e;
}

TEST(FiveToneShow, CodeColumnsOfARow)
{
    struct Case {
        const char* name;
        T5ToneCode entry;
        const char* ownId;
        std::optional<std::string> type;
        std::string code;
    };
    // A message call is "E1", the ID in E-repeat form, an "E", then hex pairs. The ID is shown
    // decoded, followed by eight blanks, the label and the characters from the pairs. An odd last
    // digit is dropped and a non-hex pair shows '?'. The ANI type is chosen only when the code
    // ends with the own ID, and it takes precedence over an E1 start. A code is cut to CodeLen, or
    // padded with E up to it.
    const Case cases[] = {
        {"message call", Entry("E123456E4142"), "54321", "MsgCall", "23456        Msg:AB"},
        {"message call, ID with repeat", Entry("E1E2345E4142"), "54321", "MsgCall", "12345        Msg:AB"},
        {"message call without message", Entry("E1E2345E"), "54321", "MsgCall", "12345        Msg:"},
        {"odd message digit left out", Entry("E123456E414"), "54321", "MsgCall", "23456        Msg:A"},
        {"pair that is not hex", Entry("E123456E4G42"), "54321", "MsgCall", "23456        Msg:?B"},
        {"lower-case hex pair", Entry("E123456E4a"), "54321", "MsgCall", "23456        Msg:J"},
        {"character above 127", Entry("E123456EC4"), "54321", "MsgCall", "23456        Msg:\xC3\x84"},
        {"E1 shorter than 8 is plain", Entry("E12345"), "54321", std::nullopt, "E12345"},
        {"PTT-ID", Entry("E612345"), "54321", "PTTID", ""},
        {"PTT-ID placeholder", Entry("E6SelfID"), "54321", "PTTID", ""},
        {"E6 shorter than 6 is plain", Entry("E6123"), "54321", std::nullopt, "E6123"},
        {"ANI, encoded own ID", Entry("1E23433E456"), "33456", "ANI", "112343"},
        {"ANI placeholder", Entry("12345DSelfID"), "33456", "ANI", "12345D"},
        {"ANI shape, other own ID", Entry("1E23433E456"), "33457", std::nullopt, "1E23433E456"},
        {"ANI overrides E1, E at 1 kept", Entry("E1123433456"), "33456", "ANI", "E11234"},
        {"one character", Entry("7"), "54321", std::nullopt, "7"},
        {"empty code, CodeLen 3", Entry("", 3), "54321", std::nullopt, "EEE"},
        {"code cut to CodeLen", Entry("12345", 3), "54321", std::nullopt, "123"},
        {"code extended to CodeLen", Entry("12", 4), "54321", std::nullopt, "12EE"},
        {"no code", Entry(""), "54321", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FiveToneRowView row = ListRowView(c.entry, c.ownId, kLabels);
        EXPECT_EQ(row.type, c.type);
        EXPECT_EQ(row.code, c.code);
    }
}

TEST(FiveToneShow, OtherColumnsOfARow)
{
    // Standards show by name, and the tone length shows as ToneLen times ten, so 4 gives "40".
    const FiveToneRowView used = ListRowView(Entry("123", -1, 9, 4, "Alpha"), "54321", kLabels);
    EXPECT_EQ(used.standard, "EEA");
    EXPECT_EQ(used.toneLen, "40");
    EXPECT_EQ(used.name, "Alpha");
    EXPECT_EQ(ListRowView(Entry("123", -1, 13, 10), "54321", kLabels).standard, "CCITT");
    EXPECT_EQ(ListRowView(Entry("123", -1, 13, 10), "54321", kLabels).toneLen, "100");
    // Standards 14 and 15 have no name: the cell stays empty.
    EXPECT_EQ(ListRowView(Entry("123", -1, 14), "54321", kLabels).standard, "");
    EXPECT_EQ(ListRowView(Entry("123", -1, 15), "54321", kLabels).standard, "");
    // A name is stored Latin-1.
    EXPECT_EQ(ListRowView(Entry("123", -1, 0, 7, "Caf\xE9"), "54321", kLabels).name, "Caf\xC3\xA9");

    // An empty entry shows an empty type text, not an absent type, and blank code and name cells.
    // Its tone length 4 still shows as "70".
    T5ToneCode empty = Entry("E612345", -1, 5, 4, "Name");
    empty.Empty = 1;
    const FiveToneRowView row = ListRowView(empty, "54321", kLabels);
    EXPECT_EQ(row.type, std::string());
    EXPECT_EQ(row.code, "");
    EXPECT_EQ(row.standard, "ZVEI1");
    EXPECT_EQ(row.toneLen, "70");
    EXPECT_EQ(row.name, "");
}

TEST(FiveToneShow, Repairs)
{
    struct Case {
        const char* name;
        Byte codeLen, standard, toneLen;
        Byte codeLenAfter, standardAfter, listToneLenAfter;
    };
    // Going by the cases, a CodeLen over 40 and a standard over 15 become 0, and a list tone
    // length outside 3 to 10 becomes 7.
    const Case cases[] = {
        {"in range", 40, 15, 3, 40, 15, 3},
        {"code length 41", 41, 0, 10, 0, 0, 10},
        {"standard 16", 5, 16, 7, 5, 0, 7},
        {"tone length 0", 5, 0, 0, 5, 0, 7},
        {"tone length 2", 5, 0, 2, 5, 0, 7},
        {"tone length 12", 5, 0, 12, 5, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T5ToneCode e;
        e.CodeLen = c.codeLen;
        e.Standard = c.standard;
        e.ToneLen = c.toneLen;
        T5ToneCode ptt = e;
        RepairListEntry(e);
        EXPECT_EQ(e.CodeLen, c.codeLenAfter);
        EXPECT_EQ(e.Standard, c.standardAfter);
        EXPECT_EQ(e.ToneLen, c.listToneLenAfter);
        RepairPttCode(ptt);
        EXPECT_EQ(ptt.CodeLen, c.codeLenAfter);
        EXPECT_EQ(ptt.Standard, c.standardAfter);
        EXPECT_EQ(ptt.ToneLen, c.toneLen); // the PTT-ID codes keep theirs
    }
}

TEST(FiveToneShow, ShownCodeOfPttBoxes)
{
    // The code is cut to CodeLen, or padded with E up to it, so "E61" at length 5 shows "E61EE".
    EXPECT_EQ(ShownCode(Entry("E61E1E1")), "E61E1E1");
    EXPECT_EQ(ShownCode(Entry("E61E1E1", 0)), "");
    EXPECT_EQ(ShownCode(Entry("E61", 5)), "E61EE");
    // A NUL ends the stored text, as in every fixed text field.
    T5ToneCode withNul = Entry("", 3);
    withNul.Code.SetWithNul("12");
    EXPECT_EQ(ShownCode(withNul), "12E");
}

} // namespace
} // namespace zt
