#pragma once
// The serial-port dialog: lists the system's serial ports, refreshes the list
// every 3 seconds while it is open, and on OK makes the chosen port the one
// every later transfer opens (ComPort, and "comPort" in mysetup.ini).
#include <QDialog>

#include "ComboBox.h"
#include "Context.h"

class QLabel;
class QPushButton;
class QTimer;

namespace zt {

// Empties the list and adds "COM<n>" for each port of the system, in the
// system's order; gives the number of the first port, or 0 when there is none.
Integer FillComPortList(ComboBox& combo, ISerialDeviceMap& ports);

class FrmComSet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 3000;

    // Builds the dialog and runs its load handler.
    explicit FrmComSet(Context& ctx, QWidget* parent = nullptr);
    ~FrmComSet() override;

    void ChangShowByLanguage();

    // The number of the port selected in the list; 0 when nothing is selected.
    Integer PortID = 0;

    // The refresh timer's handler, public so that tests can fire it without waiting.
    void ReShowComPortTimer_Timer();

protected:
    void done(int result) override;

private:
    void Form_Load();
    void Form_Unload();
    void Combo1_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

    Context& ctx_;
    ComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* ReShowComPortTimer = nullptr;
};

} // namespace zt
