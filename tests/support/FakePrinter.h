#pragma once
// A scriptable printer that records what it prints.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "PageRecorder.h"

namespace zt::test {

struct PrintedText {
    std::string text;
    double x = 0, y = 0; // top-left corner, twips
    double size = 0;     // points
    bool bold = false;
    std::string font;
    int page = 0; // from 1
};

// A finished job as it reached the paper (or the PDF file chosen in the dialog).
struct PrintedDocument {
    std::string pdfPath; // empty: the printer
    int pages = 0;
    std::vector<PrintedText> texts;
};

// Positions and pages are kept exactly as the real printer keeps them; only the
// dialog, the text widths and the failures are scripted.
class FakePrinter final : public PageRecorder {
public:
    FakePrinter();

    PrinterDialogResult ShowPrinter(int flags) override;
    bool StartDoc() override;
    bool NewPage() override;
    double ScaleWidth() const override { return pageWidth; }
    double ScaleHeight() const override { return pageHeight; }

    // The texts of the last finished job (empty when none finished).
    std::vector<PrintedText> Printed() const;
    // The texts of the last finished job on one page, in order.
    std::vector<std::string> TextsOnPage(int page) const;

    // Dialog: answers in order (Ok once they run out); the flags of each opening.
    std::deque<PrinterDialogResult> dialogAnswers;
    std::vector<int> dialogFlags;
    // The chosen printer: its printable page in twips, and the PDF file when it
    // prints to one.
    double pageWidth = 12000, pageHeight = 16000;
    std::string pdfPath;
    // Failures: the step that would begin this page fails (1: StartDoc, n > 1:
    // the NewPage to page n); EndDoc fails to hand the document over.
    int failAtPage = 0;
    bool failEndDoc = false;
    // Width of one line in twips; by default half the point size per character
    // (10 pt: 100 twips per character).
    std::function<double(const std::string& line, const PrinterFont& font)> textWidth;

    std::vector<PrintedDocument> documents;

protected:
    double MeasureText(const std::string& line, const PrinterFont& font) override { return textWidth(line, font); }
    bool Output(const std::vector<RecordedPage>& pages) override;
};

} // namespace zt::test
