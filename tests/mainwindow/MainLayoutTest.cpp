// The main window's layout arithmetic in twips.
#include <gtest/gtest.h>

#include "MainLayout.h"

namespace zt::test {
namespace {

// One row of the layout table: the input and requested splitter position, the position the layout
// must settle on, and the expected tree rectangle, grid rectangles and last-column widths of the
// three grids. In the cases below, grid 0 never gets narrower than 11438, grid 1 never narrower
// than 2070, and grid 2 never narrower than 3030; lastCol is the width above grid 0's or grid 1's
// floor, and it is empty where there is no such surplus.
struct LayoutCase {
    const char* name;
    MainLayoutInput in;
    double x;
    double wantX;
    TwipsRect tree;
    std::array<TwipsRect, 3> grids;
    std::array<std::optional<long>, 3> lastCol;
};

// A case in GoogleTest's output by its name, not its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MainLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// Every control is checked against one computed layout. The image always fills the client area,
// and the splitter always sits at wantX with the tree's top and height and the fixed
// kSplitterWidth, so a case only lists the tree and grids.
TEST_P(MainLayoutTable, PlacesEveryControl)
{
    const LayoutCase& c = GetParam();
    const MainLayout out = ComputeMainLayout(c.in, c.x);
    EXPECT_EQ(out.splitterPos, c.wantX);
    EXPECT_EQ(out.image, (TwipsRect{0, 0, c.in.clientWidth, c.in.clientHeight}));
    EXPECT_EQ(out.tree, c.tree);
    EXPECT_EQ(out.splitter, (TwipsRect{c.wantX, c.tree.Top, kSplitterWidth, c.tree.Height}));
    // The grid index goes into each failure message, because the three grids often share one
    // rectangle and would be indistinguishable otherwise.
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(out.grids[g], c.grids[g]) << "grid " << g;
        EXPECT_EQ(out.lastColWidth[g], c.lastCol[g]) << "grid " << g;
    }
}

// window width, client width, client height, toolbar (visible, top, height), status bar (visible, height)
const LayoutCase kCases[] = {
    {"WideWindowBothBars", {15000, 14880, 9000, true, 0, 630, true, 375}, 2400, 2400,
     {0, 630, 2400, 7995},
     {{{2440, 630, 12440, 7965}, {2440, 630, 12440, 7965}, {2440, 630, 12440, 7965}}},
     {1002, 10370, std::nullopt}},
    {"SplitterBelow30NoToolBar", {5000, 4880, 3000, false, 0, 630, true, 375}, 10, 30,
     {0, 0, 30, 2625},
     {{{70, 0, 11438, 2595}, {70, 0, 4810, 2595}, {70, 0, 4810, 2595}}},
     {std::nullopt, 2740, std::nullopt}},
    {"SplitterPastWindowNoStatusBar", {5000, 4880, 3000, true, 0, 630, false, 375}, 4990, 4970,
     {0, 630, 4970, 2370},
     {{{5010, 630, 11438, 2340}, {5010, 630, 2070, 2340}, {5010, 630, 3030, 2340}}},
     {std::nullopt, std::nullopt, std::nullopt}},
    {"NoBars", {9000, 8880, 6000, false, 0, 630, false, 375}, 2400, 2400,
     {0, 0, 2400, 6000},
     {{{2440, 0, 11438, 5970}, {2440, 0, 6440, 5970}, {2440, 0, 6440, 5970}}},
     {std::nullopt, 4370, std::nullopt}},
    {"ToolBarNotAtTop", {16000, 15000, 9000, true, 15, 600, true, 300}, 2400, 2400,
     {0, 600, 2400, 8085},
     {{{2440, 600, 12560, 8055}, {2440, 600, 12560, 8055}, {2440, 600, 12560, 8055}}},
     {1122, 10490, std::nullopt}},
    // Half a twip of surplus rounds to even: 0.5 gives 0, 9368.5 gives 9368.
    {"HalfTwipRoundsToEven", {16000, 13879, 9000, false, 0, 0, false, 0}, 2400.5, 2400.5,
     {0, 0, 2400.5, 9000},
     {{{2440.5, 0, 11438.5, 8970}, {2440.5, 0, 11438.5, 8970}, {2440.5, 0, 11438.5, 8970}}},
     {0, 9368, std::nullopt}},
    {"OneAndAHalfRoundsUp", {16000, 13880, 9000, false, 0, 0, false, 0}, 2400.5, 2400.5,
     {0, 0, 2400.5, 9000},
     {{{2440.5, 0, 11439.5, 8970}, {2440.5, 0, 11439.5, 8970}, {2440.5, 0, 11439.5, 8970}}},
     {2, 9370, std::nullopt}},
    // Exactly the minimum: the last column keeps its width.
    {"ChannelGridAtMinimum", {16000, 13878, 9000, false, 0, 0, false, 0}, 2400, 2400,
     {0, 0, 2400, 9000},
     {{{2440, 0, 11438, 8970}, {2440, 0, 11438, 8970}, {2440, 0, 11438, 8970}}},
     {std::nullopt, 9368, std::nullopt}},
};

// Each case runs under its own name, so a failing layout is reported as, say, NoBars rather than
// by index.
INSTANTIATE_TEST_SUITE_P(Cases, MainLayoutTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Drag positions are clamped to at least 30 and at most half the window: with an 8000 window, -500
// gives 30, 7990 gives 4000, and 4000.5 also gives 4000, so the half is the ceiling even for
// fractions.
TEST(SplitterDrag, StaysBetween30AndHalfTheWindow)
{
    struct {
        double pos, window, want;
    } cases[] = {{10, 8000, 30}, {30, 8000, 30}, {2000, 8000, 2000}, {4000, 8000, 4000},
                 {4000.5, 8000, 4000}, {7990, 8000, 4000}, {-500, 8000, 30}};
    for (const auto& c : cases) EXPECT_EQ(SplitterDragPos(c.pos, c.window), c.want) << c.pos;
}

// The grip width is rounded half to even before halving, and the halving drops the remainder: 151
// gives 75, while 151.5 becomes 152 and gives 76.
TEST(SplitterDrag, BarIsHalfTheGripRoundedFirst)
{
    EXPECT_EQ(SplitterBarWidth(150), 75);
    EXPECT_EQ(SplitterBarWidth(151), 75);
    EXPECT_EQ(SplitterBarWidth(150.5), 75); // 150.5 rounds to 150
    EXPECT_EQ(SplitterBarWidth(151.5), 76); // 151.5 rounds to 152
}

} // namespace
} // namespace zt::test
