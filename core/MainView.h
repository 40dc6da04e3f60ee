#pragma once

namespace zt {

// What the data routines ask of the main window after they changed the data set.
// core/ knows the window only through this interface.
class IMainView {
public:
    virtual ~IMainView() = default;
    // The whole data set changed: redraw tree, grids and caption.
    virtual void ShowListByData() = 0;
    // One row of a grid changed (grid 0: the channel with that number).
    virtual void ReShowGrid(int grid, int number) = 0;
    // Two columns of the channel grid changed.
    virtual void ReShowCols(int firstCol, int secondCol) = 0;
};

} // namespace zt
