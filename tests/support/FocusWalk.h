#pragma once
// The focus order as the user walks it with the keyboard.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace zt::test {

// The objectNames of the controls the focus reaches from the focused one as key
// (Tab, Enter) is pressed again and again, until it comes back to the first
// control or max controls are reached.
inline std::vector<std::string> FocusWalk(Qt::Key key, std::size_t max)
{
    std::vector<std::string> reached;
    for (QWidget* at = QApplication::focusWidget(); at && reached.size() < max; at = QApplication::focusWidget()) {
        if (!reached.empty() && at->objectName().toStdString() == reached.front()) break;
        reached.push_back(at->objectName().toStdString());
        QTest::keyClick(at, key);
    }
    return reached;
}

} // namespace zt::test
