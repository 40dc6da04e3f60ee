#pragma once
// Pictures the main window draws for itself: the toolbar's image list.
#include <QIcon>

namespace zt {

// The toolbar's image list (imlToolbarIcons), by its index as the buttons use
// it: 1 new file, 2 open, 3 save, 5 read from the radio, 6 serial port, 7 write
// to the radio, 8 about, 10 test data. Any other index gives an empty icon.
QIcon ToolbarPicture(int imageIndex);

} // namespace zt
