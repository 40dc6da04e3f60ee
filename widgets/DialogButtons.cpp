/*
 * Creates a dialog's OK and Cancel buttons as its children; AddButtonRow then right-aligns both in
 * one grid row. Enter stays with OK because a focused Cancel never becomes the default.
 */
#include "DialogButtons.h"

#include <QHBoxLayout>

namespace zt {

OkCancelButtons MakeOkCancelButtons(QWidget* dialog)
{
    OkCancelButtons b;
    b.ok = new QPushButton(dialog);
    b.ok->setObjectName("CommandOK");
    b.ok->setDefault(true);
    b.cancel = new QPushButton(dialog);
    b.cancel->setObjectName("CommandCancel");
    b.cancel->setAutoDefault(false);
    return b;
}

void AddButtonRow(QGridLayout* grid, int row, int columns, const OkCancelButtons& buttons)
{
    auto* line = new QHBoxLayout;
    line->addStretch();
    line->addWidget(buttons.ok);
    line->addWidget(buttons.cancel);
    grid->addLayout(line, row, 0, 1, columns);
}

} // namespace zt
