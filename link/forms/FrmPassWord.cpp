#include "FrmPassWord.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FixText.h"
#include "FormBuilder.h"
#include "FormText.h"
#include "Password.h"
#include "QtText.h"
#include "Twips.h"

namespace zt {

namespace {

constexpr int kLabelGap = 50; // twips between the label and the box

// The box selects its whole entry when it gets the focus, so typing replaces the
// password shown from before instead of adding to it; Enter moves on to OK; the
// right mouse button opens no edit menu.
const ControlSpec kControls[] = {
    {.kind = Ctl::TextBox, .name = "Text1", .rect = {1680, 240, 1200, 315}, .tabIndex = 0,
     .flags = ctl::Masked | ctl::SelectAll | ctl::NoMenu, .maxLength = 4},
    {.kind = Ctl::Label, .name = "Label1", .rect = {0, 285, 0, 0}, .langId = kTextPasswordLabel},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {600, 840, 1095, 375}, .langId = 101, .tabIndex = 1},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {2160, 840, 1095, 375}, .langId = 102, .tabIndex = 2},
};

const FormSpec kForm{.name = "FrmPassWord", .client = {0, 0, 3960, 1560}, .langId = kTextPasswordCaption};

} // namespace

FrmPassWord::FrmPassWord(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    Text1 = c.Get<QLineEdit>("Text1");
    Label1 = c.Get<QLabel>("Label1");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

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
    ChangShowByLanguage();
    ShowPassWord();
}

void FrmPassWord::ChangShowByLanguage()
{
    LoadFormText(ctx_, this); // caption, label and buttons from the ids of the design, and the font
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
