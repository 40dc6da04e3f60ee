/*
 * Turns a table of ControlSpec rows into widgets on a QDialog. BuildForm first sets up the dialog.
 * For each row it finds the parent (the form, or a container built or found earlier), lets Make
 * create the widget for its kind, then names, tags, places and flags it, and records it in
 * FormControls, which rejects duplicate names. Rows with a tabIndex are stable-sorted and chained
 * with setTabOrder, and the first enabled, not-hidden one takes the focus. A container must come
 * before the rows that lie in it, or the lookup throws.
 */
#include "FormBuilder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "ComboBox.h"
#include "KeyFilter.h"
#include "PictureBox.h"
#include "QtText.h"

namespace zt {
namespace {

QWidget* Make(const ControlSpec& c, QWidget* parent)
{
    // Captions are read as UTF-8, while names and container names are read as Latin-1.
    const QString caption = QString::fromUtf8(c.caption);
    switch (c.kind) {
    case Ctl::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        if (c.flags & ctl::Centred) label->setAlignment(Qt::AlignCenter);
        // With both Centred and Right set, Right wins because it is applied last.
        if (c.flags & ctl::Right) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }
    case Ctl::TextBox: {
        auto* box = new QLineEdit(parent);
        box->setText(caption);
        if (c.flags & ctl::Centred) box->setAlignment(Qt::AlignCenter);
        if (c.flags & ctl::ReadOnly) box->setReadOnly(true);
        if (c.flags & ctl::Masked) {
            box->setEchoMode(QLineEdit::Password);
            // Each character shows as "*", whatever the style's own mask is.
            box->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
        }
        if (c.flags & ctl::SelectAll) SelectAllOnFocus(box);
        // A maxLength of 0 or less sets no limit.
        if (c.maxLength > 0) SetTypingLimit(box, c.maxLength);
        return box;
    }
    case Ctl::TextArea: {
        auto* box = new QPlainTextEdit(parent);
        box->setPlainText(caption);
        if (c.flags & ctl::ReadOnly) box->setReadOnly(true);
        return box;
    }
    case Ctl::List: {
        auto* list = new ComboBox(parent);
        // Not editable, so only the listed items can be chosen.
        list->setEditable(false);
        return list;
    }
    case Ctl::Check: return new QCheckBox(caption, parent);
    case Ctl::Frame: return new QGroupBox(caption, parent);
    case Ctl::Button: {
        auto* button = new QPushButton(caption, parent);
        // Never default, so Enter never presses a button; Enter is handled by EnterMovesFocus
        // later.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case Ctl::Picture: return new PictureBox(parent);
    case Ctl::Progress: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        return bar;
    }
    case Ctl::Custom:
        // A Custom row without a maker throws, naming the control.
        if (!c.make) throw std::logic_error(std::string("custom control without maker: ") + c.name);
        return c.make(parent);
    }
    // Reached only for a kind value outside the enumerators.
    throw std::logic_error("unknown control kind");
}

void Place(QWidget* w, const ControlSpec& c)
{
    const QSize natural = w->sizeHint();
    const bool natural_size = (c.flags & ctl::NaturalSize) != 0;
    // A width or height of 0, or the NaturalSize flag, keeps the size hint. For example, a row
    // 1830 twips wide gets TwipsToPixels(1830), but with NaturalSize it gets sizeHint().width().
    // The position is always taken from Left and Top, relative to the parent.
    const int width = c.rect.Width > 0 && !natural_size ? TwipsToPixels(c.rect.Width) : natural.width();
    const int height = c.rect.Height > 0 && !natural_size ? TwipsToPixels(c.rect.Height) : natural.height();
    w->setGeometry(TwipsToPixels(c.rect.Left), TwipsToPixels(c.rect.Top), width, height);
}

// These kinds get EnterMovesFocus; text areas are left out, so Enter still reaches them.
bool TakesFocus(Ctl kind)
{
    switch (kind) {
    case Ctl::TextBox:
    case Ctl::List:
    case Ctl::Check:
    case Ctl::Button: return true;
    default: return false;
    }
}

} // namespace

void FormControls::Add(QWidget* control)
{
    const QString key = control->objectName();
    // A second control with the same key throws; "Text1" and "Text1(2)" are different keys.
    if (controls_.count(key)) throw std::logic_error("two controls named " + key.toStdString());
    controls_[key] = control;
}

QWidget* FormControls::Find(const QString& objectName) const
{
    const auto it = controls_.find(objectName);
    return it == controls_.end() ? nullptr : it->second;
}

FormControls BuildForm(QDialog& form, const FormSpec& design, std::span<const ControlSpec> controls)
{
    form.setObjectName(QString::fromLatin1(design.name));
    form.setModal(true);
    form.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    form.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    form.setWindowTitle(QString::fromUtf8(design.caption));
    // The tag is set only for a positive id; LoadFormText and CaptionFromTag read it.
    if (design.langId > 0) SetTag(&form, QString::number(design.langId));
    // Both dimensions must be positive, or the dialog keeps its own size.
    if (design.client.Width > 0 && design.client.Height > 0)
        form.setFixedSize(TwipsToPixels(design.client.Width), TwipsToPixels(design.client.Height));

    FormControls built;
    std::vector<std::pair<int, QWidget*>> focusOrder;
    for (const ControlSpec& c : controls) {
        QWidget* parent = &form;
        // A non-empty container is looked up first among the controls built so far, then among all
        // of the form's descendants, such as widgets made by a Custom maker.
        if (*c.container) {
            const QString containerName = QString::fromLatin1(c.container);
            parent = built.Find(containerName);
            if (!parent) parent = form.findChild<QWidget*>(containerName);
            if (!parent) throw std::logic_error(std::string("no container ") + c.container + " for " + c.name);
        }
        QWidget* w = Make(c, parent);
        const QString name = QString::fromLatin1(c.name);
        // For example, name Text1 with index 2 becomes the array member name; an index below 0
        // keeps the plain name.
        w->setObjectName(c.index < 0 ? name : ArrayMemberName(name, c.index));
        if (c.langId > 0) SetTag(w, QString::number(c.langId));
        Place(w, c);
        if (c.flags & ctl::Hidden) w->hide();
        if (c.flags & ctl::Disabled) w->setEnabled(false);
        if (c.flags & ctl::NoMenu) HookRidMenu(w);
        if (TakesFocus(c.kind)) EnterMovesFocus(w);
        // Only rows with tabIndex 0 or more join the focus order.
        if (c.tabIndex >= 0) focusOrder.emplace_back(c.tabIndex, w);
        built.Add(w);
    }
    // stable_sort keeps table order among equal indices: tabIndex 2, 0, 2 sorts to 0, then the two
    // 2s in their table order.
    std::stable_sort(focusOrder.begin(), focusOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
    // The form opens on the first control of its focus order that can take the focus.
    const auto first = std::find_if(focusOrder.begin(), focusOrder.end(), [](const auto& entry) {
        // isHidden tests the widget's own hidden flag; isVisible would be false for every control,
        // because the form is not shown yet.
        return entry.second->isEnabled() && !entry.second->isHidden();
    });
    if (first != focusOrder.end()) first->second->setFocus();
    return built;
}

} // namespace zt
