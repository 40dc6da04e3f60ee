/*
 * Turns the window's measures and a wanted splitter position into twips rectangles for the
 * background, tree, splitter grip and three grids. It also gives the limits and width of the drag
 * bar. No widget is touched: frmMain converts the results to pixels and applies them.
 */
#include "MainLayout.h"

#include <cmath>

namespace zt {

long RoundTwips(double value)
{
    // With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<long>(std::nearbyint(value)); // default rounding mode: half to even
}

MainLayout ComputeMainLayout(const MainLayoutInput& in, double x)
{
    MainLayout out;
    out.image = {0, 0, in.clientWidth, in.clientHeight};

    // When windowWidth is below 60 both clamps apply and the second wins, so x can end below 30.
    if (x < 30) x = 30;
    if (x > in.windowWidth - 30) x = in.windowWidth - 30;
    out.splitterPos = x;

    out.tree.Width = x;
    out.splitter.Left = x;
    out.splitter.Width = kSplitterWidth;

    for (int g = 0; g < 3; ++g) {
        TwipsRect& r = out.grids[g];
        r.Left = x + 40;
        r.Width = in.clientWidth - r.Left;
        const double min = kGridMinWidth[g];
        if (r.Width < min) r.Width = min;
        // Example: clientWidth 15000 and x 2400 give grid 0 a Left of 2440 and a Width of 12560,
        // so its last column gets 12560 - 11438 = 1122. Grid 2 never gets a value.
        if (g != 2 && r.Width > min) out.lastColWidth[g] = RoundTwips(r.Width - min);
    }

    out.tree.Top = in.toolBarVisible ? in.toolBarHeight : 0;
    double h = in.statusBarVisible ? in.clientHeight - in.statusBarHeight : in.clientHeight;
    if (in.toolBarVisible) h = h - in.toolBarTop - in.toolBarHeight;
    out.tree.Height = h;

    for (auto& r : out.grids) {
        r.Top = out.tree.Top;
        r.Height = out.tree.Height - 30;
    }
    out.splitter.Top = out.tree.Top;
    out.splitter.Height = out.tree.Height;
    return out;
}

double SplitterDragPos(double pos, double windowWidth)
{
    if (pos < 30) return 30;
    if (pos > windowWidth / 2) return windowWidth / 2;
    return pos;
}

long SplitterBarWidth(double gripWidth)
{
    // A 150-twip grip gives 75; a grip of 151.5 rounds to 152 and gives 76.
    return RoundTwips(gripWidth) / 2;
}

} // namespace zt
