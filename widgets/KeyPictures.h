#pragma once
// The radio's key labels as the key picker shows them.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zt {

// The number of radio keys the key picker shows, and the label of each (0 to 8;
// 8 is "NONE", no key); an empty text outside that range.
inline constexpr int kKeyPictureCount = 9;
QString KeyPictureLabel(int index);

// The picture of one radio key label, size in pixels.
QPixmap KeyPicture(int index, QSize size);

} // namespace zt
