#include "FormBuilder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>
#include <vector>

#include "ComboBox.h"
#include "KeyFilter.h"
#include "PictureBox.h"
#include "QtText.h"

namespace zt {
namespace {

const char* const kTypingLimitName = "zt_TypingLimit";

// Refuses a typed, pasted or dropped text that would make the box longer than
// its limit; what the program sets is never cut, and a longer text can still be
// shortened.
class TypingLimit final : public QObject {
public:
    TypingLimit(QLineEdit* box, int n) : QObject(box), box_(box), n_(n)
    {
        setObjectName(QLatin1String(kTypingLimitName));
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (e->matches(QKeySequence::Paste)) return Insert(QGuiApplication::clipboard()->text());
            const QString text = e->text();
            if (text.isEmpty() || !text.front().isPrint()) return false;
            return !Fits(text.size());
        }
        case QEvent::InputMethod:
            return !Fits(static_cast<QInputMethodEvent*>(event)->commitString().size());
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            if (e->mimeData() && Fits(e->mimeData()->text().size())) return false;
            e->ignore();
            return true;
        }
        default: return false;
        }
    }

private:
    bool Fits(qsizetype added) const
    {
        return box_->text().size() - box_->selectedText().size() + added <= n_;
    }
    // Pastes as much of the text as fits.
    bool Insert(const QString& text)
    {
        const qsizetype room = std::max<qsizetype>(0, n_ - (box_->text().size() - box_->selectedText().size()));
        if (!box_->isReadOnly()) box_->insert(text.left(room));
        return true;
    }

    QLineEdit* box_;
    int n_;
};

QWidget* Make(const ControlSpec& c, QWidget* parent)
{
    const QString caption = QString::fromUtf8(c.caption);
    switch (c.kind) {
    case Ctl::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        if (c.flags & ctl::Centred) label->setAlignment(Qt::AlignCenter);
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
        list->setEditable(false);
        return list;
    }
    case Ctl::Check: return new QCheckBox(caption, parent);
    case Ctl::Frame: return new QGroupBox(caption, parent);
    case Ctl::Button: {
        auto* button = new QPushButton(caption, parent);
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
        if (!c.make) throw std::logic_error(std::string("custom control without maker: ") + c.name);
        return c.make(parent);
    }
    throw std::logic_error("unknown control kind");
}

void Place(QWidget* w, const ControlSpec& c)
{
    const QSize natural = w->sizeHint();
    const bool natural_size = (c.flags & ctl::NaturalSize) != 0;
    const int width = c.rect.Width > 0 && !natural_size ? TwipsToPixels(c.rect.Width) : natural.width();
    const int height = c.rect.Height > 0 && !natural_size ? TwipsToPixels(c.rect.Height) : natural.height();
    w->setGeometry(TwipsToPixels(c.rect.Left), TwipsToPixels(c.rect.Top), width, height);
}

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
    if (design.langId > 0) SetTag(&form, QString::number(design.langId));
    if (design.client.Width > 0 && design.client.Height > 0)
        form.setFixedSize(TwipsToPixels(design.client.Width), TwipsToPixels(design.client.Height));

    FormControls built;
    std::vector<std::pair<int, QWidget*>> focusOrder;
    for (const ControlSpec& c : controls) {
        QWidget* parent = &form;
        if (*c.container) {
            const QString containerName = QString::fromLatin1(c.container);
            parent = built.Find(containerName);
            if (!parent) parent = form.findChild<QWidget*>(containerName);
            if (!parent) throw std::logic_error(std::string("no container ") + c.container + " for " + c.name);
        }
        QWidget* w = Make(c, parent);
        const QString name = QString::fromLatin1(c.name);
        w->setObjectName(c.index < 0 ? name : ArrayMemberName(name, c.index));
        if (c.langId > 0) SetTag(w, QString::number(c.langId));
        Place(w, c);
        if (c.flags & ctl::Hidden) w->hide();
        if (c.flags & ctl::Disabled) w->setEnabled(false);
        if (c.flags & ctl::NoMenu) HookRidMenu(w);
        if (TakesFocus(c.kind)) EnterMovesFocus(w);
        if (c.tabIndex >= 0) focusOrder.emplace_back(c.tabIndex, w);
        built.Add(w);
    }
    std::stable_sort(focusOrder.begin(), focusOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
    return built;
}

void SetTypingLimit(QLineEdit* box, int n)
{
    if (!box) return;
    delete box->findChild<TypingLimit*>(QLatin1String(kTypingLimitName), Qt::FindDirectChildrenOnly);
    if (n > 0) new TypingLimit(box, n);
}

} // namespace zt
