#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "KeyFilter.h"
#include "PasteRoutes.h"

namespace zt {
namespace {

using test::AllPasteRoutes;
using test::NameOf;
using test::PasteInto;
using test::PasteRoute;
using test::TriggerMenuItem;

using A = KeyAction;

TEST(KeyFilter, CharSetFilterTables)
{
    // The frequency editor of the FM presets: digits and ".".
    const KeyFilter freq = CharSetFilter("0123456789.");
    // A code box: hex digits, lower case turned into upper case.
    const KeyFilter hex = CharSetFilter("0123456789ABCDEF", true);
    // A box whose Enter is only discarded.
    const KeyFilter noMove = CharSetFilter("0123456789", false, false);
    struct Case {
        int code;
        A freq, hex, noMove;
    };
    const Case cases[] = {
        {'0', A::Pass, A::Pass, A::Pass},          {'9', A::Pass, A::Pass, A::Pass},
        {'.', A::Pass, A::Discard, A::Discard},    {'a', A::Discard, A::PassUpper, A::Discard},
        {'f', A::Discard, A::PassUpper, A::Discard}, {'g', A::Discard, A::Discard, A::Discard},
        {'A', A::Discard, A::Pass, A::Discard},    {' ', A::Discard, A::Discard, A::Discard},
        {'~', A::Discard, A::Discard, A::Discard}, {kKeyEnter, A::MoveFocus, A::MoveFocus, A::Discard},
        {kKeyCtrlC, A::Discard, A::Discard, A::Discard}, {kKeyCtrlV, A::Discard, A::Discard, A::Discard},
        {kKeyCtrlX, A::Discard, A::Discard, A::Discard}, {8, A::Pass, A::Pass, A::Pass},
        {1, A::Pass, A::Pass, A::Pass},            {27, A::Pass, A::Pass, A::Pass},
        {127, A::Discard, A::Discard, A::Discard}, {128, A::Discard, A::Discard, A::Discard},
        {0x4E2D, A::Discard, A::Discard, A::Discard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(freq(c.code), c.freq);
        EXPECT_EQ(hex(c.code), c.hex);
        EXPECT_EQ(noMove(c.code), c.noMove);
    }
}

TEST(KeyFilter, KeyCodesOfKeyPresses)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {Qt::Key_C, Qt::ControlModifier, "c", 3},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "C", 3},
        {Qt::Key_V, Qt::ControlModifier, "", 22},
        {Qt::Key_X, Qt::ControlModifier, "\x18", 24},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
        {Qt::Key_Tab, Qt::NoModifier, "\t", -1},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", -1},
        {Qt::Key_Left, Qt::NoModifier, "", -1},
        {Qt::Key_F1, Qt::NoModifier, "", -1},
        {Qt::Key_F, Qt::AltModifier, "f", -1},
        {Qt::Key_Period, Qt::KeypadModifier, ".", '.'},
        {Qt::Key_unknown, Qt::NoModifier, "中", 0x4E2D},
        {Qt::Key_unknown, Qt::NoModifier, "é", 0xE9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(KeyCodeOf(e), c.code);
    }
}

// A dialog of three boxes and a button, shown and active.
struct Form : ::testing::Test {
    QDialog dialog;
    QLineEdit* box0 = new QLineEdit(&dialog);
    QLineEdit* box1 = new QLineEdit(&dialog);
    QLineEdit* box2 = new QLineEdit(&dialog);
    QPushButton* ok = new QPushButton("OK", &dialog);
    QCheckBox* check = new QCheckBox("Check", &dialog);

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{box0, box1, box2, ok, check}) layout->addWidget(w);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        box0->setFocus();
    }
};

// Counts the events that reach a box past the filters installed after it.
struct Spy : QObject {
    std::vector<QEvent::Type> seen;
    bool eventFilter(QObject*, QEvent* e) override
    {
        seen.push_back(e->type());
        return false;
    }
    int Count(QEvent::Type t) const { return static_cast<int>(std::count(seen.begin(), seen.end(), t)); }
};

// Offers the box text in every way but typing: a middle click (selection paste),
// input-method text, and a drag that enters and drops.
void OfferUntypedInput(QLineEdit* box, const QString& imeText, const QString& dropText)
{
    QTest::mouseClick(box, Qt::MiddleButton);
    QInputMethodEvent ime;
    ime.setCommitString(imeText);
    QCoreApplication::sendEvent(box, &ime);
    QMimeData mime;
    mime.setText(dropText);
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
}

TEST_F(Form, TypedKeysGoThroughTheFilter)
{
    SetKeyFilter(box0, CharSetFilter("0123456789."));
    QTest::keyClicks(box0, "1a4b4.5xyz");
    EXPECT_EQ(box0->text(), "144.5");
    QTest::keyClick(box0, Qt::Key_Backspace);
    QTest::keyClick(box0, Qt::Key_Left);
    QTest::keyClick(box0, Qt::Key_Delete); // keys without a character work as usual
    EXPECT_EQ(box0->text(), "144");
    EXPECT_EQ(dialog.focusWidget(), box0);

    QTest::keyClick(box0, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), box1);
    EXPECT_TRUE(dialog.isVisible()); // Enter pressed no default button

    SetKeyFilter(box1, CharSetFilter("0123456789ABCDEF", true));
    QTest::keyClicks(box1, "aBg1f");
    EXPECT_EQ(box1->text(), "AB1F");

    // Setting a filter again replaces the first one.
    SetKeyFilter(box1, CharSetFilter("xyz"));
    QTest::keyClicks(box1, "ax");
    EXPECT_EQ(box1->text(), "AB1Fx");
    RemoveKeyFilter(box1);
    EXPECT_FALSE(HasKeyFilter(box1));
    QTest::keyClicks(box1, "a");
    EXPECT_EQ(box1->text(), "AB1Fxa");
}

TEST_F(Form, OneCharacterBoxesAdvanceAfterEachKey)
{
    const KeyFilter name = [](int code) {
        if (code >= 'a' && code <= 'z') return A::PassUpperThenMove;
        if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return A::PassThenMove;
        if (code == kKeyEnter) return A::MoveFocus;
        return code < 32 ? A::Pass : A::Discard;
    };
    for (QLineEdit* b : {box0, box1, box2}) {
        b->setMaxLength(1);
        SetKeyFilter(b, name);
    }
    QTest::keyClicks(dialog.focusWidget(), "a");
    QTest::keyClicks(dialog.focusWidget(), ".");
    QTest::keyClicks(dialog.focusWidget(), "7");
    EXPECT_EQ(box0->text(), "A");
    EXPECT_EQ(box1->text(), "7");
    EXPECT_EQ(dialog.focusWidget(), box2);
}

TEST_F(Form, MoveFocusCanBeTheWindowsOwn)
{
    int moved = 0;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keyDowns;
    SetKeyFilter(box0, CharSetFilter("0123456789."),
                 {[&] { ++moved; }, [&](int key, Qt::KeyboardModifiers m) { keyDowns.emplace_back(key, m); }});
    QTest::keyClick(box0, Qt::Key_Return);
    QTest::keyClick(box0, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(dialog.focusWidget(), box0);
    ASSERT_GE(keyDowns.size(), 2u);
    EXPECT_EQ(keyDowns.front().first, Qt::Key_Return);
    EXPECT_EQ(keyDowns.back().first, Qt::Key_C); // the window sees the key before it is blocked
    EXPECT_EQ(keyDowns.back().second, Qt::ControlModifier);
}

TEST_F(Form, ClipboardKeysArePassedOnlyInUnfilteredBoxes)
{
    SetKeyFilter(box0, CharSetFilter("0123456789."));
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("999");
    if (clipboard->text() != "999") GTEST_SKIP() << "no clipboard on this platform";

    box0->setText("12");
    box1->setText("12");
    for (QLineEdit* b : {box0, box1}) {
        b->setFocus();
        b->end(false);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier);
    }
    EXPECT_EQ(box0->text(), "12");
    EXPECT_EQ(box1->text(), "12999999"); // the same keys paste where no filter is set

    box0->selectAll();
    QTest::keyClick(box0, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box0, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(box0, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box0, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(box0->text(), "12");
    EXPECT_EQ(clipboard->text(), "999");
}

TEST_F(Form, MiddleClickDropsAndInputMethodTextAreBlocked)
{
    auto spy0 = std::make_unique<Spy>(), spy1 = std::make_unique<Spy>();
    box0->installEventFilter(spy0.get());
    box1->installEventFilter(spy1.get());
    SetKeyFilter(box0, CharSetFilter("0123456789."));
    EXPECT_FALSE(box0->acceptDrops());
    EXPECT_FALSE(box0->testAttribute(Qt::WA_InputMethodEnabled));

    for (QLineEdit* b : {box0, box1}) OfferUntypedInput(b, "中文", "777");
    EXPECT_EQ(box0->text(), "");
    // What an unfiltered box takes.
    EXPECT_TRUE(box1->text().contains("中文"));
    EXPECT_TRUE(box1->text().contains("777"));
    EXPECT_EQ(spy0->Count(QEvent::MouseButtonPress), 0);
    EXPECT_EQ(spy1->Count(QEvent::MouseButtonPress), 1);
    EXPECT_EQ(spy0->Count(QEvent::DragEnter), 0);
    // Left clicks still reach the filtered box.
    QTest::mouseClick(box0, Qt::LeftButton);
    EXPECT_EQ(spy0->Count(QEvent::MouseButtonPress), 1);
}

TEST_F(Form, EveryRoutePastesAsIfTyped)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("x");
    if (clipboard->text() != "x") GTEST_SKIP() << "no clipboard on this platform";
    // box0: a plain box with a limit; box1: hex digits, upper-cased, taking pasted
    // text, with a limit; box2: the same filter where nothing may be pasted.
    SetTypingLimit(box0, 4);
    SetKeyFilter(box1, HexKeyFilter(), {.moveFocus = {}, .keyDown = {}, .allowPaste = true});
    SetTypingLimit(box1, 6);
    SetKeyFilter(box2, HexKeyFilter());
    int changes2 = 0;

    for (const PasteRoute route : AllPasteRoutes()) {
        SCOPED_TRACE(NameOf(route));
        for (QLineEdit* b : {box0, box1, box2}) {
            b->setText("1");
            b->setFocus();
            b->end(false);
            const auto counter = QObject::connect(b, &QLineEdit::textChanged, [&, b] { changes2 += b == box2; });
            PasteInto(b, route, "ab~\t9zC12345");
            QObject::disconnect(counter);
        }
        EXPECT_EQ(box0->text(), "1ab~");   // control characters dropped, cut at the limit
        EXPECT_EQ(box1->text(), "1AB9C1"); // filtered and upper-cased as typed, then cut
        EXPECT_EQ(box2->text(), "1");
        // A pasted text that the filter takes none of leaves a selection in place.
        box1->selectAll();
        PasteInto(box1, route, "xyz~");
        EXPECT_EQ(box1->text(), "1AB9C1");
    }
    EXPECT_EQ(changes2, 0); // a refused paste changes nothing, not even for a moment
}

TEST_F(Form, ProgramTextStaysWholeAndUndoWorksEverywhere)
{
    SetKeyFilter(box0, HexKeyFilter());
    SetTypingLimit(box0, 4);
    box0->setText("xyz~ab");
    EXPECT_EQ(box0->text(), "xyz~ab");
    box0->end(false);
    QTest::keyClick(box0, Qt::Key_Backspace); // longer than the limit: can still be shortened
    QTest::keyClicks(box0, "f");              // but takes nothing more
    EXPECT_EQ(box0->text(), "xyz~a");

    // An undo brings back what the program set as it was.
    box0->setText("ab");
    box0->end(false);
    QTest::keyClicks(box0, "1");
    QTest::keyClick(box0, Qt::Key_Home);
    QTest::keyClick(box0, Qt::Key_Delete);
    EXPECT_EQ(box0->text(), "b1");
    QTest::keyClick(box0, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box0->text(), "ab1");

    box0->clear();
    QTest::keyClicks(box0, "1f");
    EXPECT_EQ(box0->text(), "1F");
    QTest::keyClick(box0, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box0->text(), "");
    // Where nothing may be pasted, the menu still offers Undo and Redo, not Paste.
    QApplication::clipboard()->setText("2");
    EXPECT_TRUE(TriggerMenuItem(box0, "&Redo"));
    EXPECT_EQ(box0->text(), "1F");
    EXPECT_FALSE(TriggerMenuItem(box0, "&Paste"));
    box0->paste(); // refused as well after the redo
    EXPECT_EQ(box0->text(), "1F");
    EXPECT_TRUE(TriggerMenuItem(box0, "&Undo"));
    EXPECT_EQ(box0->text(), "");

    // Taking the rule off leaves a plain box.
    SetTypingLimit(box0, 0);
    RemoveKeyFilter(box0);
    EXPECT_EQ(box0->validator(), nullptr);
    QTest::keyClicks(box0, "xyz~ab");
    EXPECT_EQ(box0->text(), "xyz~ab");
}

TEST_F(Form, EnterOnButtonsAndChecksMovesOnWithoutPressing)
{
    ok->setDefault(true);
    EnterMovesFocus(ok);
    EnterMovesFocus(check);
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(ok->isDefault());
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), check);
    QTest::keyClick(check, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(dialog.focusWidget(), box0); // round to the first control
    // Space still presses the button.
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Space);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Form, MoveFocusSkipsHiddenAndDisabledControls)
{
    box1->setEnabled(false);
    box2->hide();
    MoveFocusNext(box0);
    EXPECT_EQ(dialog.focusWidget(), ok);
}

TEST_F(Form, SelectAllOnFocus)
{
    SelectAllOnFocus(box1);
    SelectAllOnFocus(box1); // twice is harmless
    box1->setText("144.00000");
    box2->setText("430.00000");
    MoveFocusNext(box0);
    EXPECT_EQ(box1->selectedText(), "144.00000");
    QTest::mouseClick(box1, Qt::LeftButton); // keeps the focus: no new selection needed
    box0->setFocus();
    QTest::mouseClick(box1, Qt::LeftButton, {}, QPoint(3, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(box1->selectedText(), "144.00000");
    box2->setFocus();
    EXPECT_EQ(box2->selectedText(), ""); // not hooked
}

TEST_F(Form, RightClickSuppressedOnlyWhereHooked)
{
    int menus0 = 0, menus1 = 0;
    for (QLineEdit* b : {box0, box1}) b->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box0, &QWidget::customContextMenuRequested, [&] { ++menus0; });
    QObject::connect(box1, &QWidget::customContextMenuRequested, [&] { ++menus1; });
    auto spy0 = std::make_unique<Spy>();
    box0->installEventFilter(spy0.get());

    HookRidMenu(box0);
    HookRidMenu(box0); // a second hook is harmless
    EXPECT_TRUE(IsRidMenuHooked(box0));
    const auto rightClick = [](QLineEdit* b) {
        QTest::mouseClick(b, Qt::RightButton);
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
        QCoreApplication::sendEvent(b, &byMouse);
    };
    rightClick(box0);
    rightClick(box1);
    EXPECT_EQ(menus0, 0);
    EXPECT_GE(menus1, 1);
    EXPECT_EQ(spy0->Count(QEvent::MouseButtonPress), 0);

    // Other buttons and keys work as usual; the keyboard's menu key still opens the menu.
    QTest::mouseClick(box0, Qt::LeftButton);
    EXPECT_EQ(spy0->Count(QEvent::MouseButtonPress), 1);
    QTest::keyClicks(box0, "ok");
    EXPECT_EQ(box0->text(), "ok");
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(2, 2), QPoint(2, 2));
    QCoreApplication::sendEvent(box0, &byKey);
    EXPECT_EQ(menus0, 1);

    UnhookRidMenu(box0);
    UnhookRidMenu(box0); // unhooking again does nothing
    EXPECT_FALSE(IsRidMenuHooked(box0));
    rightClick(box0);
    EXPECT_GE(menus0, 2);
}

} // namespace
} // namespace zt
