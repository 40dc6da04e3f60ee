#pragma once
// The printer the report is drawn on, and the dialog in which the user picks it.
#include <string>

namespace zt {

// The printer dialog's Flags bit that opens the page set-up form instead of the
// print form.
inline constexpr int kPrinterSetupFlag = 64;

enum class PrinterDialogResult {
    Ok,        // the user confirmed; the printer chosen there prints the next job
    Cancelled, // the user closed the dialog; nothing changed
};

// The printer as a page of twips (1/1440 inch). The page is the printable area
// of the chosen printer: (0, 0) is its top-left corner, ScaleWidth() x
// ScaleHeight() its size.
//
// A job runs StartDoc, any number of texts and new pages, then EndDoc. Texts
// and pages are collected until EndDoc hands the whole document to the
// printer, so a job that fails or is killed leaves nothing behind: no sheet,
// no file. StartDoc, NewPage and EndDoc report failure by returning false; the
// job is then dropped and the caller stops.
//
// Texts are UTF-8. The current point is the top-left corner of the next text.
// Print draws the text there and ends the line: x goes back to 0 and y moves
// down one line (font size x 20 twips). Each CR LF pair inside the text ends a
// line the same way, so "A\r\nB" puts B one line below A at x 0, and a text
// ending in CR LF leaves an empty line after it.
class IPrinter {
public:
    virtual ~IPrinter() = default;

    // The printer dialog: flags with kPrinterSetupFlag set open the page set-up
    // form, otherwise the print form (which can also print to a PDF file).
    virtual PrinterDialogResult ShowPrinter(int flags) = 0;

    // Begins a job on the chosen printer: page 1, point (0, 0), the default font
    // (Liberation Sans, 10 pt, not bold). False when the printer cannot take one.
    virtual bool StartDoc() = 0;

    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    virtual std::string FontName() const = 0;
    virtual void SetFontName(const std::string& name) = 0;
    virtual double FontSize() const = 0; // points
    virtual void SetFontSize(double points) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontBold(bool bold) = 0;

    virtual double CurrentX() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentY(double y) = 0;

    // Width of the text in the current font, in twips (the widest line when the
    // text holds CR LF pairs).
    virtual double TextWidth(const std::string& text) = 0;
    virtual void Print(const std::string& text) = 0;

    // The number of the page being drawn: 1 on the first page of a job.
    virtual int Page() const = 0;
    // Ends the page; later texts go on a fresh one, starting at (0, 0).
    virtual bool NewPage() = 0;
    // Hands the document to the printer. A page left empty by the last NewPage
    // is not printed. False when it could not be printed; nothing is then left
    // of the job.
    virtual bool EndDoc() = 0;
    // Drops the running job without printing anything.
    virtual void KillDoc() = 0;
};

} // namespace zt
