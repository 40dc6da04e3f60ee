/*
 * Runs dialogs either through Qt's blocking exec or, for tests, shown without a loop and driven by
 * a script.
 */
#include "ModalRunner.h"

#include <QPointer>

namespace zt {

int QtModalRunner::RunModal(QDialog& form)
{
    return form.exec();
}

int FakeModalRunner::RunModal(QDialog& form)
{
    shown.push_back(form.objectName());
    QPointer<QDialog> guard(&form);
    form.setResult(QDialog::Rejected);
    form.show();
    if (script) script(form);
    // If the script deleted the form, it counts as rejected.
    if (!guard) return QDialog::Rejected;
    if (form.isVisible()) form.reject();
    return form.result();
}

} // namespace zt
