// The DTMF, 2-Tone and 5-Tone sections through the real dialogs, loaded hidden.
#include <gtest/gtest.h>

#include "FiveToneStandards.h"
#include "PrintFixture.h"

namespace zt::test {
namespace {

// Fixture for printing the signalling sections. The accessors return the model's DTMF, 2-Tone and
// 5-Tone blocks by reference, so a test edits them in place, prints one section box with
// PrintBoxes and compares the drawn lines. Each captured line is a string of items joined by " |
// ", and each item is its text, "@" and its x position in percent.
class SignallingSection : public RealEditorFixture {
protected:
    TDTMFData& Dtmf() { return M().RadioData().DTMFData; }
    T2ToneData& TwoTone() { return M().RadioData().Tone2Data; }
    T5ToneData& FiveTone() { return M().RadioData().Tone5Data; }
    // Builds one item as it appears in a captured line; for example, At("ON", 50) gives "ON@50".
    static std::string At(const std::string& text, int percent) { return text + "@" + std::to_string(percent); }

    // A 2-Tone entry in use with tone 1 and, when not 0, tone 2 (in 0.1 Hz).
    void UseTwoToneCode(int code, int tone1, int tone2, const std::string& name)
    {
        // The list holds code n at index n + 1, so code 20 fills List[21], and the List[6] edited
        // in a later test is code 5.
        T2ToneCode& e = TwoTone().List[code + 1];
        e.Empty = 0;
        // The tone-1 divisor must be nonzero for the grid to show the entry, because an in-use
        // entry without one prints nothing; its value is never checked.
        e.Div1Hi = 0x12;
        e.Div1Lo = 0x34;
        // Tones are stored high byte first: 10000 (1000.0 Hz) gives Hi 0x27 and Lo 0x10.
        e.Freq1Hi = static_cast<Byte>(tone1 >> 8);
        e.Freq1Lo = static_cast<Byte>(tone1 & 0xFF);
        // With tone 2 at 0, both divisor bytes stay 0. The row then leaves out the tone-2 item,
        // while the name keeps its place at offset 17.
        e.Div2Hi = tone2 ? 0x05 : 0;
        e.Div2Lo = tone2 ? 0x06 : 0;
        e.Freq2Hi = static_cast<Byte>(tone2 >> 8);
        e.Freq2Lo = static_cast<Byte>(tone2 & 0xFF);
        e.Name.Set(name);
    }
    // A 5-Tone list entry (code number n - 1).
    T5ToneCode& FiveToneEntry(int n, Byte codeLen, Byte toneLen = 7)
    {
        // Unlike the 2-Tone list, entry n is List[n] and prints as code n - 1. The default tone
        // length 7 prints as 70 in the list.
        T5ToneCode& e = FiveTone().List[n];
        e.Empty = 0;
        e.CodeLen = codeLen;
        e.ToneLen = toneLen;
        // Every entry gets the same code text, so list rows differ only in number, standard, tone
        // length and name.
        e.Code.Set("12345");
        return e;
    }
    // The rows of the 5-Tone code list on a page: the lines after its header row.
    std::vector<std::string> FiveToneListRows(int page)
    {
        const std::vector<std::string> body = Body(page);
        // rfind(x, 0) == 0 is a prefix test: the header row is the line whose first item is the
        // list heading at x 10.
        const auto head = std::find_if(body.begin(), body.end(),
                                       [&](const std::string& l) { return l.rfind(At(Option(60053), 10), 0) == 0; });
        // A missing header yields one placeholder row rather than an empty list, so a size or
        // content check fails and shows why.
        if (head == body.end()) return {"(no header row)"};
        // Every line after the header, up to the end of the page, counts as a list row.
        return {head + 1, body.end()};
    }
};

// The stored values need repair or translation by the editor. PauseTime 100 and GroupCode 255 both
// show as off, and code "E12F" shows as "*12#". Printing goes through the editor's load, so
// afterwards the block carries the load repair of GroupCode (255 to 9) but keeps PauseTime 100,
// which load leaves alone.
TEST_P(SignallingSection, DtmfPrintsWhatTheEditorShowsAndKeepsItsRepair)
{
    Dtmf().ANI = 0;
    Dtmf().PauseTime = 100;
    Dtmf().GroupCode = 255;
    Dtmf().SideTone = 1;
    Dtmf().Codes[0].Code.Set("E12F");
    Dtmf().Codes[0].CodeLen = 4;
    // This copy is taken before printing and compared with the model at the end, to prove that
    // nothing but the repair changed.
    auto expected = M().RadioDataAll;
    expected.RadioData.DTMFData.GroupCode = 9; // the editor's load repair stays
    ASSERT_TRUE(PrintBoxes({4}));

    const auto body = Body(1);
    ASSERT_EQ(body.size(), 33u);
    EXPECT_EQ(body[0], "DTMF@5");
    EXPECT_EQ(body[1], At(Text(1740), 10) + " | " + At(Text(1756), 50)); // ANI: always the editor's item 1
    EXPECT_EQ(body[3], At(Text(3002), 10) + " | " + At("000", 50));
    EXPECT_EQ(body[5], At(Text(1605), 10) + " | " + At(Text(1755), 50)); // group code off
    EXPECT_EQ(body[11], At(Text(1611), 10) + " | " + At(Text(1755), 50)); // pause time off
    EXPECT_EQ(body[12], At(Text(1612), 10) + " | " + At("ON", 50));
    EXPECT_EQ(body[13], "M1@10 | *12#@35");
    // Memories 2 to 16 have no code, so each row is the label alone; i = 2 checks body[14].
    for (int i = 2; i <= 16; ++i) EXPECT_EQ(body[12 + i], At("M" + std::to_string(i), 10));
    EXPECT_EQ(body[29], At(Option(60302), 10));
    EXPECT_EQ(body[32], At(Option(60093), 10));
    // All 33 lines fit on one page.
    EXPECT_EQ(env.printer.documents.back().pages, 1);

    EXPECT_EQ(Dtmf().PauseTime, 100);
    EXPECT_EQ(M().RadioDataAll, expected);
    EXPECT_TRUE(env.messages.shown.empty());
}

// In a new data set every code is empty. Each of the 20 rows from body[13] on is therefore a
// single item ending at x 10, with no " | " joining a code to it.
TEST_P(SignallingSection, DtmfWithoutCodesPrintsTwentyEmptyCodeRows)
{
    ASSERT_TRUE(PrintBoxes({4}));
    const auto body = Body(1);
    ASSERT_EQ(body.size(), 33u);
    for (std::size_t i = 13; i < body.size(); ++i) {
        EXPECT_EQ(body[i].find(" | "), std::string::npos) << body[i];
        EXPECT_EQ(body[i].find("@10"), body[i].size() - 3) << body[i];
    }
}

// An untouched new data set prints its decode settings, then its encode settings after two empty
// lines, then one list row: code 0 with its two default tones. The model must be unchanged
// afterwards.
TEST_P(SignallingSection, TwoToneOfANewDataSet)
{
    const auto data = M().RadioDataAll;
    ASSERT_TRUE(PrintBoxes({5}));
    const auto body = Body(1);
    ASSERT_EQ(body.size(), 10u);
    EXPECT_EQ(body[0], At(Option(60051), 5));
    EXPECT_EQ(body[1], At(Option(60044), 5));
    EXPECT_EQ(body[2], At(Option(60049), 10) + " | A-B@35 | " + At(Option(60050), 55) + " | " + At(Option(60057), 75));
    EXPECT_EQ(body[3], "A" + Option(60056) + "@10 | 321.7@35 | B" + Option(60056) + "@55 | 928.1@75");
    EXPECT_EQ(body[5], At(Option(60043), 5));
    // Two empty lines between the decode and the encode settings.
    EXPECT_EQ(Find(Option(60043)).y - Find(Option(60044)).y, 6 * 200);
    EXPECT_EQ(body[8], At(Option(60307), 10) + " | 0.0@35 | " + At(Option(60312), 55) + " | OFF@75");
    EXPECT_EQ(body[9], "0@10 | 321.7@13 | 928.1@20"); // the empty name draws nothing
    EXPECT_EQ(M().RadioDataAll, data);
}

// Codes 0 and 20 share one line, two entries to a line, and code 21 starts the next. Code 5 is in
// use but has no tone-1 divisor, so it takes no place. Tone A 77 and Time1 4 are shown through the
// dialog's own fallbacks: row 3 keeps 321.7 and row 6 shows 0.5. The model still comes out
// unchanged.
TEST_P(SignallingSection, TwoToneListTwoEntriesToALine)
{
    UseTwoToneCode(20, 10000, 15000, "CALL20");
    UseTwoToneCode(21, 12000, 0, "N21");
    TwoTone().List[6].Empty = 0; // in use, but without a tone-1 divisor: the grid shows nothing
    TwoTone().ToneAHi = 0;       // the dialog shows its default tone A
    TwoTone().ToneALo = 77;
    TwoTone().Time1 = 4; // outside 5 to 100: the dialog's fallback
    TwoTone().SideTone = 1;
    const auto data = M().RadioDataAll;
    ASSERT_TRUE(PrintBoxes({5}));
    const auto body = Body(1);
    ASSERT_EQ(body.size(), 11u);
    EXPECT_EQ(body[3], "A" + Option(60056) + "@10 | 321.7@35 | B" + Option(60056) + "@55 | 928.1@75");
    EXPECT_EQ(body[6], At(Option(60045), 10) + " | 0.5@35 | " + At(Option(60046), 55) + " | 0.5@75");
    EXPECT_EQ(body[8], At(Option(60307), 10) + " | 0.0@35 | " + At(Option(60312), 55) + " | ON@75");
    // Each entry prints code, tone 1, tone 2 and name at offsets 0, 3, 10 and 17 from its column
    // start, 10 or 55. Tones print in Hz with one decimal, so 10000 prints as 1000.0.
    EXPECT_EQ(body[9], "0@10 | 321.7@13 | 928.1@20 | 20@55 | 1000.0@58 | 1500.0@65 | CALL20@72");
    EXPECT_EQ(body[10], "21@10 | 1200.0@13 | N21@27");
    EXPECT_EQ(M().RadioDataAll, data);
}

// The list chooses an entry by its code length alone. Lengths 0 (entry 6) and 41 (entry 7) are
// left out, while entry 8, flagged empty, prints as code 7. Tone lengths 3 and 10 print as 30 and
// 100, while 0, 2 and 11 print 70, like the default 7. A standard index past the name list, 20,
// prints as the bare number.
TEST_P(SignallingSection, FiveToneCodesAsStoredAndDecodeCodes)
{
    const auto standards = FiveToneStandardNames();
    // The code with two leading blanks still prints as 12345.
    FiveToneEntry(1, 5, 0).Code.Set("  12345");
    FiveTone().List[1].Standard = 2;
    FiveTone().List[1].Name.Set("AB");
    FiveToneEntry(2, 5, 2);
    FiveToneEntry(3, 5, 11);
    FiveToneEntry(4, 5, 3);
    FiveToneEntry(5, 5, 10);
    FiveToneEntry(6, 0);
    FiveToneEntry(7, 41);
    FiveToneEntry(8, 5).Empty = 1; // chosen by its length alone
    FiveToneEntry(9, 5).Standard = 20;
    // d[0] is decode code 1, as the rows numbered 1 to 4 read below show.
    TInfoCode* d = &FiveTone().InfoCode[1];
    d[0].Code.Set("123");
    d[0].CodeLen = 0;
    d[1].Code.Set("12 34");
    d[1].CodeLen = 13;
    d[2].Func = 7;
    d[2].Response = 3;
    d[3].Code.Set("ABCDEF");
    d[3].CodeLen = 3;
    d[3].Name.Set("NM");
    const auto data = M().RadioDataAll;
    ASSERT_TRUE(PrintBoxes({6}));

    const std::string s0 = At(standards[0], 55);
    const std::vector<std::string> rows = {
        "0@10 | 12345@15 | " + At(standards[2], 55) + " | 70@70 | AB@92",
        "1@10 | 12345@15 | " + s0 + " | 70@70",
        "2@10 | 12345@15 | " + s0 + " | 70@70",
        "3@10 | 12345@15 | " + s0 + " | 30@70",
        "4@10 | 12345@15 | " + s0 + " | 100@70",
        "7@10 | 12345@15 | " + s0 + " | 70@70",
        "8@10 | 12345@15 | 20@55 | 70@70",
    };
    EXPECT_EQ(FiveToneListRows(1), rows);

    const auto body = Body(1);
    const std::string none = Option(60098), noResponse = Option(60057);
    // This is the header row of the decode table; the rows after it are decode codes 1 to 4.
    const auto decode = std::find(body.begin(), body.end(),
                                  At(Option(60095), 10) + " | " + At(Option(60096), 25) + " | " + At(Option(60070), 40) +
                                      " | " + At(Option(60097), 60) + " | " + At(Option(60306), 80));
    ASSERT_NE(decode, body.end());
    // Code length 0 prints no code item. Length 13 prints "12 34" padded with blanks to 12
    // characters, and length 3 cuts "ABCDEF" to "ABC".
    EXPECT_EQ(decode[1], "1@10 | " + At(none, 25) + " | " + At(noResponse, 40));
    EXPECT_EQ(decode[2], "2@10 | " + At(none, 25) + " | " + At(noResponse, 40) + " | 12 34       @60");
    // Function 7 and response 3 print as bare numbers, not as list texts.
    EXPECT_EQ(decode[3], "3@10 | 7@25 | 3@40");
    EXPECT_EQ(decode[4], "4@10 | " + At(none, 25) + " | " + At(noResponse, 40) + " | ABC@60 | NM@80");
    EXPECT_EQ(M().RadioDataAll, data);
    EXPECT_TRUE(env.messages.shown.empty());
}

// The editor loads showing decode code 1; with a function that offers two
// responses there, its response list is short, yet every decode code prints
// its stored response by the full list.
TEST_P(SignallingSection, FiveToneDecodeResponsesWhenCodeOneOffersTwo)
{
    // One decode code: its stored function and response, and the response text expected in each
    // language.
    struct Case {
        Byte func, response;
        std::array<const char*, 2> printed; // English, Chinese
    };
    // Decode codes 1 to 5.
    const Case cases[] = {
        {1, 1, {"Ring", "振铃"}}, // Selective Call: two responses offered
        {0, 2, {"Reply", "回复"}},
        {3, 2, {"Reply", "回复"}},
        {1, 2, {"Reply", "回复"}}, // a response the function does not offer, as stored
        {0, 0, {"None", "无"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Case i goes to decode code i + 1.
        FiveTone().InfoCode[static_cast<int>(i) + 1].Func = cases[i].func;
        FiveTone().InfoCode[static_cast<int>(i) + 1].Response = cases[i].response;
    }
    // Language 1 prints the English texts and language 2 the Chinese, as printed[lang - 1] picks.
    // The section is printed anew for each language.
    for (const Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(M(), lang);
        ASSERT_TRUE(PrintBoxes({6}));
        const auto body = Body(1);
        const auto head = std::find_if(body.begin(), body.end(),
                                       [&](const std::string& b) { return b.rfind(At(Option(60095), 10), 0) == 0; });
        ASSERT_NE(head, body.end());
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // Row i + 1 after the header is decode code i + 1; its response is the item at x 40.
            const std::string& row = head[static_cast<std::ptrdiff_t>(i) + 1];
            EXPECT_NE(row.find(" | " + At(cases[i].printed[lang - 1], 40)), std::string::npos) << row;
        }
    }
}

// With 100 codes, page 1 holds 40 rows after the other settings, page 2 holds 58 under a repeated
// header, and page 3 holds the last 2. With 98 codes the second page ends exactly on the last code
// and no third page appears. With no code there is one page with the header and no rows.
TEST_P(SignallingSection, FiveToneListRunsOnUnderARepeatedHeader)
{
    struct Case {
        const char* name;
        int codes;
        std::vector<std::size_t> rowsPerPage;
    };
    const Case cases[] = {
        {"hundred codes", 100, {40, 58, 2}},
        {"page full at the last code", 98, {40, 58}},
        {"no code", 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries 1 to c.codes get length 5 and the rest get 0, which drops them from the list.
        for (int n = 1; n <= 100; ++n) FiveTone().List[n].CodeLen = n <= c.codes ? 5 : 0;
        ASSERT_TRUE(PrintBoxes({6}));
        ASSERT_EQ(env.printer.documents.back().pages, static_cast<int>(c.rowsPerPage.size()));
        int number = 0;
        for (int page = 1; page <= static_cast<int>(c.rowsPerPage.size()); ++page) {
            SCOPED_TRACE(page);
            const auto rows = FiveToneListRows(page);
            ASSERT_EQ(rows.size(), c.rowsPerPage[static_cast<std::size_t>(page - 1)]);
            // Row numbers run on across pages: the first item, up to '@', must be the running
            // count 0, 1, 2 and so on.
            for (const auto& row : rows) EXPECT_EQ(row.substr(0, row.find('@')), std::to_string(number++));
            // Each page has exactly one item on its footer line.
            EXPECT_EQ(Line(page, kFooterY).size(), 1u);
            if (page == 1) continue;
            // A continuation page: the heading "5Tone", two empty lines, the header row.
            const auto body = Body(page);
            EXPECT_EQ(body[0], "5Tone@5");
            // On a continuation page, the header row is the line at y 3520.
            EXPECT_EQ(Line(page, 3520).at(0).text, Option(60053));
        }
        EXPECT_EQ(number, c.codes);
    }
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(SignallingSection);

} // namespace
} // namespace zt::test
