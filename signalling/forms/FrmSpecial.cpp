/*
 * Builds the 5-Tone special-call composer, shows the controls for the call type chosen in the
 * second list, and on OK gathers every box into a SpecialCallInput for ComposeSpecialCall. Frame1
 * holds the message call's ID and text, Frame2 the ANI call's ID and digit, and the PTT-ID type
 * shows neither. Each ID box has a leaving rule that refuses an ID that CalledIdTooShort rejects,
 * and OK first runs the rule of the box that still has the focus. Result is set only when
 * composing succeeds, together with the code number, the type text and the ANI digit picked.
 */
#include "FrmSpecial.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "FormBuilder.h"
#include "FormText.h"
#include "ItemLists.h"
#include "KeyFilter.h"
#include "LangText.h"
#include "QtText.h"
#include "Twips.h"

namespace zt {
namespace {

// The code number list offers items 0 to 99.
constexpr int kCodeNumbers = 100;
// The ANI digit list takes the first sixteen entries of kHexDigits, and its index is clamped to
// this count at OK.
constexpr int kAniDigits = 16;

// Frame1 and Frame2 share one rectangle, and Frame2 starts hidden. Controls sharing a name, such
// as Label1, Combo1, Text1 and Label2, form control arrays that are bound below by their index.
const ControlSpec kControls[] = {
    {.kind = Ctl::Label, .name = "Label1", .index = 0, .rect = {120, 180, 1560, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 0, .rect = {1800, 150, 1200, 315}, .tabIndex = 0},
    {.kind = Ctl::Label, .name = "Label1", .index = 1, .rect = {120, 600, 1560, 255}, .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo1", .index = 1, .rect = {1800, 570, 2400, 315}, .tabIndex = 1},
    {.kind = Ctl::Frame, .name = "Frame1", .rect = {120, 1020, 5160, 1500}},
    {.kind = Ctl::Label, .name = "Label2", .index = 0, .rect = {120, 390, 1460, 255}, .container = "Frame1",
     .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 0, .rect = {1680, 360, 1200, 315}, .tabIndex = 2,
     .container = "Frame1", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label3", .rect = {120, 870, 1460, 255}, .container = "Frame1", .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text2", .rect = {1680, 840, 3240, 315}, .tabIndex = 3, .container = "Frame1",
     .flags = ctl::SelectAll},
    {.kind = Ctl::Frame, .name = "Frame2", .rect = {120, 1020, 5160, 1500}, .flags = ctl::Hidden},
    {.kind = Ctl::Label, .name = "Label2", .index = 1, .rect = {120, 390, 1460, 255}, .container = "Frame2",
     .flags = ctl::Right},
    {.kind = Ctl::TextBox, .name = "Text1", .index = 1, .rect = {1680, 360, 1200, 315}, .tabIndex = 4,
     .container = "Frame2", .flags = ctl::SelectAll},
    {.kind = Ctl::Label, .name = "Label5", .rect = {120, 870, 1460, 255}, .container = "Frame2", .flags = ctl::Right},
    {.kind = Ctl::List, .name = "Combo3", .rect = {1680, 840, 900, 315}, .tabIndex = 5, .container = "Frame2"},
    {.kind = Ctl::Button, .name = "CommandOK", .rect = {1200, 2760, 1200, 375}, .tabIndex = 6},
    {.kind = Ctl::Button, .name = "CommandCancel", .rect = {3000, 2760, 1200, 375}, .tabIndex = 7},
};

const FormSpec kForm{.name = "FrmSpecial", .client = {0, 0, 5400, 3360}};

} // namespace

FrmSpecial::FrmSpecial(Context& ctx, SpecialTarget target, int gridRow, std::string ownId, int aniDigit,
                       QWidget* parent)
    : QDialog(parent), ctx_(ctx), target_(target), gridRow_(gridRow), ownId_(std::move(ownId)), aniDigit_(aniDigit)
{
    const FormControls c = BuildForm(*this, kForm, kControls);
    c.Bind(Label1);
    c.Bind(Combo1);
    c.Bind(Text1);
    c.Bind(Label2);
    Frame1 = c.Get<QGroupBox>("Frame1");
    Frame2 = c.Get<QGroupBox>("Frame2");
    Text2 = c.Get<QLineEdit>("Text2");
    Combo3 = c.Get<ComboBox>("Combo3");
    Label3 = c.Get<QLabel>("Label3");
    Label5 = c.Get<QLabel>("Label5");
    CommandOK = c.Get<QPushButton>("CommandOK");
    CommandCancel = c.Get<QPushButton>("CommandCancel");

    // Limits hold for the program's text too.
    Text1.ForEach([](int, QLineEdit* box) { box->setMaxLength(kCalledIdChars); });
    Text2->setMaxLength(kSpecialMessageChars);
    // The ID boxes take the digits and "A"; the message box takes the digits and the capital
    // letters.
    Text1.ForEach([](int, QLineEdit* box) { SetKeyFilter(box, CharSetFilter("0123456789A", true)); });
    SetKeyFilter(Text2, CharSetFilter("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", true));

    // Each ID box gets a rule bound to its own index, so the check and its message concern the box
    // being left.
    Text1.ForEach([this](int i, QLineEdit* box) { focus_.OnLostFocus(box, [this, i] { return Text1_LostFocus(i); }); });
    // Moving the focus to Cancel runs no rule, so the dialog can still be cancelled while a box
    // holds a short ID.
    focus_.Exempt(CommandCancel);

    Combo1.Connect(&ComboBox::Click, [this](int index) { Combo1_Click(index); });
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        // BeforeCommand runs the rule of a box that still has the focus; if that rule refuses, OK
        // does nothing.
        if (focus_.BeforeCommand()) CommandOK_Click();
    });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    Form_Load();
}

void FrmSpecial::Form_Load()
{
    LoadFormText(ctx_, this);
    auto option = [this](Long key) { return GetLangOptionText(ctx_, key); };
    SetCaption(this, option(60062));
    SetCaption(Label1[0], option(60063));
    SetCaption(Label1[1], option(60064));
    SetCaption(Frame1, option(60073));
    SetCaption(Label2[0], option(60076));
    SetCaption(Label2[1], option(60076));
    SetCaption(Label3, option(60077));
    SetCaption(Label5, option(60313));
    SetCaption(CommandOK, option(60024));
    SetCaption(CommandCancel, option(60025));
    Combo1[1]->Clear();
    Combo1[1]->AddItem(option(60073));
    Combo1[1]->AddItem("ANI");
    Combo1[1]->AddItem("PTTID");
    // For the two PTT-ID targets the first label gets its own text and the code number list is
    // hidden; the other targets keep the list.
    if (target_ == SpecialTarget::PttBegin) {
        SetCaption(Label1[0], option(60302));
        Combo1[0]->hide();
    } else if (target_ == SpecialTarget::PttEnd) {
        SetCaption(Label1[0], option(60303));
        Combo1[0]->hide();
    }
    // Each label is placed 100 to the left of its control once its caption is set.
    PlaceLabelLeftOf(Label1[0], Combo1[0], 100);
    PlaceLabelLeftOf(Label1[1], Combo1[1], 100);
    PlaceLabelLeftOf(Label2[0], Text1[0], 100);
    PlaceLabelLeftOf(Label3, Text2, 100);
    PlaceLabelLeftOf(Label2[1], Text1[1], 100);
    PlaceLabelLeftOf(Label5, Combo3, 100);

    FillSpecialLists();
    HideTypeFrames();
    // The message type is selected only after the lists are filled and both frames are hidden.
    Combo1[1]->SetListIndex(0);
}

void FrmSpecial::FillSpecialLists()
{
    Combo3->Clear();
    for (int k = 0; k < kAniDigits; ++k) Combo3->AddItem(std::string(1, kHexDigits[k]));
    FillCombo(*Combo1[0], NumberItems(0, kCodeNumbers - 1));
    // gridRow_ is one more than the code number: row 5 preselects item 4, and a row below 1
    // selects item 0.
    Combo1[0]->SetListIndexOrFirst(gridRow_ < 1 ? 0 : gridRow_ - 1);
}

// Besides hiding both frames, this restores the caller's stored ANI digit, so every type change
// discards a digit picked in the dialog.
void FrmSpecial::HideTypeFrames()
{
    Frame1->hide();
    Frame2->hide();
    // A stored digit that no item holds selects "0".
    Combo3->SetListIndexOrFirst(aniDigit_);
}

void FrmSpecial::Combo1_Click(int index)
{
    // Only the type list, index 1, switches frames; a change in the code number list does nothing
    // here.
    if (index != 1) return;
    HideTypeFrames();
    // Item 0 shows the message frame and item 1 the ANI frame, captioned with the item's text;
    // item 2 (PTTID) shows no frame.
    switch (Combo1[1]->ListIndex()) {
    case 0: Frame1->show(); break;
    case 1:
        SetCaption(Frame2, Combo1[1]->Text());
        Frame2->show();
        break;
    default: break;
    }
}

// Returns true when the box may be left; an ID that is too short shows the language message "900C"
// and refuses.
bool FrmSpecial::Text1_LostFocus(int index)
{
    if (!CalledIdTooShort(ToLatin1Bytes(Text1[index]->text()))) return true;
    ctx_.Messages().Show(GetLangMsgText(ctx_, "900C"), MsgButtons::Ok);
    return false;
}

void FrmSpecial::CommandOK_Click()
{
    SpecialCallInput in;
    in.target = target_;
    // A list with no selection gives index -1, which is taken as type 0.
    in.type = static_cast<SpecialType>(std::max(Combo1[1]->ListIndex(), 0));
    in.messageId = ToLatin1Bytes(Text1[0]->text());
    in.message = ToLatin1Bytes(Text2->text());
    in.aniId = ToLatin1Bytes(Text1[1]->text());
    // The clamp keeps the index inside the sixteen digits, so an unselected list gives the first
    // one.
    in.aniDigit = kHexDigits[std::clamp(Combo3->ListIndex(), 0, kAniDigits - 1)];
    in.ownId = ownId_;
    in.messageLabel = GetLangOptionText(ctx_, 60084);
    const SpecialCall call = ComposeSpecialCall(in);
    // A short ID is reported through the rule of the box the type uses, Text1[0] for a message
    // call and Text1[1] otherwise; the dialog stays open and Result stays empty.
    if (call.idTooShort) {
        Text1_LostFocus(in.type == SpecialType::Message ? 0 : 1);
        return;
    }
    // codeNumber is the code list's index, or 0 when nothing is selected.
    result_ = FrmSpecialResult{target_, std::max(Combo1[0]->ListIndex(), 0), call, Combo1[1]->Text(),
                               std::max(Combo3->ListIndex(), 0)};
    accept();
}

void FrmSpecial::CommandCancel_Click()
{
    reject();
}

} // namespace zt
