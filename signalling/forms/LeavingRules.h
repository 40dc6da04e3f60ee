#pragma once
// Rules that run when the focus leaves a text box (an own ID that must have 5
// digits, a code that is encoded once typed). A rule runs when the focus moves
// on, and also before the command of a button pressed by its access key while
// the box still has the focus. A rule that refuses has told the user why; the
// click that moved the focus then does nothing more, so the user sees one
// message. Moving the focus to an exempt control (Cancel) runs no rule.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace zt {

class LeavingRules final : public QObject {
public:
    explicit LeavingRules(QWidget* form);

    // rule: true when the box may be left; false when it refused.
    void Add(QWidget* box, std::function<bool()> rule);
    // The focus moving to control runs no rule.
    void Exempt(QWidget* control);
    // To call first in a button's command: runs the rule of the box that still
    // has the focus; false when it refused (the command then does nothing).
    bool BeforeCommand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Run(QObject* box);

    QWidget* form_;
    std::map<QObject*, std::function<bool()>> rules_;
    std::vector<QPointer<QWidget>> exempt_;
    bool running_ = false;
};

} // namespace zt
