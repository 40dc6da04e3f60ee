/*
 * Reads and writes the main window's four placement values as number text in a QSettings group.
 * Values that cannot be read or are out of range fall back to defaults. The file also turns a
 * frame size into an inside size and moves or shrinks a rectangle so it lies on one screen.
 */
#include "WindowPosition.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

#include "NumberText.h"
#include "Variant.h"

namespace zt {
namespace {

constexpr const char* kGroup = "Settings";
// Far beyond any screen, and small enough to stay an int in pixels.
constexpr double kLimitTwips = 1.0e7;

double ReadValue(QSettings& s, const char* key, double fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid()) return fallback;
    // Every stored value is read as text and parsed with ParseNumber; if the text is not a number,
    // the fallback is used.
    const auto n = ParseNumber(v.toString().toStdString());
    if (!n) return fallback;
    // Rounding through float makes a read value equal what WriteValue would store, so reading and
    // saving again changes nothing.
    const double single = static_cast<float>(*n);
    // Infinite or NaN values and values beyond ten million twips give the fallback.
    if (!std::isfinite(single) || std::fabs(single) > kLimitTwips) return fallback;
    return single;
}

void WriteValue(QSettings& s, const char* key, double value)
{
    s.setValue(key, QString::fromStdString(NumberToText(static_cast<float>(value))));
}

} // namespace

std::unique_ptr<QSettings> OpenUserSettings(const Variant& v)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromStdString(v.name));
}

WindowPlacement ReadMainPlacement(QSettings& s, double screenWidthTwips, double screenHeightTwips)
{
    s.beginGroup(kGroup);
    WindowPlacement p;
    p.Left = ReadValue(s, "MainLeft", 0);
    p.Top = ReadValue(s, "MainTop", 0);
    p.Width = ReadValue(s, "MainWidth", screenWidthTwips);
    p.Height = ReadValue(s, "MainHeight", screenHeightTwips);
    s.endGroup();
    return p;
}

void SaveMainPlacement(QSettings& s, const WindowPlacement& p)
{
    s.beginGroup(kGroup);
    WriteValue(s, "MainLeft", p.Left);
    WriteValue(s, "MainTop", p.Top);
    WriteValue(s, "MainWidth", p.Width);
    WriteValue(s, "MainHeight", p.Height);
    s.endGroup();
    // sync writes at once, since this runs while the window is closing.
    s.sync();
}

QSize InnerSizeForFrame(const QSize& frame, const QMargins& margins)
{
    // Example: a 100-pixel frame with 60-pixel left and right margins gives a width of 1, not -20.
    return QSize(std::max(1, frame.width() - margins.left() - margins.right()),
                 std::max(1, frame.height() - margins.top() - margins.bottom()));
}

QRect KeepOnScreen(const QRect& window, const QList<QRect>& screens)
{
    if (screens.isEmpty()) return window;
    const QRect* best = nullptr;
    for (const QRect& s : screens)
        if (s.contains(window.center())) {
            best = &s;
            break;
        }
    if (!best) {
        // Only a positive overlap can win, and on equal areas the earlier screen stays.
        long long bestArea = 0;
        for (const QRect& s : screens) {
            const QRect i = s.intersected(window);
            const long long area = i.isEmpty() ? 0 : static_cast<long long>(i.width()) * i.height();
            if (area > bestArea) {
                bestArea = area;
                best = &s;
            }
        }
    }
    if (!best) best = &screens.front();

    QRect r = window;
    r.setWidth(std::min(std::max(r.width(), 1), best->width()));
    r.setHeight(std::min(std::max(r.height(), 1), best->height()));
    // After the size clamp the window fits, so the clamp range is never empty. Example: on a
    // screen from 0 to 1920, a 400-wide window at x 1800 moves to 1520.
    int x = std::clamp(r.x(), best->left(), best->left() + best->width() - r.width());
    int y = std::clamp(r.y(), best->top(), best->top() + best->height() - r.height());
    r.moveTo(x, y);
    return r;
}

} // namespace zt
