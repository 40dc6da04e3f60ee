#pragma once
// Where the main window was: four values in twips in the user's settings of the
// deliverable (QSettings under its name, group "Settings").
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <memory>

class QSettings;

namespace zt {

struct Variant;

struct WindowPlacement {
    double Left = 0, Top = 0, Width = 0, Height = 0; // twips
    bool operator==(const WindowPlacement&) const = default;
};

// The user's settings of the deliverable.
std::unique_ptr<QSettings> OpenUserSettings(const Variant& v);

// "MainLeft", "MainTop", "MainWidth", "MainHeight". A value that is absent, or
// not a number, gives its default: 0, 0, the screen width, the screen height.
// Values are single-precision numbers.
WindowPlacement ReadMainPlacement(QSettings& s, double screenWidthTwips, double screenHeightTwips);
void SaveMainPlacement(QSettings& s, const WindowPlacement& p);

// The stored Left, Top, Width and Height are those of the window's outer frame.
// The size of the inside of a window whose frame has the size frame, with the
// window system's frame margins around the inside; never below 1 x 1.
QSize InnerSizeForFrame(const QSize& frame, const QMargins& margins);

// A window rectangle (pixels) moved and, when it must be, shrunk so that it lies
// on the available area of a screen: the screen that holds its centre, else the
// one it overlaps most, else the first.
QRect KeepOnScreen(const QRect& window, const QList<QRect>& screens);

} // namespace zt
