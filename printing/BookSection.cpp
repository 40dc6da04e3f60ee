/*
 * Prints the communication book on one page as three side-by-side groups of fifty rows each, so
 * row r holds entries r, r + 50 and r + 100, each as number, Call ID and name. Column headings
 * come once from language text 3007 and two fixed texts, and names and IDs are trimmed and
 * converted from Latin-1 before printing.
 */
#include "BookSection.h"

#include "FixText.h"
#include "LangText.h"

namespace zt {
namespace {

constexpr Long kNumberHeadId = 3007;
constexpr int kRowsPerGroup = 50;
// Number, Call ID and name of the three groups, in % of the page width.
constexpr float kGroupColumns[3][3] = {{10, 18, 28}, {38, 46, 56}, {66, 74, 84}};

} // namespace

void Prt_CommBook(PrintJob& job)
{
    const auto& book = job.ctx.model.RadioDataAll.CommBook;
    PrintSectionHead(job, InLang(job.ctx.model.PrintText.PrtCommBookTxt, job.Lang()), 2);

    const std::string numberHead = GetLangText(job.ctx, kNumberHeadId);
    std::vector<PrintCell> head;
    for (const auto& group : kGroupColumns)
        head.insert(head.end(), {{group[0], numberHead}, {group[1], "Call ID"}, {group[2], "Name"}});
    job.PrintRow(head);

    // All fifty rows print whatever the book's size; a row past the end of every group prints with
    // no cells.
    for (int r = 0; r < kRowsPerGroup; ++r) {
        std::vector<PrintCell> row;
        for (int g = 0; g < 3; ++g) {
            const int entry = r + g * kRowsPerGroup;
            // Ends the row at the first group past the book's end. With 128 entries, rows 0 to 27
            // reach entry 127 in the third group and rows 28 to 49 carry only two groups.
            if (entry >= static_cast<int>(book.size())) break;
            const CommBookEntry& e = book[entry];
            row.insert(row.end(), {{kGroupColumns[g][0], std::to_string(entry)},
                                   {kGroupColumns[g][1], Latin1ToUtf8(e.CallID.Trim())},
                                   {kGroupColumns[g][2], Latin1ToUtf8(e.Name.Trim())}});
        }
        job.PrintRow(row);
    }
    EndSectionPage(job);
}

} // namespace zt
