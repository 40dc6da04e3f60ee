/*
 * Draws each toolbar picture with vector QPainter calls on a 32-unit grid into a transparent
 * 64-pixel pixmap, chosen by image index. Small helpers draw a page, a radio and an arrow. The
 * read and write pictures put the same radio beside a coloured arrow pointing down or up.
 * ToolbarPicture picks one drawing function, sets up the painter and scaling, and wraps the result
 * in a QIcon.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zt {
namespace {

// Every toolbar picture is drawn on a 32 x 32 grid and rendered at 64 pixels,
// so that the toolbar scales it down smoothly.
constexpr int kGrid = 32;
// Twice the grid size, so the painter scale in ToolbarPicture is 2.
constexpr int kRender = 64;

// The dark stroke shared by the page, the arrow's baseline, the serial plug and the test screen.
const QColor kOutline(40, 48, 60);

void DrawPage(QPainter& p)
{
    QPolygonF page;
    // The page's top-right corner is cut from (20,3) to (26,9). The fold triangle drawn next fills
    // that corner in a lighter grey.
    page << QPointF(7, 3) << QPointF(20, 3) << QPointF(26, 9) << QPointF(26, 29) << QPointF(7, 29);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    QPolygonF fold;
    fold << QPointF(20, 3) << QPointF(20, 9) << QPointF(26, 9);
    p.setBrush(QColor(220, 226, 234));
    p.drawPolygon(fold);
    p.setPen(QPen(QColor(150, 160, 175), 1.2));
    // The text lines sit at y 14, 18 and 22. The next step, 26, is past the limit of 24.
    for (int y = 14; y <= 24; y += 4) p.drawLine(QPointF(10, y), QPointF(22, y));
}

void DrawNewFile(QPainter& p)
{
    // The green disc is drawn after the page so it covers the page's lower right corner.
    DrawPage(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 60));
    p.drawEllipse(QPointF(24, 24), 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 20.5), QPointF(24, 27.5));
    // The plus arms reach 3.5 units from the disc's centre (24,24), inside its radius of 6.5.
    p.drawLine(QPointF(20.5, 24), QPointF(27.5, 24));
}

void DrawOpenFolder(QPainter& p)
{
    p.setPen(QPen(QColor(150, 110, 20), 1.2));
    QPolygonF back;
    back << QPointF(3, 8) << QPointF(12, 8) << QPointF(14, 11) << QPointF(27, 11) << QPointF(27, 26)
         << QPointF(3, 26);
    p.setBrush(QColor(230, 180, 60));
    // The back of the folder goes first. The white sheet rises above it, and the front flap drawn
    // last hides the sheet's lower part.
    p.drawPolygon(back);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawRect(QRectF(7, 6, 16, 12));
    QPolygonF front;
    front << QPointF(3, 26) << QPointF(8, 15) << QPointF(30, 15) << QPointF(26, 26);
    p.setPen(QPen(QColor(150, 110, 20), 1.2));
    p.setBrush(QColor(250, 210, 90));
    p.drawPolygon(front);
}

void DrawSave(QPainter& p)
{
    p.setPen(QPen(QColor(20, 40, 90), 1.2));
    QPolygonF disk;
    // The disk outline clips its top-right corner, from (25,4) to (28,7).
    disk << QPointF(4, 4) << QPointF(25, 4) << QPointF(28, 7) << QPointF(28, 28) << QPointF(4, 28);
    p.setBrush(QColor(50, 90, 170));
    p.drawPolygon(disk);
    p.setBrush(QColor(225, 230, 238));
    p.drawRect(QRectF(9, 4, 13, 9));
    p.setBrush(QColor(50, 90, 170));
    p.setPen(Qt::NoPen);
    // The shutter's slot has no pen, so it reads as a hole in the shutter drawn just before.
    p.drawRect(QRectF(17, 5.5, 3, 6));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.drawRect(QRectF(8, 17, 16, 11));
    p.setPen(QPen(QColor(150, 160, 175), 1));
    p.drawLine(QPointF(10, 21), QPointF(22, 21));
    p.drawLine(QPointF(10, 24.5), QPointF(22, 24.5));
}

// A small hand-held radio in the left part of the picture.
void DrawRadio(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 35, 40));
    // The antenna runs from y 2 to 12 and the body starts at 10, so the body hides the antenna's
    // foot.
    p.drawRoundedRect(QRectF(6, 2, 3, 10), 1, 1);
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(QColor(75, 80, 90));
    p.drawRoundedRect(QRectF(4, 10, 13, 20), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 210, 150));
    p.drawRect(QRectF(6, 12.5, 9, 5));
    p.setBrush(QColor(30, 30, 34));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.drawRect(QRectF(6 + col * 3.2, 20 + row * 3, 2.2, 2));
}

// A fat arrow in the right part of the picture, pointing down (into the PC) or up.
void DrawArrow(QPainter& p, bool down, const QColor& colour)
{
    QPolygonF arrow;
    // A down arrow has its tip at (24,26) and an up arrow at (24,6). The shaft spans x 21 to 27
    // and the head spans x 17 to 31 at y 16.
    if (down)
        arrow << QPointF(21, 6) << QPointF(27, 6) << QPointF(27, 16) << QPointF(31, 16) << QPointF(24, 26)
              << QPointF(17, 16) << QPointF(21, 16);
    else
        arrow << QPointF(21, 26) << QPointF(27, 26) << QPointF(27, 16) << QPointF(31, 16) << QPointF(24, 6)
              << QPointF(17, 16) << QPointF(21, 16);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPolygon(arrow);
    p.setPen(QPen(kOutline, 1.5));
    // The baseline at y 29.5 is drawn whatever the direction.
    p.drawLine(QPointF(18, 29.5), QPointF(30, 29.5));
}

void DrawSerialPort(QPainter& p)
{
    // Cable and a nine-pin plug.
    p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable(QPointF(16, 30));
    // Both control points are (16,24), so the cable is a straight vertical line from y 30 to 20.
    // It is drawn first so the plug covers its top end.
    cable.cubicTo(QPointF(16, 24), QPointF(16, 24), QPointF(16, 20));
    p.drawPath(cable);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(11, 15, 10, 6), 1, 1);
    QPolygonF shell;
    shell << QPointF(3, 5) << QPointF(29, 5) << QPointF(26, 15) << QPointF(6, 15);
    p.setBrush(QColor(190, 195, 205));
    p.drawPolygon(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // Five pins from x 7.5 to 24.5, with four offset pins below them, make nine in all.
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(7.5 + i * 4.25, 8.5), 1.2, 1.2);
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(9.6 + i * 4.25, 12), 1.2, 1.2);
}

void DrawAbout(QPainter& p)
{
    // The gradient's centre (13,11) lies up and left of the circle's centre (16,16), so the
    // lighter blue shows at the upper left.
    QRadialGradient shade(QPointF(13, 11), 16);
    shade.setColorAt(0, QColor(90, 150, 230));
    shade.setColorAt(1, QColor(25, 70, 160));
    p.setPen(QPen(QColor(20, 50, 120), 1));
    p.setBrush(shade);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white dot, a rounded stem and a foot bar form the letter on the disc.
    p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
    p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
    p.drawRect(QRectF(12, 23, 8, 2.2));
}

void DrawTestData(QPainter& p)
{
    // A measuring screen with a trace.
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(70, 75, 85));
    p.drawRoundedRect(QRectF(2, 5, 28, 22), 2, 2);
    p.setBrush(QColor(20, 40, 30));
    p.drawRect(QRectF(5, 8, 22, 16));
    p.setPen(QPen(QColor(60, 100, 70), 0.6));
    // The graticule's vertical lines are at x 9, 13, 17, 21 and 25, and its horizontal lines at y
    // 12, 16 and 20.
    for (int x = 9; x < 27; x += 4) p.drawLine(QPointF(x, 8), QPointF(x, 24));
    for (int y = 12; y < 24; y += 4) p.drawLine(QPointF(5, y), QPointF(27, y));
    // Three cubic segments join at (13,16) and (21,16) into one wave across the screen.
    QPainterPath trace(QPointF(5, 16));
    trace.cubicTo(QPointF(8, 6), QPointF(11, 6), QPointF(13, 16));
    trace.cubicTo(QPointF(15, 26), QPointF(18, 26), QPointF(21, 16));
    trace.cubicTo(QPointF(23, 9), QPointF(25, 9), QPointF(27, 14));
    p.setPen(QPen(QColor(120, 255, 140), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
}

} // namespace

QIcon ToolbarPicture(int imageIndex)
{
    void (*draw)(QPainter&) = nullptr;
    switch (imageIndex) {
    case 1: draw = DrawNewFile; break;
    case 2: draw = DrawOpenFolder; break;
    case 3: draw = DrawSave; break;
    // Captureless lambdas convert to the plain function pointer, so indexes 5 and 7 can combine
    // the radio with an arrow.
    case 5: draw = [](QPainter& p) { DrawRadio(p); DrawArrow(p, true, QColor(40, 170, 70)); }; break;
    case 6: draw = DrawSerialPort; break;
    case 7: draw = [](QPainter& p) { DrawRadio(p); DrawArrow(p, false, QColor(220, 70, 50)); }; break;
    case 8: draw = DrawAbout; break;
    case 10: draw = DrawTestData; break;
    // Index 0 (used by separators) and indexes 4, 9 and any others give a null icon.
    default: return {};
    }
    QPixmap pixmap(kRender, kRender);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(double(kRender) / kGrid, double(kRender) / kGrid);
        draw(p);
    }
    return QIcon(pixmap);
}

} // namespace zt
