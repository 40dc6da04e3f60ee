#pragma once
// What a window runs when the focus enters and leaves its controls: the old
// controls' GotFocus and LostFocus.
//
// A leaving rule (LostFocus) runs when the focus moves on from its box to another
// control of the window, and also before the command of a button pressed by its
// access key while the box still has the focus (BeforeCommand): such a button
// takes no focus, so the box is left first as a click would have left it. A rule
// that refuses has told the user why; the click that moved the focus then does
// nothing more, so the user sees one message. Moving the focus to an exempt
// control (Cancel) runs no rule. The window losing its activation (another window
// or a message in front) does not count as leaving a box.
//
// A window holds its hooks as a member, so that none runs while its controls are
// destroyed (the focus moves between them then, after the window's own members
// have gone).
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace zt {

class FocusHooks final : public QObject {
public:
    explicit FocusHooks(QWidget* window);

    // f runs whenever the control receives the focus.
    void OnGotFocus(QWidget* control, std::function<void()> f);
    // rule runs when the box is left: true when it may be left, false when it refused.
    void OnLostFocus(QWidget* box, std::function<bool()> rule);
    // The focus moving to control runs no rule.
    void Exempt(QWidget* control);
    // To call first in a button's command: runs the rule of the box that still
    // has the focus; false when it refused (the command then does nothing).
    bool BeforeCommand();
    // No hook runs any more (the window has unloaded).
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Leave(QObject* box);

    QWidget* window_;
    std::map<QObject*, std::function<void()>> gotFocus_;
    std::map<QObject*, std::function<bool()>> lostFocus_;
    std::vector<QPointer<QWidget>> exempt_;
    bool leaving_ = false;
};

} // namespace zt
