/*
 * Fills the 5-Tone editor's value lists, sets up its code-list grid and handles picks and Enter
 * keys in its standard and tone-length lists, as free routines over a FiveToneListControls bundle
 * of references that the dialog hands in. A standard pick goes through ShowStandardInfo, which
 * writes the standard's table into Text1, and then looks up that standard's default tone length
 * and puts it into the matching tone-length list or grid cell. Enter in the grid's floating lists
 * moves the current cell through MoveGridCell, which scrolls before it sets the cell.
 */
#include "FiveTonePickers.h"

#include <array>

#include "FiveToneGrid.h"
#include "FiveToneLists.h"
#include "FiveToneStandards.h"
#include "LangText.h"
#include "NumberText.h"
#include "QtText.h"

namespace zt {
namespace {

// Language text id whose text is passed as an extra item to the Value7 and PauseCode lists.
constexpr Long kIdOff = 1755;
// One width per grid column. More values than kFiveToneCols would not compile; fewer would leave
// the last columns at width 0.
constexpr std::array<long, kFiveToneCols> kColWidths = {400, 1200, 4300, 1695, 1800, 1050};
constexpr long kHeaderHeight = 500;

// The default tone length of the standard a list shows, as list text ("70").
std::optional<std::string> DefaultToneLenText(const ComboBox& standardList)
{
    // No value when the standard named by the list's text has no default tone length; callers then
    // leave their tone-length list as it is.
    const auto ms = DefaultToneLenMs(standardList.Text());
    if (!ms) return std::nullopt;
    return NumberToText(*ms);
}

} // namespace

void InitComboLists(const Context& ctx, const FiveToneListControls& c)
{
    const std::string off = GetLangText(ctx, kIdOff);
    const auto toneLens = FiveToneListItems(FiveToneList::ToneLen);
    // The four tone-length lists share one item list, built once.
    for (ComboBox* list : {&c.Combo3, c.Combo1[3], c.Combo5[0], c.Combo5[1]}) FillCombo(*list, toneLens);
    FillCombo(*c.Combo1[5], FiveToneListItems(FiveToneList::Time5));
    FillCombo(*c.Combo1[4], FiveToneListItems(FiveToneList::Time4));
    FillCombo(*c.Combo1[6], FiveToneListItems(FiveToneList::Time6));
    FillCombo(*c.Combo1[8], FiveToneListItems(FiveToneList::FirstDelay));
    FillCombo(*c.Combo1[9], FiveToneListItems(FiveToneList::PauseTime));
    FillCombo(*c.Combo1[7], FiveToneListItems(FiveToneList::Value7, off));
    FillCombo(*c.Combo1[10], FiveToneListItems(FiveToneList::PauseCode, off));
}

void InitGrid(FlexGrid& grid)
{
    // One header row plus kFiveToneRows data rows.
    grid.SetRows(kFiveToneRows + 1);
    grid.SetCols(kFiveToneCols);
    grid.SetFixedCols(2);
    grid.SetRowHeight(0, kHeaderHeight);
    for (int col = 0; col < kFiveToneCols; ++col) {
        grid.SetColWidth(col, kColWidths[static_cast<std::size_t>(col)]);
        grid.SetColAlignment(col, Qt::AlignCenter);
    }
    // Redraw stays off while the cells are written one by one, so the grid repaints once at the
    // end.
    grid.SetRedraw(false);
    // Row r shows code number r - 1: row 1 shows "0".
    for (int row = 1; row <= kFiveToneRows; ++row) grid.SetTextMatrix(row, kColCodeNo, QString::number(row - 1));
    for (int col = 0; col < kFiveToneCols; ++col) grid.SetCellForeColor(0, col, kGridHeaderFore);
    for (int row = 1; row <= kFiveToneRows; ++row) grid.SetCellForeColor(row, kColCodeNo, kGridNumberFore);
    grid.SetRedraw(true);
}

void ShowStandardInfo(const Context& ctx, QPlainTextEdit& Text1, const std::string& name)
{
    const StandardHeadings headings{GetLangOptionText(ctx, 60085), GetLangOptionText(ctx, 60086),
                                    GetLangOptionText(ctx, 60087), GetLangOptionText(ctx, 60088)};
    QString text = ToQ(zt::ShowStandardInfo(name, headings));
    // Turns CRLF line ends into the single newlines QPlainTextEdit uses for line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text1.setPlainText(text);
}

void Combo1_Click(const Context& ctx, const FiveToneListControls& c, int index)
{
    // Index 1 is the system standard; its default tone length goes into Combo1(3).
    if (index == 1) {
        ComboBox& standard = *c.Combo1[1];
        ShowStandardInfo(ctx, c.Text1, standard.Text());
        if (const auto toneLen = DefaultToneLenText(standard)) SelectComboText(*c.Combo1[3], *toneLen);
    } else if (index == 10) {
        // The pause time list is usable only while the pause code list is not on item 0.
        c.Combo1[9]->setEnabled(c.Combo1[10]->ListIndex() != 0);
    }
}

void Combo2_Click(const Context& ctx, const FiveToneListControls& c, int curTone5Row, T5ToneData& edit)
{
    // Row 0 is the header, so a value below 1 means no grid row is under edit and nothing changes.
    if (curTone5Row < 1) return;
    ShowStandardInfo(ctx, c.Text1, c.Combo2.Text());
    const auto ms = DefaultToneLenMs(c.Combo2.Text());
    if (!ms) return;
    c.MSHFlexGrid1.SetTextMatrix(curTone5Row, kColToneLen, ToQ(NumberToText(*ms)));
    // The list entry keeps the tone length in tens: a default of 70 is stored as 7.
    edit.List[curTone5Row].ToneLen = static_cast<Byte>(*ms / 10);
}

void Combo4_Click(const Context& ctx, const FiveToneListControls& c, int index)
{
    ComboBox& standard = *c.Combo4[index];
    // Each Combo4 list drives the Combo5 tone-length list with the same index.
    if (const auto toneLen = DefaultToneLenText(standard)) SelectComboText(*c.Combo5[index], *toneLen);
    ShowStandardInfo(ctx, c.Text1, standard.Text());
}

void MoveGridCell(FlexGrid& grid, int row, int col)
{
    // The model indexes are one less than the grid's row and column, so header row 0 and column 0
    // are not scrolled to; the current cell is set either way.
    if (row >= 1 && col >= 1) grid.scrollTo(grid.model()->index(row - 1, col - 1));
    grid.SetRowCol(row, col);
}

bool Combo2_KeyPress(const FiveToneListControls& c, int keyAscii)
{
    // 13 is the carriage-return key code. Any other key returns false and is left to the list.
    if (keyAscii != 13) return false;
    FlexGrid& grid = c.MSHFlexGrid1;
    // On the last column Enter is still taken, but the cell stays where it is.
    if (grid.Col() + 1 < grid.Cols()) MoveGridCell(grid, grid.Row(), grid.Col() + 1);
    return true;
}

bool Combo3_KeyPress(const FiveToneListControls& c, int keyAscii)
{
    if (keyAscii != 13) return false;
    FlexGrid& grid = c.MSHFlexGrid1;
    // Goes to the code column of the row NextCodeRow gives.
    MoveGridCell(grid, NextCodeRow(grid.Row()), kColCode);
    return true;
}

} // namespace zt
