/*
 * Moves text between Qt objects and the program's UTF-8 strings: it reads and writes the tag
 * property, sets the caption of the control types it knows, and protects tooltip text from being
 * read as markup.
 */
#include "QtText.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QVariant>

namespace zt {

std::string TagOf(const QObject* o)
{
    if (!o) return {};
    const QVariant v = o->property(kTagProperty);
    // A null object or a missing property gives an empty string.
    return v.isValid() ? FromQ(v.toString()) : std::string();
}

void SetTag(QObject* o, const QString& tag)
{
    if (o) o->setProperty(kTagProperty, tag);
}

bool SetCaption(QObject* control, const std::string& text)
{
    const QString t = ToQ(text);
    // The specific casts come before the generic window case, so a label that is a top-level
    // window gets its text set, not its title.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(t);
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(t);
        return true;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(t);
        return true;
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(t);
        return true;
    }
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(t);
        return true;
    }
    if (auto* widget = qobject_cast<QWidget*>(control); widget && widget->isWindow()) {
        widget->setWindowTitle(t);
        return true;
    }
    return false;
}

QString PlainToolTip(const std::string& text)
{
    const QString t = ToQ(text);
    // Only text that Qt would take as rich text is converted. Text that looks plain is returned as
    // it is.
    return Qt::mightBeRichText(t) ? Qt::convertFromPlainText(t, Qt::WhiteSpaceNormal) : t;
}

} // namespace zt
