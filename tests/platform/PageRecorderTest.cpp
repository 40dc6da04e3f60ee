/*
 * Tests FakePrinter as a page recorder. Print draws text at the current point and then moves to
 * the start of the next line. Page numbers follow NewPage, and a job's pages are kept when EndDoc
 * succeeds. Each recorded text keeps the font it was drawn with. Failed or killed jobs keep
 * nothing and leave the state reset for the next StartDoc.
 */
#include <gtest/gtest.h>

#include "FakePrinter.h"

namespace zt::test {
namespace {

// One drawn text and its point, compared whole, so a case lists exactly what a single Print drew.
struct Placed {
    std::string text;
    double x, y;
    bool operator==(const Placed&) const = default;
};

// gtest uses this overload to show a Placed readably in failure messages.
void PrintTo(const Placed& p, std::ostream* os) { *os << '"' << p.text << "\" at (" << p.x << ", " << p.y << ")"; }

struct PrintCase {
    const char* name;
    double size, x, y;
    std::string text;
    std::vector<Placed> drawn;
    // The current point after Print; x is 0 in every case below.
    double endX, endY;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintPosition : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintPosition, DrawsAtTheCurrentPointAndEndsEachLine)
{
    const auto& c = GetParam();
    FakePrinter printer;
    ASSERT_TRUE(printer.StartDoc());
    printer.SetFontSize(c.size);
    printer.SetCurrentX(c.x);
    printer.SetCurrentY(c.y);
    printer.Print(c.text);
    std::vector<Placed> drawn;
    for (const auto& t : printer.Pages().back()) drawn.push_back({t.text, t.x, t.y});
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(printer.CurrentX(), c.endX);
    EXPECT_EQ(printer.CurrentY(), c.endY);
}

// Each line end moves y down by 20 units per point of font size: at size 10, 1720 becomes 1920; at
// size 25, "Title\r\n" ends two lines, 320 + 2 × 500 = 1320. Only CR LF breaks a line, a lone CR
// or LF stays text, and text after a break starts at x 0.
INSTANTIATE_TEST_SUITE_P(
    PageRecorder, PrintPosition,
    ::testing::Values(
        PrintCase{"OneLine", 10, 960, 1720, "Model Type", {{"Model Type", 960, 1720}}, 0, 1920},
        PrintCase{"TitleThenEmptyLine", 25, 4000, 320, "Title\r\n", {{"Title", 4000, 320}}, 0, 1320},
        PrintCase{"HeadingThenTwoEmptyLines", 10, 600, 2520, "Heading\r\n\r\n", {{"Heading", 600, 2520}}, 0, 3120},
        PrintCase{"InnerPairStartsAtLeftEdge", 10, 960, 1720, "A\r\nB", {{"A", 960, 1720}, {"B", 0, 1920}}, 0, 2120},
        PrintCase{"EmptyTextOnlyEndsTheLine", 10, 700, 100, "", {}, 0, 300},
        PrintCase{"FractionalPointKept", 10, 1799.5, 15520.25, "- 1 -", {{"- 1 -", 1799.5, 15520.25}}, 0, 15720.25},
        PrintCase{"LoneCrOrLfIsText", 10, 0, 0, "A\rB\nC", {{"A\rB\nC", 0, 0}}, 0, 200},
        PrintCase{"ChineseText", 10, 600, 0, "对讲机\r\n", {{"对讲机", 600, 0}}, 0, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageRecorder, KeepsTheFontOfEachTextAndMeasuresTheWidestLine)
{
    FakePrinter printer;
    ASSERT_TRUE(printer.StartDoc());
    EXPECT_EQ(printer.FontName(), "Liberation Sans");
    EXPECT_EQ(printer.FontSize(), 10);
    EXPECT_FALSE(printer.FontBold());
    // The width is that of the widest line, here CDE: 3 characters × 100 units at size 10, and 3 ×
    // 250 = 750 at size 25 below.
    EXPECT_EQ(printer.TextWidth("AB\r\nCDE"), 300);
    printer.SetFontSize(25);
    printer.SetFontBold(true);
    EXPECT_EQ(printer.TextWidth("ABC"), 750);
    printer.Print("Title");
    printer.SetFontSize(10);
    printer.SetFontName("Other");
    printer.SetFontBold(false);
    printer.Print("body");
    ASSERT_TRUE(printer.EndDoc());
    const auto texts = printer.Printed();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].size, 25);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[0].font, "Liberation Sans");
    EXPECT_EQ(texts[1].size, 10);
    EXPECT_FALSE(texts[1].bold);
    EXPECT_EQ(texts[1].font, "Other");
}

TEST(PageRecorder, NumbersPagesAndDropsOnlyATrailingEmptyPage)
{
    FakePrinter printer;
    ASSERT_TRUE(printer.StartDoc());
    EXPECT_EQ(printer.Page(), 1);
    printer.SetCurrentX(500);
    printer.Print("one");
    ASSERT_TRUE(printer.NewPage());
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_EQ(printer.CurrentY(), 0);
    ASSERT_TRUE(printer.NewPage()); // page 2 stays empty inside the document
    printer.Print("three");
    ASSERT_TRUE(printer.NewPage());
    EXPECT_EQ(printer.Page(), 4);
    // EndDoc drops the empty page 4 opened by the last NewPage, leaving 3 pages, while the empty
    // page 2 in the middle is kept.
    ASSERT_TRUE(printer.EndDoc());
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].pages, 3);
    EXPECT_EQ(printer.TextsOnPage(1), std::vector<std::string>{"one"});
    EXPECT_TRUE(printer.TextsOnPage(2).empty());
    EXPECT_EQ(printer.TextsOnPage(3), std::vector<std::string>{"three"});

    // A job with nothing on it is one blank page; the next job starts afresh.
    EXPECT_EQ(printer.Page(), 1);
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_EQ(printer.documents.back().pages, 1);
}

TEST(PageRecorder, FailedOrKilledJobPrintsNothingAndTheNextStartsAfresh)
{
    FakePrinter printer;
    printer.failAtPage = 2;
    ASSERT_TRUE(printer.StartDoc());
    printer.SetFontSize(25);
    printer.Print("page one");
    // NewPage reaching failAtPage 2 fails and drops the job: the page number is back to 1, the
    // page is cleared and the font size returns to the default 10.
    EXPECT_FALSE(printer.NewPage());
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_TRUE(printer.Pages()[0].empty());
    EXPECT_EQ(printer.FontSize(), 10);

    printer.failAtPage = 0;
    printer.failEndDoc = true;
    ASSERT_TRUE(printer.StartDoc());
    printer.Print("lost");
    EXPECT_FALSE(printer.EndDoc());

    printer.failEndDoc = false;
    // Text printed after the failed EndDoc is thrown away by KillDoc, so the first page is empty
    // again.
    printer.Print("killed");
    printer.KillDoc();
    EXPECT_TRUE(printer.Pages()[0].empty());

    printer.failAtPage = 1;
    EXPECT_FALSE(printer.StartDoc());
    // With failAtPage 1 even StartDoc fails, and none of the three jobs left a document.
    EXPECT_TRUE(printer.documents.empty());
}

} // namespace
} // namespace zt::test
