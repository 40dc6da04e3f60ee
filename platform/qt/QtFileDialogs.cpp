/*
 * Shows Qt's open and save dialogs with no parent window, converts each filter with ToQtFilter,
 * and returns the chosen path or nothing when the user cancels.
 */
#include "QtFileDialogs.h"

#include <QFileDialog>

namespace zt {

std::optional<std::string> QtFileDialogs::OpenFile(const std::string& title, const std::string& filter,
                                                   const std::string& startName)
{
    const QString f = QFileDialog::getOpenFileName(nullptr, QString::fromStdString(title),
                                                   QString::fromStdString(startName),
                                                   QString::fromStdString(ToQtFilter(filter)));
    // Qt returns an empty string for a cancelled dialog, which becomes no value.
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::string> QtFileDialogs::SaveFile(const std::string& title, const std::string& filter,
                                                   const std::string& startName, ReplacePrompt replace)
{
    // Without the dialog's question the program asks its own where it wants one.
    const QFileDialog::Options options =
        replace == ReplacePrompt::Ask ? QFileDialog::Options{} : QFileDialog::DontConfirmOverwrite;
    // Only ReplacePrompt::Ask keeps Qt's own overwrite confirmation; any other value turns it off.
    const QString f = QFileDialog::getSaveFileName(nullptr, QString::fromStdString(title),
                                                   QString::fromStdString(startName),
                                                   QString::fromStdString(ToQtFilter(filter)), nullptr, options);
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

} // namespace zt
