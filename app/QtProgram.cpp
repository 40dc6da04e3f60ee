#include "QtProgram.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <memory>

#include "Context.h"
#include "ProgramFolder.h"
#include "QtFileDialogs.h"
#include "QtMessages.h"
#include "Startup.h"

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
    LinuxSerialDeviceMap serialPorts(folder / "ports");

    Platform platform;
    platform.programFolder = folder;
    platform.messages = &messages;
    platform.fileDialogs = &fileDialogs;
    platform.locale = &locale;
    platform.osVersion = &osVersion;
    platform.serialPorts = &serialPorts;
    platform.clock = &clock;

    auto model = std::make_unique<Model>();
    Context ctx{variant, platform, *model};

    QMainWindow window;
    window.setWindowTitle(QString::fromStdString(variant.name));
    auto* label = new QLabel(&window);
    label->setTextFormat(Qt::PlainText);
    window.setCentralWidget(label);
    window.resize(640, 400);

    Main(ctx, [&] {
        label->setText(QString::fromStdString(ctx.model.ModelDisplayName + " " + ctx.model.DataBandText));
        window.show();
    });

    const int rc = QApplication::exec();
    RestoreDecimalSeparator(ctx);
    return rc;
}

} // namespace zt
