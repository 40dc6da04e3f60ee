/*
 * Builds the book editor's grid and buttons from a control table, copies the data set's book into
 * the working copy CommBookEdit on load, and shows one entry per grid row. Moving to another cell
 * first stores the floating text box's text into the cell it belonged to (CurBookEditRow,
 * CurBookEditCol), then floats the box over the new cell if that cell's column is editable. Import
 * replaces the working copy from a file and drops the pending edit, while export stores the
 * pending edit before writing. OK stores the pending edit, copies the working copy back into the
 * data set and closes; Cancel leaves the data set as it was.
 */
#include "FrmCommuBook.h"

#include <QLineEdit>
#include <QPushButton>

#include "CommBook.h"
#include "CommBookFile.h"
#include "FlexGrid.h"
#include "DataFile.h"
#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"

namespace zt {
namespace {

// Typing limits applied in MSFlexGrid1_EnterCell: 5 characters in the Call ID column and 7 in the
// name column.
constexpr int kCallIdLength = 5;
constexpr int kNameLength = 7;

// The grid on the left, the buttons in a column on the right: import, export,
// then after a gap OK and Cancel. The in-place editor lies over the grid.
const ControlSpec kControls[] = {
    {.kind = Ctl::Custom, .name = "MSFlexGrid1", .rect = {120, 120, 3720, 5520}, .tabIndex = 0,
     .make = [](QWidget* parent) -> QWidget* { return new FlexGrid(parent); }},
    {.kind = Ctl::TextBox, .name = "Text1", .rect = {0, 0, 1000, 255}, .tabIndex = 1,
     .flags = ctl::Hidden | ctl::SelectAll},
    {.kind = Ctl::Button, .name = "CommandInput", .rect = {4080, 120, 1215, 375}, .langId = 1802, .tabIndex = 2},
    {.kind = Ctl::Button, .name = "CommandOutput", .rect = {4080, 600, 1215, 375}, .langId = 1803, .tabIndex = 3},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {4080, 4785, 1215, 375}, .langId = 101, .tabIndex = 4},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {4080, 5265, 1215, 375}, .langId = 102, .tabIndex = 5},
};

const FormSpec kForm{.name = "FrmCommuBook", .client = {0, 0, 5415, 5760}, .langId = 1800};

// Only these two columns get the in-place editor; column 0 holds the row number and is never
// edited.
bool EditableCol(int col)
{
    return col == kBookCallIdCol || col == kBookNameCol;
}

} // namespace

KeyAction BookEditKeyAction(int col, int code)
{
    // Both filters are built on the first call and then shared. Any column other than the Call ID
    // column gets the name filter.
    static const KeyFilter callId = DigitsKeyFilter();
    static const KeyFilter name = CharSetFilter("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ", true);
    return col == kBookCallIdCol ? callId(code) : name(code);
}

FrmCommuBook::FrmCommuBook(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // Each control is looked up by its name in kControls. The grid's size is set before Form_Load
    // draws into it.
    const FormControls c = BuildForm(*this, kForm, kControls);
    MSFlexGrid1 = c.Get<FlexGrid>("MSFlexGrid1");
    Text1 = c.Get<QLineEdit>("Text1");
    CommandInput = c.Get<QPushButton>("CommandInput");
    CommandOutput = c.Get<QPushButton>("CommandOutput");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");
    MSFlexGrid1->SetRows(kBookRows);
    MSFlexGrid1->SetCols(kBookCols);
    // The filter reads CurBookEditCol at each key press, so it always follows the cell the editor
    // currently sits over.
    SetKeyFilter(Text1, [this](int code) { return BookEditKeyAction(CurBookEditCol, code); });

    connect(MSFlexGrid1, &FlexGrid::EnterCell, this, [this] { MSFlexGrid1_EnterCell(); });
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { MSFlexGrid1_Click(); });
    connect(CommandInput, &QPushButton::clicked, this, [this] { CommandInput_Click(); });
    connect(CommandOutput, &QPushButton::clicked, this, [this] { CommandOutput_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // Form_Load runs last, so every pointer and connection above already exists when it fills the
    // grid.
    Form_Load();
}

void FrmCommuBook::Form_Load()
{
    // MSFlexGrid1_EnterCell returns at once while loaded_ is false, so cell moves during filling
    // store no editor text.
    loaded_ = false;
    Text1->hide();
    // Row 0 is the header row, so 0 and 0 means no cell owns the editor. SaveBookCell ignores that
    // cell.
    CurBookEditRow = 0;
    CurBookEditCol = 0;
    ChangShowByLanguage();
    InitBookGrid();
    GetBookData();
    ShowBookData();
    loaded_ = true;
}

void FrmCommuBook::ChangShowByLanguage()
{
    SetCaption(this, GetLangText(ctx_, 1800));
    MSFlexGrid1->SetTextMatrix(0, 0, ToQ(GetLangText(ctx_, 3007)));
    MSFlexGrid1->SetTextMatrix(0, kBookCallIdCol, QStringLiteral("Call ID"));
    MSFlexGrid1->SetTextMatrix(0, kBookNameCol, ToQ(GetLangText(ctx_, 1801)));
    SetCaption(CommandInput, GetLangText(ctx_, 1802));
    SetCaption(CommandOutput, GetLangText(ctx_, 1803));
    SetOKCancelCaption(ctx_, this);
}

void FrmCommuBook::InitBookGrid()
{
    // One width per column; index 0 is the row-number column.
    const long widths[kBookCols] = {500, 1000, 1500};
    for (int col = 0; col < kBookCols; ++col) {
        MSFlexGrid1->SetColWidth(col, widths[col]);
        MSFlexGrid1->SetColAlignment(col, Qt::AlignCenter);
        MSFlexGrid1->SetCellForeColor(0, col, kGridHeaderFore);
    }
    // The loop starts at row 1 to leave the header row's colour alone.
    for (int row = 1; row < kBookRows; ++row) MSFlexGrid1->SetCellForeColor(row, 0, kGridNumberFore);
}

void FrmCommuBook::GetBookData()
{
    // All edits go to this copy until OK copies it back through SetBookData.
    ctx_.model.CommBookEdit = ctx_.model.CommBook();
}

void FrmCommuBook::SetBookData()
{
    ctx_.model.CommBook() = ctx_.model.CommBookEdit;
}

void FrmCommuBook::ShowBookData()
{
    const auto& book = ctx_.model.CommBookEdit;
    // Grid row r shows book entry r - 1 and the number r - 1, so row 1 shows entry 0. Redraw stays
    // off until every row is written.
    MSFlexGrid1->SetRedraw(false);
    for (int row = 1; row < kBookRows; ++row) {
        const CommBookEntry& e = book[row - 1];
        MSFlexGrid1->SetTextMatrix(row, 0, QString::number(row - 1));
        for (int col : {kBookCallIdCol, kBookNameCol})
            MSFlexGrid1->SetTextMatrix(row, col, FromLatin1Bytes(BookCellText(e, col)));
    }
    MSFlexGrid1->SetRedraw(true);
}

void FrmCommuBook::MSFlexGrid1_Click()
{
    // A click re-runs the enter-cell handler, which does nothing if the cell has not changed.
    MSFlexGrid1_EnterCell();
}

void FrmCommuBook::MSFlexGrid1_EnterCell()
{
    if (!loaded_) return;
    const int row = MSFlexGrid1->Row();
    const int col = MSFlexGrid1->Col();
    // Re-entering the same cell keeps the text typed so far instead of reloading it from the grid.
    if (row == CurBookEditRow && col == CurBookEditCol) return;
    // The old cell is stored before the current-cell numbers move on. In the other order, the
    // typed text would land in the new cell.
    SaveBookCell(CurBookEditRow, CurBookEditCol);
    CurBookEditRow = static_cast<Integer>(row);
    CurBookEditCol = static_cast<Integer>(col);
    Text1->hide();
    // A non-editable cell still becomes the current cell, so the next move stores nothing there,
    // because SaveBookCell rejects its column.
    if (!EditableCol(col)) return;
    // The program's text is never cut; the limit holds for typing.
    Text1->setText(MSFlexGrid1->TextMatrix(row, col));
    SetTypingLimit(Text1, col == kBookCallIdCol ? kCallIdLength : kNameLength);
    MSFlexGrid1->PlaceOverCurrentCell(Text1);
    Text1->show();
    Text1->raise();
    Text1->setFocus();
}

void FrmCommuBook::SaveBookCell(Integer row, Integer col)
{
    // Rejects the header row, rows past the grid and non-editable columns, which covers the 0 and
    // 0 no-cell state.
    if (row < 1 || row >= kBookRows || !EditableCol(col)) return;
    CommBookEntry& e = ctx_.model.CommBookEdit[row - 1];
    // The text is trimmed and stored through StoreBookCell. The cell is then redrawn from the
    // stored entry, so the grid shows what was kept rather than what was typed.
    StoreBookCell(e, col, TrimFixStr(ToLatin1Bytes(Text1->text())));
    MSFlexGrid1->SetTextMatrix(row, col, FromLatin1Bytes(BookCellText(e, col)));
}

void FrmCommuBook::FreLoadBookFile()
{
    Model& m = ctx_.model;
    if (!ReadCommBookFile(m.BookFileName, m.CommBookEdit)) {
        ShowFileError(ctx_);
        return;
    }
    // The editor belonged to the book as it was: its text must not land in the new one.
    Text1->hide();
    // Resetting to 0 and 0 makes the next cell move store nothing.
    CurBookEditRow = 0;
    CurBookEditCol = 0;
    ShowBookData();
}

void FrmCommuBook::FreSaveBookFile()
{
    // The pending edit goes into CommBookEdit first, so the file also holds the text still in the
    // box.
    SaveBookCell(CurBookEditRow, CurBookEditCol);
    if (!WriteCommBookFile(ctx_.model.BookFileName, ctx_.model.CommBookEdit)) ShowFileError(ctx_);
}

void FrmCommuBook::CommandInput_Click()
{
    const auto chosen = ctx_.platform.fileDialogs->OpenFile({}, {}, {});
    // A cancelled dialog or an empty path leaves the file name and the book unchanged.
    if (!chosen || chosen->empty()) return;
    ctx_.model.BookFileName = *chosen;
    FreLoadBookFile();
}

void FrmCommuBook::CommandOutput_Click()
{
    // Offers the current file name and asks before replacing an existing file.
    const auto chosen = ctx_.platform.fileDialogs->SaveFile({}, {}, ctx_.model.BookFileName, ReplacePrompt::Ask);
    if (!chosen || chosen->empty()) return;
    ctx_.model.BookFileName = *chosen;
    FreSaveBookFile();
}

void FrmCommuBook::CommandOK_Click()
{
    // The pending cell is stored first, then the working copy is copied into the data set.
    SaveBookCell(CurBookEditRow, CurBookEditCol);
    SetBookData();
    accept();
}

void FrmCommuBook::CommandCancel_Click()
{
    // The data set's book stays untouched. CommBookEdit keeps the changes only until the next load
    // copies the book again.
    reject();
}

} // namespace zt
