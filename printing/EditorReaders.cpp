/*
 * Gathers the report's texts from the dialogs. Each FormReader specialization builds a fresh
 * dialog instance held by a unique_ptr, copies captions, box texts, list texts and tick states
 * into its section's record, and returns the record, the dialog being destroyed as the function
 * exits. The Read functions at the end are the entry points, one per dialog. The small helpers
 * turn Qt strings into std::string through FromQ and tick states into 0, 1 or 2.
 */
#include <memory>

#include <QGroupBox>
#include <QTabWidget>

#include "EditorReaders.h"
#include "FlexGrid.h"
#include "FormReader.h"
#include "Frm2Tone.h"
#include "Frm5Tone.h"
#include "FrmAlert.h"
#include "FrmCHEdit.h"
#include "FrmDTMF.h"
#include "FrmEMG.h"
#include "FrmOption.h"
#include "QtText.h"

namespace zt {
namespace {

// The Caption overloads choose the Qt property by widget kind: a button's text, a label's text, a
// group box's title, or a form's window title.
std::string Caption(const QAbstractButton* box)
{
    return FromQ(box->text());
}

std::string Caption(const QLabel* label)
{
    return FromQ(label->text());
}

std::string Caption(const QGroupBox* frame)
{
    return FromQ(frame->title());
}

// A form pointer such as &f resolves to this overload and yields the window title.
std::string Caption(const QWidget* form)
{
    return FromQ(form->windowTitle());
}

std::string Text(const QLineEdit* box)
{
    return FromQ(box->text());
}

// Reads labels 0 to N-1 of a control array, in index order, into a fixed-size array.
template <std::size_t N>
std::array<std::string, N> Captions(const ControlArray<QLabel>& labels)
{
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = Caption(labels[static_cast<int>(i)]);
    return texts;
}

// A box's value as the old controls gave it: 0 unticked, 1 ticked, 2 greyed.
int Value(const QCheckBox* box)
{
    // Unchecked, and any state not listed, gives 0.
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

} // namespace

template <>
struct FormReader<FrmCHEdit> {
    // Reads only the labels and lists the channel block prints, at the indices the
    // ChannelEditorTexts field comments give.
    static ChannelEditorTexts Read(Context& ctx)
    {
        // The printer's own instance, never shown; the pointer deletes it on every path.
        const auto form = std::make_unique<FrmCHEdit>(ctx);
        const FrmCHEdit& f = *form;
        ChannelEditorTexts t;
        t.NameLabel = Caption(f.Label1[2]);
        t.SignallingLabel = Caption(f.Label2[4]);
        t.RxToneLabel = Caption(f.Label2[5]);
        t.ScramblerLabel = Caption(f.Label2[6]);
        t.DtmfPttIdLabel = Caption(f.Label2[7]);
        t.FiveTonePttIdLabel = Caption(f.Label2[8]);
        t.SqlModeLabel = Caption(f.Label2[9]);
        t.TxToneLabel = Caption(f.Label2[10]);
        t.BusyLockLabel = Caption(f.Label2[13]);
        t.TxInhibitLabel = Caption(f.Check1);
        t.ReverseLabel = Caption(f.Check4[0]);
        t.TalkaroundLabel = Caption(f.Check4[1]);
        t.CompanderLabel = Caption(f.Check5);
        t.ScanAddLabel = Caption(f.Check6);
        // Whole item lists are copied rather than the current selection, since each record field
        // is later looked up as an index into them.
        t.OffsetDirItems = ComboItems(*f.Combo2);
        t.CallToneItems = ComboItems(*f.Combo1[0]);
        t.BandwidthItems = ComboItems(*f.Combo1[1]);
        t.PowerItems = ComboItems(*f.Combo1[2]);
        t.ScramblerItems = ComboItems(*f.Combo1[6]);
        t.DtmfPttIdItems = ComboItems(*f.Combo1[7]);
        t.FiveTonePttIdItems = ComboItems(*f.Combo1[8]);
        t.SqlModeItems = ComboItems(*f.Combo1[11]);
        t.BusyLockItems = ComboItems(*f.Combo1[13]);
        return t;
    }
};

template <>
struct FormReader<FrmOption> {
    static OptionEditorTexts Read(Context& ctx)
    {
        // The printer's own instance, never shown; the pointer deletes it on every path.
        const auto form = std::make_unique<FrmOption>(ctx);
        const FrmOption& f = *form;
        OptionEditorTexts t;
        t.Caption = FromQ(f.windowTitle());
        t.MessageLabel = Caption(f.Label2);
        // Reads as many message boxes as MessageBoxes holds, starting at Text1(0).
        for (int i = 0; i < static_cast<int>(t.MessageBoxes.size()); ++i)
            t.MessageBoxes[static_cast<std::size_t>(i)] = FromQ(f.Text1[i]->text());
        // Only the lists in kOptionListsPrinted get a label and value; the other slots stay empty.
        for (int i : kOptionListsPrinted) {
            t.Labels[static_cast<std::size_t>(i)] = Caption(f.Label1[i]);
            t.Values[static_cast<std::size_t>(i)] = f.Combo1[i]->Text();
        }
        // The display sub-mode list's value is read outside the loop, without its label.
        t.Values[kOptionDisplaySubModeList] = f.Combo1[kOptionDisplaySubModeList]->Text();
        // The display mode is kept as a list index, not as text.
        t.DisplayModeIndex = f.Combo1[0]->ListIndex();
        for (int j : kOptionChecksPrinted) {
            t.CheckLabels[static_cast<std::size_t>(j)] = Caption(f.Check1[j]);
            t.CheckValues[static_cast<std::size_t>(j)] = Value(f.Check1[j]);
        }
        return t;
    }
};

template <>
struct FormReader<FrmDTMF> {
    static DtmfEditorTexts Read(Context& ctx)
    {
        // The printer's own instance, never shown; the pointer deletes it on every path.
        const auto form = std::make_unique<FrmDTMF>(ctx);
        const FrmDTMF& f = *form;
        DtmfEditorTexts t;
        t.Caption = Caption(&f);
        // Only the printed settings are filled, so slots 0 and 3 stay empty; slot 4 is read from
        // the own-ID text box rather than a list.
        for (const int i : kDtmfSettingsPrinted) {
            t.Labels[static_cast<std::size_t>(i)] = Caption(f.Label3[i]);
            t.Values[static_cast<std::size_t>(i)] = i == 4 ? Text(f.Text3) : f.Combo1[i]->Text();
        }
        t.SideToneLabel = Caption(f.Check1);
        t.SideTone = Value(f.Check1);
        for (int i = 0; i < kDtmfCodeRows; ++i) {
            t.CodeLabels[static_cast<std::size_t>(i)] = Caption(f.Label1[i]);
            // Codes are taken as the text boxes show them, not from the data set.
            t.Codes[static_cast<std::size_t>(i)] = Text(f.Text2[i]);
        }
        return t;
    }
};

template <>
struct FormReader<Frm2Tone> {
    static TwoToneEditorTexts Read(Context& ctx)
    {
        // The printer's own instance, never shown; the pointer deletes it on every path.
        const auto form = std::make_unique<Frm2Tone>(ctx);
        const Frm2Tone& f = *form;
        TwoToneEditorTexts t;
        t.Caption = Caption(&f);
        // The encode and decode captions come from the first two tabs of the tab widget.
        t.EncodeTab = FromQ(f.SSTab1->tabText(0));
        t.DecodeTab = FromQ(f.SSTab1->tabText(1));
        t.DecodeLabels = Captions<2>(f.Label2);
        for (int j = 0; j < 2; ++j) t.DecodeValues[static_cast<std::size_t>(j)] = f.Combo2[j]->Text();
        t.ToneLabels = Captions<4>(f.Label3);
        for (int k = 0; k < 4; ++k) t.Tones[static_cast<std::size_t>(k)] = Text(f.Text2[k]);
        t.TimeLabels = Captions<5>(f.Label1);
        for (int i = 0; i < 5; ++i) t.Times[static_cast<std::size_t>(i)] = f.Combo1[i]->Text();
        t.SideToneLabel = Caption(f.Check1);
        t.SideTone = Value(f.Check1);
        // Grid rows 1 to kTwoToneListRows and columns 1 to 3 fill List from index 0, so grid row 0
        // and column 0 are never read.
        for (int row = 1; row <= kTwoToneListRows; ++row)
            for (int col = 1; col <= 3; ++col)
                t.List[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] =
                    FromQ(f.MSHFlexGrid1->TextMatrix(row, col));
        return t;
    }
};

template <>
struct FormReader<Frm5Tone> {
    static FiveToneEditorTexts Read(Context& ctx)
    {
        // The printer's own instance, never shown; the pointer deletes it on every path.
        const auto form = std::make_unique<Frm5Tone>(ctx);
        const Frm5Tone& f = *form;
        FiveToneEditorTexts t;
        t.Caption = Caption(&f);
        t.Labels = Captions<kFiveToneSettings>(f.Label1);
        // Setting 0 is a text box; settings 1 onward are lists.
        t.Values[0] = Text(f.Text2);
        for (int i = 1; i < kFiveToneSettings; ++i) t.Values[static_cast<std::size_t>(i)] = f.Combo1[i]->Text();
        t.SideToneLabel = Caption(f.Check1);
        t.SideTone = Value(f.Check1);
        t.DecodeLabel = Caption(f.Label3);
        t.DecodeHeads = Captions<4>(f.Label4);
        // Item lists are copied so the section can turn stored function, response and standard
        // indices into text.
        t.FunctionItems = ComboItems(*f.Combo7[0]);
        // Combo7(1) loses its third response while the shown decode code's
        // function offers two; the own-ID response list always holds all three.
        t.ResponseItems = ComboItems(*f.Combo1[2]);
        t.StandardItems = ComboItems(*f.Combo2);
        // Header row 0 of the grid, for every column up to kFiveToneGridCols.
        for (int col = 0; col < kFiveToneGridCols; ++col)
            t.GridHeads[static_cast<std::size_t>(col)] = FromQ(f.MSHFlexGrid1->TextMatrix(0, col));
        for (int k = 0; k < 2; ++k) {
            const auto i = static_cast<std::size_t>(k);
            t.PttCaptions[i] = Caption(f.Frame1[k]);
            t.PttCodes[i] = Text(f.Text4[k]);
            t.PttStandards[i] = f.Combo4[k]->Text();
            t.PttToneLens[i] = f.Combo5[k]->Text();
        }
        // Copies the Tone5Data block from RadioData() after the dialog is built; the decode codes
        // and code list print from this copy, not from the grid.
        t.Tone5Data = ctx.model.RadioData().Tone5Data;
        return t;
    }
};

template <>
struct FormReader<FrmEMG> {
    static EmbeddedMessageTexts Read(Context& ctx)
    {
        // The printer's own instance, never shown; the pointer deletes it on every path.
        const auto form = std::make_unique<FrmEMG>(ctx);
        const FrmEMG& f = *form;
        EmbeddedMessageTexts t;
        t.AreaCodeLabel = Caption(f.Label2);
        t.Labels = Captions<14>(f.Label1);
        // Boxes 0 to 11 are read; Text1(12) is not.
        for (int i = 0; i < static_cast<int>(t.Boxes.size()); ++i)
            t.Boxes[static_cast<std::size_t>(i)] = FromQ(f.Text1Text(i));
        for (int i = 0; i < 2; ++i) t.Lists[static_cast<std::size_t>(i)] = f.Combo1[i]->Text();
        return t;
    }
};

template <>
struct FormReader<FrmAlert> {
    static AlertEditorTexts Read(Context& ctx)
    {
        // The printer's own instance, never shown; the pointer deletes it on every path.
        const auto form = std::make_unique<FrmAlert>(ctx);
        const FrmAlert& f = *form;
        AlertEditorTexts t;
        t.Caption = Caption(&f);
        // List kAlertListNotPrinted is skipped, leaving its label and value empty.
        for (int i = 0; i < kAlertLists; ++i) {
            if (i == kAlertListNotPrinted) continue;
            t.Labels[static_cast<std::size_t>(i)] = Caption(f.Label1[i]);
            t.Values[static_cast<std::size_t>(i)] = f.Combo1[i]->Text();
        }
        t.GroupCaption = Caption(f.Frame1);
        t.AutoDetectLabel = Caption(f.Check1);
        t.AutoDetect = Value(f.Check1);
        t.TimeLabels = Captions<2>(f.Label2);
        for (int r = 0; r < 2; ++r) t.Times[static_cast<std::size_t>(r)] = f.Combo2[r]->Text();
        return t;
    }
};

// Every call builds and destroys a new dialog, so each call runs the dialog's load again.
ChannelEditorTexts ReadChannelEditor(Context& ctx)
{
    return FormReader<FrmCHEdit>::Read(ctx);
}

OptionEditorTexts ReadOptionEditor(Context& ctx)
{
    return FormReader<FrmOption>::Read(ctx);
}

// Any repairs the DTMF dialog's load makes happen here, on each call.
DtmfEditorTexts ReadDtmfEditor(Context& ctx)
{
    return FormReader<FrmDTMF>::Read(ctx);
}

TwoToneEditorTexts ReadTwoToneEditor(Context& ctx)
{
    return FormReader<Frm2Tone>::Read(ctx);
}

FiveToneEditorTexts ReadFiveToneEditor(Context& ctx)
{
    return FormReader<Frm5Tone>::Read(ctx);
}

EmbeddedMessageTexts ReadEmbeddedMessage(Context& ctx)
{
    return FormReader<FrmEMG>::Read(ctx);
}

AlertEditorTexts ReadAlertEditor(Context& ctx)
{
    return FormReader<FrmAlert>::Read(ctx);
}

} // namespace zt
