#pragma once
// The language dialog: switches the interface between English and Chinese for
// the rest of the run (nothing is stored) and has the main window localise itself
// again.
#include <QDialog>
#include <functional>

#include "ComboBox.h"
#include "Context.h"

class QLabel;
class QPushButton;

namespace zt {

class FrmLanguage final : public QDialog {
    Q_OBJECT
public:
    // reload: what the main window does after a language change (Form_ReLoad).
    FrmLanguage(Context& ctx, std::function<void()> reload, QWidget* parent = nullptr);

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void Form_Load();

    Context& ctx_;
    std::function<void()> reload_;
    QLabel* Label1 = nullptr;
    ComboBox* Combo1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
