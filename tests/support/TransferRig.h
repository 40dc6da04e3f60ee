#pragma once
// The transfer commands with their real windows and the real serial layer,
// talking to the simulated radio on a pseudo-terminal that the program folder's
// ports/COM7 points to. Modal windows run through the fake modal runner: the
// progress window's script runs the event loop until the transfer closes it,
// the password dialog's script types the entry on the keyboard and presses OK
// (or clicks Cancel).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Band.h"
#include "DataFile.h"
#include "Defaults.h"
#include "FindControl.h"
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
                WaitForClose(d, transferTimeout);
            } else if (d.objectName() == "FrmPassWord") {
                ++passwordDialogs;
                std::optional<std::string> entry;
                if (!passwordEntries.empty()) {
                    entry = passwordEntries.front();
                    passwordEntries.pop_front();
                }
                if (!entry) {
                    Control<QPushButton>(d, "CommandCancel")->click();
                    return;
                }
                TypePassword(d, *entry);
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

    // The user types the entry on the keyboard where the dialog put the focus,
    // presses Enter to move on and Space to press the button that then has it.
    void TypePassword(QDialog& d, const std::string& entry)
    {
        auto* box = Control<QLineEdit>(d, "Text1");
        passwordBoxMasked = box->echoMode() == QLineEdit::Password;
        d.activateWindow();
        QWidget* typing = QTest::qWaitForWindowActive(&d) ? QApplication::focusWidget() : nullptr;
        passwordFocusOnOpen = typing ? typing->objectName().toStdString() : std::string();
        if (!typing) return;
        QTest::keyClicks(typing, QString::fromStdString(entry));
        QTest::keyClick(typing, Qt::Key_Return);
        QWidget* next = QApplication::focusWidget();
        passwordFocusAfterEnter = next ? next->objectName().toStdString() : std::string();
        if (next) QTest::keyClick(next, Qt::Key_Space);
    }

    // Starts the radio behind ports/COM7; false when the system has no pseudo-terminal.
    bool Plug() { return port.Plug(); }

    Model& M() { return *env.model; }

    // The radio's memory holds what the data set `source` encodes to.
    void LoadRadioFrom(Model& source) { sim.SetMemory(0, EncodeImage(variant, env.platform, source)); }

    // Waits for the identification read, which runs without a modal window.
    bool WaitForIdle() { return RunEventsUntil([&] { return M().CommMode == kCommModeIdle; }, transferTimeout); }

    std::vector<std::string> Texts() const { return env.messages.Texts(); }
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
    std::string passwordFocusOnOpen, passwordFocusAfterEnter; // objectNames, of the last dialog
    bool progressSeen = false;
    bool progressHadCloseBox = true;
    std::string progressCaption;
    int saves = 0;
    int radioInfoShown = 0;
};

} // namespace zt::test
