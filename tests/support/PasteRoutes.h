#pragma once
// The ways a user can put text into a box other than typing it key by key.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <string>
#include <vector>

namespace zt::test {

enum class PasteRoute {
    PasteCall,   // QLineEdit::paste(), what the context menu's Paste runs
    CtrlV,       // the paste keys
    ShiftInsert,
    ContextMenu, // the menu key, then the menu's Paste
    Drop,        // dragged in and dropped
    InputMethod, // committed by an input method
};

inline const char* NameOf(PasteRoute route)
{
    switch (route) {
    case PasteRoute::PasteCall: return "paste()";
    case PasteRoute::CtrlV: return "Ctrl+V";
    case PasteRoute::ShiftInsert: return "Shift+Insert";
    case PasteRoute::ContextMenu: return "context menu";
    case PasteRoute::Drop: return "drop";
    case PasteRoute::InputMethod: return "input method";
    }
    return "?";
}

inline const std::vector<PasteRoute>& AllPasteRoutes()
{
    static const std::vector<PasteRoute> routes{PasteRoute::PasteCall, PasteRoute::CtrlV,  PasteRoute::ShiftInsert,
                                                PasteRoute::ContextMenu, PasteRoute::Drop, PasteRoute::InputMethod};
    return routes;
}

// Opens the box's context menu with the keyboard's menu key and triggers the item
// whose text starts with item ("&Paste", "&Undo", ...); false when the menu or
// the item is missing or disabled.
inline bool TriggerMenuItem(QLineEdit* box, const QString& item)
{
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(box, &byKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(item)) found = action;
    }
    const bool enabled = found && found->isEnabled();
    menu->close();
    if (enabled) found->trigger();
    return enabled;
}

// Puts text into the box by that route, where its cursor (or selection) is; a
// drop goes after the box's text.
inline void PasteInto(QLineEdit* box, PasteRoute route, const QString& text)
{
    QApplication::clipboard()->setText(text);
    switch (route) {
    case PasteRoute::PasteCall: box->paste(); break;
    case PasteRoute::CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
    case PasteRoute::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case PasteRoute::ContextMenu: TriggerMenuItem(box, "&Paste"); break;
    case PasteRoute::Drop: {
        QMimeData mime;
        mime.setText(text);
        const QPoint at(box->width() - 3, box->height() / 2); // after the text
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        break;
    }
    case PasteRoute::InputMethod: {
        QInputMethodEvent ime;
        ime.setCommitString(text);
        QCoreApplication::sendEvent(box, &ime);
        break;
    }
    }
}

} // namespace zt::test
