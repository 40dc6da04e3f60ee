#include "FrmLanguage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "DialogButtons.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"

namespace zt {

FrmLanguage::FrmLanguage(Context& ctx, std::function<void()> reload, QWidget* parent)
    : QDialog(parent), ctx_(ctx), reload_(std::move(reload))
{
    setObjectName("FrmLanguage");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Combo1 = new ComboBox("Combo1", this);
    Combo1->setEditable(false);
    Combo1->setMinimumContentsLength(12);
    const OkCancelButtons buttons = MakeOkCancelButtons(this);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Combo1, 0, 1);
    AddButtonRow(grid, 1, 2, buttons);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(Combo1, CommandOK);
    setTabOrder(CommandOK, CommandCancel);

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    Form_Load();
}

void FrmLanguage::Form_Load()
{
    const std::string title = GetLangText(ctx_, 1503);
    SetCaption(this, title);
    SetCaption(Label1, title);
    SetOKCancelCaption(ctx_, this);
    Combo1->Clear();
    Combo1->AddItem(GetLangText(ctx_, 1501));
    Combo1->AddItem(GetLangText(ctx_, 1502));
    Combo1->SetListIndex(ctx_.model.LangIndex - 1);
}

void FrmLanguage::CommandOK_Click()
{
    // Nothing selected keeps the language (the list always starts with one).
    if (Combo1->ListIndex() >= 0) {
        SetLanguage(ctx_.model, static_cast<Integer>(Combo1->ListIndex() + 1));
        if (reload_) reload_();
    }
    accept();
}

void FrmLanguage::CommandCancel_Click()
{
    reject();
}

} // namespace zt
