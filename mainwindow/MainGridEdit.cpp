// Editing in the main window's grids: the channel editor opened from the channel
// grid, the channel grid's copy, cut and paste keys, and the in-place editors of
// the FM-preset grid (Text2 for the frequency, ComboRScan for the flag), whose
// edit is committed when the grid's current cell changes.
#include <QLineEdit>

#include "ComboBox.h"
#include "Frequency.h"
#include "GridEdit.h"
#include "KeyFilter.h"
#include "QtText.h"
#include "frmMain.h"

namespace zt {
namespace {

constexpr int kChannelGrid = 0;
constexpr int kFmGrid = 2;
// GridEditState: the FM-grid cell at which the last in-place edit was opened.
constexpr std::size_t kFmRow = 2;
constexpr std::size_t kFmCol = 3;

} // namespace

void frmMain::ConnectGridEditing()
{
    // Each grid event runs through RunCommand, so an error raised by a handler ends that handler
    // only.
    MSFlexGrid1.Connect(&FlexGrid::DblClick, [this](int index) { RunCommand([=, this] { MSFlexGrid1_DblClick(index); }); });
    MSFlexGrid1.Connect(&FlexGrid::KeyPress,
                        [this](int index, int ascii) { RunCommand([=, this] { MSFlexGrid1_KeyPress(index, ascii); }); });
    MSFlexGrid1.Connect(&FlexGrid::KeyDown, [this](int index, int key, int shift) {
        RunCommand([=, this] { MSFlexGrid1_KeyDown(index, key, shift); });
    });
    MSFlexGrid1.Connect(&FlexGrid::Click, [this](int index) { RunCommand([=, this] { MSFlexGrid1_Click(index); }); });
    MSFlexGrid1.Connect(&FlexGrid::EnterCell,
                        [this](int index) { RunCommand([=, this] { MSFlexGrid1_EnterCell(index); }); });

    KeyFilterOptions options;
    // The key filter's moveFocus runs Text2_Enter, which moves the FM grid to the next row.
    options.moveFocus = [this] { Text2_Enter(); };
    options.keyDown = [this](int key, Qt::KeyboardModifiers modifiers) { Text2_KeyDown(key, modifiers); };
    // The frequency editor takes digits and "." only.
    SetKeyFilter(Text2, DecimalKeyFilter(), options);

    connect(ComboRScan, &ComboBox::Click, this, [this] { ComboRScan_Click(); });
}

// ---- channel grid ----

void frmMain::MSFlexGrid1_DblClick(int Index)
{
    FlexGrid* grid = MSFlexGrid1[Index];
    if (Index == kChannelGrid) {
        // Row 0 and column 0 are excluded. The channel number is the grid row: row 7 edits channel
        // 7.
        if (grid->Row() > 0 && grid->Col() > 0) {
            ctx_.model.EditChannelNo = static_cast<Integer>(grid->Row());
            ShowChannelEditor();
        }
        return;
    }
    if (Index != kFmGrid) return;

    Model& m = ctx_.model;
    // The opened cell is remembered so SaveOldGridData commits to that cell even after the current
    // cell has moved.
    m.GridEditState[kFmRow] = static_cast<Integer>(grid->Row());
    m.GridEditState[kFmCol] = static_cast<Integer>(grid->Col());
    if (grid->Col() == 1) {
        grid->PlaceOverCurrentCell(Text2);
        Text2->setText(grid->TextMatrix(grid->Row(), 1));
        Text2->show();
        Text2->raise();
        Text2->setFocus();
    } else if (grid->Col() == 2) {
        const QString cell = grid->TextMatrix(grid->Row(), 2);
        // An empty flag cell opens no flag editor; the flag column is empty for a preset not in
        // use.
        if (cell.isEmpty()) return;
        grid->PlaceOverCurrentCell(ComboRScan, true);
        ComboRScan->SetListIndex(ComboIndexOfText(*ComboRScan, FromQ(cell), 0));
        ComboRScan->show();
        ComboRScan->raise();
        ComboRScan->setFocus();
    }
}

void frmMain::MSFlexGrid1_KeyPress(int Index, int KeyAscii)
{
    // Enter on the channel grid acts like a double-click and opens the channel editor for the
    // current row.
    if (Index == kChannelGrid && KeyAscii == kKeyEnter) MSFlexGrid1_DblClick(kChannelGrid);
}

void frmMain::MSFlexGrid1_KeyDown(int Index, int KeyCode, int Shift)
{
    if (Index != kChannelGrid) return;
    const int row = MSFlexGrid1[kChannelGrid]->Row();
    // Only a cut or a paste redraws the row; a copy changes nothing shown.
    if (ChannelGridKeyDown(ctx_.model, KeyCode, Shift, row)) ReShowGrid(kChannelGrid, row);
}

// ---- committing ----

void frmMain::MSFlexGrid1_Click(int Index)
{
    // A click commits the same way as entering a cell.
    MSFlexGrid1_EnterCell(Index);
}

void frmMain::MSFlexGrid1_EnterCell(int Index)
{
    // Nothing is committed before the window is loaded or while listInitialising_ is set.
    if (!loaded_ || listInitialising_) return;
    // Grid 1 passes this check, but SaveOldGridData acts only on the FM grid.
    if (Index != 1 && Index != kFmGrid) return;
    const FlexGrid* grid = MSFlexGrid1[Index];
    if (grid->Col() >= 1 && grid->Row() >= 1) SaveOldGridData(Index);
}

void frmMain::SaveOldGridData(int Index)
{
    if (Index != kFmGrid) return;
    Model& m = ctx_.model;
    const int fmRow = m.GridEditState[kFmRow], fmCol = m.GridEditState[kFmCol];
    // A zero or out-of-range stored cell means no editor was opened, so there is nothing to
    // commit.
    if (fmRow <= 0 || fmCol <= 0 || fmRow > 100) return;
    FlexGrid* grid = MSFlexGrid1[kFmGrid];
    FmPreset& entry = m.FmList()[fmRow - 1];
    // Index is set to the row before any commit, even when the commit is then refused.
    entry.Index = static_cast<Integer>(fmRow);

    // A hidden editor means the cell was never opened or was already committed, so only a shown
    // editor is committed.
    if (fmCol == 1 && !Text2->isHidden()) {
        // On a refusal both editors stay shown and the grid keeps its old text.
        if (CommitFmFrequency(ctx_, fmRow, FromQ(Text2->text())) != FmFreqCommit::Stored) return;
        grid->SetTextMatrix(fmRow, 1, ToQ(FmCodeToText(ctx_, entry.Freq.Trim())));
        // The flag column follows Used: a preset now in use shows its flag's list text, a cleared
        // one an empty cell.
        grid->SetTextMatrix(fmRow, 2, entry.Used == 1 ? ToQ(GetComboItemOrFirst(*ComboRScan, entry.Flag)) : QString());
    }
    // The list position of ComboRScan is what is stored as the flag.
    if (fmCol == 2 && !ComboRScan->isHidden() && CommitFmFlag(m, fmRow, ComboRScan->ListIndex()))
        grid->SetTextMatrix(fmRow, 2, ToQ(ComboRScan->Text()));
    // Both editors are hidden after any commit on a valid cell, so the next EnterCell commits
    // nothing.
    Text2->hide();
    ComboRScan->hide();
}

void frmMain::ComboRScan_Click()
{
    // Choosing a flag commits it at once and returns focus to the grid.
    SaveOldGridData(kFmGrid);
    if (MSFlexGrid1[kFmGrid]->isVisible()) MSFlexGrid1[kFmGrid]->setFocus();
}

// ---- the frequency editor ----

void frmMain::Text2_Enter()
{
    FlexGrid* grid = MSFlexGrid1[kFmGrid];
    const int fmRow = ctx_.model.GridEditState[kFmRow];
    // Moves to the next row, wrapping from the last row back to row 1. With 101 rows, row 99 goes
    // to 100 and row 100 to 1.
    grid->SetRow(fmRow < grid->Rows() - 1 ? fmRow + 1 : 1);
}

void frmMain::Text2_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Shift, Ctrl and Alt count, and Ctrl must be alone, so Ctrl+Shift+C does nothing.
    const Qt::KeyboardModifiers relevant = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (relevant != Qt::ControlModifier) return;
    Model& m = ctx_.model;
    const int row = MSFlexGrid1[kFmGrid]->Row();
    if (key == Qt::Key_C || key == Qt::Key_X) m.ClipboardFilled[kFmGrid] = -1;
    // Cut, or paste while the FM clipboard is marked filled, redraws the current row; copy only
    // marks it.
    if (key == Qt::Key_X || (key == Qt::Key_V && m.ClipboardFilled[kFmGrid] != 0)) ReShowGrid(kFmGrid, row);
}

} // namespace zt
