// The print driver: page header and footer, the section order and page count,
// and what a cancelled or failed job leaves.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LangText.h"
#include "PrintFixture.h"

namespace zt::test {
namespace {

// Fixture that drives PrintAll with made-up sections and reads back headings at (600, 2520) and
// footers at y 15520.
class PrintDriver : public PrintFixture {
protected:
    // A section that prints its name on each of `pages` pages in the frame.
    ReportSection Section(int choice, const std::string& name, int pages = 1)
    {
        // The section is its box index plus a print function that prints the heading and ends the
        // page `pages` times.
        return {choice, [name, pages](PrintJob& job) {
                    for (int i = 0; i < pages; ++i) {
                        PrintSectionHead(job, name, 2);
                        EndSectionPage(job);
                    }
                }};
    }
    bool Run(const PrintChoices& choice, const std::vector<ReportSection>& sections)
    {
        // The same dialog member serves every Run in a test, so its flags and CancelError carry
        // over between calls.
        return PrintAll(env.ctx, dialog, choice, sections);
    }
    std::vector<std::string> Headings() const
    {
        std::vector<std::string> out;
        for (const auto& t : env.printer.Printed())
            if (t.x == 600 && t.y == 2520) out.push_back(t.text);
        return out;
    }
    std::vector<std::string> Footers() const
    {
        std::vector<std::string> out;
        for (const auto& t : env.printer.Printed())
            if (t.y == 15520) out.push_back(t.text);
        return out;
    }

    PrinterDialog dialog;
};

TEST_P(PrintDriver, PageHeaderAndFooter)
{
    ASSERT_TRUE(PrintSection([](PrintJob& job) {
        PrintSectionHead(job, "Heading", 2);
        EndSectionPage(job);
    }));
    const std::string title = IsUhf() ? "ZT_UHF Radio Programming Information" : "ZT_VHF Radio Programming Information";
    // The fake's text is 10 twips per character and point: the title is 36 x 250 wide.
    const PrintedText t = Find(title);
    // Centred: (12000 - 9000) / 2 = 1500.
    EXPECT_EQ(t.x, (12000 - 36 * 250) / 2);
    EXPECT_EQ(t.y, 320);
    EXPECT_EQ(t.size, 25);
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.font, "Liberation Sans");

    struct Expected {
        std::string text;
        double x, y;
        bool bold;
    };
    const std::string band = IsUhf() ? "Rx(430 - 432 MHz) Tx(430 - 432 MHz)" : "Rx(144 - 146 MHz) Tx(144 - 146 MHz)";
    const Expected expected[] = {
        {"2026-12-14    09:05:07", 9000, 1320, true},
        {"Model Type", 960, 1720, true},
        {IsUhf() ? "ZT-UHF" : "ZT-VHF", 3000, 1720, true},
        {"Frequency", 960, 1920, true},
        {band, 3000, 1920, true},
        {"File Name", 960, 2120, true},
        {"new.dat", 3000, 2120, true},
        {"Heading", 600, 2520, false},
        {"- 1 -", (12000 - 5 * 100) / 2, 15520, false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text);
        const PrintedText p = Find(e.text);
        EXPECT_EQ(p.x, e.x);
        EXPECT_EQ(p.y, e.y);
        EXPECT_EQ(p.size, 10);
        EXPECT_EQ(p.bold, e.bold);
        EXPECT_EQ(p.page, 1);
    }
    // Ten texts: the title and the nine rows above.
    EXPECT_EQ(env.printer.Printed().size(), 10u);
    EXPECT_EQ(env.printer.documents.back().pages, 1); // the empty page after the section is not printed
}

TEST_P(PrintDriver, HeaderInChineseAndTheFileNameAsHeld)
{
    SetLanguage(M(), 2);
    M().DataFileName = "/home/user/radio files/küche.dat";
    ASSERT_TRUE(PrintSection([](PrintJob& job) {
        PrintTitle(job);
        PrintPage(job);
    }));
    const std::string title = IsUhf() ? "ZT_UHF 对讲机编程信息" : "ZT_VHF 对讲机编程信息";
    // Fourteen characters at 250 each give (12000 - 3500) / 2 = 4250.
    EXPECT_EQ(Find(title).x, (12000 - 14 * 250) / 2);
    EXPECT_EQ(CellRightOf("机型类型", 25), IsUhf() ? "ZT-UHF" : "ZT-VHF");
    // The full path is printed as held, spaces and non-ASCII letters included.
    EXPECT_EQ(CellRightOf("文件名", 25), "/home/user/radio files/küche.dat");
    EXPECT_EQ(Find("频率").y, 1920);
}

TEST_P(PrintDriver, SectionsInTableOrderOnContinuousPages)
{
    const std::vector<ReportSection> sections = {Section(0, "Channels", 3), Section(3, "Options"),
                                                 Section(7, "Book"), Section(9, "Alert")};
    PrintChoices choice{};
    choice[0] = choice[7] = choice[9] = 1;
    ASSERT_TRUE(Run(choice, sections));
    EXPECT_EQ(Headings(), (std::vector<std::string>{"Channels", "Channels", "Channels", "Book", "Alert"}));
    // Page numbers run on across sections: 3 + 1 + 1 = 5.
    EXPECT_EQ(Footers(), (std::vector<std::string>{"- 1 -", "- 2 -", "- 3 -", "- 4 -", "- 5 -"}));
    EXPECT_EQ(env.printer.documents.size(), 1u);
    EXPECT_EQ(env.printer.documents.back().pages, 5);
    EXPECT_EQ(env.printer.dialogFlags, std::vector<int>{0});
    // After a run through PrintAll, the dialog's CancelError is set.
    EXPECT_TRUE(dialog.CancelError);

    // Only the last section: its first page is page 1.
    choice = {};
    choice[9] = 1;
    ASSERT_TRUE(Run(choice, sections));
    EXPECT_EQ(Headings(), std::vector<std::string>{"Alert"});
    // Page numbering starts again at 1 for each job.
    EXPECT_EQ(Footers(), std::vector<std::string>{"- 1 -"});
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_P(PrintDriver, CancelledPrinterDialogPrintsNothingAndSaysNothing)
{
    env.printer.dialogAnswers = {PrinterDialogResult::Cancelled};
    dialog.Flags = kPrinterSetupFlag;
    PrintChoices choice{};
    choice[0] = 1;
    bool printed = false;
    // A cancelled dialog means the section is never called, no document is made and no message is
    // shown.
    EXPECT_FALSE(Run(choice, {{0, [&](PrintJob&) { printed = true; }}}));
    EXPECT_FALSE(printed);
    EXPECT_TRUE(env.printer.documents.empty());
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_EQ(env.printer.dialogFlags, std::vector<int>{kPrinterSetupFlag}); // the flags stay as set
}

// Every failure drops the whole job with one message.
TEST_P(PrintDriver, AFailedJobIsDroppedWithAMessage)
{
    struct Case {
        const char* name;
        int failAtPage;
        bool failEndDoc;
        bool sectionThrows;
    };
    // Failing at page 1, failing in the middle of a section, failing at the hand-over, or a
    // section that throws each gives no document and exactly one message in the current language.
    const Case cases[] = {
        {"printer cannot begin", 1, false, false},
        {"second page cannot begin", 2, false, false},
        {"document cannot be handed over", 0, true, false},
        {"section fails", 0, false, true},
    };
    for (const Integer lang : {1, 2}) {
        SetLanguage(M(), lang);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            env.printer.failAtPage = c.failAtPage;
            env.printer.failEndDoc = c.failEndDoc;
            env.messages.shown.clear();
            std::vector<ReportSection> sections = {Section(0, "Channels", 3)};
            // An out_of_range thrown by a section is reported like a printer failure; it does not
            // escape from Run.
            if (c.sectionThrows) sections.push_back({7, [](PrintJob&) { throw std::out_of_range("no item"); }});
            PrintChoices choice{};
            choice[0] = choice[7] = 1;
            EXPECT_FALSE(Run(choice, sections));
            EXPECT_TRUE(env.printer.documents.empty());
            ASSERT_EQ(env.messages.shown.size(), 1u);
            EXPECT_EQ(env.messages.shown[0].text, lang == 1 ? "Printing failed. Nothing has been printed."
                                                            : "打印失败，没有打印任何内容。");
            EXPECT_EQ(env.messages.shown[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(env.messages.shown[0].caption, "");
        }
    }
    // The printer is not left half-way: the next job prints.
    env.printer.failAtPage = 0;
    env.printer.failEndDoc = false;
    PrintChoices choice{};
    choice[0] = 1;
    ASSERT_TRUE(Run(choice, {Section(0, "Channels", 1)}));
    EXPECT_EQ(Footers(), std::vector<std::string>{"- 1 -"});
}

// Only a box that selects one of the report's sections counts as a choice.
TEST_P(PrintDriver, AnySectionTickedCountsOnlyTheBoxesOfSections)
{
    struct Case {
        const char* name;
        std::vector<int> boxes;
        bool ticked;
    };
    const Case cases[] = {
        {"no box", {}, false},
        {"hidden boxes 1 and 2 alone", {1, 2}, false},
        {"a hidden box and the options", {2, 3}, true},
        {"every box", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
    };
    // Uses the real section list, so boxes map to the report's real sections.
    const std::vector<ReportSection> report = ReportSections(env.ctx);
    for (const Case& c : cases) {
        PrintChoices choice{};
        for (int box : c.boxes) choice[static_cast<std::size_t>(box)] = 1;
        EXPECT_EQ(AnySectionTicked(choice, report), c.ticked) << c.name;
    }
    // Each box alone: all but the two hidden ones select a section.
    for (int box = 0; box < kPrintChoices; ++box) {
        PrintChoices choice{};
        choice[static_cast<std::size_t>(box)] = 1;
        // All boxes except 1 and 2 select a section.
        EXPECT_EQ(AnySectionTicked(choice, report), box != 1 && box != 2) << "box " << box;
    }
    // A section whose box lies outside the dialog is never ticked.
    PrintChoices all{};
    all.fill(1);
    // Box indexes outside 0 to kPrintChoices - 1 never count, even with every box ticked; one
    // section inside the range is enough.
    EXPECT_FALSE(AnySectionTicked(all, {Section(kPrintChoices, "Outside"), Section(-1, "Before")}));
    EXPECT_TRUE(AnySectionTicked(all, {Section(kPrintChoices, "Outside"), Section(5, "Inside")}));
}

TEST_P(PrintDriver, OnOffAndListTextsPrintTheNumberWhereTheyHaveNoText)
{
    // OnOffText gives the current language's text for 0 and 1 and the decimal number for any other
    // value; ItemText gives the item for an index in range and the number otherwise, as 3 and -1
    // show.
    PrintJob job(env.ctx, env.printer);
    EXPECT_EQ(OnOffText(job, 0), "OFF");
    EXPECT_EQ(OnOffText(job, 1), "ON");
    EXPECT_EQ(OnOffText(job, 2), "2");
    EXPECT_EQ(OnOffText(job, -1), "-1");
    SetLanguage(M(), 2);
    EXPECT_EQ(OnOffText(job, 0), "关");
    EXPECT_EQ(OnOffText(job, 1), "开");
    const std::vector<std::string> power = {"Low", "Middle", "High"};
    EXPECT_EQ(ItemText(power, 2), "High");
    EXPECT_EQ(ItemText(power, 3), "3");
    EXPECT_EQ(ItemText(power, -1), "-1");
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(PrintDriver);

} // namespace
} // namespace zt::test
