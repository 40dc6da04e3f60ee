// The option and communication-book sections.
#include <gtest/gtest.h>

#include "BookSection.h"
#include "LangText.h"
#include "PrintFixture.h"

namespace zt::test {
namespace {

// Fills the editor texts with labels such as "Label1(i)", "Combo1(i)" and "Check1(j)", so each
// printed cell points back to its editor index.
class OptionSection : public PrintFixture {
protected:
    OptionSection()
    {
        e.Caption = "Function Settings";
        e.MessageLabel = "Power-on Message";
        for (int i = 0; i < kOptionLists; ++i) {
            e.Labels[i] = "Label1(" + std::to_string(i) + ")";
            e.Values[i] = "Combo1(" + std::to_string(i) + ")";
        }
        for (int j = 0; j < kOptionChecks; ++j) e.CheckLabels[j] = "Check1(" + std::to_string(j) + ")";
    }
    bool Print()
    {
        // Runs Prt_Option on a fresh job through PrintSection; false when the section or the fake
        // printer failed.
        return PrintSection([&](PrintJob& job) { Prt_Option(job, e); });
    }
    OptionEditorTexts e;
};

// Rows start at y 3120 and step by 200; the value sits at x 4200 on the message row, 6000 on rows
// 2 to 19, and 6600 from row 20.
TEST_P(OptionSection, RowsUnderTheEditorsCaption)
{
    e.MessageBoxes = {"A", "B", "", "", "", "", "", ""};
    e.DisplayModeIndex = 0;
    e.CheckValues = {1, 0, 0, 1};
    ASSERT_TRUE(Print());
    EXPECT_EQ(Find("Function Settings").y, 2520);
    EXPECT_EQ(Find("Function Settings").x, 600);

    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& t : env.printer.Printed()) {
        // Only labels print at x 1200, so each of them marks one row.
        if (t.x != 1200) continue;
        const auto line = Line(t.page, t.y);
        ASSERT_EQ(line.size(), 2u) << t.text;
        rows.emplace_back(line[0].text, line[1].text);
        // For example, the third row is at 3120 + 200 * 2 = 3520.
        EXPECT_EQ(t.y, 3120 + 200 * (rows.size() - 1));
        EXPECT_EQ(line[1].x, rows.size() == 1 ? 4200 : rows.size() >= 20 ? 6600 : 6000);
    }
    // The message cell joins the eight boxes and prints each empty box as a space: "A", "B" and
    // six empties give "AB" plus six spaces.
    std::vector<std::pair<std::string, std::string>> expected = {{"Power-on Message", "AB      "},
                                                                  {"Label1(0)", "Combo1(0)"}};
    // Only these list indexes get a row; any other index is left out.
    for (int i : {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23})
        expected.emplace_back("Label1(" + std::to_string(i) + ")", "Combo1(" + std::to_string(i) + ")");
    // Check 0 gets no row; checks 1 to 3 print values 0, 0, 1 as OFF, OFF, ON.
    expected.insert(expected.end(), {{"Check1(1)", "OFF"}, {"Check1(2)", "OFF"}, {"Check1(3)", "ON"}});
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(env.printer.documents.back().pages, 1);
    // Everything fits on page 1, so its footer is on that page.
    EXPECT_EQ(Find("- 1 -").y, 15520);
}

// The message cell is always eight characters wide; display mode 1 adds Combo1(18) after
// Combo1(0), while modes 2 and -1 leave Combo1(0) alone.
TEST_P(OptionSection, MessageAndDisplayModeCells)
{
    struct Case {
        const char* name;
        std::array<std::string, 8> boxes;
        int displayMode;
        std::string message, display;
    };
    const Case cases[] = {
        {"space inside", {"A", "", "B", "", "", "", "", ""}, 1, "A B     ", "Combo1(0)Combo1(18)"},
        {"empty", {"", "", "", "", "", "", "", ""}, 2, "        ", "Combo1(0)"},
        {"full", {"H", "E", "L", "L", "O", "-", "9", "9"}, -1, "HELLO-99", "Combo1(0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        e.MessageBoxes = c.boxes;
        e.DisplayModeIndex = c.displayMode;
        ASSERT_TRUE(Print());
        // 35 % of 12000 is 4200 and 50 % is 6000, the value columns used in the row test.
        EXPECT_EQ(CellRightOf("Power-on Message", 35), c.message);
        EXPECT_EQ(CellRightOf("Label1(0)", 50), c.display);
    }
}

TEST_P(OptionSection, OnOffInChineseAndAValueWithoutText)
{
    SetLanguage(M(), 2);
    e.CheckValues = {0, 0, 0, 2};
    ASSERT_TRUE(Print());
    // 55 % of 12000 is 6600; value 2 has no on/off text, so its number is printed.
    EXPECT_EQ(CellRightOf("Check1(1)", 55), "关");
    EXPECT_EQ(CellRightOf("Check1(3)", 55), "2");
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(OptionSection);

class BookSection : public PrintFixture {
protected:
    bool Print()
    {
        return PrintSection([](PrintJob& job) { Prt_CommBook(job); });
    }
    // Returns the model's book by reference, so a test changes entries before it prints.
    auto& Book() { return M().RadioDataAll.CommBook; }
};

// An empty book prints the three group headings, then 50 rows numbered r, r + 50 and r + 100, up
// to 127.
TEST_P(BookSection, NewBookPrintsTheNumbersOnly)
{
    ASSERT_TRUE(Print());
    EXPECT_EQ(Find("Communication Book").y, 2520);
    std::vector<std::string> texts;
    for (const auto& t : env.printer.Printed())
        if (t.y > 2520 && t.y < 15520) texts.push_back(t.text);
    std::vector<std::string> expected;
    for (int g = 0; g < 3; ++g) expected.insert(expected.end(), {"No.", "Call ID", "Name"});
    for (int r = 0; r < 50; ++r)
        for (int g = 0; g < 3 && r + 50 * g <= 127; ++g) expected.push_back(std::to_string(r + 50 * g));
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(env.printer.documents.back().pages, 1);
}

TEST_P(BookSection, EntriesInThreeGroups)
{
    Book()[127].CallID.Set("12345");
    // The name's trailing NUL bytes are not printed: the cell reads "BOB".
    Book()[127].Name.Set(std::string("BOB\0\0\0\0", 7));
    Book()[0].CallID.Set("1");
    Book()[0].Name.Set("ANNA");
    Book()[77].Name.Set(std::string("\xC4RGER", 5)); // one byte per character
    ASSERT_TRUE(Print());

    const auto row = [&](int r) {
        std::vector<std::pair<double, std::string>> cells;
        for (const auto& t : Line(1, 3320 + 200 * r)) cells.emplace_back(t.x, t.text);
        return cells;
    };
    using Cells = std::vector<std::pair<double, std::string>>;
    // The heading line has nine texts, three per group; the seventh, at 7920, starts the third
    // group.
    EXPECT_EQ(Line(1, 3120).size(), 9u);
    EXPECT_EQ(Line(1, 3120)[6].x, 7920);
    // Row r is at 3320 + 200 r; groups start at 1200, 4560 and 7920, with call ID and name at +960
    // and +2160; an empty call ID or name prints no cell.
    EXPECT_EQ(row(0), (Cells{{1200, "0"}, {2160, "1"}, {3360, "ANNA"}, {4560, "50"}, {7920, "100"}}));
    EXPECT_EQ(row(27), (Cells{{1200, "27"}, {4560, "77"}, {6720, "ÄRGER"}, {7920, "127"}, {8880, "12345"},
                              {10080, "BOB"}}));
    EXPECT_EQ(row(28), (Cells{{1200, "28"}, {4560, "78"}}));
    EXPECT_EQ(row(49), (Cells{{1200, "49"}, {4560, "99"}}));
}

TEST_P(BookSection, ChineseHeading)
{
    SetLanguage(M(), 2);
    ASSERT_TRUE(Print());
    EXPECT_EQ(Find("通信簿").y, 2520);
    // The third "序号" (occurrence 2) heads the third group at 7920.
    EXPECT_EQ(Find("序号", 2).x, 7920);
    EXPECT_EQ(Find("Call ID", 2).x, 8880);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(BookSection);

} // namespace
} // namespace zt::test
