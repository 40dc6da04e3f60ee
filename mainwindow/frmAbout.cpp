/*
 * The About dialog is built from a control table by BuildForm, with an etched line made of two
 * one-pixel frames. The constructor fetches the controls by name, makes the texts wrap, copies the
 * application icon and connects the buttons, then runs Form_Load. Form_Load puts the localised
 * texts and the variant's name and version over whatever LoadFormText set. The system-information
 * button asks the context's launcher and shows a message when that fails.
 */
#include "frmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "PictureBox.h"
#include "QtText.h"

namespace zt {
namespace {

// One pixel high line of one colour; a grey one above a white one looks etched.
QWidget* Line(QWidget* parent, const QColor& colour)
{
    // No frame is drawn; the filled window colour alone gives the line its colour.
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, colour);
    line->setPalette(p);
    return line;
}
QWidget* WhiteLine(QWidget* parent) { return Line(parent, QColor(255, 255, 255)); }
QWidget* GreyLine(QWidget* parent) { return Line(parent, QColor(128, 128, 128)); }

const ControlSpec kControls[] = {
    {.kind = Ctl::Picture, .name = "picIcon", .rect = {240, 240, 720, 720}},
    {.kind = Ctl::Label, .name = "lblTitle", .rect = {1200, 240, 4560, 480}, .langId = 1040},
    {.kind = Ctl::Label, .name = "lblVersion", .rect = {1200, 780, 4560, 270}, .langId = 1039},
    {.kind = Ctl::Label, .name = "lblDescription", .rect = {1200, 1125, 4560, 1050}, .langId = 1900},
    {.kind = Ctl::Custom, .name = "Line1", .index = 1, .rect = {120, 2295, 5760, 15}, .make = GreyLine},
    {.kind = Ctl::Custom, .name = "Line1", .index = 0, .rect = {120, 2310, 5760, 15}, .make = WhiteLine},
    {.kind = Ctl::Label, .name = "lblDisclaimer", .rect = {240, 2520, 3900, 900}, .langId = 1038},
    {.kind = Ctl::Button, .name = "cmdOK", .rect = {4320, 2520, 1440, 375}, .langId = 101, .tabIndex = 0},
    {.kind = Ctl::Button, .name = "cmdSysInfo", .rect = {4320, 3015, 1440, 375}, .langId = 1036, .tabIndex = 1},
};

// The caption is the same in every language: it has no language id.
const FormSpec kForm{.name = "frmAbout", .client = {0, 0, 6000, 3600}, .caption = "关于 ZT-48D"};

} // namespace

frmAbout::frmAbout(Context& ctx, QWidget* owner) : QDialog(owner), ctx_(ctx)
{
    // Each control is fetched by the name given in kControls.
    const FormControls c = BuildForm(*this, kForm, kControls);
    picIcon = c.Get<PictureBox>("picIcon");
    lblTitle = c.Get<QLabel>("lblTitle");
    lblVersion = c.Get<QLabel>("lblVersion");
    lblDescription = c.Get<QLabel>("lblDescription");
    lblDisclaimer = c.Get<QLabel>("lblDisclaimer");
    cmdOK = c.Get<QPushButton>("cmdOK");
    cmdSysInfo = c.Get<QPushButton>("cmdSysInfo");
    for (QLabel* text : {lblTitle, lblVersion, lblDescription, lblDisclaimer}) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    const QIcon icon = QApplication::windowIcon();
    // The icon is scaled to the picture's size. Without an application icon the picture stays
    // empty.
    if (!icon.isNull()) picIcon->setPixmap(icon.pixmap(picIcon->size()));

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // Runs last, so every control it writes to already exists.
    Form_Load();
}

void frmAbout::Form_Load()
{
    // LoadFormText runs first. The setText calls after it override the version and title texts it
    // set from language ids 1039 and 1040.
    LoadFormText(ctx_, this);
    lblVersion->setText(ToQ(GetLangText(ctx_, 2200) + " " + ctx_.variant.version));
    lblTitle->setText(ToQ(ctx_.variant.name));
    // The title stands out in the window's font, larger and bold.
    QFont big = font();
    // Example: a 9-point font becomes 13.5 points.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblTitle->setFont(big);
    lblDisclaimer->setText(ToQ(GetLangText(ctx_, 2100)));
    lblDescription->setText(ToQ(GetLangText(ctx_, 2101)));
}

void frmAbout::cmdOK_Click()
{
    // Closes the dialog with the Accepted result.
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    ISystemInfoLauncher* launcher = ctx_.platform.systemInfo;
    // The message is shown when there is no launcher or when Start returns false.
    if (launcher && launcher->Start()) return;
    ctx_.Messages().Show("此时系统信息不可用", MsgButtons::Ok);
}

} // namespace zt
