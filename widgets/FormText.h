#pragma once
// Localisation of windows from the language ids in their controls' tags.
#include "Context.h"

class QObject;
class QWidget;

namespace zt {

// Localises a window and all its controls: the window's caption from its tag,
// its font from language ids 20 (name) and 21 (size), every control's font from
// the window's, labels' captions from their tags, menu items' captions from their
// tags or, the first time, from their numeric captions (the id then moves into the
// tag), tab captions and tooltips, toolbar tooltips, and the captions and tooltips
// of other controls from the leading number of their tags and tooltips. A control
// without an id, or with text that is no number where one is needed, is left as it
// is. Windows owned by the window (other forms) are not touched.
void LoadFormText(const Context& ctx, QWidget* window);

// The control's caption (a window's title, a label's, button's or check box's
// text, a frame's title) from the language id in its tag; a control whose tag
// holds no id is left as it is. For windows that localise their captions one by
// one, with the ids of their design.
void CaptionFromTag(const Context& ctx, QObject* control);

// The window's button "CommandOK" gets language text 101, "CommandCancel" 102.
void SetOKCancelCaption(const Context& ctx, QWidget* window);
// The window's button "CommandClose" gets the built-in close caption, "CommandHelp" the help caption.
void SetCloseCaption(const Model& m, QWidget* window);
void SetHelpCaption(const Model& m, QWidget* window);
void SetCloseHelpCaptions(const Model& m, QWidget* window);

} // namespace zt
