#pragma once
#include <QGridLayout>
#include <QPushButton>

namespace zt {

// The OK and Cancel buttons of a dialog, named "CommandOK" and "CommandCancel".
struct OkCancelButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Creates both buttons: OK is the dialog's default button, Cancel never becomes one.
// The form connects its own handlers.
OkCancelButtons MakeOkCancelButtons(QWidget* dialog);

// Puts the buttons at the right end of a row that spans the grid's columns.
void AddButtonRow(QGridLayout* grid, int row, int columns, const OkCancelButtons& buttons);

} // namespace zt
