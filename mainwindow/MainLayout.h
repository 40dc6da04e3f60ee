#pragma once
// The main window's layout arithmetic, in twips, without any widget: the
// window hands in its measures and applies what comes back.
#include <array>
#include <optional>

#include "Twips.h"

namespace zt {

// The smallest window width; the resize handler widens a narrower window to it.
inline constexpr double kMainMinWidth = 3000;
// The splitter grip's width and where it starts.
inline constexpr double kSplitterWidth = 150;
inline constexpr double kSplitterStart = 2400;
// The grids' minimum widths, by grid number.
inline constexpr std::array<double, 3> kGridMinWidth{11438, 2070, 3030};

struct MainLayoutInput {
    double windowWidth = 0;  // the whole window
    double clientWidth = 0;  // the client area below the menu bar
    double clientHeight = 0;
    bool toolBarVisible = true;
    double toolBarTop = 0;
    double toolBarHeight = 0;
    bool statusBarVisible = true;
    double statusBarHeight = 0;
};

struct MainLayout {
    double splitterPos = 0;  // the corrected splitter position x
    TwipsRect image;         // the background picture
    TwipsRect tree;
    TwipsRect splitter;      // Width is left as it is (kSplitterWidth)
    std::array<TwipsRect, 3> grids;
    // The new width of each grid's last column, when the grid is wider than its
    // minimum and the grid gives it the surplus (grids 0 and 1); else unchanged.
    std::array<std::optional<long>, 3> lastColWidth;
};

// Lays out the client area for the wanted splitter position x (SizeControls).
MainLayout ComputeMainLayout(const MainLayoutInput& in, double x);

// Where the drag bar goes when the mouse is at pos (the grip's Left plus the
// mouse X): between 30 twips and half the window width.
double SplitterDragPos(double pos, double windowWidth);

// The drag bar's width: the grip's width rounded to whole twips, halved (integer division).
long SplitterBarWidth(double gripWidth);

// Round half to even, as whole-twip properties take a fractional value.
long RoundTwips(double value);

} // namespace zt
