#pragma once
// The test data dialog: the factory's calibration values in one box each, read
// from and written to test-data files, copied into the test values on OK. The
// dialog works on a copy of the 32 values; values without a box pass through.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Context.h"
#include "ControlArray.h"
#include "TestData.h"

class QGroupBox;

namespace zt {

class FrmTestData final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load handler.
    explicit FrmTestData(Context& ctx, QWidget* parent = nullptr);

    // The boxes from the working copy; each box limits what it is given to its range.
    void ShowTestData();
    // The working copy from the boxes.
    void ReadTestDataText();

    // Load (0) and Save (1) of a test-data file.
    void Command1_Click(int Index);
    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void Form_Load();
    void Text1_Change(int Index);

    Context& ctx_;
    TestValues values_{}; // the working copy
    QGroupBox* Frame1 = nullptr;
    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<QLineEdit> Text1{"Text1"};
    ControlArray<QPushButton> Command1{"Command1"};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
