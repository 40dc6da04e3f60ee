#pragma once
// The DTMF special-call composer: the called station's three-digit number, then
// the DTMF editor's separator and own ID. The editor opens it modally and writes
// its result into the code box that last had the focus; the DTMF block itself
// changes only with the editor's OK.
#include <QDialog>
#include <QLabel>
#include <optional>
#include <string>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FocusHooks.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zt {

class FrmDTMFSpecial final : public QDialog {
    Q_OBJECT
public:
    // Builds the composer and loads it; separator and ownId: the editor's
    // separator item and own-ID box.
    FrmDTMFSpecial(Context& ctx, std::string separator, std::string ownId, QWidget* parent = nullptr);

    // The composed code, set by OK.
    const std::optional<std::string>& Result() const { return result_; }

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void Form_Load();

    Context& ctx_;
    std::string separator_;
    std::string ownId_;
    std::optional<std::string> result_;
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
