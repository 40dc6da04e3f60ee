#include "KeyFilter.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace zt {
namespace {

const char* const kKeyFilterHookName = "zt_KeyFilterHook";
const char* const kEnterHookName = "zt_EnterMovesFocusHook";
const char* const kSelectAllHookName = "zt_SelectAllOnFocusHook";
const char* const kRidMenuHookName = "zt_RidMenuHook";

template <typename Hook>
Hook* FindHook(const QObject* owner, const char* name)
{
    if (!owner) return nullptr;
    for (QObject* child : owner->children()) {
        if (child->objectName() == QLatin1String(name)) {
            if (auto* hook = dynamic_cast<Hook*>(child)) return hook;
        }
    }
    return nullptr;
}

bool IsClipboardKey(const QKeyEvent& e)
{
    if (e.matches(QKeySequence::Copy) || e.matches(QKeySequence::Cut) || e.matches(QKeySequence::Paste)) return true;
    const auto mods = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = e.key();
    if (mods == Qt::ShiftModifier && (key == Qt::Key_Insert || key == Qt::Key_Delete)) return true;
    if (mods == Qt::ControlModifier && key == Qt::Key_Insert) return true;
    const int code = KeyCodeOf(e);
    return code == kKeyCtrlC || code == kKeyCtrlV || code == kKeyCtrlX;
}

void MoveOn(QWidget* from, const std::function<void()>& moveFocus)
{
    if (moveFocus) moveFocus();
    else MoveFocusNext(from);
}

class KeyFilterHook final : public QObject {
public:
    KeyFilterHook(QLineEdit* box, KeyFilter filter, KeyFilterOptions options)
        : QObject(box), box_(box), filter_(std::move(filter)), options_(std::move(options))
    {
        setObjectName(QLatin1String(kKeyFilterHookName));
        if (!options_.typedKeysOnly) {
            box->setAcceptDrops(false);
            box->setAttribute(Qt::WA_InputMethodEnabled, false);
        }
        box->installEventFilter(this);
    }
    ~KeyFilterHook() override
    {
        if (box_) box_->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || passing_) return false;
        if (event->type() == QEvent::KeyPress) return OnKey(*static_cast<QKeyEvent*>(event));
        if (options_.typedKeysOnly) return false;
        switch (event->type()) {
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: event->ignore(); return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default: return false;
        }
    }

private:
    bool OnKey(QKeyEvent& e)
    {
        const QPointer<QWidget> box = box_;
        if (options_.keyDown) options_.keyDown(e.key(), e.modifiers());
        if (!box) return true;
        if (IsClipboardKey(e)) return !options_.typedKeysOnly;
        const int code = KeyCodeOf(e);
        if (code < 0) return false;
        switch (filter_ ? filter_(code) : KeyAction::Pass) {
        case KeyAction::Discard: return true;
        case KeyAction::Pass: return false;
        case KeyAction::PassUpper: Type(e, true); return true;
        case KeyAction::MoveFocus: MoveOn(box, options_.moveFocus); return true;
        case KeyAction::PassThenMove:
            Type(e, false);
            if (box) MoveOn(box, options_.moveFocus);
            return true;
        case KeyAction::PassUpperThenMove:
            Type(e, true);
            if (box) MoveOn(box, options_.moveFocus);
            return true;
        }
        return true;
    }

    // Delivers the key to the box as typed (or upper-cased), past this filter.
    void Type(const QKeyEvent& e, bool upper)
    {
        const QString text = upper ? e.text().toUpper() : e.text();
        QKeyEvent typed(QEvent::KeyPress, e.key(), e.modifiers(), text, e.isAutoRepeat(), e.count());
        passing_ = true;
        QCoreApplication::sendEvent(box_, &typed);
        passing_ = false;
    }

    QPointer<QWidget> box_; // the QLineEdit; kept as a QWidget so that it can be checked while it is destroyed
    KeyFilter filter_;
    KeyFilterOptions options_;
    bool passing_ = false;
};

class EnterHook final : public QObject {
public:
    EnterHook(QWidget* control, std::function<void()> moveFocus) : QObject(control), moveFocus_(std::move(moveFocus))
    {
        setObjectName(QLatin1String(kEnterHookName));
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        if (auto* w = qobject_cast<QWidget*>(watched)) MoveOn(w, moveFocus_);
        return true;
    }

private:
    std::function<void()> moveFocus_;
};

class SelectAllHook final : public QObject {
public:
    explicit SelectAllHook(QLineEdit* box) : QObject(box)
    {
        setObjectName(QLatin1String(kSelectAllHookName));
        box->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                box->selectAll();
                // A mouse press that gave the focus places the cursor after this; select again then.
                QTimer::singleShot(0, box, [box] {
                    if (box->hasFocus()) box->selectAll();
                });
            }
        }
        return false;
    }
};

class RidMenuHook final : public QObject {
public:
    explicit RidMenuHook(QWidget* box) : QObject(box), box_(box)
    {
        setObjectName(QLatin1String(kRidMenuHookName));
        box->installEventFilter(this);
    }
    ~RidMenuHook() override
    {
        if (box_) box_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        case QEvent::ContextMenu:
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
        default: return false;
        }
    }

private:
    QPointer<QWidget> box_;
};

} // namespace

int KeyCodeOf(const QKeyEvent& event)
{
    const auto mods = event.modifiers();
    const int key = event.key();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (alt && !ctrl) return -1; // menu mnemonics type nothing
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return -1;
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return -1;
    for (const QChar c : text) {
        if (c.unicode() > 127) return c.unicode();
    }
    const int code = text.front().unicode();
    return code == 127 ? -1 : code; // Delete as a character
}

KeyFilter CharSetFilter(std::string accepted, bool upperCase, bool enterMoves)
{
    return [accepted = std::move(accepted), upperCase, enterMoves](int code) {
        if (code == kKeyCtrlC || code == kKeyCtrlV || code == kKeyCtrlX) return KeyAction::Discard;
        if (code == kKeyEnter) return enterMoves ? KeyAction::MoveFocus : KeyAction::Discard;
        if (code < 0 || code > 127) return KeyAction::Discard;
        if (code < 32) return KeyAction::Pass;
        if (code == 127) return KeyAction::Discard;
        const char c = static_cast<char>(code);
        if (accepted.find(c) != std::string::npos) return KeyAction::Pass;
        if (upperCase && c >= 'a' && c <= 'z' && accepted.find(static_cast<char>(c - 'a' + 'A')) != std::string::npos)
            return KeyAction::PassUpper;
        return KeyAction::Discard;
    };
}

KeyFilter DigitsKeyFilter()
{
    return CharSetFilter("0123456789");
}

KeyFilter DecimalKeyFilter()
{
    return CharSetFilter("0123456789.");
}

KeyFilter HexKeyFilter()
{
    return CharSetFilter(kHexDigits, true);
}

void SetKeyFilter(QLineEdit* box, KeyFilter filter, KeyFilterOptions options)
{
    if (!box) return;
    RemoveKeyFilter(box);
    new KeyFilterHook(box, std::move(filter), std::move(options));
}

void RemoveKeyFilter(QLineEdit* box)
{
    delete FindHook<KeyFilterHook>(box, kKeyFilterHookName);
}

bool HasKeyFilter(const QLineEdit* box)
{
    return FindHook<KeyFilterHook>(box, kKeyFilterHookName) != nullptr;
}

void MoveFocusNext(QWidget* from)
{
    if (!from) return;
    QWidget* window = from->window();
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == window && w->isEnabled() && w->isVisibleTo(window) &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void EnterMovesFocus(QWidget* control, std::function<void()> moveFocus)
{
    if (!control) return;
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    delete FindHook<EnterHook>(control, kEnterHookName);
    new EnterHook(control, std::move(moveFocus));
}

void SelectAllOnFocus(QLineEdit* box)
{
    if (!box || FindHook<SelectAllHook>(box, kSelectAllHookName)) return;
    new SelectAllHook(box);
}

void HookRidMenu(QWidget* box)
{
    if (!box || IsRidMenuHooked(box)) return;
    new RidMenuHook(box);
}

void UnhookRidMenu(QWidget* box)
{
    delete FindHook<RidMenuHook>(box, kRidMenuHookName);
}

bool IsRidMenuHooked(const QWidget* box)
{
    return FindHook<RidMenuHook>(box, kRidMenuHookName) != nullptr;
}

} // namespace zt
