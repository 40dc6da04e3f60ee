/*
 * A label that draws an optional painter over its own picture and emits Click when the left button
 * is released.
 */
#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace zt {

void PictureBox::SetPainter(std::function<void(QPainter&)> painter)
{
    painter_ = std::move(painter);
    update();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // A release outside the box, after dragging away, emits no Click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!painter_) return;
    QPainter p(this);
    painter_(p);
}

} // namespace zt
