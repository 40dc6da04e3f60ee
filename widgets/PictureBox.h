#pragma once
// A picture box: shows a picture (or what its owner paints) and reports a click
// of the left mouse button.
#include <QLabel>
#include <functional>

class QPainter;

namespace zt {

class PictureBox final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Paints over the box's picture at every repaint; the owner draws its
    // figures here in the box's own pixels. Null: the picture alone.
    void SetPainter(std::function<void(QPainter&)> painter);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<void(QPainter&)> painter_;
};

} // namespace zt
