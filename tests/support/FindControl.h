#pragma once
// Tests reach a form's controls as a user's script would: by their objectName.
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace zt::test {

// The control of that objectName and type inside the form; throws (which fails
// the test that asked) when the form has none.
template <typename T>
T* Control(const QObject& form, const QString& objectName)
{
    auto* control = form.findChild<T*>(objectName);
    if (!control)
        throw std::logic_error(form.objectName().toStdString() + " has no " + objectName.toStdString() +
                               " of that kind");
    return control;
}

} // namespace zt::test
