#pragma once
// The scan editor: scan mode, priority mode with its six priority channels, the
// revert channel, look-back times, resume delays and the scan entry tone. It
// edits a working copy of the scan block and copies it back on OK. The repairs
// it makes while opening (a revert option the priority mode does not offer, an
// entry-tone value other than 0 and 1) reach the data set at once, so they
// stay even after Cancel.
#include <QDialog>
#include <QLabel>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"

class QCheckBox;
class QPushButton;

namespace zt {

class FrmScan final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load handler.
    explicit FrmScan(Context& ctx, QWidget* parent = nullptr);

    // Rebuilds the revert list for the selected priority mode and enables the
    // priority-channel lists that mode uses.
    void InitRevertList();

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void Form_Load();
    void ChangShowByLanguage();
    void InitComboLists();
    void ShowScanData();
    void EnableByScanMode();
    void Combo1_Click(int Index);
    // The master index of a revert option's text; 0 when no master item has it.
    Byte RevertIndexOf(const std::string& text) const;

    Context& ctx_;
    ScanData ScanEdit;
    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<ComboBox> Combo1{"Combo1"};
    QCheckBox* Check1 = nullptr;
    ComboBox* Combo2 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
