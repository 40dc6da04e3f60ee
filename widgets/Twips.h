#pragma once
// Window geometry given in twips: 15 twips per pixel (96 dpi).
#include <cmath>

class QLabel;
class QWidget;

namespace zt {

inline constexpr int kTwipsPerPixel = 15;

// A rectangle in twips: left and top edges, width and height.
struct TwipsRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// Twips to whole pixels, rounded to the nearest (halves away from zero).
constexpr int TwipsToPixels(double twips)
{
    const double px = twips / kTwipsPerPixel;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

constexpr double PixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

// Left edge of a label that ends gap twips left of its control.
constexpr double LabelLeftTwips(double controlLeft, double labelWidth, double gap)
{
    return controlLeft - labelWidth - gap;
}

// Sizes the label to its caption and places it so that it ends gapTwips left of
// the control, keeping its top.
void PlaceLabelLeftOf(QLabel* label, const QWidget* control, int gapTwips);

} // namespace zt
