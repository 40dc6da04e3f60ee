/*
 * Builds the language dialog from a control table, fills its list with the two language names and
 * selects the current one. OK passes the chosen language to SetLanguage and then calls the reload
 * callback so the caller can localise itself again; Cancel only closes. The constructor wires the
 * buttons and runs Form_Load itself, so the dialog is filled before it is shown.
 */
#include "FrmLanguage.h"

#include <QLabel>
#include <QPushButton>

#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"

namespace zt {
namespace {

const ControlSpec kControls[] = {
    {.kind = Ctl::Label, .name = "Label1", .rect = {120, 270, 1320, 255}, .langId = 1503, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .rect = {1560, 240, 1800, 315}, .tabIndex = 0},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {600, 840, 1095, 375}, .langId = 101, .tabIndex = 1},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {2160, 840, 1095, 375}, .langId = 102, .tabIndex = 2},
};

const FormSpec kForm{.name = "FrmLanguage", .client = {0, 0, 3960, 1560}, .langId = 1503};

} // namespace

FrmLanguage::FrmLanguage(Context& ctx, std::function<void()> reload, QWidget* parent)
    : QDialog(parent), ctx_(ctx), reload_(std::move(reload))
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    Label1 = c.Get<QLabel>("Label1");
    Combo1 = c.Get<ComboBox>("Combo1");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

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
    // LangIndex counts from 1 and list positions from 0: LangIndex 2 selects position 1, the
    // second name.
    Combo1->SetListIndex(ctx_.model.LangIndex - 1);
}

void FrmLanguage::CommandOK_Click()
{
    // Nothing selected keeps the language (the list always starts with one).
    if (Combo1->ListIndex() >= 0) {
        // Position 0 becomes language 1 and position 1 language 2, the reverse of Form_Load. The
        // reload runs whenever a language is set, even if it is the one already in use.
        SetLanguage(ctx_.model, static_cast<Integer>(Combo1->ListIndex() + 1));
        if (reload_) reload_();
    }
    // OK always closes with accept, whether or not a language was set.
    accept();
}

void FrmLanguage::CommandCancel_Click()
{
    reject();
}

} // namespace zt
