/*
 * Builds the model and band dialog from a control table. The first list holds the single model
 * name and is disabled; the second holds the variant's two band texts. OK compares the chosen band
 * text with DataBandText. On a difference and a confirmed warning, it stores band and text,
 * re-derives the band limits and starts a new default data set through NewDataFile. The dialog
 * closes with accept either way, and Cancel only rejects.
 */
#include "FrmModel.h"

#include <QLabel>
#include <QPushButton>

#include "Band.h"
#include "Defaults.h"
#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"
#include "TestData.h"
#include "Twips.h"

namespace zt {
namespace {

// Form_Load passes this to PlaceLabelLeftOf for each of the two label and list pairs.
constexpr int kLabelGap = 50; // twips between each label and its list

const ControlSpec kControls[] = {
    {.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {0, 270, 0, 0}, .langId = 2301},
    {.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {1080, 240, 4080, 315}, .tabIndex = 0,
     .flags = ctl::Disabled},
    {.kind = Ctl::Label, .name = "Label1", .index = 1, .rect = {0, 750, 0, 0}, .langId = 2302},
    {.kind = Ctl::List, .name = "Combo1", .index = 1, .rect = {1080, 720, 4080, 315}, .tabIndex = 1},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {2760, 1320, 1095, 375}, .langId = 101, .tabIndex = 2},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {4065, 1320, 1095, 375}, .langId = 102, .tabIndex = 3},
};

const FormSpec kForm{.name = "FrmModel", .client = {0, 0, 5400, 1920}, .langId = 2300};

} // namespace

FrmModel::FrmModel(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    c.Bind(Label1);
    c.Bind(Combo1);
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    Form_Load();
}

void FrmModel::Form_Load()
{
    const Model& m = ctx_.model;
    SetCaption(this, GetLangText(ctx_, 2300));
    SetCaption(Label1[0], GetLangText(ctx_, 2301));
    SetCaption(Label1[1], GetLangText(ctx_, 2302));
    for (int i = 0; i < 2; ++i) PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
    SetOKCancelCaption(ctx_, this);

    Combo1[0]->Clear();
    Combo1[0]->AddItem(ModelShowName(ctx_.variant, ctx_.variant.modelId));
    Combo1[0]->SetListIndex(0);
    // Disabled here as well as by the table's Disabled flag.
    Combo1[0]->setEnabled(false);
    Combo1[1]->Clear();
    Combo1[1]->AddItem(BandText(ctx_.variant, 0));
    Combo1[1]->AddItem(BandText(ctx_.variant, 1));

    // DataBand is taken as the list position: band 0 selects the first band text, band 1 the
    // second.
    Combo1[1]->SetListIndex(m.DataBand);
}

void FrmModel::CommandOK_Click()
{
    Model& m = ctx_.model;
    const int index = Combo1[1]->ListIndex();
    const std::string chosen = Combo1[1]->Text();
    // The test is by text, not index: choosing the band already in use shows no warning and keeps
    // the data set. No selection (index -1) also does nothing.
    if (index >= 0 && chosen != m.DataBandText) {
        const MsgAnswer answer = ctx_.Messages().Show(InLang(m.Texts.MsgFreqCleared, m.LangIndex),
                                                      MsgButtons::OkCancel, MsgIcon::Exclamation,
                                                      InLang(m.Texts.MsgWarning, m.LangIndex));
        if (answer == MsgAnswer::Ok) {
            m.DataBandText = chosen;
            m.DataBand = static_cast<Integer>(index);
            // ParseBandLimits reads the model after both band fields are updated, and NewDataFile
            // runs after the limits are set.
            ParseBandLimits(m);
            NewDataFile(ctx_);
        }
    }
    // Cancelling the warning still closes with accept, with band and data set unchanged.
    accept();
}

void FrmModel::CommandCancel_Click()
{
    reject();
}

} // namespace zt
