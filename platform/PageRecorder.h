#pragma once
// The document part of a printer: collects the pages of a job as positioned
// texts in twips and hands them to the device at the end of the document.
#include <string>
#include <vector>

#include "Printer.h"

namespace zt {

// Face of the report; the device adds a fallback face for Chinese characters.
inline constexpr const char* kReportFontName = "Liberation Sans";

struct PrinterFont {
    std::string name = kReportFontName;
    double size = 10; // points
    bool bold = false;
    bool operator==(const PrinterFont&) const = default;
};

// One line of text as drawn: (x, y) is its top-left corner in twips.
struct RecordedText {
    double x = 0, y = 0;
    PrinterFont font;
    std::string text;
};
using RecordedPage = std::vector<RecordedText>;

// Keeps the current point and font of the running job and the texts of its
// pages. A device derives from it and supplies the dialog, the page size, the
// width of a line of text and the output of a finished document.
class PageRecorder : public IPrinter {
public:
    PageRecorder();

    bool StartDoc() override;
    std::string FontName() const override { return font_.name; }
    void SetFontName(const std::string& name) override { font_.name = name; }
    double FontSize() const override { return font_.size; }
    void SetFontSize(double points) override { font_.size = points; }
    bool FontBold() const override { return font_.bold; }
    void SetFontBold(bool bold) override { font_.bold = bold; }
    double CurrentX() const override { return x_; }
    void SetCurrentX(double x) override { x_ = x; }
    double CurrentY() const override { return y_; }
    void SetCurrentY(double y) override { y_ = y; }
    double TextWidth(const std::string& text) override;
    void Print(const std::string& text) override;
    int Page() const override { return static_cast<int>(pages_.size()); }
    bool NewPage() override;
    bool EndDoc() override;
    void KillDoc() override;

    // The pages of the running job so far, the current one last.
    const std::vector<RecordedPage>& Pages() const { return pages_; }

protected:
    // Width of one line of text (no CR LF) in the font, in twips.
    virtual double MeasureText(const std::string& line, const PrinterFont& font) = 0;
    // Prints a finished document: at least one page, none of them a trailing
    // empty one. False when the device failed; it must then leave no output.
    virtual bool Output(const std::vector<RecordedPage>& pages) = 0;

private:
    void Reset();

    std::vector<RecordedPage> pages_;
    PrinterFont font_;
    double x_ = 0, y_ = 0;
};

} // namespace zt
