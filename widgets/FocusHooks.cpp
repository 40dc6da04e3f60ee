/*
 * Runs per-control focus callbacks for one window through Qt event filters. OnGotFocus and
 * OnLostFocus store a callback keyed by the widget and install this object as the widget's filter;
 * the widget's destroyed signal erases its entry again. On FocusIn, eventFilter runs the got-focus
 * callback. On a FocusOut to another non-exempt control of the same window, it asks Leave to run
 * the box's rule, and BeforeCommand does the same for whichever box holds the focus. When a rule
 * refuses a mouse-driven move, a RefusedClick swallows the rest of that click.
 */
#include "FocusHooks.h"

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
    // Filters the whole application, so it sees each mouse event before its target widget does; it
    // lives until the release or the next press ends it.
    RefusedClick() { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The first press or double-click seen is eaten and marked; a release after it is eaten
        // and ends the filter; a release before any eaten press passes and the filter stays.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (pressEaten_) {
                // deleteLater defers the deletion until this call has returned; the new press is
                // let through.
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

// Only focus moves within window_'s top-level window count; everything else is ignored.
FocusHooks::FocusHooks(QWidget* window) : window_(window) {}

void FocusHooks::OnGotFocus(QWidget* control, std::function<void()> f)
{
    if (!control) return;
    gotFocus_[control] = std::move(f);
    control->installEventFilter(this);
    // Erasing on destruction keeps dangling pointers out of the map; each registration adds its
    // own connection, and a repeated erase does nothing.
    connect(control, &QObject::destroyed, this, [this, control] { gotFocus_.erase(control); });
}

void FocusHooks::OnLostFocus(QWidget* box, std::function<bool()> rule)
{
    if (!box) return;
    lostFocus_[box] = std::move(rule);
    box->installEventFilter(this);
    connect(box, &QObject::destroyed, this, [this, box] { lostFocus_.erase(box); });
}

void FocusHooks::Exempt(QWidget* control)
{
    exempt_.emplace_back(control);
}

void FocusHooks::Clear()
{
    for (const auto& [control, f] : gotFocus_) control->removeEventFilter(this);
    for (const auto& [box, rule] : lostFocus_) box->removeEventFilter(this);
    gotFocus_.clear();
    lostFocus_.clear();
}

bool FocusHooks::Leave(QObject* box)
{
    const auto it = lostFocus_.find(box);
    // An unregistered box, or a call made while a rule is already running, counts as free to
    // leave, so a rule never runs inside itself.
    if (it == lostFocus_.end() || leaving_) return true;
    leaving_ = true;
    const bool ok = it->second();
    leaving_ = false;
    return ok;
}

bool FocusHooks::BeforeCommand()
{
    QWidget* focus = QApplication::focusWidget();
    // With no focus, or with the focus in another window, there is no box to leave and the command
    // goes ahead.
    if (!focus || focus->window() != window_->window()) return true;
    return Leave(focus);
}

bool FocusHooks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto it = gotFocus_.find(watched);
        if (it != gotFocus_.end() && it->second) it->second();
        return false;
    }
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Activation changes and popups do not count as leaving the box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    QWidget* to = QApplication::focusWidget();
    // focusWidget here is taken as the widget gaining the focus; moves to nothing, to the same box
    // or out of the window run no rule.
    if (!to || to == watched || to->window() != window_->window()) return false;
    for (const auto& exempt : exempt_)
        if (exempt == to) return false;
    // The FocusOut itself is never blocked; only a refusal caused by the mouse starts eating the
    // click, while keyboard moves have no click to eat.
    if (!Leave(watched) && reason == Qt::MouseFocusReason) new RefusedClick;
    return false;
}

} // namespace zt
