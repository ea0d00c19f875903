#include "ui/mark_layer.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPen>

namespace zelmor::ui {

QColor changeMarkColor(const QPalette& palette) {
    return readableColor(QColor(0xFF, 0x8C, 0x00), palette.color(QPalette::Window),
                         palette.color(QPalette::WindowText));
}

void MarkLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!selected_.isNull()) {
        painter.setPen(QPen(QColor(0x1E, 0x90, 0xFF), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(selected_).adjusted(1, 1, -1, -1));
    }
    const QColor color = changeMarkColor(palette());
    for (const QRect& bar : bars_) painter.fillRect(bar, color);
    // a refused byte left in its box: red and dashed, unlike any other mark
    painter.setPen(QPen(QColor(0xE3, 0x1A, 0x0F), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    for (const QRect& box : unapplied_) painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
}

}  // namespace zelmor::ui
