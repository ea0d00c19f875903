/*
 * Paints a label's single line from a kept QTextLayout. paintEvent() hands over to QLabel when
 * drawnAsQLabelWould() or the text brush rules the short path out; otherwise it takes the line
 * from laidOut(), works out the rectangle and offsets, and draws.
 */
#include "ui/text_label.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace zelmor::ui {
namespace {

// Looks through one proxy layer, so Fusion wrapped in a QProxyStyle still counts. A null style
// gives false.
bool fusion(const QStyle* style) {
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// characters Qt's text drawing turns into other ones or into more lines
bool oneSimpleLine(const QString& text) {
    for (QChar c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
    return !text.isRightToLeft();
}

}  // namespace

bool TextLabel::drawnAsQLabelWould() const {
    const QFont f = font();
    // The format must have been set to PlainText: QLabel's default, AutoText, does not pass.
    return textFormat() == Qt::PlainText && !wordWrap() && !buddy() && !text().isEmpty() &&
           pixmap().isNull() && layoutDirection() == Qt::LeftToRight && !f.underline() && !f.overline() &&
           !f.strikeOut() && oneSimpleLine(text()) && fusion(style());
}

const TextLabel::Laid& TextLabel::laidOut() {
    const QString t = text();
    const QFont f = font();
    const int dpi = logicalDpiY();
    // The dpi is compared too, since an equal font in points changes its pixel size with the
    // screen: 9 points are 12 pixels at 96 dpi and 18 at 144. The returned reference shows the new
    // line after a later call lays it out again.
    if (laidValid_ && laid_.text == t && laid_.font == f && laid_.dpi == dpi) return laid_;
    laid_.text = t;
    laid_.font = f;
    laid_.dpi = dpi;
    // the line as QPainter::drawText(rect, flags, text) lays it out
    QTextOption option(Qt::AlignLeft);
    // ManualWrap breaks only at separators in the text, which oneSimpleLine() has refused, so the
    // single createLine() below takes the whole text.
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    laid_.layout = std::make_unique<QTextLayout>(t, f, this);
    laid_.layout->setTextOption(option);
    // Without the cache, endLayout() would drop the shaping and each draw would do it again.
    laid_.layout->setCacheEnabled(true);
    laid_.layout->beginLayout();
    QTextLine line = laid_.layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    laid_.layout->endLayout();
    laid_.width = line.naturalTextWidth();
    laid_.advance = line.horizontalAdvance();
    laid_.height = line.ascent() + line.descent();
    laid_.indent = QFontMetrics(f, this).horizontalAdvance(u'x') / 2;
    laidValid_ = true;
    return laid_;
}

void TextLabel::paintEvent(QPaintEvent* event) {
    if (!drawnAsQLabelWould()) {
        QLabel::paintEvent(event);
        return;
    }
    QStyleOption opt;
    opt.initFrom(this);
    const QBrush brush = opt.palette.brush(foregroundRole());
    // Decided before the QPainter below exists, because QLabel::paintEvent() opens its own on this
    // widget.
    if (brush.style() != Qt::SolidPattern) {
        QLabel::paintEvent(event);
        return;
    }
    const Laid& laid = laidOut();
    QPainter painter(this);
    drawFrame(&painter);
    // the rectangle QLabel gives the text
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Also adds AlignLeft when no horizontal flag is set, so the indent below applies then too.
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int m = indent();
    // The margin is already off the rectangle, so only the rest is added: indent 3 with margin 1
    // leaves 2. A margin of 5 gives -2, which moves nothing.
    if (m < 0 && frameWidth()) m = laid.indent - margin();
    if (m > 0) {
        if (align & Qt::AlignLeft) r.setLeft(r.left() + m);
        if (align & Qt::AlignRight) r.setRight(r.right() - m);
        if (align & Qt::AlignTop) r.setTop(r.top() + m);
        if (align & Qt::AlignBottom) r.setBottom(r.bottom() - m);
    }
    // placed in it as QPainter::drawText places one line
    const QRectF rf(r);
    qreal xoff = 0, yoff = 0;
    if (align & Qt::AlignBottom)
        yoff = rf.height() - laid.height;
    else if (align & Qt::AlignVCenter)
        yoff = (rf.height() - laid.height) / 2;
    // This first offset, from the glyph width, serves the clip test only. In a rectangle 100 wide,
    // a right-aligned line with width 40 and advance 44 has its bounds at 60 but is drawn at 56.
    if (align & Qt::AlignRight)
        xoff = rf.width() - laid.width;
    else if (align & Qt::AlignHCenter)
        xoff = (rf.width() - laid.width) / 2;
    // a text that overflows is clipped to the rectangle
    const QRectF bounds(rf.x() + xoff, rf.y() + yoff, laid.width, laid.height);
    if (!rf.contains(bounds)) painter.setClipRect(rf, Qt::IntersectClip);
    // the line itself is placed by its advance
    if (align & Qt::AlignRight)
        xoff = rf.width() - laid.advance;
    else if (align & Qt::AlignHCenter)
        xoff = (rf.width() - laid.advance) / 2;
    painter.setPen(QPen(brush, painter.pen().widthF()));
    // The line was laid out at (0, 0), so this point is its top left corner, not its baseline.
    laid.layout->lineAt(0).draw(&painter, QPointF(rf.x() + xoff, rf.y() + yoff));
}

}  // namespace zelmor::ui
