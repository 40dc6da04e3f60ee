// Pasting into every kind of text box, end to end: the box's dialog opened as the
// user opens it, text put in by each paste route, OK pressed, the model read back.
// Filtered boxes take no pasted text; the decode name box and unfiltered boxes
// take it as if typed, cut at their limit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "ChannelList.h"
#include "FindControl.h"
#include "FlexGrid.h"
#include "FrmPassWord.h"
#include "MainWindowFixture.h"
#include "PasteRoutes.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

constexpr int kBookEntry = 2;     // grid row 3
constexpr int kTwoToneEntry = 21; // grid row 21
constexpr int kFiveToneEntry = 8; // grid row 8, code number 7

// The records whose fields the boxes edit.
ChannelRecord& Channel1(Model& m)
{
    const int at = FindChannel(m, 1);
    if (at < 0) throw std::logic_error("the data set has no channel 1");
    return m.ChannelList[at];
}
OptionData& Options(Model& m) { return m.RadioData().Options; }
TDTMFData& Dtmf(Model& m) { return m.RadioData().DTMFData; }
TDTMFCode& DtmfM1(Model& m) { return Dtmf(m).Codes[0]; }
TDTMFRemoteCode& DtmfKill(Model& m) { return Dtmf(m).KillCode; }
CommBookEntry& BookEntry(Model& m) { return m.CommBook()[kBookEntry]; }
T2ToneCode& TwoToneEntry(Model& m) { return m.Tone2List()[kTwoToneEntry]; }
T5ToneData& FiveTone(Model& m) { return m.RadioData().Tone5Data; }
T5ToneCode& FiveToneEntry(Model& m) { return FiveTone(m).List[kFiveToneEntry]; }
TInfoCode& DecodeCode1(Model& m) { return FiveTone(m).InfoCode[1]; } // the one the decode panel shows first

template <std::size_t N, class Length>
void PutCode(FixText<N>& code, Length& length, const std::string& text)
{
    code.Set(text);
    length = static_cast<Length>(text.size());
}
// A code with its stored length; a length that does not match the code is shown.
template <std::size_t N, class Length>
std::string StoredCode(const FixText<N>& code, Length length)
{
    const std::string text = code.Trim();
    if (static_cast<std::size_t>(length) == text.size()) return text;
    return text + " (length " + std::to_string(length) + ")";
}

// Where the text of a box ends up in the model: put writes the value the
// dialog then shows, get reads what its OK stored.
struct Field {
    void (*put)(Model&, const std::string&);
    std::string (*get)(Model&);
};
// The text field Text of the record Of gives.
template <auto Of, auto Text>
Field TextField()
{
    return {[](Model& m, const std::string& s) { (Of(m).*Text).Set(s); },
            [](Model& m) { return (Of(m).*Text).Trim(); }};
}
// The code and its length of the record Of gives.
template <auto Of>
Field CodeField()
{
    return {[](Model& m, const std::string& s) { PutCode(Of(m).Code, Of(m).CodeLen, s); },
            [](Model& m) { return StoredCode(Of(m).Code, Of(m).CodeLen); }};
}

const Field kChannelName = TextField<&Channel1, &ChannelRecord::Name>();
const Field kPowerOnMessage = TextField<&Options, &OptionData::PowerOnMessage>();
const Field kDtmfM1 = CodeField<&DtmfM1>();
const Field kDtmfKill = CodeField<&DtmfKill>();
const Field kDtmfOwnId{[](Model& m, const std::string& s) { PutCode(Dtmf(m).OwnID, Dtmf(m).IDLen, s); },
                       [](Model& m) { return StoredCode(Dtmf(m).OwnID, Dtmf(m).IDLen); }};
const Field kTestValue0{[](Model& m, const std::string& s) { m.TestData[0] = std::stoi(s); },
                        [](Model& m) { return std::to_string(m.TestData[0]); }};
const Field kBookCallId = TextField<&BookEntry, &CommBookEntry::CallID>();
const Field kBookName = TextField<&BookEntry, &CommBookEntry::Name>();
const Field kTwoToneName = TextField<&TwoToneEntry, &T2ToneCode::Name>();
const Field kFiveToneName = TextField<&FiveToneEntry, &T5ToneCode::Name>();
const Field kFiveToneCode = CodeField<&FiveToneEntry>();
const Field kDecodeCode = CodeField<&DecodeCode1>();
const Field kDecodeName = TextField<&DecodeCode1, &TInfoCode::Name>();
const Field kPassword{[](Model& m, const std::string& s) { m.PassWord = s; }, [](Model& m) { return m.PassWord; }};

// How the user reaches the dialog that holds the box: a command of the main
// window, and in its dialog the button that opens the composer holding the box
// (none: the box is in the first dialog). The password dialog, which a transfer
// asks for, is opened on its own.
struct Way {
    const char* command;
    const char* button = nullptr;
};
const Way kChannelEditor{"mnuEditCH"};
const Way kOptionEditor{"MnuViewSetMode"};
const Way kDtmfEditor{"MnuViewDTMF"};
const Way kDtmfComposer{"MnuViewDTMF", "CommandSpecial"};
const Way kTestDataDialog{"mnuTestData"};
const Way kBookEditor{"MnuCommBook"};
const Way kTwoToneEditor{"MnuView2Tone"};
const Way kFiveToneEditor{"MnuView5Tone"};
const Way kFiveToneComposer{"MnuView5Tone", "Command1"};
const Way kPasswordDialog{nullptr};

struct Cell {
    int row = 0, col = 0; // 0: no cell to enter
};
struct Typed {
    const char* box = nullptr;
    const char* keys = nullptr;
};

struct Case {
    const char* name;
    Way way;
    Cell cell{};        // the grid cell of the first dialog entered before the paste
    Typed typed{};      // keys the user types first, into another box of the box's dialog
    const char* box;    // objectName of the box; its whole text is selected for the paste
    Field field;
    const char* start;  // the model's value before, which the dialog shows
    const char* pasted;
    const char* stored; // the model's value after OK
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Each box's filter or limit shows in what the pasted text would have changed;
// a composer's box starts with its own text ("000", or empty) and composes into
// the field. The drop lands after the box's text: the boxes that take pasted
// text start empty, so that every route stores the same.
const Case kCases[] = {
    {.name = "ChannelNameCharacter", .way = kChannelEditor, .box = "Text1(3)", .field = kChannelName,
     .start = "AB#-1:", .pasted = "ab.#", .stored = "AB#-1:"},
    {.name = "OptionMessageCharacter", .way = kOptionEditor, .box = "Text1(1)", .field = kPowerOnMessage,
     .start = "12345678", .pasted = "ab.#", .stored = "12345678"},
    {.name = "DtmfOwnIdDigits", .way = kDtmfEditor, .box = "Text3", .field = kDtmfOwnId, .start = "1234",
     .pasted = "12ab5678", .stored = "1234"},
    {.name = "TestValueDigits", .way = kTestDataDialog, .box = "Text1(0)", .field = kTestValue0, .start = "100",
     .pasted = "42", .stored = "100"},
    {.name = "DtmfMemoryCodeOf24", .way = kDtmfEditor, .box = "Text2(0)", .field = kDtmfM1, .start = "123",
     .pasted = "12345678901234567890123456789012", .stored = "123"},
    {.name = "DtmfKillCodeOf14", .way = kDtmfEditor, .box = "Text2(18)", .field = kDtmfKill, .start = "4321",
     .pasted = "12345678901234567890", .stored = "4321"},
    {.name = "DtmfComposerNumber", .way = kDtmfComposer, .box = "Text1", .field = kDtmfM1, .start = "123",
     .pasted = "a!b", .stored = "000E000"},
    {.name = "BookCallIdCell", .way = kBookEditor, .cell = {kBookEntry + 1, 1}, .box = "Text1", .field = kBookCallId,
     .start = "7", .pasted = "12a34", .stored = "7"},
    {.name = "BookNameCell", .way = kBookEditor, .cell = {kBookEntry + 1, 2}, .box = "Text1", .field = kBookName,
     .start = "AB 1", .pasted = "ab~1.x", .stored = "AB 1"},
    {.name = "TwoToneNameCell", .way = kTwoToneEditor, .cell = {kTwoToneEntry, 3}, .box = "Text3",
     .field = kTwoToneName, .start = "Base", .pasted = "12345678901234", .stored = "Base"},
    {.name = "FiveToneNameCell", .way = kFiveToneEditor, .cell = {kFiveToneEntry, 5}, .box = "Text6",
     .field = kFiveToneName, .start = "Base", .pasted = "Nm~é l", .stored = "Base"},
    {.name = "FiveToneDecodeCode", .way = kFiveToneEditor, .box = "Text5", .field = kDecodeCode, .start = "12AB",
     .pasted = "xyz!@#123456", .stored = "12AB"},
    {.name = "FiveToneComposerId", .way = kFiveToneComposer, .cell = {kFiveToneEntry, 1}, .box = "Text1(0)",
     .field = kFiveToneCode, .start = "123", .pasted = "z!x9?", .stored = "123"},
    {.name = "FiveToneComposerMessage", .way = kFiveToneComposer, .cell = {kFiveToneEntry, 1},
     .typed = {"Text1(0)", "23456"}, .box = "Text2", .field = kFiveToneCode, .start = "123",
     .pasted = "hello, world!", .stored = "E123456E"},
    // Filtered as typed: codes above 127 and control characters dropped, cut at 7.
    {.name = "FiveToneDecodeNameTakesPaste", .way = kFiveToneEditor, .box = "Text7", .field = kDecodeName,
     .start = "", .pasted = "Nm~é l\tXYZ", .stored = "Nm~ lXY"},
    // No filter: only control characters dropped, cut at 4; stored in Latin-1.
    {.name = "PasswordTakesPaste", .way = kPasswordDialog, .box = "Text1", .field = kPassword, .start = "",
     .pasted = "a\tb~é12", .stored = "ab~\xE9"},
};

class PasteIntoEveryBox : public ::testing::TestWithParam<std::tuple<const Variant*, Case>> {
protected:
    PasteIntoEveryBox() : f(*std::get<0>(GetParam()))
    {
        Model& m = f.M();
        // The grid rows hold entries in use, so that their cells have editors.
        TwoToneEntry(m).Empty = 0;
        TwoToneEntry(m).Div1Lo = 100;
        TwoToneEntry(m).Freq1Hi = 19;
        FiveToneEntry(m).Empty = 0;
        PutCode(FiveToneEntry(m).Code, FiveToneEntry(m).CodeLen, "123");
        DecodeCode1(m).Func = 1; // a function that takes a name
        FiveTone(m).SelfID.Set("12345"); // the 5-Tone editor's OK needs a complete own ID
        w = f.Open();
        w->SetModalRunner(&runner);
        w->resize(1000, 700);
        w->show();
        w->tvTreeView_NodeClick("N1");
        w->MSFlexGrid1[0]->SetRowCol(1, 1); // channel 1, which the channel editor edits
    }
    static const Case& C() { return std::get<1>(GetParam()); }

    // Puts the start into the model, opens the dialogs, pastes by the route into
    // the box with its text selected, and presses OK in each dialog.
    void PasteAndOk(PasteRoute route)
    {
        const Case& c = C();
        c.field.put(f.M(), c.start);
        bool pasted = false, accepted = false;
        QDialog* first = nullptr;
        runner.script = [&](QDialog& d) {
            const bool holdsBox = first || !c.way.button;
            if (!first) first = &d;
            if (&d == first && c.cell.row > 0) {
                auto* grid = d.findChild<FlexGrid*>();
                ASSERT_NE(grid, nullptr);
                grid->SetRowCol(c.cell.row, c.cell.col);
            }
            if (holdsBox) {
                if (c.typed.box) QTest::keyClicks(Control<QLineEdit>(d, c.typed.box), c.typed.keys);
                QLineEdit* box = Control<QLineEdit>(d, c.box);
                ASSERT_TRUE(box->isVisible());
                box->selectAll();
                PasteInto(box, route, QString::fromUtf8(c.pasted));
                pasted = true;
            } else {
                Control<QPushButton>(d, c.way.button)->click();
            }
            Control<QPushButton>(d, "CommandOK")->click();
            if (&d == first) accepted = d.result() == QDialog::Accepted;
        };
        if (c.way.command) {
            w->Action(c.way.command)->trigger();
        } else {
            FrmPassWord dialog(f.env.ctx);
            runner.RunModal(dialog);
        }
        ASSERT_TRUE(pasted) << "the box was never reached";
        ASSERT_TRUE(accepted) << "OK did not close the dialog";
        EXPECT_EQ(c.field.get(f.M()), c.stored);
    }

    MainWindowFixture f;
    FakeModalRunner runner;
    std::unique_ptr<frmMain> w;
};

TEST_P(PasteIntoEveryBox, StoresWhatTheBoxTakes)
{
    QApplication::clipboard()->setText("x");
    if (QApplication::clipboard()->text() != "x") GTEST_SKIP() << "no clipboard on this platform";
    for (const PasteRoute route : AllPasteRoutes()) {
        SCOPED_TRACE(NameOf(route));
        PasteAndOk(route);
    }
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS_AND_CASES(PasteIntoEveryBox, kCases);

} // namespace
} // namespace zt::test
