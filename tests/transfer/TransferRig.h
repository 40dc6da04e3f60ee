#pragma once
// The transfer commands with their real windows and the real serial layer,
// talking to the simulated radio on a pseudo-terminal that the program folder's
// ports/COM7 points to. Modal windows run through the fake modal runner: the
// progress window's script runs the event loop until the transfer closes it,
// the password dialog's script types the entry and presses OK (or Cancel).
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Band.h"
#include "DataFile.h"
#include "Defaults.h"
#include "Fakes.h"
#include "ImageCodec.h"
#include "LangText.h"
#include "ModalRunner.h"
#include "QtReplyTimer.h"
#include "QtSerialLink.h"
#include "RadioSimulator.h"
#include "RadioTransfer.h"
#include "SerialDeviceMap.h"
#include "Startup.h"
#include "TransferPlanner.h"

namespace zt::test {

using namespace std::chrono_literals;

// Runs the event loop until the condition holds or the time is up.
template <class Pred>
bool RunEventsUntil(Pred pred, std::chrono::milliseconds timeout)
{
    if (pred()) return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (pred()) loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return pred();
}

inline const char* kTransferLangFile = "[OTHER]\n"
                                       "101=&OK\n102=&Cancel\n"
                                       "2002=Port error\n"
                                       "2003=No reply. Retry?\n"
                                       "2004=Read done\n"
                                       "2005=Write done\n"
                                       "2006=Read failed\n"
                                       "2007=Write failed\n"
                                       "2008=Ident failed\n"
                                       "3100=Radio Password\n3101=Password:\n"
                                       "[MSG]\n"
                                       "9001=Save the changes?\n";

class TransferRig {
public:
    explicit TransferRig(const Variant& variant)
        : variant(variant), env(variant), devices(env.folder.path() / "ports", env.folder.path() / "no-sys")
    {
        Model& m = M();
        WriteFile(env.folder.path() / "language" / "english.ini", kTransferLangFile);
        Main(env.ctx, {});
        m.ComPort = 7;

        env.platform.serialPorts = &devices;
        env.platform.serialLink = &link;
        env.platform.replyTimer = &timer;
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
        link.Close();
    }

    // Starts the radio and links ports/COM7 to it; false when the system has no
    // pseudo-terminal.
    bool Plug()
    {
        if (!sim.Start()) return false;
        std::filesystem::create_directories(env.folder.path() / "ports");
        std::filesystem::create_symlink(sim.SlavePath(), env.folder.path() / "ports" / "COM7");
        return true;
    }

    Model& M() { return *env.model; }

    // The radio's memory holds what the data set `source` encodes to.
    void LoadRadioFrom(Model& source)
    {
        std::fill(source.CommData.begin(), source.CommData.end(), 0);
        source.WriteOK = true;
        Context c{variant, env.platform, source};
        SetCommData(c);
        sim.SetMemory(0, source.CommData);
    }

    // Waits for the identification read, which runs without a modal window.
    bool WaitForIdle() { return RunEventsUntil([&] { return M().CommMode == kCommModeIdle; }, transferTimeout); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const auto& s : env.messages.shown) out.push_back(s.text);
        return out;
    }
    std::string DataSetBytes() { return EncodeDataFile(M().RadioDataAll, M().ChannelList); }

    const Variant& variant;
    TestEnv env;
    LinuxSerialDeviceMap devices;
    QtSerialLink link;
    QtReplyTimer timer;
    RadioSimulator sim;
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
