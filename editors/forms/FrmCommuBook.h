#pragma once
// The communication-book editor: the 128 book entries in a grid, edited in place
// by a text box floated over the cell, imported from and exported to book files.
// It edits the working copy CommBookEdit and copies it into the data set on OK.
#include <QDialog>

#include "Context.h"
#include "KeyFilter.h"

class QLineEdit;
class QPushButton;

namespace zt {

class FlexGrid;

// The in-place editor's key filter for the cell's column: the Call ID column
// takes digits, the name column "A" to "Z" (lower case upper-cased), digits and
// the blank; Enter moves the focus on.
KeyAction BookEditKeyAction(int col, int code);

class FrmCommuBook final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load handler.
    explicit FrmCommuBook(Context& ctx, QWidget* parent = nullptr);

    // CommBookEdit from the data set's book, and back.
    void GetBookData();
    void SetBookData();
    // Rows 1 to 128 of the grid from CommBookEdit.
    void ShowBookData();
    // Reads the book file BookFileName into CommBookEdit and shows it; a file that
    // cannot be read shows the file-error message and changes nothing.
    void FreLoadBookFile();
    // Commits the cell being edited and writes CommBookEdit to BookFileName; a
    // failure shows the file-error message.
    void FreSaveBookFile();

    void CommandInput_Click();
    void CommandOutput_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

    // The grid cell the in-place editor belongs to; 0 and 0 while there is none.
    Integer CurBookEditRow = 0;
    Integer CurBookEditCol = 0;

private:
    void Form_Load();
    void ChangShowByLanguage();
    void InitBookGrid();
    void MSFlexGrid1_EnterCell();
    void MSFlexGrid1_Click();
    // Stores the editor's text into the entry of that grid cell and shows it there.
    void SaveBookCell(Integer row, Integer col);

    Context& ctx_;
    bool loaded_ = false;
    FlexGrid* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandInput = nullptr;
    QPushButton* CommandOutput = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
