#include "QtFileDialogs.h"

#include <QFileDialog>

namespace zt {

std::optional<std::string> QtFileDialogs::OpenFile(const std::string& title, const std::string& filter,
                                                   const std::string& startName)
{
    const QString f = QFileDialog::getOpenFileName(nullptr, QString::fromStdString(title),
                                                   QString::fromStdString(startName),
                                                   QString::fromStdString(ToQtFilter(filter)));
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::string> QtFileDialogs::SaveFile(const std::string& title, const std::string& filter,
                                                   const std::string& startName)
{
    // The program asks its own overwrite question where it wants one.
    const QString f = QFileDialog::getSaveFileName(nullptr, QString::fromStdString(title),
                                                   QString::fromStdString(startName),
                                                   QString::fromStdString(ToQtFilter(filter)), nullptr,
                                                   QFileDialog::DontConfirmOverwrite);
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

} // namespace zt
