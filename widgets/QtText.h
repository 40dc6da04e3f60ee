#pragma once
// Texts between the program (UTF-8 std::string) and Qt, captions and tags.
#include <QString>
#include <string>

#include "FixText.h"

class QObject;

namespace zt {

inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

// Text fields of one byte per character (Latin-1) to and from Qt; a character
// outside Latin-1 is stored as "?".
inline QString FromLatin1Bytes(const std::string& bytes) { return ToQ(Latin1ToUtf8(bytes)); }
inline std::string ToLatin1Bytes(const QString& s) { return Utf8ToLatin1(FromQ(s)); }

// A control's language id lives in its dynamic property "tag" (text, as designed).
inline constexpr const char* kTagProperty = "tag";
std::string TagOf(const QObject* o);
void SetTag(QObject* o, const QString& tag);

// Sets what the old controls called the caption: a window's title, a label's,
// button's, check box's or action's text, a frame's title, a menu's title.
// Labels always show plain text (never rich text). False for a control without
// a caption (a text box, a list), which is left as it is.
bool SetCaption(QObject* control, const std::string& text);

// Tooltip text that Qt shows as the plain text given, even when it looks like
// markup (tooltips are otherwise taken as rich text when they look like it).
QString PlainToolTip(const std::string& text);

} // namespace zt
