#pragma once
// The value lists, the code-list grid set-up and the standard pickers of the
// 5-Tone editor, as routines over the controls they work on. Picking a standard
// shows its table and moves the tone length of the same setting to the
// standard's default; Enter in the grid's list editors moves the current cell on.
#include <QPlainTextEdit>
#include <string>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FlexGrid.h"

namespace zt {

// The controls the routines below touch (all of the 5-Tone editor).
struct FiveToneListControls {
    ControlArray<ComboBox>& Combo1; // system settings 1 to 10
    ComboBox& Combo2;               // the grid's standard editor
    ComboBox& Combo3;               // the grid's tone-length editor
    ControlArray<ComboBox>& Combo4; // standards of the PTT-ID begin (0) and end (1) codes
    ControlArray<ComboBox>& Combo5; // their tone lengths
    QPlainTextEdit& Text1;          // the table of the standard last picked
    FlexGrid& MSHFlexGrid1;         // the code list
};

// Fills the tone-length lists (Combo1(3), Combo3, Combo5(0), Combo5(1)), the
// time lists Combo1(4) to Combo1(9) and the pause digit Combo1(10); the standard
// lists and Combo1(2) are filled elsewhere. Filling fires nothing.
void InitComboLists(const Context& ctx, const FiveToneListControls& c);

// The code-list grid: 101 rows and 6 columns, the header row and columns 0 and
// 1 fixed; header row 500 twips high; column widths 400, 1200, 4300, 1600, 1800
// and 1050 twips, every column centred; column 0 numbers the rows "0" to "99";
// the header texts dark blue, the code numbers blue.
void InitGrid(FlexGrid& grid);

// The table of the standard named (or the heading lines only for another name)
// in Text1, its headings from the language file (OPTION 60085 to 60088).
void ShowStandardInfo(const Context& ctx, QPlainTextEdit& Text1, const std::string& name);

// Combo1(index) changed: index 1 shows the system standard's table and selects
// its default tone length in Combo1(3); index 10 enables the pause time
// Combo1(9) unless the pause digit is off.
void Combo1_Click(const Context& ctx, const FiveToneListControls& c, int index);

// The grid's standard editor changed while row curTone5Row (1 to 100; none
// below 1) is under edit: the table is shown, and the standard's default tone
// length goes into the row's tone-length cell and into list entry curTone5Row.
void Combo2_Click(const Context& ctx, const FiveToneListControls& c, int curTone5Row, T5ToneData& edit);

// Combo4(index) changed: the standard's default tone length is selected in
// Combo5(index) and its table shown.
void Combo4_Click(const Context& ctx, const FiveToneListControls& c, int index);

// A key in the grid's standard or tone-length editor; true when the routine took
// it (Enter), which then moves the current cell: from the standard to the tone
// length, from the tone length to the code of the next row (row 1 after 100).
bool Combo2_KeyPress(const FiveToneListControls& c, int keyAscii);
bool Combo3_KeyPress(const FiveToneListControls& c, int keyAscii);

// Makes (row, col) the grid's current cell, first scrolling it into view, so
// that the editor the cell entry places lies over a visible cell.
void MoveGridCell(FlexGrid& grid, int row, int col);

} // namespace zt
