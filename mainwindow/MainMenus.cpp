// The main window's menu bar, toolbar and status bar as designed: every item
// under its key, with its caption as a language id (localised by LoadFormText),
// its shortcut and its design-time visibility, and each item's command.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "Pictures.h"
#include "frmMain.h"

namespace zt {
namespace {

// One menu entry as designed. Its key becomes the QAction's object name, which is how Action() and
// ConnectCommands find it later.
struct MenuItem {
    const char* key;
    const char* caption; // a language id, or "-" for a separator
    const char* shortcut;
    bool shown;
    bool checkable;
};

// A top-level menu: its key names both the QMenu and its menu action, and its items come in
// display order.
struct MenuDef {
    const char* key;
    const char* caption;
    std::vector<MenuItem> items;
};

const std::vector<MenuDef>& MenuTree()
{
    // Built once on first call and kept for the program's life. Items with shown false still exist
    // and can be made visible later by key, as Form_Load does.
    static const std::vector<MenuDef> tree = {
        {"mnuFile", "1000",
         {{"mnuFileNew", "1001", "Ctrl+N", true, false},
          {"mnuFileOpen", "1002", "Ctrl+O", true, false},
          {"mnuFileSave", "1003", "Ctrl+S", true, false},
          {"mnuFileSaveAs", "1004", "", true, false},
          {"mnuFileBar0", "-", "", false, false},
          {"mnuFilePrint", "1005", "", false, false},
          {"mnuFileBar1", "-", "", true, false},
          {"mnuFileExit", "1006", "", true, false}}},
        {"MnuModel", "1060", {{"MnuModelInfo", "1061", "", true, false}}},
        {"mnuEdit", "1010",
         {{"mnuEditCH", "1011", "", true, false},
          {"MnuViewSetMode", "1021", "", true, false},
          {"MnuViewRadio", "1022", "", false, false},
          {"MnuViewDTMF", "1023", "", true, false},
          {"MnuView2Tone", "1024", "", true, false},
          {"MnuView5Tone", "1025", "", true, false},
          {"MnuViewScan", "2401", "", false, false},
          {"MnuViewAlert", "2601", "", false, false},
          {"MnuViewToneTip", "10221", "", true, false},
          {"MnuCommBook", "1804", "", false, false},
          {"MnuEMg", "1028", "", true, false},
          {"mnuTestData", "8001", "", true, false}}},
        {"MnuSet", "1030",
         {{"MnuSetCom", "1031", "", true, false},
          {"MnuSetLanguage", "1032", "", true, false},
          {"MnuSetInit", "1033", "", true, false}}},
        {"mnuPro", "1040",
         {{"mnuProRead", "1041", "", true, false},
          {"MnuProWrite", "1042", "", true, false},
          {"mnuProReadReset", "1043", "", false, false},
          {"mnuProWriteReset", "1044", "", false, false}}},
        {"MnuView", "1020",
         {{"MnuViewToolBar", "1026", "", true, true}, {"MnuViewStatusBar", "1027", "", true, true}}},
        {"MnuHelp", "1050", {{"MnuHelpContent", "1051", "", false, false}, {"MnuHelpAbout", "1052", "", true, false}}},
    };
    return tree;
}

// A toolbar entry. An empty key makes a separator, and its other fields are ignored.
struct ToolButton {
    const char* key; // empty for a separator
    const char* tooltip;
    int image; // index into the toolbar's image list
    bool check;
};

} // namespace

// Must run before LoadFormText and ConnectCommands, because both look the actions up by object
// name.
void frmMain::CreateMenus()
{
    QMenuBar* bar = menuBar();
    for (const MenuDef& def : MenuTree()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(def.caption));
        // The key goes on the QMenu and on its menu action, so both Menu() (QMenu lookup) and
        // Action() (QAction lookup) can find it.
        menu->setObjectName(def.key);
        menu->menuAction()->setObjectName(def.key);
        for (const MenuItem& item : def.items) {
            QAction* a = menu->addAction(QString::fromUtf8(item.caption));
            a->setObjectName(item.key);
            // A caption "-" is a separator line; the menu would draw the text beside it.
            if (QString::fromUtf8(item.caption) == "-") {
                // The text is cleared because addAction was given the "-" caption.
                a->setSeparator(true);
                a->setText(QString());
            }
            // An empty shortcut string means no shortcut is set.
            if (*item.shortcut) a->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
            a->setCheckable(item.checkable);
            // The hidden separator "mnuFileBar0" sits next to the hidden print item.
            a->setVisible(item.shown);
        }
    }
}

void frmMain::CreateToolBar()
{
    // The toolbar is a plain child of the client area, not a QMainWindow toolbar.
    // frmMain::DockBars places it by hand.
    tbToolBar = new QToolBar(client_);
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const ToolButton buttons[] = {
        {"", "", 0, false},
        {"TNewFile", "1001", 1, false},
        {"TOpenFile", "1002", 2, false},
        {"TSaveFile", "1003", 3, false},
        {"", "", 0, false},
        {"TCommRead", "1041", 5, false},
        {"TCommPort", "", 6, false},
        {"TCommWrite", "1042", 7, false},
        {"", "", 0, false},
        {"TAbout", "1052", 8, false},
        {"TTest", "开关调试数据（含读写显示）", 10, true},
    };
    // Separators are numbered from 1 in toolbar order, giving tbSeparator1 to tbSeparator3 for
    // this table.
    int separator = 0;
    for (const ToolButton& b : buttons) {
        if (!*b.key) {
            QAction* s = tbToolBar->addSeparator();
            s->setObjectName(QString("tbSeparator%1").arg(++separator));
            continue;
        }
        // The image index picks a drawn picture. The tooltip is a language id for most buttons,
        // and the TCommPort button has none.
        QAction* a = tbToolBar->addAction(ToolbarPicture(b.image), QString());
        a->setObjectName(b.key);
        a->setToolTip(QString::fromUtf8(b.tooltip));
        // Only TTest is checkable, and Form_Load sets its check mark from the test mode.
        a->setCheckable(b.check);
    }
}

// Must run after CreateMenus and CreateToolBar: it finds actions by name and walks the toolbar's
// actions.
void frmMain::ConnectCommands()
{
    using Handler = void (frmMain::*)();
    const std::pair<const char*, Handler> menuCommands[] = {
        {"mnuFileNew", &frmMain::mnuFileNew_Click},
        {"mnuFileOpen", &frmMain::mnuFileOpen_Click},
        {"mnuFileSave", &frmMain::mnuFileSave_Click},
        {"mnuFileSaveAs", &frmMain::mnuFileSaveAs_Click},
        {"mnuFilePrint", &frmMain::mnuFilePrint_Click},
        {"mnuFileExit", &frmMain::mnuFileExit_Click},
        {"MnuModelInfo", &frmMain::MnuModelInfo_Click},
        {"mnuEditCH", &frmMain::mnuEditCH_Click},
        {"MnuViewSetMode", &frmMain::MnuViewSetMode_Click},
        {"MnuViewDTMF", &frmMain::MnuViewDTMF_Click},
        {"MnuView2Tone", &frmMain::MnuView2Tone_Click},
        {"MnuView5Tone", &frmMain::MnuView5Tone_Click},
        {"MnuViewScan", &frmMain::MnuViewScan_Click},
        {"MnuViewAlert", &frmMain::MnuViewAlert_Click},
        {"MnuViewToneTip", &frmMain::MnuViewToneTip_Click},
        {"MnuCommBook", &frmMain::MnuCommBook_Click},
        {"MnuEMg", &frmMain::MnuEMg_Click},
        {"mnuTestData", &frmMain::mnuTestData_Click},
        {"MnuSetCom", &frmMain::MnuSetCom_Click},
        {"MnuSetLanguage", &frmMain::MnuSetLanguage_Click},
        {"MnuSetInit", &frmMain::MnuSetInit_Click},
        {"mnuProRead", &frmMain::mnuProRead_Click},
        {"MnuProWrite", &frmMain::MnuProWrite_Click},
        {"mnuProReadReset", &frmMain::mnuProReadReset_Click},
        {"mnuProWriteReset", &frmMain::mnuProWriteReset_Click},
        {"MnuHelpContent", &frmMain::MnuHelpContent_Click},
        {"MnuHelpAbout", &frmMain::MnuHelpAbout_Click},
    };
    for (const auto& [key, handler] : menuCommands) {
        QAction* a = Action(key);
        // The member pointer is copied into the lambda, so one loop serves every entry. Each
        // handler runs inside RunCommand.
        connect(a, &QAction::triggered, this, [this, h = handler] { RunCommand([this, h] { (this->*h)(); }); });
    }

    // The view toggles turn their own check mark over, so the menu's automatic
    // one is undone first.
    const std::pair<const char*, Handler> toggles[] = {{"MnuViewToolBar", &frmMain::MnuViewToolBar_Click},
                                                       {"MnuViewStatusBar", &frmMain::MnuViewStatusBar_Click}};
    for (const auto& [key, handler] : toggles) {
        QAction* a = Action(key);
        // Qt flips a checkable action's state before triggered is sent. Setting it back to
        // !checked lets the handler see the old state and flip it itself.
        connect(a, &QAction::triggered, this, [this, a, h = handler](bool checked) {
            a->setChecked(!checked);
            RunCommand([this, h] { (this->*h)(); });
        });
    }

    for (QAction* a : tbToolBar->actions()) {
        if (a->isSeparator()) continue;
        // Every toolbar button goes to one handler, told apart by its object name, for example
        // "TNewFile".
        connect(a, &QAction::triggered, this, [this, key = a->objectName()] { tbToolBar_ButtonClick(key); });
    }
}

void frmMain::RunCommand(const std::function<void()>& command)
{
    try {
        // Any exception from a handler is caught here, so it never leaves the signal dispatch.
        command();
    } catch (...) {
        // The command has ended; the window goes on.
    }
}

void frmMain::CreateStatusBar()
{
    sbStatusBar = new QStatusBar(client_);
    sbStatusBar->setObjectName("sbStatusBar");
    sbStatusBar->setSizeGripEnabled(false);
    // The "Status" label takes the stretch (factor 1). Date and time are permanent widgets on the
    // right, so addWidget messages never cover them.
    auto* status = new QLabel("Status", sbStatusBar);
    status->setObjectName("Status");
    status->setTextFormat(Qt::PlainText);
    auto* date = new QLabel(sbStatusBar);
    date->setObjectName("StatusDate");
    auto* time = new QLabel(sbStatusBar);
    time->setObjectName("StatusTime");
    sbStatusBar->addWidget(status, 1);
    sbStatusBar->addPermanentWidget(date);
    sbStatusBar->addPermanentWidget(time);

    StatusClock = new QTimer(this);
    StatusClock->setObjectName("StatusClock");
    // The timer ticks every second, although only hours and minutes are shown.
    StatusClock->setInterval(1000);
    connect(StatusClock, &QTimer::timeout, this, &frmMain::UpdateStatusClock);
    StatusClock->start();
    // An immediate first update fills the date and time before the first tick.
    UpdateStatusClock();
}

void frmMain::UpdateStatusClock()
{
    // The time comes from the context's platform clock, not from the system clock directly.
    const DateTime now = ctx_.platform.clock->Now();
    const QDate d(now.year, now.month, now.day);
    const QTime t(now.hour, now.minute, now.second);
    // Labels are looked up by object name each time; if one is missing, its update is skipped.
    if (auto* date = sbStatusBar->findChild<QLabel*>("StatusDate")) date->setText(d.toString("yyyy-MM-dd"));
    if (auto* time = sbStatusBar->findChild<QLabel*>("StatusTime")) time->setText(t.toString("HH:mm"));
}

} // namespace zt
