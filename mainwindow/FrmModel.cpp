#include "FrmModel.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "Band.h"
#include "Defaults.h"
#include "DialogButtons.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"
#include "TestData.h"
#include "Twips.h"

namespace zt {
namespace {

constexpr int kLabelGapTwips = 50;
constexpr int kMarginPx = 12;
constexpr int kRowGapPx = 10;

} // namespace

FrmModel::FrmModel(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName("FrmModel");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        Label1.Add(i, label);
        auto* combo = new ComboBox(this);
        combo->setEditable(false);
        Combo1.Add(i, combo);
    }
    const OkCancelButtons buttons = MakeOkCancelButtons(this);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    setTabOrder(Combo1[1], CommandOK);
    setTabOrder(CommandOK, CommandCancel);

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
    SetOKCancelCaption(ctx_, this);

    Combo1[0]->Clear();
    Combo1[0]->AddItem(ModelShowName(ctx_.variant, ctx_.variant.modelId));
    Combo1[0]->SetListIndex(0);
    Combo1[0]->setEnabled(false);
    Combo1[1]->Clear();
    Combo1[1]->AddItem(BandText(ctx_.variant, 0));
    Combo1[1]->AddItem(BandText(ctx_.variant, 1));

    Combo1[1]->SetListIndex(m.DataBand);
    LayOut();
}

// Lists in one column, each label ending 50 twips left of its list, the
// buttons below on the right.
void FrmModel::LayOut()
{
    int labelWidth = 0;
    for (int i = 0; i < 2; ++i) {
        Label1[i]->adjustSize();
        labelWidth = std::max(labelWidth, Label1[i]->width());
    }
    int listWidth = 0;
    for (int i = 0; i < 2; ++i) listWidth = std::max(listWidth, Combo1[i]->sizeHint().width());
    const int listLeft = kMarginPx + labelWidth + TwipsToPixels(kLabelGapTwips);
    int top = kMarginPx;
    for (int i = 0; i < 2; ++i) {
        const int h = Combo1[i]->sizeHint().height();
        Combo1[i]->setGeometry(listLeft, top, listWidth, h);
        Label1[i]->move(0, top + (h - Label1[i]->height()) / 2);
        PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGapTwips);
        top += h + kRowGapPx;
    }
    const QSize ok = CommandOK->sizeHint(), cancel = CommandCancel->sizeHint();
    const int buttonWidth = std::max({ok.width(), cancel.width(), 80});
    const int right = listLeft + listWidth;
    top += kRowGapPx;
    CommandCancel->setGeometry(right - buttonWidth, top, buttonWidth, cancel.height());
    CommandOK->setGeometry(right - 2 * buttonWidth - 8, top, buttonWidth, ok.height());
    setFixedSize(right + kMarginPx, top + ok.height() + kMarginPx);
}

void FrmModel::CommandOK_Click()
{
    Model& m = ctx_.model;
    const int index = Combo1[1]->ListIndex();
    const std::string chosen = Combo1[1]->Text();
    if (index >= 0 && chosen != m.DataBandText) {
        const MsgAnswer answer = ctx_.Messages().Show(InLang(m.Texts.MsgFreqCleared, m.LangIndex),
                                                      MsgButtons::OkCancel, MsgIcon::Exclamation,
                                                      InLang(m.Texts.MsgWarning, m.LangIndex));
        if (answer == MsgAnswer::Ok) {
            m.DataBandText = chosen;
            m.DataBand = static_cast<Integer>(index);
            ParseBandLimits(m);
            NewDataFile(ctx_);
        }
    }
    accept();
}

void FrmModel::CommandCancel_Click()
{
    reject();
}

} // namespace zt
