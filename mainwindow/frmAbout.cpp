#include "frmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "FormText.h"
#include "LangText.h"
#include "QtText.h"

namespace zt {
namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const char* tag)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    SetTag(l, tag);
    return l;
}

QFrame* NewLine(QWidget* parent, int index, const QColor& colour)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString("Line1(%1)").arg(index));
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, colour);
    line->setPalette(p);
    return line;
}

} // namespace

frmAbout::frmAbout(Context& ctx, QWidget* owner) : QDialog(owner), ctx_(ctx)
{
    setObjectName("frmAbout");
    setWindowTitle(QString::fromUtf8("关于 ZT-48D"));
    setModal(true);

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) picIcon->setPixmap(icon.pixmap(48, 48));
    picIcon->setFixedWidth(64);

    lblTitle = NewLabel(this, "lblTitle", "1040");
    lblVersion = NewLabel(this, "lblVersion", "1039");
    lblDescription = NewLabel(this, "lblDescription", "1900");
    lblDisclaimer = NewLabel(this, "lblDisclaimer", "1038");
    Line1[0] = NewLine(this, 0, QColor(255, 255, 255));
    Line1[1] = NewLine(this, 1, QColor(128, 128, 128));

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName("cmdOK");
    SetTag(cmdOK, "101");
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    SetTag(cmdSysInfo, "1036");
    cmdSysInfo->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addSpacing(8);
    texts->addWidget(lblDescription);
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon);
    top->addLayout(texts, 1);

    auto* etched = new QVBoxLayout;
    etched->setSpacing(0);
    etched->addWidget(Line1[1]);
    etched->addWidget(Line1[0]);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(etched);
    all->addLayout(bottom);
    setMinimumWidth(420);

    Form_Load();
}

void frmAbout::Form_Load()
{
    LoadFormText(ctx_, this);
    // The caption is the same in every language.
    setWindowTitle(QString::fromUtf8("关于 ZT-48D"));
    lblVersion->setText(ToQ(GetLangText(ctx_, 2200) + " " + ctx_.variant.version));
    lblTitle->setText(ToQ(ctx_.variant.name));
    // The title stands out in the window's font, larger and bold.
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblTitle->setFont(big);
    lblDisclaimer->setText(ToQ(GetLangText(ctx_, 2100)));
    lblDescription->setText(ToQ(GetLangText(ctx_, 2101)));
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    ISystemInfoLauncher* launcher = ctx_.platform.systemInfo;
    if (launcher && launcher->Start()) return;
    ctx_.Messages().Show("此时系统信息不可用", MsgButtons::Ok);
}

} // namespace zt
