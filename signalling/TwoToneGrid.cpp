/*
 * Applies the edits of the 2-Tone encode-list grid to the block's List and decides where the cell
 * editor moves. Tone2GridRow gives the texts of a row. CommitTone2Cell writes an edit only when
 * Tone2CellEditable allows it, and it returns just the cells whose text changed, for the caller to
 * repaint. The Enter functions and Tone2EnterGoesToColumn1 pick the next cell without touching the
 * list.
 */
#include "TwoToneGrid.h"

#include <algorithm>

#include "ItemLists.h"
#include "NumberText.h"
#include "TwoTone.h"

namespace zt {
namespace {

constexpr int kScrollBarWidth = 300;

void FreeEntry(T2ToneCode& e)
{
    // A freed entry has all its tone bytes at 0 and a blank name, which Tone2GridRow shows as an
    // empty row.
    e.Empty = 1;
    e.Div1Hi = e.Div1Lo = e.Div2Hi = e.Div2Lo = 0;
    e.Freq1Hi = e.Freq1Lo = e.Freq2Hi = e.Freq2Lo = 0;
    e.Name.Set("");
}

} // namespace

std::array<std::string, 3> Tone2GridRow(const T2ToneCode& e)
{
    // A tone-1 divisor of 0 makes the row empty even when Empty is 0.
    if (e.Empty != 0 || HiLoValue(e.Div1Hi, e.Div1Lo) == 0) return {};
    const bool tone2 = HiLoValue(e.Div2Hi, e.Div2Lo) != 0;
    return {TenthsText(HiLoValue(e.Freq1Hi, e.Freq1Lo)), tone2 ? TenthsText(HiLoValue(e.Freq2Hi, e.Freq2Lo)) : "",
            e.Name.Trim()};
}

bool Tone2CellEditable(int row, int col, Integer templateEditMode)
{
    // Row 0, column 0 and any cell past the last row or the name column never take edits.
    if (row < 1 || row > kTone2LastRow || col < kTone2Col1 || col > kTone2NameCol) return false;
    return col == kTone2NameCol || row >= kTone2FirstFreeRow || templateEditMode != 0;
}

std::vector<Tone2CellText> CommitTone2Cell(T2ToneData& t, int row, int col, std::string_view text,
                                           Integer templateEditMode)
{
    if (!Tone2CellEditable(row, col, templateEditMode)) return {};
    T2ToneCode& e = t.List[row];
    if (col == kTone2NameCol) {
        const std::string name = TrimFixStr(text);
        e.Name.Set(name);
        return {{col, name}};
    }
    const auto typed = ParseNumber(text);
    // Empty text also counts as no number.
    if (!typed) {
        if (col == kTone2Col1) {
            FreeEntry(e);
            return {{kTone2Col1, ""}, {kTone2Col2, ""}, {kTone2NameCol, ""}};
        }
        e.Div2Hi = e.Div2Lo = e.Freq2Hi = e.Freq2Lo = 0;
        return {{col, ""}};
    }
    // Example: a typed 5000 is stored as 3106 Hz, that is tone bytes 31060 and list divisor
    // Fix(9600000 / 49696) = 193.
    const double v = std::clamp(*typed, kToneTypedMin, kToneMax);
    if (col == kTone2Col1) {
        // Only tone 1 puts an entry in use; a tone 2 written on a free entry is stored, but the
        // row still shows empty.
        e.Empty = 0;
        SetHiLo(ListDivisor(v), e.Div1Hi, e.Div1Lo);
        SetHiLo(ToneTenths(v), e.Freq1Hi, e.Freq1Lo);
    } else {
        SetHiLo(ListDivisor(v), e.Div2Hi, e.Div2Lo);
        SetHiLo(ToneTenths(v), e.Freq2Hi, e.Freq2Lo);
    }
    // When FormatNumber fails, the cell text is empty.
    return {{col, FormatNumber(v, "#0.0").value_or("")}};
}

bool Tone2EnterGoesToColumn1(int row, int col, std::string_view col1Text, int curRow, int curCol,
                             std::string_view toneEditorText)
{
    if (col != kTone2Col2 && col != kTone2NameCol) return false;
    if (!col1Text.empty()) return false;
    const bool leavingTone1WithNumber = row == curRow && curCol == kTone2Col1 && IsNumeric(toneEditorText);
    return !leavingTone1WithNumber;
}

int Tone2NextRow(int row)
{
    // Row 32 wraps to row 1, which skips the header row 0.
    return row >= kTone2LastRow ? 1 : row + 1;
}

Tone2ToneEnter Tone2ToneEditorEnter(int row, int col, std::string_view text)
{
    if (col == kTone2Col1 && text.empty()) return {false, {Tone2NextRow(row), col}};
    // std::min keeps the editor on the name column, and commitFirst is true only when leaving tone
    // 1.
    return {col == kTone2Col1, {row, std::min(col + 1, kTone2NameCol)}};
}

Tone2Cell Tone2NameEditorEnter(int row)
{
    return {Tone2NextRow(row), kTone2Col1};
}

int Tone2GridColumnWidth(int gridWidth)
{
    // Example: a grid 5000 twips wide gives (5000 - 500 - 300) / 3 = 1400 for each column.
    return ToInt32((gridWidth - kTone2Col0Width - kScrollBarWidth) / 3.0).value_or(0);
}

} // namespace zt
