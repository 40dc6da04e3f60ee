/*
 * Builds the 2-Tone dialog from a control table, wires its events and loads the 2-Tone block of
 * the edit copy into it. Grid cells are edited through two hidden line edits that are floated over
 * the current cell: Text3 for the name column and Text1 for the other columns. EnterCell first
 * commits the previous cell through CommitGridCell and then places the editor for the new cell;
 * CurTone2Row and CurTone2Col remember which cell the open editor belongs to. ShowTone2Data and
 * SaveTone2Data move the other controls to and from a Tone2FormValues. OK saves, commits the open
 * cell and confirms the edit copy.
 */
#include "Frm2Tone.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "FormBuilder.h"
#include "FormText.h"
#include "KeyFilter.h"
#include "LangText.h"
#include "QtText.h"
#include "SignallingKeys.h"
#include "TwoTone.h"
#include "TwoToneGrid.h"

namespace zt {
namespace {

// Space left between each label and the control it is placed beside.
constexpr int kLabelGap = 100;
// Maximum characters of a tone text box, used for Text1 and Text2(0) to Text2(3).
constexpr int kToneBoxChars = 6;
// Maximum characters of the grid's name editor, Text3.
constexpr int kNameChars = 7;
// Height of the grid's header row, which holds the column captions.
constexpr int kHeaderRowHeight = 500;

// The tab control: two pages, "SSTab1Tab0" (encode) and "SSTab1Tab1" (decode).
QWidget* MakeTabs(QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    // The page object names are the container names that kEncode and kDecode give the controls in
    // kControls; they must stay equal.
    for (const char* name : {"SSTab1Tab0", "SSTab1Tab1"}) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        // The tab captions start empty; Form_Load sets them from the language file.
        tabs->addTab(page, QString());
    }
    return tabs;
}

QWidget* MakeGrid(QWidget* parent)
{
    auto* grid = new FlexGrid(parent);
    grid->SetRows(kTone2GridRows);
    grid->SetCols(kTone2GridCols);
    return grid;
}

// Must equal the page names created in MakeTabs.
constexpr const char* kEncode = "SSTab1Tab0";
constexpr const char* kDecode = "SSTab1Tab1";

// Each entry gives a control's kind, name, array index, rectangle, tab order and container page.
// Text1 and Text3 start hidden at 0, 0 until a grid cell places them.
const ControlSpec kControls[] = {
    {.kind = Ctl::Custom, .name = "SSTab1", .rect = {120, 120, 7560, 5760}, .make = MakeTabs},
    // Encode tab: the list grid with its two floating editors, the times and the side tone.
    {.kind = Ctl::Custom, .name = "MSHFlexGrid1", .rect = {120, 120, 3900, 4920}, .tabIndex = 0, .container = kEncode,
     .make = MakeGrid},
    {.kind = Ctl::TextBox, .name = "Text1", .rect = {0, 0, 1000, 300}, .container = kEncode,
     .flags = ctl::Hidden | ctl::Centred | ctl::SelectAll, .maxLength = kToneBoxChars},
    {.kind = Ctl::TextBox, .name = "Text3", .rect = {0, 0, 1000, 300}, .container = kEncode,
     .flags = ctl::Hidden | ctl::Centred | ctl::SelectAll, .maxLength = kNameChars},
    {.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {4200, 270, 1800, 255}, .container = kEncode},
    {.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {6120, 240, 1215, 315}, .tabIndex = 1, .container = kEncode},
    {.kind = Ctl::Label, .name = "Label1", .index = 1, .rect = {4200, 750, 1800, 255}, .container = kEncode},
    {.kind = Ctl::List, .name = "Combo1", .index = 1, .rect = {6120, 720, 1215, 315}, .tabIndex = 2, .container = kEncode},
    {.kind = Ctl::Label, .name = "Label1", .index = 2, .rect = {4200, 1230, 1800, 255}, .container = kEncode},
    {.kind = Ctl::List, .name = "Combo1", .index = 2, .rect = {6120, 1200, 1215, 315}, .tabIndex = 3, .container = kEncode},
    {.kind = Ctl::Label, .name = "Label1", .index = 3, .rect = {4200, 1710, 1800, 255}, .container = kEncode},
    {.kind = Ctl::List, .name = "Combo1", .index = 3, .rect = {6120, 1680, 1215, 315}, .tabIndex = 4, .container = kEncode},
    {.kind = Ctl::Label, .name = "Label1", .index = 4, .rect = {4200, 2190, 1800, 255}, .container = kEncode},
    {.kind = Ctl::List, .name = "Combo1", .index = 4, .rect = {6120, 2160, 1215, 315}, .tabIndex = 5, .container = kEncode},
    {.kind = Ctl::Check, .name = "Check1", .rect = {4680, 2760, 2655, 300}, .tabIndex = 6, .container = kEncode},
    // Decode tab: tones A to D, the decode pair and the decode response.
    {.kind = Ctl::Label, .name = "Label3", .index = 0, .rect = {120, 390, 2400, 255}, .container = kDecode},
    {.kind = Ctl::TextBox, .name = "Text2", .index = 0, .rect = {2640, 360, 1215, 315}, .tabIndex = 7,
     .container = kDecode, .flags = ctl::SelectAll, .maxLength = kToneBoxChars},
    {.kind = Ctl::Label, .name = "Label3", .index = 1, .rect = {120, 870, 2400, 255}, .container = kDecode},
    {.kind = Ctl::TextBox, .name = "Text2", .index = 1, .rect = {2640, 840, 1215, 315}, .tabIndex = 8,
     .container = kDecode, .flags = ctl::SelectAll, .maxLength = kToneBoxChars},
    {.kind = Ctl::Label, .name = "Label3", .index = 2, .rect = {120, 1350, 2400, 255}, .container = kDecode},
    {.kind = Ctl::TextBox, .name = "Text2", .index = 2, .rect = {2640, 1320, 1215, 315}, .tabIndex = 9,
     .container = kDecode, .flags = ctl::SelectAll, .maxLength = kToneBoxChars},
    {.kind = Ctl::Label, .name = "Label3", .index = 3, .rect = {120, 1830, 2400, 255}, .container = kDecode},
    {.kind = Ctl::TextBox, .name = "Text2", .index = 3, .rect = {2640, 1800, 1215, 315}, .tabIndex = 10,
     .container = kDecode, .flags = ctl::SelectAll, .maxLength = kToneBoxChars},
    {.kind = Ctl::Label, .name = "Label2", .index = 0, .rect = {120, 2550, 2400, 255}, .container = kDecode},
    {.kind = Ctl::List, .name = "Combo2", .index = 0, .rect = {2640, 2520, 1215, 315}, .tabIndex = 11, .container = kDecode},
    {.kind = Ctl::Label, .name = "Label2", .index = 1, .rect = {120, 3030, 2400, 255}, .container = kDecode},
    {.kind = Ctl::List, .name = "Combo2", .index = 1, .rect = {2640, 3000, 2400, 315}, .tabIndex = 12, .container = kDecode},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {4800, 6000, 1215, 375}, .tabIndex = 13},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {6360, 6000, 1215, 375}, .tabIndex = 14},
};

const FormSpec kForm{.name = "Frm2Tone", .client = {0, 0, 7800, 6600}};

// Grid header texts (OPTION keys) of columns 0 to 3.
constexpr Long kHeaderKeys[] = {60053, 60054, 60055, 60304};
// Label texts (OPTION keys) of Combo1(0) to Combo1(4).
constexpr Long kTimeLabelKeys[] = {60045, 60046, 60047, 60048, 60307};
// Each letter is put in front of one shared tone label: tone 0 gets "A" plus the label text.
const char* const kToneLetters[] = {"A", "B", "C", "D"};

} // namespace

Frm2Tone::Frm2Tone(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // The controls are created from the table, then looked up by name; Bind fills each control
    // array with the controls that have its name.
    const FormControls c = BuildForm(*this, kForm, kControls);
    SSTab1 = c.Get<QTabWidget>("SSTab1");
    c.Bind(Combo1);
    c.Bind(Label1);
    Check1 = c.Get<QCheckBox>("Check1");
    c.Bind(Combo2);
    c.Bind(Label2);
    c.Bind(Text2);
    c.Bind(Label3);
    MSHFlexGrid1 = c.Get<FlexGrid>("MSHFlexGrid1");
    Text1 = c.Get<QLineEdit>("Text1");
    Text3 = c.Get<QLineEdit>("Text3");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    // Each decode tone box accepts decimal keys only, and its lost-focus rule rewrites the text
    // through Text2_LostFocus.
    Text2.ForEach([this](int box, QLineEdit* text) {
        SetKeyFilter(text, DecimalKeyFilter());
        focus_.OnLostFocus(text, [this, box] {
            Text2_LostFocus(box);
            return true;
        });
    });
    // Enter in the floating editors moves the editor through the grid.
    KeyFilterOptions toneEnter;
    // Enter in the tone editor goes to Text1_Enter, which moves the editor through the grid
    // instead of the focus moving on.
    toneEnter.moveFocus = [this] { Text1_Enter(); };
    SetKeyFilter(Text1, DecimalKeyFilter(), toneEnter);
    KeyFilterOptions nameEnter;
    nameEnter.moveFocus = [this] { Text3_Enter(); };
    // The name editor has its own key filter; Enter goes to Text3_Enter.
    SetKeyFilter(Text3, Tone2NameKeyFilter(), nameEnter);

    // Only Combo2 clicks are handled; Combo2_Click reacts only to the decode pair list.
    Combo2.Connect(&ComboBox::Click, [this](int index) { Combo2_Click(index); });
    connect(MSHFlexGrid1, &FlexGrid::Click, this, [this] { MSHFlexGrid1_Click(); });
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, [this] { MSHFlexGrid1_EnterCell(); });
    connect(MSHFlexGrid1, &FlexGrid::Scroll, this, [this] { MSHFlexGrid1_Scroll(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // Runs after every hook and connection is in place; FormLoaded keeps the grid handlers idle
    // while it fills the grid.
    Form_Load();
}

Frm2Tone::~Frm2Tone()
{
    // The grid is a child widget, and Qt destroys it after this class's members, so its signals to
    // this dialog are cut first.
    MSHFlexGrid1->disconnect(this);
}

void Frm2Tone::Form_Load()
{
    // Grid click and enter-cell events return at once until loading ends.
    FormLoaded = false;
    // 0 and 0 mean no cell is under an editor, so CommitGridCell does nothing.
    CurTone2Row = 0;
    CurTone2Col = 0;
    Text1->hide();
    Text3->hide();

    LoadFormText(ctx_, this);
    const auto option = [this](Long key) { return GetLangOptionText(ctx_, key); };
    SetCaption(this, option(60051));
    SSTab1->setTabText(0, ToQ(option(60043)));
    SSTab1->setTabText(1, ToQ(option(60044)));
    // Label1(0) to Label1(4) take their texts from kTimeLabelKeys in the same order.
    for (int i = 0; i < 5; ++i) SetCaption(Label1[i], option(kTimeLabelKeys[i]));
    SetCaption(Check1, option(60312));
    SetCaption(Label2[0], option(60049));
    SetCaption(Label2[1], option(60050));
    // kHeaderKeys holds one key for each grid column written here.
    for (int col = 0; col < kTone2GridCols; ++col) MSHFlexGrid1->SetTextMatrix(0, col, ToQ(option(kHeaderKeys[col])));
    SetCaption(CommandOK, option(60024));
    SetCaption(CommandCancel, option(60025));
    const std::string toneLabel = option(60056);
    for (int k = 0; k < kTone2Tones; ++k) SetCaption(Label3[k], kToneLetters[k] + toneLabel);
    // The three decode response items; their order is the index that ShowTone2Data and
    // SaveTone2Data use as option.
    FillCombo(*Combo2[1], {option(60057), option(60058), option(60059)});

    for (int i = 0; i < 5; ++i) PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
    for (int j = 0; j < 2; ++j) PlaceLabelLeftOf(Label2[j], Combo2[j], kLabelGap);
    for (int k = 0; k < kTone2Tones; ++k) PlaceLabelLeftOf(Label3[k], Text2[k], kLabelGap);

    // The lists are filled before ShowTone2Data selects items in them by index.
    InitComboLists();
    InitGrid();
    // Makes the edit copy that ShowTone2Data reads from RadioDataEdit.
    BeginTone2Edit(ctx_.model);
    ShowTone2Data();
    FormLoaded = true;
}

void Frm2Tone::InitComboLists()
{
    // The three encode time lists share one item list.
    for (int i = 0; i < 3; ++i) FillCombo(*Combo1[i], Tone2TimeItems());
    FillCombo(*Combo1[3], Tone2GapTimeItems());
    FillCombo(*Combo1[4], Tone2ResetTimeItems());
    FillCombo(*Combo2[0], Tone2PairItems());
}

void Frm2Tone::InitGrid()
{
    FlexGrid& g = *MSHFlexGrid1;
    g.SetRowHeight(0, kHeaderRowHeight);
    g.SetColWidth(0, kTone2Col0Width);
    // Column 0 keeps a fixed width; the other columns share a width derived from the grid's pixel
    // width converted to twips.
    const int width = Tone2GridColumnWidth(static_cast<int>(PixelsToTwips(g.width())));
    for (int col = 1; col < kTone2GridCols; ++col) g.SetColWidth(col, width);
    // Row r shows number r - 1: row 1 shows "0".
    for (int row = 1; row <= kTone2LastRow; ++row) g.SetTextMatrix(row, 0, QString::number(row - 1));
    for (int col = 0; col < kTone2GridCols; ++col) {
        g.SetColAlignment(col, Qt::AlignCenter);
        g.SetCellForeColor(0, col, kGridHeaderFore);
    }
    for (int row = 1; row <= kTone2LastRow; ++row) g.SetCellForeColor(row, 0, kGridNumberFore);
}

void Frm2Tone::ShowTone2Data()
{
    T2ToneData& t = ctx_.model.RadioDataEdit.Tone2Data;
    for (int row = 1; row <= kTone2LastRow; ++row) {
        // The row's cell texts start at column 1: grid column 1 takes cells[0].
        const auto cells = Tone2GridRow(t.List[row]);
        for (int col = kTone2Col1; col <= kTone2NameCol; ++col)
            MSHFlexGrid1->SetTextMatrix(row, col, FromLatin1Bytes(cells[static_cast<std::size_t>(col - 1)]));
    }

    // Calls the free function of the same name, not this member, to turn the block into the
    // controls' values.
    const Tone2FormValues v = zt::ShowTone2Data(t);
    Combo2[0]->SetListIndex(v.decPair);
    Combo2[1]->SetListIndex(v.option);
    Combo1[0]->SetListIndex(v.time1);
    Combo1[1]->SetListIndex(v.time2);
    Combo1[2]->SetListIndex(v.time3);
    Combo1[3]->SetListIndex(v.gapTime);
    Combo1[4]->SetListIndex(v.resetTime);
    Check1->setChecked(v.sideTone);
    // The boxes of the stored pair; none when the stored pair has no item.
    for (int k = 0; k < kTone2Tones; ++k) {
        Text2[k]->setEnabled(v.toneEnabled[static_cast<std::size_t>(k)]);
        Text2[k]->setText(ToQ(v.tones[static_cast<std::size_t>(k)]));
    }
}

void Frm2Tone::SaveTone2Data()
{
    Tone2FormValues v;
    v.time1 = Combo1[0]->ListIndex();
    v.time2 = Combo1[1]->ListIndex();
    v.time3 = Combo1[2]->ListIndex();
    v.gapTime = Combo1[3]->ListIndex();
    v.resetTime = Combo1[4]->ListIndex();
    v.sideTone = Check1->isChecked();
    v.decPair = Combo2[0]->ListIndex();
    v.option = Combo2[1]->ListIndex();
    for (int k = 0; k < kTone2Tones; ++k) v.tones[static_cast<std::size_t>(k)] = FromQ(Text2[k]->text());
    zt::SaveTone2Data(v, ctx_.model.RadioDataEdit.Tone2Data);
    // The boxes show the checked texts the block was stored from.
    for (int k = 0; k < kTone2Tones; ++k) Text2[k]->setText(ToQ(v.tones[static_cast<std::size_t>(k)]));
}

void Frm2Tone::CommitGridCell(int row, int col)
{
    // Nothing is committed while no cell is under edit (0 and 0).
    if (CurTone2Row < 1 || CurTone2Col < 1) return;
    // The name column is edited in Text3; every other column in Text1.
    const QLineEdit* editor = col == kTone2NameCol ? Text3 : Text1;
    // Only the cells that CommitTone2Cell reports as changed are rewritten, so one commit can
    // update more than one column of the row.
    const auto changed = CommitTone2Cell(ctx_.model.RadioDataEdit.Tone2Data, row, col, ToLatin1Bytes(editor->text()),
                                         ctx_.model.TemplateEditMode);
    for (const auto& cell : changed) MSHFlexGrid1->SetTextMatrix(row, cell.col, FromLatin1Bytes(cell.text));
}

void Frm2Tone::Combo2_Click(int index)
{
    // Only the decode pair list (index 0) changes which tone boxes are usable.
    if (index != 0) return;
    const auto on = Tone2PairBoxes(Combo2[0]->ListIndex());
    for (int k = 0; k < kTone2Tones; ++k) Text2[k]->setEnabled(on[static_cast<std::size_t>(k)]);
}

void Frm2Tone::Text2_LostFocus(int index)
{
    // LeaveToneBox rewrites the box text when the focus leaves.
    Text2[index]->setText(ToQ(LeaveToneBox(FromQ(Text2[index]->text()))));
}

void Frm2Tone::MSHFlexGrid1_Click()
{
    if (!FormLoaded) return;
    // A click runs the same placement as entering a cell, so clicking also opens the editor on the
    // clicked cell.
    MSHFlexGrid1_EnterCell();
}

void Frm2Tone::MSHFlexGrid1_EnterCell()
{
    if (!FormLoaded) return;
    FlexGrid& g = *MSHFlexGrid1;
    const int row = g.Row();
    const int col = g.Col();
    // The header row and column 0 have no editor.
    if (row < 1 || col < 1) return;
    // When Tone2EnterGoesToColumn1 says so, nothing is committed here and the current cell moves
    // to column 1 instead.
    if (Tone2EnterGoesToColumn1(row, col, FromQ(g.TextMatrix(row, kTone2Col1)), CurTone2Row, CurTone2Col,
                                FromQ(Text1->text()))) {
        // Entering column 1 raises this handler again, which opens the editor there.
        g.SetCol(kTone2Col1);
        return;
    }
    // The previous cell is committed before CurTone2Row and CurTone2Col are moved on to the new
    // cell.
    CommitGridCell(CurTone2Row, CurTone2Col);
    CurTone2Row = static_cast<Integer>(row);
    CurTone2Col = static_cast<Integer>(col);
    // Both editors are hidden first, so only the one chosen next is shown.
    Text1->hide();
    Text3->hide();

    QLineEdit* editor = col == kTone2NameCol ? Text3 : Text1;
    editor->setText(g.TextMatrix(row, col));
    // The flag makes MSHFlexGrid1_Scroll ignore this scroll. Without it, that handler would commit
    // and hide the editor that is just being opened.
    scrollingToEditor_ = true;
    g.scrollTo(g.Model()->index(row - 1, col - 1));
    scrollingToEditor_ = false;
    // Placed after the scroll, so the editor covers the cell where it now shows.
    g.PlaceOverCurrentCell(editor);
    editor->show();
    editor->raise();
    editor->setFocus();
}

void Frm2Tone::MSHFlexGrid1_Scroll()
{
    if (scrollingToEditor_) return;
    // A scroll by the user commits the open editor and hides it. CurTone2Row and CurTone2Col keep
    // the cell.
    CommitGridCell(CurTone2Row, CurTone2Col);
    Text1->hide();
    Text3->hide();
}

void Frm2Tone::Text1_Enter()
{
    FlexGrid& g = *MSHFlexGrid1;
    // Tone2ToneEditorEnter decides both whether the open cell is committed before the move and
    // which cell comes next.
    const Tone2ToneEnter enter = Tone2ToneEditorEnter(g.Row(), g.Col(), FromQ(Text1->text()));
    if (enter.commitFirst) CommitGridCell(CurTone2Row, CurTone2Col);
    g.SetRowCol(enter.next.row, enter.next.col);
}

void Frm2Tone::Text3_Enter()
{
    const Tone2Cell next = Tone2NameEditorEnter(MSHFlexGrid1->Row());
    // Only the current cell moves; this routine commits nothing itself.
    MSHFlexGrid1->SetRowCol(next.row, next.col);
}

void Frm2Tone::CommandOK_Click()
{
    focus_.BeforeCommand();
    // The controls are saved first; the open grid cell is committed next; ConfirmTone2Edit then
    // hands the edit copy back to the live settings.
    SaveTone2Data();
    CommitGridCell(CurTone2Row, CurTone2Col);
    ConfirmTone2Edit(ctx_);
    accept();
}

void Frm2Tone::CommandCancel_Click()
{
    // Closes without ConfirmTone2Edit, so the edit copy is not handed back.
    reject();
}

} // namespace zt
