/*
 * Puts the leaving rules into effect with an event filter on each registered box. A focus-out
 * toward another control of the same window runs that box's rule, unless the focus goes to an
 * exempt control or the window lost activation. running_ keeps a rule from starting another while
 * its message moves the focus. When a rule refuses a focus change caused by the mouse, a
 * RefusedClick filter on the application swallows the rest of that click.
 */
#include "LeavingRules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace zt {
namespace {

// Eats the rest of the mouse click whose press moved the focus out of a box whose
// rule refused: the press in progress and its release. Another press means the
// user has clicked again; the click that refused is over then.
class RefusedClick final : public QObject {
public:
    RefusedClick() { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (pressEaten_) {
                deleteLater();
                qApp->removeEventFilter(this);
                return false;
            }
            pressEaten_ = true;
            return true;
        case QEvent::MouseButtonRelease:
            if (!pressEaten_) return false;
            qApp->removeEventFilter(this);
            deleteLater();
            return true;
        default: return false;
        }
    }

private:
    bool pressEaten_ = false;
};

} // namespace

LeavingRules::LeavingRules(QWidget* form) : QObject(form), form_(form) {}

void LeavingRules::Add(QWidget* box, std::function<bool()> rule)
{
    rules_[box] = std::move(rule);
    box->installEventFilter(this);
    // The entry is dropped when the box is destroyed, so the map keeps no key for a deleted box.
    connect(box, &QObject::destroyed, this, [this, box] { rules_.erase(box); });
}

void LeavingRules::Exempt(QWidget* control)
{
    exempt_.emplace_back(control);
}

bool LeavingRules::Run(QObject* box)
{
    const auto it = rules_.find(box);
    // A box with no rule passes, and so does every box while a rule is running, because the rule's
    // message box takes the focus.
    if (it == rules_.end() || running_) return true;
    running_ = true;
    const bool ok = it->second();
    running_ = false;
    return ok;
}

bool LeavingRules::BeforeCommand()
{
    QWidget* focus = QApplication::focusWidget();
    // With no focus, or the focus in another window, there is no box of this form to check.
    if (!focus || focus->window() != form_->window()) return true;
    return Run(focus);
}

bool LeavingRules::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Window activation and popups, such as an opening list, do not count as leaving the box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    QWidget* to = QApplication::focusWidget();
    if (!to || to == watched || to->window() != form_->window()) return false;
    for (const auto& exempt : exempt_)
        if (exempt == to) return false;
    // The focus-out is never consumed; the focus moves anyway, and only the remainder of a mouse
    // click is eaten.
    if (!Run(watched) && reason == Qt::MouseFocusReason) new RefusedClick;
    return false;
}

} // namespace zt
