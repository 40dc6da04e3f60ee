#include "TwoToneSection.h"

namespace zt {
namespace {

// Code number, tone 1, tone 2 and name of the left and the right half of a list line.
constexpr float kListColumns[2][4] = {{10, 13, 20, 27}, {55, 58, 65, 72}};

} // namespace

void Prt_2Tone(PrintJob& job, const TwoToneEditorTexts& e)
{
    PrintSectionHead(job, e.Caption, 2);

    job.PrintAt(5, e.DecodeTab);
    job.PrintRow({{10, e.DecodeLabels[0]}, {35, e.DecodeValues[0]}, {55, e.DecodeLabels[1]}, {75, e.DecodeValues[1]}});
    for (int k = 0; k < 4; k += 2)
        job.PrintRow({{10, e.ToneLabels[k]}, {35, e.Tones[k]}, {55, e.ToneLabels[k + 1]}, {75, e.Tones[k + 1]}});
    job.printer.Print(kCrLf);

    job.PrintAt(5, e.EncodeTab);
    for (int i = 0; i < 4; i += 2)
        job.PrintRow({{10, e.TimeLabels[i]}, {35, e.Times[i]}, {55, e.TimeLabels[i + 1]}, {75, e.Times[i + 1]}});
    job.PrintRow({{10, e.TimeLabels[4]}, {35, e.Times[4]}, {55, e.SideToneLabel}, {75, OnOffText(job, e.SideTone)}});

    // The entries with a tone 1, two to a line: free entries leave no gap.
    int printed = 0;
    for (int r = 0; r < kTwoToneListRows; ++r) {
        const auto& cells = e.List[r];
        if (cells[0].empty()) continue;
        const auto& x = kListColumns[printed % 2];
        if (printed % 2 == 1) job.printer.SetCurrentY(job.PrtCurrentY);
        job.PrintRow({{x[0], std::to_string(r)}, {x[1], cells[0]}, {x[2], cells[1]}, {x[3], cells[2]}});
        ++printed;
    }
    EndSectionPage(job);
}

} // namespace zt
