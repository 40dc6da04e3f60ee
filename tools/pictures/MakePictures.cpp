// Draws the start pictures (English and Chinese) and the program icon.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// A hand-held radio standing in the rectangle r (its height is the radio's height).
void DrawRadio(QPainter& p, const QRectF& r)
{
    const double w = r.width(), h = r.height();
    // The body starts 22% of the height down; the antenna fills the space above it.
    const double bodyTop = r.top() + h * 0.22;
    const QRectF body(r.left() + w * 0.15, bodyTop, w * 0.7, r.bottom() - bodyTop);

    // Antenna and knob.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 44));
    // The antenna is 26% of the height tall, so its foot runs 4% into the body, which is drawn
    // afterwards and covers it.
    p.drawRoundedRect(QRectF(body.left() + body.width() * 0.12, r.top(), body.width() * 0.16, h * 0.26),
                      w * 0.04, w * 0.04);
    p.setBrush(QColor(70, 70, 76));
    // The knob spans from 6% above the body top to 2% below it, and the body drawn next hides its
    // lower part.
    p.drawRoundedRect(QRectF(body.right() - body.width() * 0.32, bodyTop - h * 0.06, body.width() * 0.2, h * 0.08),
                      w * 0.02, w * 0.02);

    // Body.
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, QColor(58, 60, 66));
    shade.setColorAt(0.5, QColor(88, 92, 100));
    shade.setColorAt(1, QColor(50, 52, 58));
    p.setBrush(shade);
    // The outline is at least one pixel wide, so the icon's 30-pixel-wide radio, where 1% would be
    // 0.3, still gets a visible edge.
    p.setPen(QPen(QColor(20, 20, 24), std::max(1.0, w * 0.01)));
    p.drawRoundedRect(body, w * 0.08, w * 0.08);

    // Display, lit and empty: both deliverables show these pictures, so it shows
    // no frequency, which would lie outside the band of one of them.
    const QRectF lcd(body.left() + body.width() * 0.12, body.top() + body.height() * 0.08, body.width() * 0.76,
                     body.height() * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 210, 150));
    p.drawRoundedRect(lcd, w * 0.02, w * 0.02);

    // Keypad.
    const int rows = 4, cols = 3;
    // The display covers 8% to 30% of the body height, so the pad runs from 38% to 88% of it.
    const QRectF pad(lcd.left(), lcd.bottom() + body.height() * 0.08, lcd.width(), body.height() * 0.5);
    const double kw = pad.width() / cols, kh = pad.height() / rows;
    p.setBrush(QColor(30, 30, 34));
    // Each key takes the middle 76% × 70% of its cell, leaving 12% at each side and 15% above and
    // below.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            p.drawRoundedRect(QRectF(pad.left() + j * kw + kw * 0.12, pad.top() + i * kh + kh * 0.15, kw * 0.76,
                                     kh * 0.7),
                              kw * 0.15, kw * 0.15);
}

QImage StartPicture(const QString& title, const QString& subtitle, const QString& footer, const QString& family)
{
    // This format has no alpha channel, which suits the JPEG files these pictures are saved as.
    QImage img(480, 320, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 480, 320);
    bg.setColorAt(0, QColor(16, 42, 92));
    bg.setColorAt(1, QColor(20, 110, 130));
    p.fillRect(img.rect(), bg);

    // Radio waves behind the radio.
    p.setPen(QPen(QColor(255, 255, 255, 50), 3));
    for (int i = 1; i <= 3; ++i) {
        const double radius = 14 + i * 22;
        // Qt measures arc angles in sixteenths of a degree, so each arc runs from 30° to 150°
        // around (80, 44), near the antenna tip, with radii 36, 58 and 80.
        p.drawArc(QRectF(80 - radius, 44 - radius, 2 * radius, 2 * radius), 30 * 16, 120 * 16);
    }

    DrawRadio(p, QRectF(40, 40, 140, 250));

    p.setPen(Qt::white);
    QFont big(family);
    big.setPixelSize(30);
    big.setBold(true);
    p.setFont(big);
    // Word wrap lets a long title fill the 80-pixel-high box on two lines.
    p.drawText(QRectF(200, 90, 270, 80), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
    QFont mid(family);
    mid.setPixelSize(20);
    p.setFont(mid);
    p.setPen(QColor(210, 230, 240));
    p.drawText(QRectF(200, 170, 270, 40), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    QFont small(family);
    small.setPixelSize(13);
    p.setFont(small);
    p.setPen(QColor(180, 200, 215));
    p.drawText(QRectF(200, 262, 270, 30), Qt::AlignLeft | Qt::AlignVCenter, footer);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // The rule sits just below the subtitle box, which ends at y = 210.
    p.drawLine(QPointF(200, 215), QPointF(450, 215));
    return img;
}

QImage Icon()
{
    QImage img(64, 64, QImage::Format_ARGB32);
    // The fill sets every pixel before painting, and the PNG keeps the alpha, so the corners
    // outside the circle stay transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 150));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    DrawRadio(p, QRectF(17, 8, 30, 50));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object has to exist before QPainter can use fonts to draw the text.
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("."));
    // The && chain stops at the first file that fails to save; the later pictures are then not
    // written.
    const bool ok =
        StartPicture("FM Two-Way Radio", "Programming Software", "Starting...", "DejaVu Sans")
            .save(out.filePath("StartE.jpg"), "JPG", 92) &&
        StartPicture(QString::fromUtf8("对讲机"), QString::fromUtf8("写频编程软件"), QString::fromUtf8("正在启动..."),
                     "Noto Sans CJK SC")
            .save(out.filePath("StartC.jpg"), "JPG", 92) &&
        Icon().save(out.filePath("ZT.png"), "PNG");
    if (!ok) std::fprintf(stderr, "could not write the pictures\n");
    return ok ? 0 : 1;
}
