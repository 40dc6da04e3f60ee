/*
 * Shows a modal Qt message box in plain text. It maps the program's icon and button sets onto Qt's
 * standard ones, and maps the button that was clicked back onto an answer.
 */
#include "QtMessages.h"

#include <QMessageBox>

namespace zt {

MsgAnswer QtMessages::Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption)
{
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    // An empty caption falls back to the application title given at construction.
    box.setWindowTitle(QString::fromStdString(caption.empty() ? title_ : caption));
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    using B = QMessageBox::StandardButton;
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(B::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(B::Ok | B::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(B::Yes | B::No); break;
    case MsgButtons::YesNoCancel: box.setStandardButtons(B::Yes | B::No | B::Cancel); break;
    case MsgButtons::RetryCancel: box.setStandardButtons(B::Retry | B::Cancel); break;
    case MsgButtons::AbortRetryIgnore: box.setStandardButtons(B::Abort | B::Retry | B::Ignore); break;
    }
    // exec returns the standard button that was clicked; Cancel and any value not listed here give
    // MsgAnswer::Cancel.
    switch (box.exec()) {
    case B::Ok: return MsgAnswer::Ok;
    case B::Yes: return MsgAnswer::Yes;
    case B::No: return MsgAnswer::No;
    case B::Retry: return MsgAnswer::Retry;
    case B::Abort: return MsgAnswer::Abort;
    case B::Ignore: return MsgAnswer::Ignore;
    default: return MsgAnswer::Cancel;
    }
}

} // namespace zt
