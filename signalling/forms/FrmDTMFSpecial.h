#pragma once
// The DTMF special-call composer: the called station's three-digit number, then
// the DTMF editor's separator and own ID, written into the editor's code box that
// last had the focus. The DTMF block itself changes only with the editor's OK.
#include <QDialog>
#include <QLabel>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FocusHooks.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zt {

class FrmDTMF;

class FrmDTMFSpecial final : public QDialog {
    Q_OBJECT
public:
    // Builds the composer for the open DTMF editor and loads it.
    FrmDTMFSpecial(Context& ctx, FrmDTMF& editor, QWidget* parent = nullptr);

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void Form_Load();

    Context& ctx_;
    FrmDTMF& editor_;
    FocusHooks focus_{this};
    ControlArray<ComboBox> Combo1{"Combo1"};
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
