#pragma once
// Pictures the main window and its dialogs draw for themselves: the toolbar's
// image list and the radio's key labels of the key picker.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zt {

// The toolbar's image list (imlToolbarIcons), by its index as the buttons use
// it: 1 new file, 2 open, 3 save, 5 read from the radio, 6 serial port, 7 write
// to the radio, 8 about, 10 test data. Any other index gives an empty icon.
QIcon ToolbarPicture(int imageIndex);

// The number of radio keys the key picker shows, and the label of each (0 to 8;
// 8 is "NONE", no key); an empty text outside that range.
inline constexpr int kKeyPictureCount = 9;
QString KeyPictureLabel(int index);

// The picture of one radio key label, size in pixels.
QPixmap KeyPicture(int index, QSize size);

} // namespace zt
