/*
 * Turns a Qt control's focus-in and focus-out into plain callbacks by parenting a named event
 * filter to the control, so RemoveFocusHooks can find and delete every filter under a window.
 */
#include "FocusHooks.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace zt {
namespace {

// The object name by which RemoveFocusHooks finds the filters.
const char* const kFocusHookName = "zt_FocusHook";

class FocusHook final : public QObject {
public:
    FocusHook(QWidget* control, QEvent::Type type, std::function<void()> f)
        : QObject(control), type_(type), f_(std::move(f))
    {
        setObjectName(QLatin1String(kFocusHookName));
        control->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != type_) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that leaves because the window is deactivated or a popup opens does not run the
        // callback.
        if (type_ == QEvent::FocusOut && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
            return false;
        if (f_) f_();
        // Always false, so the control still handles the event itself.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> f_;
};

} // namespace

void OnGotFocus(QWidget* control, std::function<void()> f)
{
    if (control) new FocusHook(control, QEvent::FocusIn, std::move(f));
}

void OnLostFocus(QWidget* control, std::function<void()> f)
{
    if (control) new FocusHook(control, QEvent::FocusOut, std::move(f));
}

} // namespace zt

namespace zt {

void RemoveFocusHooks(QWidget* window)
{
    if (!window) return;
    for (QObject* hook : window->findChildren<QObject*>(QLatin1String(kFocusHookName))) delete hook;
}

} // namespace zt
