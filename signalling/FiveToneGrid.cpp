/*
 * Holds the cell rules of the code-list grid and the commits that write a floating editor's text
 * into its T5ToneCode entry. The enter checks decide whether a cell gets an editor; each Commit
 * function then sets the entry's fields and returns the text the cell shows, with codes going
 * through Encode5Tone and tone lengths through ToneLenOfText.
 */
#include "FiveToneGrid.h"

#include <algorithm>

#include "FiveToneCode.h"
#include "FiveToneLists.h"
#include "NumberText.h"

namespace zt {
namespace {

constexpr std::string_view kPttIdType = "PTTID";

// A tone length in ms as stored in units of 10 ms; 7 for a text that is no number.
Byte ToneLenOfText(std::string_view ms)
{
    const auto v = TextToInt16(ms);
    // Integer division: "70" and "75" both store 7, and "5000" would give 500, which is clamped to
    // 255 to fit a Byte.
    if (!v || *v < 0) return kDefaultToneLen;
    return static_cast<Byte>(std::min(*v / 10, 255));
}

} // namespace

bool EnterCellIgnored(int row, int col, int curRow, int curCol, std::string_view typeCell)
{
    return (row == curRow && col == curCol) || (col == kColCode && !typeCell.empty());
}

bool CellOffersEditor(int col, std::string_view typeCell, std::string_view codeCell)
{
    return col <= kColCode || !codeCell.empty() || typeCell == kPttIdType;
}

int NextCodeRow(int row)
{
    return row >= kFiveToneRows ? 1 : row + 1;
}

std::string CommitCodeCell(T5ToneCode& e, std::string_view typed, std::string_view ownId)
{
    std::string v = Encode5Tone(typed, ownId);
    if (v.size() > e.Code.size()) v.resize(e.Code.size());
    e.Code.Set(v);
    e.CodeLen = static_cast<Byte>(v.size());
    // Empty is set on every code commit: 1 for an empty code, otherwise 0.
    e.Empty = v.empty() ? 1 : 0;
    return v;
}

std::string CommitStandardCell(T5ToneCode& e, int standardItem, std::string_view standardName,
                               std::string& toneLenCell)
{
    e.Standard = static_cast<Byte>(std::max(standardItem, 0));
    if (toneLenCell.empty()) toneLenCell = kDefaultToneLenText;
    e.ToneLen = ToneLenOfText(toneLenCell);
    return std::string(standardName);
}

std::string CommitToneLenCell(T5ToneCode& e, std::string_view toneLenText)
{
    e.ToneLen = ToneLenOfText(toneLenText);
    return std::string(toneLenText);
}

std::string CommitNameCell(T5ToneCode& e, std::string_view typed)
{
    const std::string v = TrimFixStr(typed);
    e.Name.Set(v);
    return v;
}

void ResetSpecialCode(T5ToneCode& e)
{
    e.CodeLen = 0;
    e.Code.Set("");
}

} // namespace zt
