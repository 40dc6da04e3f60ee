#pragma once
// The old controls' GotFocus and LostFocus as callbacks on a Qt control.
#include <functional>

class QWidget;

namespace zt {

// f runs whenever the control receives the focus.
void OnGotFocus(QWidget* control, std::function<void()> f);
// f runs when the focus moves from the control to another control of its window;
// the window losing its activation (another window or a message in front) does
// not count as leaving the control.
void OnLostFocus(QWidget* control, std::function<void()> f);
// Removes the hooks of every control of the window. A form calls it first in its
// destructor: the focus leaves its controls while they are destroyed, after the
// form's own members have gone.
void RemoveFocusHooks(QWidget* window);

} // namespace zt
