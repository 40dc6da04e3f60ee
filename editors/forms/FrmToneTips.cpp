/*
 * Builds the roger-beep editor: one tab per tone set, and a frame holding the repeat and interval
 * lists, a frequency list and a length list for each tone, a bar picture, and Play and Stop.
 * RbState is the number of the selected tab. Shown() resolves it to that set in the model, so each
 * handler writes straight into the data set. Repeat and length choices go through RbRepeatChoice
 * and RbLengthChoice. A refused choice is shown back with Reselect, and a stored one calls
 * RepairChannelRb. The hidden Combo5 maps a frequency's text to its stored value by position.
 */
#include "FrmToneTips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <array>
#include <vector>

#include "FormBuilder.h"
#include "FormText.h"
#include "LangText.h"
#include "QtText.h"
#include "ToneTips.h"
#include "Twips.h"

namespace zt {
namespace {

constexpr int kLabelGap = 100; // twips between a label and its list
// The size in twips of every visible list.
constexpr double kListWidth = 1335, kListHeight = 330;
// Tones 0 to 6 fill the left column; tones from 7 go to the right column, starting again at the
// top row.
constexpr int kRowsPerColumn = 7;

QWidget* MakeTabStrip(QWidget* parent)
{
    auto* tabs = new QTabBar(parent);
    // Without expanding, each tab keeps the width of its text; ChangShowByLanguage replaces the
    // number captions.
    tabs->setExpanding(false);
    for (int k = 1; k <= kRbSetCount; ++k) tabs->addTab(QString::number(k));
    return tabs;
}

QWidget* MakeDivider(QWidget* parent)
{
    // A sunken vertical line of 15 twips between the two tone columns.
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

std::vector<ControlSpec> MakeControls()
{
    std::vector<ControlSpec> c;
    // The tab order follows the order of the pushes: tabs, repeat, interval, then each tone's
    // frequency and length, then the buttons.
    int tab = 0;
    c.push_back({.kind = Ctl::Custom, .name = "TabStrip1", .rect = {120, 120, 10215, 0}, .tabIndex = tab++,
                 .make = MakeTabStrip});
    c.push_back({.kind = Ctl::Frame, .name = "Frame1", .index = 0, .rect = {240, 480, 9975, 5775}});
    // Controls given this container are placed inside the frame, in the frame's own coordinates.
    const char* frame = "Frame1(0)";
    c.push_back({.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {2520, 360, kListWidth, kListHeight},
                 .tabIndex = tab++, .container = frame});
    c.push_back({.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {0, 405, 0, 0}, .container = frame,
                 .flags = ctl::NaturalSize});
    c.push_back({.kind = Ctl::List, .name = "Combo2", .index = 0, .rect = {7080, 360, kListWidth, kListHeight},
                 .tabIndex = tab++, .container = frame});
    c.push_back({.kind = Ctl::Label, .name = "Label2", .index = 0, .rect = {0, 405, 0, 0}, .container = frame,
                 .flags = ctl::NaturalSize});
    for (int k = 0; k < 2; ++k) {
        // Column headings: Label3 over each frequency column and Label4 over each length column,
        // sized later to their text.
        c.push_back({.kind = Ctl::Label, .name = "Label3", .index = k, .rect = {k ? 6960.0 : 2040.0, 960, 0, 0},
                     .container = frame, .flags = ctl::NaturalSize});
        c.push_back({.kind = Ctl::Label, .name = "Label4", .index = k, .rect = {k ? 8520.0 : 3480.0, 960, 0, 0},
                     .container = frame, .flags = ctl::NaturalSize});
    }
    for (int i = 0; i < kRbToneCount; ++i) {
        const bool second = i >= kRowsPerColumn;
        // Rows are 360 twips apart from 1320. Tone 9 is in the second column, row 2, so its top is
        // 1320 + 720 = 2040, with its lists at 6840 and 8400.
        const double top = 1320 + 360.0 * (second ? i - kRowsPerColumn : i);
        // The label sits 45 twips below its list's top; its left edge is set later by
        // PlaceLabelLeftOf.
        c.push_back({.kind = Ctl::Label, .name = "Label5", .index = i, .rect = {0, top + 45, 0, 0},
                     .container = frame, .flags = ctl::NaturalSize});
        c.push_back({.kind = Ctl::List, .name = "Combo3", .index = i,
                     .rect = {second ? 6840.0 : 1800.0, top, kListWidth, kListHeight}, .tabIndex = tab++,
                     .container = frame});
        c.push_back({.kind = Ctl::List, .name = "Combo4", .index = i,
                     .rect = {second ? 8400.0 : 3360.0, top, kListWidth, kListHeight}, .tabIndex = tab++,
                     .container = frame});
    }
    c.push_back({.kind = Ctl::Custom, .name = "Frame2", .index = 0, .rect = {5040, 840, 15, 3015},
                 .container = frame, .make = MakeDivider});
    c.push_back({.kind = Ctl::Picture, .name = "Picture1", .index = 0, .rect = {120, 4080, 8295, 1575},
                 .container = frame});
    c.push_back({.kind = Ctl::Button, .name = "Command1", .index = 0, .rect = {8520, 4800, 1335, 375},
                 .tabIndex = tab++, .container = frame});
    c.push_back({.kind = Ctl::Button, .name = "Command2", .index = 0, .rect = {8520, 5280, 1335, 375},
                 .tabIndex = tab++, .container = frame});
    c.push_back({.kind = Ctl::Button, .name = "CommandClose", .rect = {8520, 6600, 1095, 375}, .tabIndex = tab++});
    // Combo5 is hidden and takes no tab stop; it only translates frequency texts to values.
    c.push_back({.kind = Ctl::List, .name = "Combo5", .rect = {3960, 6600, 1455, 330}, .flags = ctl::Hidden});
    return c;
}

const std::vector<ControlSpec>& Controls()
{
    // The table is built on the first call and kept for the rest of the program.
    static const std::vector<ControlSpec> controls = MakeControls();
    return controls;
}

const FormSpec kForm{.name = "FrmToneTips", .client = {0, 0, 10470, 7215}};

} // namespace

FrmToneTips::FrmToneTips(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), player_(*ctx.platform.pcSpeaker, ctx.model)
{
    const FormControls c = BuildForm(*this, kForm, Controls());
    TabStrip1 = c.Get<QTabBar>("TabStrip1");
    c.Bind(Combo1);
    c.Bind(Combo2);
    c.Bind(Combo3);
    c.Bind(Combo4);
    Combo5 = c.Get<ComboBox>("Combo5");
    c.Bind(Label1);
    c.Bind(Label2);
    c.Bind(Label3);
    c.Bind(Label4);
    c.Bind(Label5);
    c.Bind(Picture1);
    c.Bind(Command1);
    c.Bind(Command2);
    CommandClose = c.Get<QPushButton>("CommandClose");

    PictureBox* picture = Picture1[0];
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAutoFillBackground(true);
    QPalette white = picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture->setPalette(white);
    // The picture fills with white, and each repaint draws the bars of the shown set.
    picture->SetPainter([this](QPainter& p) { Picture1_Paint(0, p); });

    // These connections exist before Form_Load, so ShowToneData's selections run the list
    // handlers.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    Combo1.Connect(&ComboBox::Click, [this](int i) { Combo1_Click(i); });
    Combo2.Connect(&ComboBox::Click, [this](int i) { Combo2_Click(i); });
    Combo3.Connect(&ComboBox::Click, [this](int i) { Combo3_Click(i); });
    Combo4.Connect(&ComboBox::Click, [this](int i) { Combo4_Click(i); });
    Command1.Connect(&QPushButton::clicked, [this](int i) { Command1_Click(i); });
    Command2.Connect(&QPushButton::clicked, [this](int i) { Command2_Click(i); });
    connect(CommandClose, &QPushButton::clicked, this, [this] { CommandClose_Click(); });

    Form_Load();
}

void FrmToneTips::Form_Load()
{
    // Tab index 0 is set 1.
    RbState = static_cast<Integer>(TabStrip1->currentIndex() + 1);
    LoadFormText(ctx_, this); // the language's font
    ChangShowByLanguage();
    InitComboLists();
    ShowToneData();
}

void FrmToneTips::ChangShowByLanguage()
{
    const auto text = [this](Long id) { return GetLangText(ctx_, id); };
    SetCaption(this, text(29000));
    // Tab k shows the caption of set k + 1.
    for (int k = 0; k < TabStrip1->count(); ++k) TabStrip1->setTabText(k, ToQ(RbTabCaption(ctx_, k + 1)));
    SetCaption(Label1[0], text(29002));
    PlaceLabelLeftOf(Label1[0], Combo1[0], kLabelGap);
    SetCaption(Label2[0], text(29003));
    PlaceLabelLeftOf(Label2[0], Combo2[0], kLabelGap);
    Label3.ForEach([&](int, QLabel* l) { SetCaption(l, text(29004)); l->adjustSize(); });
    Label4.ForEach([&](int, QLabel* l) { SetCaption(l, text(29005)); l->adjustSize(); });
    // Tone row i takes text 29100 + i and stands left of that row's frequency list.
    Label5.ForEach([&](int i, QLabel* l) {
        SetCaption(l, text(29100 + i));
        PlaceLabelLeftOf(l, Combo3[i], kLabelGap);
    });
    SetCaption(Command1[0], text(29006));
    SetCaption(Command2[0], text(29007));
    SetCloseCaption(ctx_.model, this);
}

void FrmToneTips::InitComboLists()
{
    FillCombo(*Combo1[0], RbRepeatItems(ctx_));
    // The interval and length lists share one item list, so both values are stored as list
    // indices.
    FillCombo(*Combo2[0], RbTimeItems());
    const auto freqs = RbFreqItems(ctx_);
    const auto lengths = RbTimeItems();
    for (int i = 0; i < kRbToneCount; ++i) {
        FillCombo(*Combo3[i], freqs);
        FillCombo(*Combo4[i], lengths);
    }
    // Combo5 must hold the same texts as the frequency lists, in the order of the stored values.
    FillCombo(*Combo5, RbFreqValueItems(ctx_));
}

RBToneSet& FrmToneTips::Shown()
{
    // The model's sets are indexed by set number, from 1.
    return ctx_.model.RogerBeep()[RbState];
}

void FrmToneTips::ShowToneData()
{
    // Each selection runs its list's handler as a choice would; values the lists
    // can show are stored again unchanged.
    SelectComboIndex(*Combo1[0], Shown().RecycleTimes);
    SelectComboIndex(*Combo2[0], Shown().InterTime);
    for (int i = 0; i < kRbToneCount; ++i) {
        // Row i shows tone i + 1. The stored frequency is a Combo5 index; its text is selected in
        // the visible list.
        SelectComboText(*Combo3[i], GetComboItemOrFirst(*Combo5, Shown().Tone[i + 1].Freq));
        SelectComboIndex(*Combo4[i], Shown().Tone[i + 1].ToneLong);
    }
    Picture1[0]->update();
}

void FrmToneTips::TabStrip1_Click()
{
    const auto selected = static_cast<Integer>(TabStrip1->currentIndex() + 1);
    // Reselecting the same tab, or an index of -1 when no tab is selected, changes nothing.
    if (selected == RbState || selected < 1) return;
    RbState = selected;
    ShowToneData();
}

void FrmToneTips::Reselect(ComboBox* list, Integer stored)
{
    if (stored >= 0 && stored < list->ListCount()) list->SetListIndex(stored);
}

void FrmToneTips::Combo1_Click(int Index)
{
    ComboBox* list = Combo1[Index];
    const int li = list->ListIndex();
    if (li < 0) return;
    // RbRepeatChoice judges the new repeat count for this set against the model.
    switch (RbRepeatChoice(ctx_.model, RbState, li)) {
    case RbChoice::Same: return;
    case RbChoice::Refused: Reselect(list, Shown().RecycleTimes); return;
    case RbChoice::Store:
        Shown().RecycleTimes = static_cast<Integer>(li);
        // A stored change may leave a set undefined, so the channel references are repaired at
        // once.
        RepairChannelRb(ctx_.model);
        return;
    }
}

void FrmToneTips::Combo2_Click(int Index)
{
    const int li = Combo2[Index]->ListIndex();
    // The interval is stored without a check and without a redraw.
    if (li >= 0) Shown().InterTime = static_cast<Integer>(li);
}

void FrmToneTips::Combo3_Click(int Index)
{
    // The visible text is looked up in Combo5. When no item has it, the index stays -1 and nothing
    // is stored, but the picture is still redrawn.
    SelectComboText(*Combo5, Combo3[Index]->Text());
    const int value = Combo5->ListIndex();
    if (value >= 0) Shown().Tone[Index + 1].Freq = static_cast<Integer>(value);
    Picture1[0]->update();
}

void FrmToneTips::Combo4_Click(int Index)
{
    ComboBox* list = Combo4[Index];
    const int li = list->ListIndex();
    if (li < 0) return;
    std::array<int, kRbToneCount> shown{};
    // Every row's shown length is passed, so RbLengthChoice judges the set as it would stand with
    // the new choice; Index + 1 is the tone number.
    for (int i = 0; i < kRbToneCount; ++i) shown[i] = Combo4[i]->ListIndex();
    switch (RbLengthChoice(ctx_.model, RbState, Index + 1, li, shown)) {
    case RbChoice::Same: return;
    case RbChoice::Refused: Reselect(list, Shown().Tone[Index + 1].ToneLong); return;
    case RbChoice::Store:
        Shown().Tone[Index + 1].ToneLong = static_cast<Integer>(li);
        Picture1[0]->update();
        RepairChannelRb(ctx_.model);
        return;
    }
}

void FrmToneTips::Command1_Click(int Index)
{
    // When RbPrepare declines, nothing plays and Play stays enabled.
    if (!player_.RbPrepare(RbState)) return;
    // Play stays disabled until RbPlay returns, whether it finished or was stopped.
    Command1[Index]->setEnabled(false);
    player_.RbPlay(RbState);
    StopPlay();
}

void FrmToneTips::StopPlay()
{
    // A flag of -1 tells a running playback to stop before its next tone; Play is enabled again.
    player_.RbStopFlag = -1;
    Command1[0]->setEnabled(true);
}

void FrmToneTips::Command2_Click(int)
{
    StopPlay();
}

void FrmToneTips::CommandClose_Click()
{
    // Reject goes through done, so the player is stopped as well.
    reject();
}

void FrmToneTips::done(int r)
{
    StopPlay();
    QDialog::done(r);
}

void FrmToneTips::Picture1_Paint(int, QPainter& painter)
{
    const QRect inner = Picture1[0]->contentsRect();
    // RbDraw lays out bars in twips, so the picture's inner size is converted first.
    const auto bars = RbDraw(Shown(), static_cast<Long>(PixelsToTwips(inner.width())),
                             static_cast<Long>(PixelsToTwips(inner.height())));
    painter.translate(inner.topLeft());
    // The scaling lets the bars be drawn in twips. If kTwipsPerPixel were 15, a bar 1500 twips
    // wide would cover 100 pixels.
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (const RbBar& bar : bars)
        painter.fillRect(QRectF(QPointF(bar.left, bar.top), QPointF(bar.right, bar.bottom)).normalized(),
                         QColor::fromRgb(bar.rgb));
}

} // namespace zt
