#pragma once
// The alert editor: alarm type, the identification sent with the alarm, the
// alarm, transmit and receive times, channel choice and alarm channel, cycle,
// and the lone-work group (a frame that is never shown). It edits a working copy
// of the alert block and copies it back on OK. The printed report loads it
// without showing it and reads its controls.
#include <QDialog>
#include <QLabel>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FormReader.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace zt {

class FrmAlert final : public QDialog {
    Q_OBJECT
    friend struct FormReader<FrmAlert>;

public:
    // Builds the dialog and runs its load handler.
    explicit FrmAlert(Context& ctx, QWidget* parent = nullptr);

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void Form_Load();
    void ChangShowByLanguage();
    void InitComboLists();
    void ShowAlertData();
    void Combo1_Click(int Index);
    void Check1_Click();
    // Rebuilds the ID-code list for the selected ID type and selects the working
    // copy's IdGroup in it.
    void ShowIdCodes();

    Context& ctx_;
    AlertData AlertEdit;
    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<ComboBox> Combo1{"Combo1"};
    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check1 = nullptr;
    ControlArray<QLabel> Label2{"Label2"};
    ControlArray<ComboBox> Combo2{"Combo2"};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
