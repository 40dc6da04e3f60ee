#include "FrmPassWord.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FixText.h"
#include "FormText.h"
#include "LangText.h"
#include "Password.h"
#include "QtText.h"
#include "Twips.h"

namespace zt {

namespace {

// Geometry in twips.
constexpr int kWidth = 3960, kHeight = 1560;
constexpr int kTextLeft = 1680, kTextTop = 240, kTextWidth = 1200, kTextHeight = 315;
constexpr int kButtonTop = 840, kButtonWidth = 1095, kButtonHeight = 375;
constexpr int kOkLeft = 600, kCancelLeft = 2160;
constexpr int kLabelGap = 50;

} // namespace

FrmPassWord::FrmPassWord(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName("FrmPassWord");
    setModal(true);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setEchoMode(QLineEdit::Password);
    // Each character of the entry shows as "*", whatever the style's own mask is.
    Text1->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
    Text1->setMaxLength(kMaxLength);
    Text1->setGeometry(TwipsToPixels(kTextLeft), TwipsToPixels(kTextTop), TwipsToPixels(kTextWidth),
                       TwipsToPixels(kTextHeight));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->move(0, TwipsToPixels(kTextTop + 45));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setAutoDefault(false);
    CommandOK->setGeometry(TwipsToPixels(kOkLeft), TwipsToPixels(kButtonTop), TwipsToPixels(kButtonWidth),
                           TwipsToPixels(kButtonHeight));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setAutoDefault(false);
    CommandCancel->setGeometry(TwipsToPixels(kCancelLeft), TwipsToPixels(kButtonTop), TwipsToPixels(kButtonWidth),
                               TwipsToPixels(kButtonHeight));
    setTabOrder(Text1, CommandOK);
    setTabOrder(CommandOK, CommandCancel);

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    Form_Load();
}

FrmPassWord::~FrmPassWord()
{
    // Leave no copy of the password in the box's memory.
    Text1->setText(QString(Text1->text().size(), QChar(' ')));
    Text1->clear();
}

void FrmPassWord::Form_Load()
{
    passWordEntered_ = false;
    LoadFormText(ctx_, this); // the language's font
    ChangShowByLanguage();
    ShowPassWord();
}

void FrmPassWord::ChangShowByLanguage()
{
    setWindowTitle(ToQ(GetLangText(ctx_, kTextPasswordCaption)));
    SetCaption(Label1, GetLangText(ctx_, kTextPasswordLabel));
    SetOKCancelCaption(ctx_, this);
    PlaceLabelLeftOf(Label1, Text1, kLabelGap);
}

void FrmPassWord::ShowPassWord()
{
    Text1->setText(FromLatin1Bytes(ctx_.model.PassWord));
    passWordEntered_ = true;
}

void FrmPassWord::CommandOK_Click()
{
    ctx_.model.PassWord = TrimFixStr(ToLatin1Bytes(Text1->text()));
    accept();
}

void FrmPassWord::CommandCancel_Click()
{
    reject();
}

} // namespace zt
