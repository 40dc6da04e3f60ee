#pragma once
// The About box: program title, version, two texts and a button that starts
// the system's information tool.
#include <QDialog>

#include "Context.h"

class QLabel;
class QPushButton;

namespace zt {

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    // Runs the load handler; the owner is the main window.
    frmAbout(Context& ctx, QWidget* owner);

    // Starts the system-information tool, or says that it is not available.
    void StartSysInfo();

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    Context& ctx_;
    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

} // namespace zt
