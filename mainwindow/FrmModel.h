#pragma once
// The model and band dialog: shows the deliverable's model (fixed) and lets the
// user choose one of its two bands. Choosing the other band, after one warning,
// throws the data set away and starts a new default data set for that band.
#include <QDialog>
#include <QLabel>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"

class QPushButton;

namespace zt {

class FrmModel final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its set-up.
    explicit FrmModel(Context& ctx, QWidget* parent = nullptr);

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void Form_Load();

    Context& ctx_;
    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<ComboBox> Combo1{"Combo1"};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
