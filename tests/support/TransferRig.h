#pragma once
// The transfer commands with their real windows and the real serial layer,
// talking to the simulated radio on a pseudo-terminal that the program folder's
// ports/COM7 points to. Modal windows run through the fake modal runner: the
// progress window's script runs the event loop until the transfer closes it,
// the password dialog's script types the entry and presses OK (or Cancel).
#include <QLineEdit>
#include <QPushButton>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Band.h"
#include "DataFile.h"
#include "Defaults.h"
#include "ImageCodec.h"
#include "LangText.h"
#include "LinkFixture.h"
#include "ModalRunner.h"
#include "RadioOnPort.h"
#include "RadioTransfer.h"
#include "TransferPlanner.h"

namespace zt::test {

using namespace std::chrono_literals;

class TransferRig {
public:
    explicit TransferRig(const Variant& variant) : variant(variant), env(variant), port(env)
    {
        StartOnLinkTexts(env);
        M().ComPort = RadioOnPort::kComPort;
        RadioSimulator::Identity id;
        id.model = variant.modelId;
        sim.SetIdentity(id);

        runner.script = [this](QDialog& d) {
            if (d.objectName() == "FrmProgress") {
                progressSeen = true;
                progressHadCloseBox = d.windowFlags().testFlag(Qt::WindowCloseButtonHint);
                progressCaption = d.windowTitle().toStdString();
                // The window's modal wait: an event loop that the end of the transfer ends.
                QEventLoop wait;
                QObject::connect(&d, &QDialog::finished, &wait, &QEventLoop::quit);
                QTimer::singleShot(transferTimeout, &wait, &QEventLoop::quit);
                if (d.isVisible()) wait.exec();
            } else if (d.objectName() == "FrmPassWord") {
                ++passwordDialogs;
                std::optional<std::string> entry;
                if (!passwordEntries.empty()) {
                    entry = passwordEntries.front();
                    passwordEntries.pop_front();
                }
                if (!entry) {
                    d.findChild<QPushButton*>("CommandCancel")->click();
                    return;
                }
                auto* box = d.findChild<QLineEdit*>("Text1");
                passwordBoxMasked = box->echoMode() == QLineEdit::Password;
                box->setText(QString::fromStdString(*entry));
                d.findChild<QPushButton*>("CommandOK")->click();
            }
        };
        RadioTransfer::Hooks hooks;
        hooks.saveDataSet = [this] { ++saves; };
        hooks.showRadioInfo = [this] { ++radioInfoShown; };
        transfer = std::make_unique<RadioTransfer>(env.ctx, hooks, &runner);
    }

    ~TransferRig()
    {
        timer.Stop();
        transfer.reset();
    }

    // Starts the radio behind ports/COM7; false when the system has no pseudo-terminal.
    bool Plug() { return port.Plug(); }

    Model& M() { return *env.model; }

    // The radio's memory holds what the data set `source` encodes to.
    void LoadRadioFrom(Model& source) { sim.SetMemory(0, EncodeImage(variant, env.platform, source)); }

    // Waits for the identification read, which runs without a modal window.
    bool WaitForIdle() { return RunEventsUntil([&] { return M().CommMode == kCommModeIdle; }, transferTimeout); }

    std::vector<std::string> Texts() const { return zt::test::Texts(env.messages); }
    std::string DataSetBytes() { return zt::test::DataSetBytes(M()); }

    const Variant& variant;
    TestEnv env;
    RadioOnPort port;
    QtSerialLink& link = port.link;
    QtReplyTimer& timer = port.timer;
    RadioSimulator& sim = port.sim;
    FakeModalRunner runner;
    std::unique_ptr<RadioTransfer> transfer;
    std::chrono::milliseconds transferTimeout = 60s;

    std::deque<std::optional<std::string>> passwordEntries; // nothing: Cancel
    int passwordDialogs = 0;
    bool passwordBoxMasked = false;
    bool progressSeen = false;
    bool progressHadCloseBox = true;
    std::string progressCaption;
    int saves = 0;
    int radioInfoShown = 0;
};

} // namespace zt::test
