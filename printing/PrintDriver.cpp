/*
 * Implements the page geometry, the page header and footer, and the print job. PrintAll opens the
 * printer dialog, starts the document, and runs each ticked section on one PrintJob. Any
 * std::exception from a section, or a refused start or end, goes through one failure path that
 * kills the document and shows the failure message.
 */
#include "PrintDriver.h"

#include "NumberText.h"
#include "TestData.h"

namespace zt {
namespace {

// The title prints at 25 points, and PrintTitle sets the size back to 10 for the rest of the page.
constexpr double kTitlePoints = 25;
constexpr double kTextPoints = 10;

// "yyyy-MM-dd    HH:mm:ss"
std::string DateTimeText(const DateTime& t)
{
    // Zero-filled fields, four spaces between date and time: month 3 prints as "03".
    return ZeroFilled(t.year, 4) + "-" + ZeroFilled(t.month, 2) + "-" + ZeroFilled(t.day, 2) + "    " +
           ZeroFilled(t.hour, 2) + ":" + ZeroFilled(t.minute, 2) + ":" + ZeroFilled(t.second, 2);
}

bool Ticked(const PrintChoices& PrintChoice, const ReportSection& section)
{
    // A choice index outside 0 to 9 counts as unticked, so such a table entry never prints.
    return section.choice >= 0 && section.choice < kPrintChoices && PrintChoice[section.choice] != 0;
}

float Percent(double size, float p)
{
    // Example: width 8000 and p 75 give 8000 × 75 / 100 = 6000.
    return static_cast<float>(size) * p / 100.0f;
}

} // namespace

void PrintJob::SetXPercent(float p)
{
    printer.SetCurrentX(Percent(printer.ScaleWidth(), p));
}

void PrintJob::SetYPercent(float p)
{
    printer.SetCurrentY(Percent(printer.ScaleHeight(), p));
}

void PrintJob::PrintAt(float xPercent, const std::string& text)
{
    SetXPercent(xPercent);
    printer.Print(text);
}

void PrintJob::PrintRow(const std::vector<PrintCell>& cells)
{
    bool first = true;
    for (const PrintCell& cell : cells) {
        if (first) {
            // The row's line is the printer's y before its first cell. A y that does not fit 32
            // bits throws PrintFailed, which ends the job.
            const auto y = ToInt32(printer.CurrentY());
            if (!y) throw PrintFailed("row below the page");
            PrtCurrentY = *y;
            first = false;
        } else {
            // Each cell's print ends the line, so y goes back to the row's start before every
            // further cell.
            printer.SetCurrentY(PrtCurrentY);
        }
        PrintAt(cell.xPercent, cell.text);
    }
}

void PrintJob::NewPage()
{
    if (!printer.NewPage()) throw PrintFailed("the printer cannot begin a page");
}

void PrintTitle(PrintJob& job)
{
    IPrinter& p = job.printer;
    const Model& m = job.ctx.model;
    const PrintTexts& t = m.PrintText;
    const Integer lang = job.Lang();

    p.SetFontSize(kTitlePoints);
    p.SetFontBold(true);
    job.SetYPercent(2);
    const std::string title = InLang(t.PrtTitleTxt, lang);
    // Centred: x is half of what remains of the page width after the title's width.
    p.SetCurrentX((static_cast<float>(p.ScaleWidth()) - static_cast<float>(p.TextWidth(title))) / 2.0f);
    p.Print(title + kCrLf);

    p.SetFontSize(kTextPoints);
    job.PrintAt(75, DateTimeText(job.ctx.platform.clock->Now()) + kCrLf);
    job.PrintRow({{8, InLang(t.PrtModelTypeTxt, lang)}, {25, ModelShowName(job.ctx.variant, m.RadioModel)}});
    job.PrintRow({{8, InLang(t.PrtFrequencyTxt, lang)}, {25, m.DataBandText}});
    job.PrintRow({{8, InLang(t.PrtFileNameTxt, lang)}, {25, m.DataFileName + kCrLf}});
    p.SetFontBold(false);
}

void PrintPage(PrintJob& job)
{
    IPrinter& p = job.printer;
    const std::string text = "- " + std::to_string(p.Page()) + " -";
    const float w = static_cast<float>(p.ScaleWidth());
    const float h = static_cast<float>(p.ScaleHeight());
    p.SetCurrentX((w - static_cast<float>(p.TextWidth(text))) / 2.0f);
    // The footer goes at 97 % of the page height.
    p.SetCurrentY(h - h * 3.0f / 100.0f);
    p.Print(text);
}

void PrintSectionHead(PrintJob& job, const std::string& heading, int lineEnds)
{
    PrintTitle(job);
    std::string text = heading;
    for (int i = 0; i < lineEnds; ++i) text += kCrLf;
    job.PrintAt(5, text);
}

void EndSectionPage(PrintJob& job)
{
    PrintPage(job);
    job.NewPage();
}

std::string OnOffText(const PrintJob& job, Long flag)
{
    // Flag 0 picks PrtOnOffTxt[1] and flag 1 picks [2]; a flag of 2 prints "2".
    if (flag == 0 || flag == 1) return InLang(job.ctx.model.PrintText.PrtOnOffTxt[flag + 1], job.Lang());
    return std::to_string(flag);
}

std::string ItemText(const std::vector<std::string>& items, Long index)
{
    // Example: index 5 of a three-item list prints "5", and so does -1 as "-1".
    if (index >= 0 && index < static_cast<Long>(items.size())) return items[static_cast<std::size_t>(index)];
    return std::to_string(index);
}

bool PrinterDialog::ShowPrinter(IPrinter& printer) const
{
    // True when the user pressed OK, and whenever CancelError is cleared, whatever the user chose.
    return printer.ShowPrinter(Flags) == PrinterDialogResult::Ok || !CancelError;
}

bool AnySectionTicked(const PrintChoices& PrintChoice, const std::vector<ReportSection>& sections)
{
    for (const ReportSection& section : sections)
        if (Ticked(PrintChoice, section)) return true;
    return false;
}

bool PrintAll(const Context& ctx, PrinterDialog& CommonDialog1, const PrintChoices& PrintChoice,
              const std::vector<ReportSection>& sections)
{
    // Set so that Cancel returns false: the job ends quietly, before StartDoc and with no message.
    CommonDialog1.CancelError = true;
    IPrinter& printer = *ctx.platform.printer;
    if (!CommonDialog1.ShowPrinter(printer)) return false;

    // Used for every failure after the dialog: kills the document, shows the failure message and
    // returns false.
    const auto fail = [&] {
        printer.KillDoc();
        ctx.Messages().Show(InLang(ctx.model.PrintText.PrtFailedTxt, ctx.model.LangIndex), MsgButtons::Ok,
                            MsgIcon::Exclamation);
        return false;
    };
    if (!printer.StartDoc()) return fail();
    try {
        printer.SetFontSize(kTextPoints);
        // Built inside the try, so a PrintFailed from any row or page lands in the catch below.
        PrintJob job(ctx, printer);
        for (const ReportSection& section : sections)
            if (Ticked(PrintChoice, section)) section.print(job);
    } catch (const std::exception&) {
        return fail();
    }
    if (!printer.EndDoc()) return fail();
    return true;
}

} // namespace zt
