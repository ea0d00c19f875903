/*
 * Paints the marks that lie over the controls from three stored lists or rectangles. Each setter
 * compares the new value with the stored one, stores it and asks Qt to repaint only what differs;
 * paintEvent then draws everything from the stored state. The selected frame is drawn first, so
 * bars and dashed frames lie over it.
 */
#include "ui/mark_layer.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPen>
#include <QRegion>

#include <algorithm>

namespace zelmor::ui {

QColor changeMarkColor(const QPalette& palette) {
    return readableColor(QColor(0xFF, 0x8C, 0x00), palette.color(QPalette::Window),
                         palette.color(QPalette::WindowText));
}

namespace {

// What a changed list of marks needs repainted: the marks in one list and not the other.
QRegion difference(const std::vector<QRect>& before, const std::vector<QRect>& after) {
    QRegion region;
    // A mark that moved adds two rectangles, its old place to be wiped and its new one to be
    // drawn.
    for (const QRect& r : before)
        if (std::find(after.begin(), after.end(), r) == after.end()) region += r;
    for (const QRect& r : after)
        if (std::find(before.begin(), before.end(), r) == before.end()) region += r;
    return region;
}

}  // namespace

void MarkLayer::setBars(std::vector<QRect> bars) {
    if (bars == bars_) return;
    // Worked out before the move below, while the old list is still there to compare.
    const QRegion changed = difference(bars_, bars);
    bars_ = std::move(bars);
    if (!changed.isEmpty()) update(changed);
}

void MarkLayer::setSelected(const QRect& box) {
    if (box == selected_) return;
    QRegion changed;
    if (!selected_.isNull()) changed += selected_;
    if (!box.isNull()) changed += box;
    selected_ = box;
    update(changed);
}

void MarkLayer::setUnapplied(std::vector<QRect> boxes) {
    if (boxes == unapplied_) return;
    const QRegion changed = difference(unapplied_, boxes);
    unapplied_ = std::move(boxes);
    if (!changed.isEmpty()) update(changed);
}

void MarkLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!selected_.isNull()) {
        painter.setPen(QPen(QColor(0x1E, 0x90, 0xFF), 2));
        painter.setBrush(Qt::NoBrush);
        // A pen 2 wide covers 1 on each side of its line. For a box from 0 to 20 the line runs
        // from 1 to 19 and the paint from 0 to 20, inside the rectangle that setSelected repaints.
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
