#pragma once
// The radio transfers of the main window: the read, write and
// identification-read commands with their windows (progress window, password
// dialog), and the serial link's receive event and the reply timer's tick,
// which the constructor connects to the exchange.
//
// The main window owns one RadioTransfer for its whole life:
//   mnuProRead_Click, toolbar TCommRead   -> ReadRadioCommand()
//   MnuProWrite_Click, toolbar TCommWrite -> WriteRadioCommand()
//   ReadRMGDataFromRadio (MnuEMg_Click, tree node "N9") -> ReadIdentificationCommand()
#include <functional>
#include <memory>

#include "Exchange.h"
#include "ModalRunner.h"

namespace zt {

class FrmProgress;

class RadioTransfer final : public ITransferWindows {
public:
    struct Hooks {
        // The main window's Save command (offered before a read of a modified data set).
        std::function<void()> saveDataSet;
        // The identification viewer, modal, after a successful identification read.
        std::function<void()> showRadioInfo;
    };

    // Without a runner the windows run their own modal loops.
    RadioTransfer(Context& ctx, Hooks hooks = {}, IModalRunner* runner = nullptr);
    ~RadioTransfer() override;
    RadioTransfer(const RadioTransfer&) = delete;
    RadioTransfer& operator=(const RadioTransfer&) = delete;

    // ---- the main window's commands ----
    void ReadRadioCommand();
    void WriteRadioCommand();
    void ReadIdentificationCommand();

    // ---- events (connected by the constructor; public for a main window that relays them) ----
    void MSComm1_OnComm(const SerialBytes& reply) { exchange_.MSComm1_OnComm(reply); }
    void WaitTimer_Timer() { exchange_.WaitTimer_Timer(); }

    Exchange& TransferExchange() { return exchange_; }
    // The progress window while it is loaded, else null.
    FrmProgress* Progress() const { return progress_.get(); }

    // ---- ITransferWindows ----
    void ShowProgress() override;
    bool ProgressLoaded() const override;
    bool ProgressVisible() const override;
    void SetProgressValue(int percent) override;
    void CloseProgress() override;
    bool ShowPasswordDialog() override;
    void ShowRadioInfo() override;
    void SaveDataSet() override;

private:
    Context& ctx_;
    Hooks hooks_;
    QtModalRunner ownRunner_;
    IModalRunner& runner_;
    Exchange exchange_;
    std::unique_ptr<FrmProgress> progress_;
};

} // namespace zt
