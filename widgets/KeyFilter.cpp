/*
 * Attaches small QObject helpers to widgets as named children: one EntryRule per QLineEdit (key
 * filter, typing limit and validator), plus an EnterHook, a SelectAllHook and a RidMenuHook.
 * FindHook finds each again by objectName and type, so the public functions can reuse, replace or
 * remove it, and each dies with its widget as a Qt child. Typed keys go through EntryRule::OnKey,
 * which turns them into codes with KeyCodeOf and asks the filter what to do. Every other change of
 * the text passes EntryValidator, which compares it with the last accepted text and lets in only
 * what the filter passes. CharSetFilter and its presets build the filters.
 */
#include "KeyFilter.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>

namespace zt {
namespace {

const char* const kEntryRuleName = "zt_EntryRule";
const char* const kEnterHookName = "zt_EnterMovesFocusHook";
const char* const kSelectAllHookName = "zt_SelectAllOnFocusHook";
const char* const kRidMenuHookName = "zt_RidMenuHook";

template <typename Hook>
Hook* FindHook(const QObject* owner, const char* name)
{
    // A null owner has no hooks; dynamic_cast checks the type as well as the name.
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
    // Only Shift, Ctrl, Alt and Meta are compared, so the keypad modifier does not spoil the
    // match.
    const auto mods = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = e.key();
    if (mods == Qt::ShiftModifier && (key == Qt::Key_Insert || key == Qt::Key_Delete)) return true;
    if (mods == Qt::ControlModifier && key == Qt::Key_Insert) return true;
    const int code = KeyCodeOf(e);
    return code == kKeyCtrlC || code == kKeyCtrlV || code == kKeyCtrlX;
}

void MoveOn(QWidget* from, const std::function<void()>& moveFocus)
{
    // A moveFocus callback replaces the default move to the next control in the focus chain.
    if (moveFocus) moveFocus();
    else MoveFocusNext(from);
}

// One edit of a box's text: inserted went in at start (in place of what was there).
struct TextChange {
    qsizetype start = 0;
    QString inserted;
};

// The edit that turned before into after, given the cursor after it (which ends
// the inserted text, so that a text pasted beside equal characters is found where
// it went).
TextChange ChangeBetween(const QString& before, const QString& after, qsizetype cursor)
{
    // For example, before "12", after "1a2" and cursor 2 give prefix 1 and suffix 1, so the change
    // is {1, "a"}; a pure deletion gives an empty inserted text.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    // When the cursor lies in the matched tail, the tail is cut to begin at the cursor.
    if (cursor >= after.size() - suffix && cursor <= after.size()) suffix = after.size() - cursor;
    // Clamping keeps prefix and suffix from overlapping in either text.
    prefix = std::min({prefix, before.size() - suffix, after.size() - suffix});
    return {prefix, after.mid(prefix, after.size() - suffix - prefix)};
}

class EntryRule;

class EntryValidator final : public QValidator {
public:
    EntryValidator(EntryRule* rule, QObject* parent) : QValidator(parent), rule_(rule) {}
    State validate(QString& text, int& cursor) const override;

private:
    EntryRule* rule_;
};

// The entry rule of one box (a child of the box): its key filter, its typing
// limit, and the validator through which every change of the text passes.
class EntryRule final : public QObject {
public:
    // accepted_ starts as the box's current text.
    explicit EntryRule(QLineEdit* box) : QObject(box), box_(box), accepted_(box->text())
    {
        setObjectName(QLatin1String(kEntryRuleName));
        box->installEventFilter(this);
        // The validator is a child of the rule and is deleted with it.
        box->setValidator(new EntryValidator(this, this));
        // Every change that stands (the program's too) is the base of the next edit.
        connect(box, &QLineEdit::textChanged, this, [this] { accepted_ = Box()->text(); });
    }
    // Takes the rule off a box that stays (a box being destroyed drops it itself).
    void Detach()
    {
        // The filter and the validator are taken off before deletion; the validator goes with the
        // rule as its child.
        Box()->removeEventFilter(this);
        Box()->setValidator(nullptr);
        delete this;
    }

    void SetFilter(KeyFilter filter, KeyFilterOptions options)
    {
        filter_ = std::move(filter);
        options_ = std::move(options);
        // The filter sees the box's keys before the hooks installed earlier (Enter's).
        box_->installEventFilter(this);
        // With a filter that forbids pasting, drops and input-method text are turned off too.
        if (!Pastes()) {
            box_->setAcceptDrops(false);
            box_->setAttribute(Qt::WA_InputMethodEnabled, false);
        }
    }
    bool HasFilter() const { return static_cast<bool>(filter_); }
    void SetLimit(int n) { limit_ = n; }
    // A rule with neither a filter nor a limit does nothing; callers detach it.
    bool IsEmpty() const { return !filter_ && limit_ <= 0; }

    QValidator::State Validate(QString& text, int& cursor) const
    {
        // The program's setText clears the undo history before the text is checked,
        // and an undo brings back a text the box held before: both are taken whole.
        if (!Box()->isUndoAvailable() || Box()->isRedoAvailable()) return QValidator::Acceptable;
        const TextChange change = ChangeBetween(accepted_, text, cursor);
        if (change.inserted.isEmpty()) return QValidator::Acceptable;
        // Inserted text that did not come from typing or the menu is refused outright when pasting
        // is not allowed.
        if (!Pastes() && !userEditing_) return QValidator::Invalid;
        const qsizetype kept = text.size() - change.inserted.size();
        // For example, with limit 5 and "def" pasted after "abc", kept is 3 and room is 2, so only
        // "de" enters; without a limit, room is the whole text.
        const qsizetype room = limit_ > 0 ? std::max<qsizetype>(0, limit_ - kept) : text.size();
        const QString entered = Entered(change.inserted, room);
        // As with typed keys that are all discarded, a selection stays when nothing enters.
        if (entered.isEmpty()) return QValidator::Invalid;
        // The raw insertion is swapped for the filtered, possibly upper-cased text, and the cursor
        // is put after it.
        text.replace(change.start, change.inserted.size(), entered);
        cursor = static_cast<int>(change.start + entered.size());
        return QValidator::Acceptable;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // passing_ lets the key resent by Type reach the box unfiltered.
        if (watched != box_ || passing_) return false;
        if (event->type() == QEvent::ContextMenu)
            return !Pastes() && OnContextMenu(*static_cast<QContextMenuEvent*>(event));
        if (!filter_) return false;
        if (event->type() == QEvent::KeyPress) return OnKey(*static_cast<QKeyEvent*>(event));
        if (options_.allowPaste) return false;
        switch (event->type()) {
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        // Input-method text and drag and drop are ignored and consumed.
        case QEvent::Drop: event->ignore(); return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Middle-button clicks are eaten, since they can paste the selection on some
            // platforms.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default: return false;
        }
    }

private:
    // Marks the edits the user makes by typing or through the context menu.
    struct UserEditing {
        // Sets userEditing_ for its lifetime, so edits made during Type or the menu's Redo count
        // as the user's.
        explicit UserEditing(EntryRule& rule) : rule_(rule) { rule_.userEditing_ = true; }
        ~UserEditing() { rule_.userEditing_ = false; }
        EntryRule& rule_;
    };

    bool Pastes() const { return !filter_ || options_.allowPaste; }
    QLineEdit* Box() const { return static_cast<QLineEdit*>(box_.data()); }

    // What of text enters the box as typed keys, at most room characters.
    QString Entered(const QString& text, qsizetype room) const
    {
        QString entered;
        for (const QChar c : text) {
            if (entered.size() >= room) break;
            const int code = c.unicode();
            // Control characters and DEL never enter, so tabs or line breaks in pasted text are
            // dropped.
            if (code < 32 || code == 127) continue;
            // A rule with only a limit passes every character.
            switch (filter_ ? filter_(code) : KeyAction::Pass) {
            case KeyAction::Pass:
            case KeyAction::PassThenMove: entered += c; break;
            case KeyAction::PassUpper:
            case KeyAction::PassUpperThenMove: entered += c.toUpper(); break;
            case KeyAction::Discard:
            // A move-focus code in pasted text is just dropped; a paste never moves the focus.
            case KeyAction::MoveFocus: break;
            }
        }
        return entered;
    }

    bool OnKey(QKeyEvent& e)
    {
        const QPointer<QWidget> box = box_;
        // keyDown runs first and may destroy the box, so the QPointer is checked after it.
        if (options_.keyDown) options_.keyDown(e.key(), e.modifiers());
        if (!box) return true;
        // Clipboard keys are eaten unless pasting is allowed, in which case the box handles them.
        if (IsClipboardKey(e)) return !options_.allowPaste;
        const int code = KeyCodeOf(e);
        // Keys with no code (Tab, Delete, Alt combinations, keys without text) reach the box
        // unfiltered.
        if (code < 0) return false;
        switch (filter_(code)) {
        case KeyAction::Discard: return true;
        case KeyAction::Pass: Type(e, false); return true;
        case KeyAction::PassUpper: Type(e, true); return true;
        case KeyAction::MoveFocus: MoveOn(box, options_.moveFocus); return true;
        case KeyAction::PassThenMove:
            Type(e, false);
            // Typing may have destroyed the box, so it is checked again before the focus moves.
            if (box) MoveOn(box, options_.moveFocus);
            return true;
        case KeyAction::PassUpperThenMove:
            Type(e, true);
            if (box) MoveOn(box, options_.moveFocus);
            return true;
        }
        return true;
    }

    // Delivers the key to the box as typed (or upper-cased), past this filter; a
    // key the box does not take goes on to its window as usual.
    void Type(const QKeyEvent& e, bool upper)
    {
        const QString text = upper ? e.text().toUpper() : e.text();
        // Rebuilt with the same key and modifiers but with the possibly upper-cased text.
        QKeyEvent typed(QEvent::KeyPress, e.key(), e.modifiers(), text, e.isAutoRepeat(), e.count());
        const UserEditing editing(*this);
        passing_ = true;
        // sendEvent delivers at once, so both flags are reset once the box has handled the key.
        QCoreApplication::sendEvent(box_, &typed);
        passing_ = false;
    }

    // The box's own menu without Paste; its Redo counts as the user's typing.
    bool OnContextMenu(const QContextMenuEvent& e)
    {
        if (box_->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        // A mouse-opened menu on a box whose menu is hooked away stays blocked; the keyboard menu
        // is still offered.
        if (e.reason() == QContextMenuEvent::Mouse && IsRidMenuHooked(box_)) return false;
        QMenu* menu = Box()->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The items are known by their texts, which the box takes from its own translations.
        const auto item = [menu](const char* text) -> QAction* {
            for (QAction* action : menu->actions()) {
                // Item texts can carry a shortcut after them, hence the prefix match.
                if (action->text().startsWith(QLineEdit::tr(text))) return action;
            }
            return nullptr;
        };
        if (QAction* paste = item("&Paste")) paste->setEnabled(false);
        if (QAction* redo = item("&Redo")) {
            // Dropping every slot removes the box's own redo handler, so the redo runs once, under
            // UserEditing.
            disconnect(redo, &QAction::triggered, nullptr, nullptr);
            connect(redo, &QAction::triggered, this, [this] {
                const UserEditing editing(*this);
                Box()->redo();
            });
        }
        // popup does not block; the menu deletes itself when it closes.
        menu->popup(e.globalPos());
        return true;
    }

    QPointer<QWidget> box_; // the QLineEdit; kept as a QWidget so that it can be checked while it is destroyed
    QString accepted_;      // the text as the last change left it
    KeyFilter filter_;
    KeyFilterOptions options_;
    int limit_ = 0;
    // True while Type resends a key to the box.
    bool passing_ = false;
    // True while an edit comes from typing or the menu's Redo; Validate refuses other insertions
    // when pasting is not allowed.
    bool userEditing_ = false;
};

QValidator::State EntryValidator::validate(QString& text, int& cursor) const
{
    return rule_->Validate(text, cursor);
}

EntryRule* RuleOf(const QLineEdit* box)
{
    return FindHook<EntryRule>(box, kEntryRuleName);
}

EntryRule& MakeRule(QLineEdit* box)
{
    EntryRule* rule = RuleOf(box);
    // A box has at most one rule; it is made on first use and reused after that.
    return rule ? *rule : *new EntryRule(box);
}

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
        // Return and keypad Enter are always eaten and move the focus on, whatever the control.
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
                    // The deferred reselect happens only if the box still has the focus.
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
        // Unhooking a box that is still alive removes the filter before the hook goes.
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
            // Only a mouse-opened menu is blocked; the keyboard menu key still works.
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
    // Ctrl plus a letter maps to 1 to 26, for example Ctrl+C to 3; Ctrl+Alt falls through to the
    // key's text.
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (alt && !ctrl) return -1; // menu mnemonics type nothing
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    // Backspace and Escape keep their character codes, 8 and 27.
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
        // Any non-ASCII character in the text is returned first; otherwise the first character's
        // code is used.
        if (c.unicode() > 127) return c.unicode();
    }
    const int code = text.front().unicode();
    return code == 127 ? -1 : code; // Delete as a character
}

KeyFilter CharSetFilter(std::string accepted, bool upperCase, bool enterMoves)
{
    return [accepted = std::move(accepted), upperCase, enterMoves](int code) {
        // Clipboard Ctrl codes are discarded, and Enter moves on only when enterMoves is set.
        if (code == kKeyCtrlC || code == kKeyCtrlV || code == kKeyCtrlX) return KeyAction::Discard;
        if (code == kKeyEnter) return enterMoves ? KeyAction::MoveFocus : KeyAction::Discard;
        if (code < 0 || code > 127) return KeyAction::Discard;
        // Other control codes, such as Backspace and Escape, pass through to the box.
        if (code < 32) return KeyAction::Pass;
        if (code == 127) return KeyAction::Discard;
        const char c = static_cast<char>(code);
        if (accepted.find(c) != std::string::npos) return KeyAction::Pass;
        // With upperCase set, a lower-case letter passes upper-cased when its capital is in the
        // set.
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
    if (box) MakeRule(box).SetFilter(std::move(filter), std::move(options));
}

void RemoveKeyFilter(QLineEdit* box)
{
    EntryRule* rule = RuleOf(box);
    if (!rule) return;
    // Clearing the filter and then detaching an empty rule removes it entirely once no limit is
    // left.
    rule->SetFilter({}, {});
    if (rule->IsEmpty()) rule->Detach();
}

bool HasKeyFilter(const QLineEdit* box)
{
    const EntryRule* rule = RuleOf(box);
    return rule && rule->HasFilter();
}

void SetTypingLimit(QLineEdit* box, int n)
{
    if (!box) return;
    EntryRule* rule = RuleOf(box);
    // Without a rule, a limit of 0 or less needs nothing.
    if (!rule && n <= 0) return;
    if (!rule) rule = &MakeRule(box);
    rule->SetLimit(n);
    // A limit of 0 on a rule with no filter removes the rule.
    if (rule->IsEmpty()) rule->Detach();
}

void MoveFocusNext(QWidget* from)
{
    if (!from) return;
    QWidget* window = from->window();
    // Walks the focus chain round to the starting control and takes the first control of the same
    // window that is enabled, visible, reachable by Tab and without a focus proxy.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == window && w->isEnabled() && w->isVisibleTo(window) &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()) {
            // Tab reason, so a FocusHooks rule that refuses this move starts no RefusedClick.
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
        // Buttons lose their default role, so Enter reaches the hook instead of pressing them.
        button->setDefault(false);
    }
    // An existing EnterHook is replaced; deleting a null pointer does nothing.
    delete FindHook<EnterHook>(control, kEnterHookName);
    new EnterHook(control, std::move(moveFocus));
}

void SelectAllOnFocus(QLineEdit* box)
{
    // A box gets at most one SelectAllHook.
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
