#pragma once
// The print choice dialog: the user ticks the sections of the report, may open
// the printer set-up, and starts printing with OK. The dialog stays open when
// the job did not print (printer dialog cancelled, printing failed), with its
// ticks as they were.
#include <QCheckBox>
#include <QDialog>

#include "Context.h"
#include "ControlArray.h"
#include "PrintDriver.h"

class QPushButton;

namespace zt {

class FrmPrintList final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load handler; every box starts unticked.
    explicit FrmPrintList(Context& ctx, QWidget* parent = nullptr);

    void ChangShowByLanguage();
    void GetPrintChoice();

    // The outcome of the last job: true when it printed.
    bool PrintOK() const { return PrintOK_; }
    // The boxes' values as OK last took them.
    const PrintChoices& PrintChoice() const { return PrintChoice_; }

protected:
    // The dialog has no cancel button: Escape does nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void CommandSelAll_Click();
    void CommandClrAll_Click();
    void CommandSet_Click();
    void Command1_Click();
    void Command2_Click();
    void SetAllBoxes(bool ticked);
    // The boxes' values as they stand: 1 ticked, 0 not.
    PrintChoices BoxValues() const;

    Context& ctx_;
    ControlArray<QCheckBox> Check1{"Check1"};
    QPushButton* CommandSelAll = nullptr;
    QPushButton* CommandClrAll = nullptr;
    QPushButton* CommandSet = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    PrinterDialog CommonDialog1;

    PrintChoices PrintChoice_{};
    bool PrintOK_ = false;
};

} // namespace zt
