#pragma once
// Forms described by a table of their controls.
//
// A form's code is its table and its handlers: BuildForm turns the table into
// widgets (named as designed, "Text1(2)" for index 2 of Text1), places them in
// twips, tags them with their language ids for LoadFormText, sets the focus
// order and the dialog conventions (Enter moves on, buttons are never default),
// and hands back the controls, which the form binds to its private members and
// control arrays.
#include <QDialog>
#include <QString>
#include <map>
#include <span>
#include <stdexcept>

#include "ControlArray.h"
#include "Twips.h"

class QLineEdit;

namespace zt {

enum class Ctl {
    Label,    // QLabel, plain text
    TextBox,  // QLineEdit
    TextArea, // QPlainTextEdit
    List,     // zt::ComboBox, a drop-down list without free text
    Check,    // QCheckBox
    Frame,    // QGroupBox; controls inside it name it as their container
    Button,   // QPushButton
    Picture,  // zt::PictureBox
    Progress, // QProgressBar, 0 to 100
    Custom,   // made by ControlSpec::make
};

// Flags of a control.
namespace ctl {
inline constexpr unsigned Hidden = 1u << 0;    // not shown
inline constexpr unsigned Disabled = 1u << 1;  // shown, not usable
inline constexpr unsigned Centred = 1u << 2;   // text boxes, labels: centred text
inline constexpr unsigned ReadOnly = 1u << 3;  // text boxes
inline constexpr unsigned Masked = 1u << 4;    // text boxes: each character shows as "*"
inline constexpr unsigned SelectAll = 1u << 5; // text boxes: the focus selects the whole text
inline constexpr unsigned NoMenu = 1u << 6;    // the right mouse button does nothing
inline constexpr unsigned NaturalSize = 1u << 7; // labels: sized to their caption
inline constexpr unsigned Right = 1u << 8;     // labels: right-aligned text
} // namespace ctl

struct ControlSpec {
    Ctl kind = Ctl::Label;
    const char* name = "";
    int index = -1;           // member of a control array when 0 or more
    TwipsRect rect{};         // in the container; a width or height of 0 keeps the natural one
    int langId = 0;           // the caption's language id, kept in the tag (0: none)
    int tabIndex = -1;        // place in the focus order (-1: not in it)
    const char* caption = ""; // caption as designed, shown until the form localises it
    const char* container = ""; // objectName of the frame (or other widget) it lies in; "": the form
    unsigned flags = 0;
    int maxLength = 0;        // text boxes: the typing limit (SetTypingLimit; 0: none)
    QWidget* (*make)(QWidget* parent) = nullptr; // Custom controls
};

struct FormSpec {
    const char* name = "";
    TwipsRect client{};       // only Width and Height count: the client area, fixed size
    int langId = 0;           // the caption's language id
    const char* caption = "";
};

// The controls BuildForm made, by objectName.
class FormControls {
public:
    void Add(QWidget* control);
    // The control of that objectName, or null.
    QWidget* Find(const QString& objectName) const;
    // The control name (or name(index)) of type T; throws std::logic_error when
    // there is none or it is of another type, since the table and the code disagree.
    template <typename T>
    T* Get(const char* name, int index = -1) const
    {
        const QString key = index < 0 ? QString::fromLatin1(name) : ArrayMemberName(QString::fromLatin1(name), index);
        auto* control = qobject_cast<T*>(Find(key));
        if (!control) throw std::logic_error("form has no control " + key.toStdString() + " of that kind");
        return control;
    }
    // Adds every control named array.Name()(i) to the array; throws when none is.
    template <typename T>
    void Bind(ControlArray<T>& array) const
    {
        const QString prefix = array.Name() + "(";
        bool any = false;
        for (const auto& [key, control] : controls_) {
            if (!key.startsWith(prefix) || !key.endsWith(')')) continue;
            bool ok = false;
            const int index = key.mid(prefix.size(), key.size() - prefix.size() - 1).toInt(&ok);
            if (!ok) continue;
            auto* typed = qobject_cast<T*>(control);
            if (!typed) throw std::logic_error("control " + key.toStdString() + " is of another kind");
            array.Add(index, typed);
            any = true;
        }
        if (!any) throw std::logic_error("form has no control array " + array.Name().toStdString());
    }

private:
    std::map<QString, QWidget*> controls_;
};

// Builds the form's controls from the table, in table order (a container before
// what lies in it), and sets up the form itself: name, caption, language tag,
// fixed client size, no context-help button.
FormControls BuildForm(QDialog& form, const FormSpec& design, std::span<const ControlSpec> controls);

} // namespace zt
