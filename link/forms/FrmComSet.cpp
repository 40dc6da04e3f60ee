/*
 * Lets the user choose the serial port that later transfers open. On load the list holds either
 * the fixed names COM1 to COM255, when IsVistaOS is 1, or the ports the system reports. In the
 * second case a 3-second timer refills the list and tries to keep the current choice selected.
 * PortID follows the selection through the load, the timer and clicks, and OK writes the chosen
 * number to ComPort and saves it. The timer stops when the dialog is done, and again on
 * destruction.
 */
#include "FrmComSet.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "PortList.h"
#include "QtText.h"
#include "Settings.h"

namespace zt {

namespace {

constexpr int kFixedPortNames = 255;

const ControlSpec kControls[] = {
    {.kind = Ctl::Label, .name = "Label1", .rect = {120, 270, 1320, 255}, .langId = 1402, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .rect = {1560, 240, 1800, 315}, .tabIndex = 0},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {600, 840, 1095, 375}, .langId = 101, .tabIndex = 1},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {2160, 840, 1095, 375}, .langId = 102, .tabIndex = 2},
};

const FormSpec kForm{.name = "FrmComSet", .client = {0, 0, 3960, 1560}, .langId = 1401};

// The port number of a list item; 0 for none.
Integer NumberOfItem(const std::string& item)
{
    // "COM7" gives 7; text that PortNumberOf rejects gives 0.
    return static_cast<Integer>(PortNumberOf(item).value_or(0));
}

} // namespace

Integer FillComPortList(ComboBox& combo, ISerialDeviceMap& ports)
{
    // The result is the first listed port, not the selected one; callers only test it against 1.
    FillCombo(combo, ComPortNames(ports));
    return static_cast<Integer>(FirstComPort(ports));
}

FrmComSet::FrmComSet(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    Combo1 = c.Get<ComboBox>("Combo1");
    Label1 = c.Get<QLabel>("Label1");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");
    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName("ReShowComPortTimer");
    ReShowComPortTimer->setInterval(kRefreshMs);

    connect(Combo1, &ComboBox::Click, this, [this] { Combo1_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    connect(ReShowComPortTimer, &QTimer::timeout, this, [this] { ReShowComPortTimer_Timer(); });

    Form_Load();
}

FrmComSet::~FrmComSet()
{
    Form_Unload();
}

void FrmComSet::ChangShowByLanguage()
{
    SetCaption(this, GetLangText(ctx_, 1401));
    SetCaption(Label1, GetLangText(ctx_, 1402));
    SetOKCancelCaption(ctx_, this);
}

void FrmComSet::Form_Load()
{
    ChangShowByLanguage();
    const bool fixedNames = ctx_.model.IsVistaOS == 1;
    Integer first = 0;
    // The fixed list makes no system query, so the first port is taken as 1 and no refresh timer
    // runs.
    if (fixedNames) {
        Combo1->Clear();
        for (int n = 1; n <= kFixedPortNames; ++n) Combo1->AddItem("COM" + std::to_string(n));
        first = 1;
    } else {
        first = FillComPortList(*Combo1, *ctx_.platform.serialPorts);
    }
    // With no port listed, PortID stays 0 and nothing is selected. Otherwise the stored ComPort is
    // looked up, and PortID is read back from whatever the list then shows.
    if (first < 1) {
        PortID = first;
        Combo1->SetListIndex(-1);
    } else {
        SelectComboText(*Combo1, FindComboItem(*Combo1, "COM" + std::to_string(ctx_.model.ComPort)));
        PortID = NumberOfItem(Combo1->Text());
    }
    if (!fixedNames) ReShowComPortTimer->start();
}

void FrmComSet::ReShowComPortTimer_Timer()
{
    const Integer first = FillComPortList(*Combo1, *ctx_.platform.serialPorts);
    if (first < 1) {
        PortID = 0;
        Combo1->SetListIndex(-1);
        return;
    }
    // Reselects by PortID rather than ComPort, so a choice made while the dialog is open survives
    // each refill.
    SelectComboText(*Combo1, FindComboItem(*Combo1, "COM" + std::to_string(PortID)));
    PortID = NumberOfItem(Combo1->Text());
}

void FrmComSet::Combo1_Click()
{
    PortID = Combo1->ListIndex() < 0 ? Integer{0} : NumberOfItem(Combo1->Text());
}

void FrmComSet::CommandOK_Click()
{
    if (Combo1->ListIndex() < 0) {
        // No selection clears ComPort for this run without saving it; a text that yields no number
        // leaves both ComPort and the saved value unchanged.
        ctx_.model.ComPort = 0;
    } else if (const auto n = PortNumberOf(Combo1->Text())) {
        ctx_.model.ComPort = static_cast<Integer>(*n);
        SaveComPort(ctx_, *n);
    }
    accept();
}

void FrmComSet::CommandCancel_Click()
{
    reject();
}

void FrmComSet::Form_Unload()
{
    ReShowComPortTimer->stop();
}

void FrmComSet::done(int result)
{
    // Accept and reject both come through here, so the timer stops as soon as the dialog closes
    // rather than only at destruction.
    Form_Unload();
    QDialog::done(result);
}

} // namespace zt
