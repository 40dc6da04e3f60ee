/*
 * Builds the Qt application for one deliverable and creates each platform service as a local
 * object. Pointers to these services go into a Platform, and Main runs with a fresh Model through
 * a Context. Main gets a callback that shows the splash window. The splash window's own callback
 * later creates and shows the main window. When the event loop returns, the main window is
 * destroyed before the function returns, ahead of the services and model it refers to.
 */
#include "QtProgram.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <memory>

#include "Context.h"
#include "LinuxPcSpeaker.h"
#include "ProgramFolder.h"
#include "QtFileDialogs.h"
#include "QtMessages.h"
#include "QtPrinter.h"
#include "QtReplyTimer.h"
#include "QtSerialLink.h"
#include "Settings.h"
#include "Startup.h"
#include "SystemInfo.h"
#include "frmMain.h"
#include "frmSplash.h"

namespace zt {

int RunProgram(const Variant& variant, int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(variant.name));
    QApplication::setApplicationVersion(QString::fromStdString(variant.version));

    QtMessages messages(variant.name);
    QtFileDialogs fileDialogs;
    SystemLocale locale;
    SystemOsVersion osVersion;
    SystemClock clock;
    const auto folder = DetectProgramFolder();
    // The serial-port map is read from the "ports" entry in the program folder.
    LinuxSerialDeviceMap serialPorts(folder / "ports");
    QtSerialLink serialLink;
    QtReplyTimer replyTimer;
    LinuxSystemInfoLauncher systemInfo;
    LinuxPcSpeaker pcSpeaker;
    QtPrinter printer;

    const QIcon icon(QString::fromStdString((folder / "ZT.png").string()));
    // If the icon file is missing or cannot be loaded, the default window icon stays.
    if (!icon.isNull()) QApplication::setWindowIcon(icon);

    Platform platform;
    platform.programFolder = folder;
    platform.messages = &messages;
    platform.fileDialogs = &fileDialogs;
    platform.locale = &locale;
    platform.osVersion = &osVersion;
    platform.serialPorts = &serialPorts;
    platform.clock = &clock;
    platform.serialLink = &serialLink;
    platform.replyTimer = &replyTimer;
    platform.systemInfo = &systemInfo;
    platform.pcSpeaker = &pcSpeaker;
    platform.printer = &printer;

    auto model = std::make_unique<Model>();
    // Context holds references to the variant, the platform and the model, so all of them must
    // outlive every use of ctx.
    Context ctx{variant, platform, *model};

    // The main window lives here, so that it goes before the data it shows.
    std::unique_ptr<frmMain> mainWindow;
    // Main runs before the event loop starts, so the splash can only appear once exec begins
    // processing events.
    Main(ctx, [&] {
        auto* splash = new frmSplash(ctx, [&] {
            mainWindow = std::make_unique<frmMain>(ctx);
            mainWindow->show();
        });
        splash->show();
        splash->repaint();
    });

    const int rc = QApplication::exec();
    // Closing the main window puts the decimal separator back; without one it is done here.
    if (!mainWindow) RestoreDecimalSeparator(ctx);
    mainWindow.reset();
    return rc;
}

} // namespace zt
