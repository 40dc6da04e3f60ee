#pragma once
// The printed report's driver and the conventions every section follows.
//
// Positions are fractions of the printer's page: x at p % is W x p / 100 and y
// at p % is H x p / 100, both in single precision. A row is several texts on
// one line: the first is printed where the line starts, each further one after
// setting y back to where the row began (PrtCurrentY); since every print ends
// its line, rows follow one another one line apart. A section prints each of
// its pages as: page header, heading at 5 %, its rows, page footer, new page.
// No widgets here: the sections print plain records.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Context.h"

namespace zt {

// Ends a print job: the printer could not start a page or a text could not be
// made. The driver drops the job and says so.
struct PrintFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A line end inside a printed text: the printer ends the line there as after a text.
inline constexpr const char* kCrLf = "\r\n";

// One text of a row at x p % of the page width.
struct PrintCell {
    float xPercent = 0;
    std::string text;
};

// What a section draws with: the program's data and texts, the printer, and
// the saved position of the row being printed.
class PrintJob {
public:
    PrintJob(const Context& ctx, IPrinter& printer) : ctx(ctx), printer(printer) {}

    const Context& ctx;
    IPrinter& printer;
    Long PrtCurrentY = 0;

    // The current point to p % of the page width or height.
    void SetXPercent(float p);
    void SetYPercent(float p);
    // The language index that picks a two-language text.
    Integer Lang() const { return ctx.model.LangIndex; }

    // The text at x p %, ending the line.
    void PrintAt(float xPercent, const std::string& text);
    // A row of texts on one line (the row convention).
    void PrintRow(const std::vector<PrintCell>& cells);
    // Ends the page; a printer that cannot begin the next one fails the job.
    void NewPage();
};

// Page header: the report title, date and time, model, band and file name, bold.
void PrintTitle(PrintJob& job);
// Page footer: "- n -" centred near the bottom, n the printer's page number.
void PrintPage(PrintJob& job);
// The section frame's start of a page: the header, then the heading at 5 %
// followed by `lineEnds` CR LF pairs.
void PrintSectionHead(PrintJob& job, const std::string& heading, int lineEnds);
// The section frame's end of a page: the footer, then a new page.
void EndSectionPage(PrintJob& job);

// A two-language on/off text for a stored flag: 0 "OFF", 1 "ON"; any other
// value prints as its number.
std::string OnOffText(const PrintJob& job, Long flag);
// The item at a stored index of a list as a dialog shows it; an index with no
// item prints as its number.
std::string ItemText(const std::vector<std::string>& items, Long index);

// The printer dialog of the print choice dialog, with the two settings that
// live as long as that dialog: Flags (kPrinterSetupFlag: the set-up form) and
// CancelError.
struct PrinterDialog {
    int Flags = 0;
    bool CancelError = false;
    // Opens the dialog. False only when the user cancelled while CancelError is
    // set (the caller's job then ends); without CancelError a Cancel returns
    // quietly as true.
    bool ShowPrinter(IPrinter& printer) const;
};

// The boxes of the print choice dialog, by index; the report's table of
// sections (ReportSections) says which box selects which section.
inline constexpr int kPrintChoices = 10;
using PrintChoices = std::array<Integer, kPrintChoices>;

// A section of the report: the box that selects it and what prints it.
struct ReportSection {
    int choice = 0;
    std::function<void(PrintJob&)> print;
};

// True when a box that selects one of `sections` is ticked; the boxes that
// select no section do not count.
bool AnySectionTicked(const PrintChoices& PrintChoice, const std::vector<ReportSection>& sections);

// One print job: the printer dialog (Cancel ends the job quietly), then the
// ticked sections in the order of the table, each from a fresh page, then the
// end of the document. A printer that cannot begin the job, a page or the
// output, and a section that fails, drop the whole job with the failure
// message (nothing is printed). True when the document was printed.
bool PrintAll(const Context& ctx, PrinterDialog& CommonDialog1, const PrintChoices& PrintChoice,
              const std::vector<ReportSection>& sections);

} // namespace zt
