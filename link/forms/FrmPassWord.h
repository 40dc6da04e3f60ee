#pragma once
// The radio password dialog: four characters, shown masked. OK keeps the entry
// as the password of this run (in memory only); Cancel leaves it as it was.
#include <QDialog>

#include "Context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zt {

class FrmPassWord final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load handler.
    explicit FrmPassWord(Context& ctx, QWidget* parent = nullptr);
    ~FrmPassWord() override;

    // Caption, label and button texts, and the label's place.
    void ChangShowByLanguage();
    // The box shows the password entered before (masked).
    void ShowPassWord();
    // False from the start of the load until the box holds the stored password.
    bool PassWordEntered() const { return passWordEntered_; }

private:
    void Form_Load();
    void CommandOK_Click();
    void CommandCancel_Click();

    Context& ctx_;
    bool passWordEntered_ = false;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
