/*
 * Draws the key picker's pictures. KeyPicture paints a rounded key with a vertical shade on a grey
 * ground, then writes on it the text that KeyPictureLabel gives for the index. The last index
 * (NONE) is drawn as a lighter grey key with dark grey text.
 */
#include "KeyPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace zt {

QString KeyPictureLabel(int index)
{
    static const char* const labels[kKeyPictureCount] = {"FUN",  "FM/H\u00B7L", "MHz", "SC/SKP", "V/M",
                                                         "VOL-", "VOL+",         "DCT", "NONE"};
    // An index outside 0 to 8 gives an empty text, so KeyPicture draws a dark key with no label
    // for it.
    if (index < 0 || index >= kKeyPictureCount) return {};
    return QString::fromUtf8(labels[index]);
}

QPixmap KeyPicture(int index, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(212, 208, 200));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The key leaves a 4-pixel margin on each side: a 40x24 picture gives a 32x16 key with corners
    // of radius 4.8.
    const QRectF key = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4);
    const bool none = index == kKeyPictureCount - 1;
    QLinearGradient shade(key.topLeft(), key.bottomLeft());
    shade.setColorAt(0, none ? QColor(170, 170, 170) : QColor(95, 100, 110));
    shade.setColorAt(1, none ? QColor(135, 135, 135) : QColor(45, 48, 55));
    p.setPen(QPen(QColor(25, 25, 30), 1.5));
    p.setBrush(shade);
    p.drawRoundedRect(key, key.height() * 0.3, key.height() * 0.3);
    QFont f("DejaVu Sans");
    f.setBold(true);
    // The text is 45% of the key's height but never below 8 pixels: a 16-pixel key gives 7, raised
    // to 8.
    f.setPixelSize(std::max(8, static_cast<int>(key.height() * 0.45)));
    p.setFont(f);
    p.setPen(none ? QColor(70, 70, 70) : Qt::white);
    p.drawText(key, Qt::AlignCenter, KeyPictureLabel(index));
    return pixmap;
}

} // namespace zt
