#pragma once
// Opening a form modally. Windows open their dialogs through this interface, so
// tests can replace it and nothing blocks.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

namespace zt {

class IModalRunner {
public:
    virtual ~IModalRunner() = default;
    // Shows the form modally and returns when it has closed, with its result
    // (QDialog::Accepted or QDialog::Rejected).
    virtual int RunModal(QDialog& form) = 0;
};

// The real one: the form's own modal event loop.
class QtModalRunner final : public IModalRunner {
public:
    int RunModal(QDialog& form) override;
};

// For tests: shows the form without a modal loop, lets the script act as the user
// (fill in boxes, click buttons), and closes the form as its close box would
// (rejected) when the script left it open. Records the forms it ran.
class FakeModalRunner final : public IModalRunner {
public:
    int RunModal(QDialog& form) override;

    std::function<void(QDialog&)> script;
    std::vector<QString> shown; // objectNames of the forms, in order
};

} // namespace zt
