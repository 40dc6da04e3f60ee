/*
 * Prints the 5-Tone section: settings two to a row, the side-tone row, the decode-code table, the
 * two PTT-ID rows, then the code list, which may span several pages. Decode codes and list entries
 * come from the copied Tone5Data, with stored indices turned into texts from the dialog's item
 * lists. The list keeps only entries with a code length in range, and starts a continuation page
 * with heading and column header when the current page nears its bottom.
 */
#include "FiveToneSection.h"

#include "FiveToneLists.h"
#include "FixText.h"
#include "SharedText.h"

namespace zt {
namespace {

// The grid columns of the code list's header row and where they print; column
// 1 (the code type) is not printed.
constexpr int kListHeadCols[] = {0, 2, 3, 4, 5};
// X positions in % for the kListHeadCols columns; the header and every entry share them so the
// columns line up.
constexpr float kListX[] = {10, 15, 55, 70, 92};

void PrintListHead(PrintJob& job, const FiveToneEditorTexts& e)
{
    std::vector<PrintCell> head;
    for (std::size_t c = 0; c < std::size(kListHeadCols); ++c) head.push_back({kListX[c], e.GridHeads[kListHeadCols[c]]});
    job.PrintRow(head);
}

void PrintDecodeCode(PrintJob& job, const FiveToneEditorTexts& e, int i)
{
    const TInfoCode& d = e.Tone5Data.InfoCode[i];
    const std::string code = d.Code.Raw();
    // Shows only the first CodeLen characters; a CodeLen of 0 shows nothing.
    const std::string shown = d.CodeLen > 0 ? code.substr(0, d.CodeLen) : std::string();
    job.PrintRow({{10, std::to_string(i)},
                  {25, ItemText(e.FunctionItems, d.Func)},
                  {40, ItemText(e.ResponseItems, d.Response)},
                  {60, Latin1ToUtf8(shown)},
                  {80, Latin1ToUtf8(d.Name.Trim())}});
}

void PrintListEntry(PrintJob& job, const FiveToneEditorTexts& e, int n)
{
    const T5ToneCode& c = e.Tone5Data.List[n];
    // The repair works on a copy, leaving the stored byte unchanged; the repaired value prints
    // multiplied by ten.
    Byte toneLen = c.ToneLen;
    RepairToneLen(toneLen);
    // Entries print numbered from 0, though their list indices start at 1.
    job.PrintRow({{kListX[0], std::to_string(n - 1)},
                  {kListX[1], Latin1ToUtf8(TrimBlanks(c.Code.Raw()))},
                  {kListX[2], ItemText(e.StandardItems, c.Standard)},
                  {kListX[3], std::to_string(toneLen * 10)},
                  {kListX[4], Latin1ToUtf8(c.Name.Trim())}});
}

} // namespace

void Prt_5Tone(PrintJob& job, const FiveToneEditorTexts& e)
{
    IPrinter& p = job.printer;
    PrintSectionHead(job, e.Caption, 2);

    job.PrintRow({{10, e.Labels[0]}, {35, e.Values[0]}, {55, e.Labels[1]}, {75, e.Values[1]}});
    // Settings 2 onward print as pairs (2, 3), (4, 5) and so on.
    for (int i = 2; i < kFiveToneSettings; i += 2)
        job.PrintRow({{10, e.Labels[i]}, {35, e.Values[i]}, {55, e.Labels[i + 1]}, {75, e.Values[i + 1]}});
    job.PrintRow({{10, e.SideToneLabel}, {35, OnOffText(job, e.SideTone)}});

    job.PrintRow({{10, e.DecodeLabel}, {25, e.DecodeHeads[0]}, {40, e.DecodeHeads[1]}, {60, e.DecodeHeads[2]},
                  {80, e.DecodeHeads[3]}});
    for (int i = 1; i <= static_cast<int>(e.Tone5Data.InfoCode.size()); ++i) PrintDecodeCode(job, e, i);

    job.PrintRow({{35, e.GridHeads[2]}, {65, e.GridHeads[3]}, {80, e.GridHeads[4]}});
    for (int k = 0; k < 2; ++k)
        job.PrintRow({{10, e.PttCaptions[k]}, {35, e.PttCodes[k]}, {65, e.PttStandards[k]}, {80, e.PttToneLens[k]}});

    std::vector<int> selected;
    for (int n = 1; n <= static_cast<int>(e.Tone5Data.List.size()); ++n) {
        const Byte len = e.Tone5Data.List[n].CodeLen;
        // Only code lengths 1 to kMaxFiveToneCodeLen qualify, so empty and over-long entries drop
        // out, and the printed numbers keep gaps where they do.
        if (len >= 1 && len <= kMaxFiveToneCodeLen) selected.push_back(n);
    }

    p.Print(kCrLf);
    PrintListHead(job, e);
    const float h = static_cast<float>(p.ScaleHeight());
    // Break threshold at 95% of the printable height: with a ScaleHeight of 1000, a break follows
    // the first entry after which CurrentY reaches 950.
    const float pageEnd = h - h * 5.0f / 100.0f;
    for (std::size_t s = 0; s < selected.size(); ++s) {
        PrintListEntry(job, e, selected[s]);
        // The s + 1 test skips a break after the last entry, so no empty continuation page starts;
        // the final EndSectionPage closes the last page.
        if (static_cast<float>(p.CurrentY()) >= pageEnd && s + 1 < selected.size()) {
            EndSectionPage(job);
            // Continuation pages use the PrintText heading rather than the dialog caption.
            PrintSectionHead(job, InLang(job.ctx.model.PrintText.Prt5ToneTxt, job.Lang()), 2);
            p.Print(kCrLf);
            PrintListHead(job, e);
        }
    }
    EndSectionPage(job);
}

} // namespace zt
