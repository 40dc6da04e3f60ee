#include "PageRecorder.h"

#include <algorithm>

namespace zt {
namespace {

// The lines of a text: the parts between CR LF pairs (one empty line for "").
std::vector<std::string> PrintLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

PageRecorder::PageRecorder() { Reset(); }

void PageRecorder::Reset()
{
    pages_.assign(1, RecordedPage{});
    font_ = PrinterFont{};
    x_ = y_ = 0;
}

bool PageRecorder::StartDoc()
{
    Reset();
    return true;
}

double PageRecorder::TextWidth(const std::string& text)
{
    double widest = 0;
    for (const auto& line : PrintLines(text)) widest = std::max(widest, MeasureText(line, font_));
    return widest;
}

void PageRecorder::Print(const std::string& text)
{
    // Every line ends as CR LF would end it: back to the left edge, one line of
    // the current font down. Empty lines draw nothing.
    for (auto& line : PrintLines(text)) {
        if (!line.empty()) pages_.back().push_back({x_, y_, font_, std::move(line)});
        x_ = 0;
        y_ += font_.size * 20;
    }
}

bool PageRecorder::NewPage()
{
    pages_.emplace_back();
    x_ = y_ = 0;
    return true;
}

bool PageRecorder::EndDoc()
{
    std::vector<RecordedPage> pages;
    pages.swap(pages_);
    Reset();
    // The page begun by the last NewPage and never written on does not reach the paper.
    if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
    return Output(pages);
}

void PageRecorder::KillDoc() { Reset(); }

} // namespace zt
