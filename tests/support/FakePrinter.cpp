/*
 * Scripted printer for the printing tests. PageRecorder keeps text positions and pages; this class
 * answers the print dialog from a queue, measures text by character count and can fail at a chosen
 * page. Each job that reaches Output becomes a PrintedDocument, and Printed and TextsOnPage read
 * only the last one.
 */
#include "FakePrinter.h"

namespace zt::test {
namespace {

// Characters (UTF-8 code points) in a text.
std::size_t CountCharacters(const std::string& utf8)
{
    std::size_t n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so the two-byte "é" counts as one
    // character.
    for (const unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

FakePrinter::FakePrinter()
    : textWidth([](const std::string& line, const PrinterFont& font) {
          // For example, "abc" at 10 pt is 3 × 10 × 10 = 300 twips.
          return static_cast<double>(CountCharacters(line)) * font.size * 10;
      })
{
}

PrinterDialogResult FakePrinter::ShowPrinter(int flags)
{
    // Flags are recorded on every opening, including those answered by the default Ok.
    dialogFlags.push_back(flags);
    if (dialogAnswers.empty()) return PrinterDialogResult::Ok;
    const auto answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

bool FakePrinter::StartDoc()
{
    if (failAtPage == 1) {
        KillDoc();
        return false;
    }
    return PageRecorder::StartDoc();
}

bool FakePrinter::NewPage()
{
    // This fails the NewPage that would make Page() + 1 equal failAtPage, and abandons the job.
    if (failAtPage > 1 && Page() + 1 == failAtPage) {
        KillDoc();
        return false;
    }
    return PageRecorder::NewPage();
}

bool FakePrinter::Output(const std::vector<RecordedPage>& pages)
{
    // A failed hand-over records no document, so Printed still returns the earlier job.
    if (failEndDoc) return false;
    PrintedDocument doc{pdfPath, static_cast<int>(pages.size()), {}};
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const auto& t : pages[p])
            doc.texts.push_back({t.text, t.x, t.y, t.font.size, t.font.bold, t.font.name, static_cast<int>(p + 1)});
    documents.push_back(std::move(doc));
    return true;
}

std::vector<PrintedText> FakePrinter::Printed() const
{
    return documents.empty() ? std::vector<PrintedText>{} : documents.back().texts;
}

std::vector<std::string> FakePrinter::TextsOnPage(int page) const
{
    std::vector<std::string> texts;
    for (const auto& t : Printed())
        if (t.page == page) texts.push_back(t.text);
    return texts;
}

} // namespace zt::test
