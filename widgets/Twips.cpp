/*
 * Places a label just left of its control, with the gap given in twips.
 */
#include "Twips.h"

#include <QLabel>

namespace zt {

void PlaceLabelLeftOf(QLabel* label, const QWidget* control, int gapTwips)
{
    if (!label || !control) return;
    label->adjustSize();
    QWidget* parent = label->parentWidget();
    // When the control has another parent, both are mapped to their window so the control's left
    // edge is measured in the label's parent's coordinates.
    const int controlLeft =
        parent && control->parentWidget() != parent ? control->mapTo(parent->window(), QPoint(0, 0)).x() -
                                                          parent->mapTo(parent->window(), QPoint(0, 0)).x()
                                                    : control->x();
    // For a control at x 200, a label 50 pixels wide and a gap of 60 twips (4 pixels), the label
    // moves to x 146.
    label->move(controlLeft - label->width() - TwipsToPixels(gapTwips), label->y());
}

} // namespace zt
