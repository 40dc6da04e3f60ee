#include <memory>

#include "EditorReaders.h"
#include "FormReader.h"
#include "FrmCHEdit.h"
#include "FrmOption.h"
#include "QtText.h"

namespace zt {
namespace {

std::vector<std::string> Items(const ComboBox& list)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

std::string Caption(const QAbstractButton* box)
{
    return FromQ(box->text());
}

std::string Caption(const QLabel* label)
{
    return FromQ(label->text());
}

// A box's value as the old controls gave it: 0 unticked, 1 ticked, 2 greyed.
int Value(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

} // namespace

template <>
struct FormReader<FrmCHEdit> {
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
        t.OffsetDirItems = Items(*f.Combo2);
        t.CallToneItems = Items(*f.Combo1[0]);
        t.BandwidthItems = Items(*f.Combo1[1]);
        t.PowerItems = Items(*f.Combo1[2]);
        t.ScramblerItems = Items(*f.Combo1[6]);
        t.DtmfPttIdItems = Items(*f.Combo1[7]);
        t.FiveTonePttIdItems = Items(*f.Combo1[8]);
        t.SqlModeItems = Items(*f.Combo1[11]);
        t.BusyLockItems = Items(*f.Combo1[13]);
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
        for (int i = 0; i < static_cast<int>(t.MessageBoxes.size()); ++i)
            t.MessageBoxes[static_cast<std::size_t>(i)] = FromQ(f.Text1[i]->text());
        for (int i : kOptionListsPrinted) {
            t.Labels[static_cast<std::size_t>(i)] = Caption(f.Label1[i]);
            t.Values[static_cast<std::size_t>(i)] = f.Combo1[i]->Text();
        }
        t.Values[kOptionDisplaySubModeList] = f.Combo1[kOptionDisplaySubModeList]->Text();
        t.DisplayModeIndex = f.Combo1[0]->ListIndex();
        for (int j : kOptionChecksPrinted) {
            t.CheckLabels[static_cast<std::size_t>(j)] = Caption(f.Check1[j]);
            t.CheckValues[static_cast<std::size_t>(j)] = Value(f.Check1[j]);
        }
        return t;
    }
};

ChannelEditorTexts ReadChannelEditor(Context& ctx)
{
    return FormReader<FrmCHEdit>::Read(ctx);
}

OptionEditorTexts ReadOptionEditor(Context& ctx)
{
    return FormReader<FrmOption>::Read(ctx);
}

} // namespace zt
