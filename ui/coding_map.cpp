/*
 * Draws a list of bytes as rows of eight bit cells and turns clicks and keys into signals. A
 * click, Enter or Space only asks for a change; the new state comes back through setBytes or
 * setSelected, which repaint just the rows that differ where they can. Painting and hit testing
 * share one set of font metrics, measured on first use and dropped when the font changes. The
 * selection and the keyboard cursor are separate: one is a byte number given from outside, the
 * other a row and bit kept here and framed only while the map has focus.
 */
#include "ui/coding_map.h"

#include "ui/static_text.h"
#include "ui/theme.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include <algorithm>

namespace zelmor::ui {

namespace {

// The meaningful colours, as the sheet prints them on white paper.
const QColor kSet(0x2b, 0x57, 0x97);
const QColor kChanged(0xf0, 0xa3, 0x0a);
const QColor kOverride(0xe3, 0x1a, 0x0f);
const QColor kField(0x4c, 0x9a, 0x2a);
constexpr int kMargin = 6;
constexpr int kGap = 2;
constexpr int kFieldBar = 4;  // the bar under a field's bits

// black or white, whichever reads better on a filled cell
QColor digitsOn(const QColor& fill) {
    return contrastRatio(Qt::black, fill) >= contrastRatio(Qt::white, fill) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

MapColors mapColors(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    MapColors c;
    c.background = palette.color(QPalette::Window);
    c.text = palette.color(QPalette::WindowText);
    // a tint of the palette's highlight: its full strength would drown the cells
    c.selectedRow = mix(c.background, palette.color(QPalette::Highlight), 0.35);
    // The window's text colour stays if it reaches 4.5:1 on the tinted row; otherwise black or
    // white takes over, whichever contrasts more.
    c.selectedText = contrastRatio(c.text, c.selectedRow) >= 4.5 ? c.text : digitsOn(c.selectedRow);
    c.clear = base;
    c.clearText = text;
    // a shade only: a grey as strong as the others would read as a set bit
    c.unlabelled = mix(base, text, 0.12);
    c.unlabelledText = text;
    c.grid = readableColor(mix(base, text, 0.55), base, text);
    c.faintGrid = mix(base, text, 0.25);
    c.set = readableColor(kSet, base, text);
    // Picked against the adjusted fill, not kSet: readableColor can change the fill enough to swap
    // which of black and white reads better.
    c.setText = digitsOn(c.set);
    c.changed = readableColor(kChanged, base, text);
    c.changedText = digitsOn(c.changed);
    c.overrideFrame = readableColor(kOverride, base, text);
    c.fieldBar = readableColor(kField, base, text);
    return c;
}

CodingMap::CodingMap(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // it frames its own current cell
    setProperty("ownFocusFrame", true);
    setAccessibleName(tr("Coding map"));
    setAccessibleDescription(
        tr("Up and Down choose a byte, Left and Right a bit; Enter selects the byte in the "
           "window, Space switches the bit"));
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(
        tr("Blue: set. Plain: clear, labelled. Grey: clear, no label. Orange: differs from the received "
           "coding. Red frame: override. Green bar: a field. Click a byte to select it."));
}

namespace {

// Decides whether setBytes repaints a row. Anything new that paintEvent draws from a byte must be
// compared here too, or the row keeps its old picture.
bool sameByte(const overview::MapByte& a, const overview::MapByte& b) {
    return a.byte == b.byte && a.value == b.value && a.received == b.received && a.hasReceived == b.hasReceived &&
           a.beyondReceived == b.beyondReceived && a.labelled == b.labelled && a.overrides == b.overrides &&
           a.fields == b.fields;
}

}  // namespace

// Takes over the bytes and repaints as little as possible. A new row count or form changes the
// layout, so everything is redrawn. The cursor and the bit names are left alone, so the cursor may
// stand past the last row after the list shrinks; its users clamp or check it.
void CodingMap::setBytes(std::vector<overview::MapByte> bytes, bool isShort, int selected) {
    const bool resized = bytes.size() != bytes_.size() || isShort != isShort_;
    if (resized) {
        bytes_ = std::move(bytes);
        isShort_ = isShort;
        selected_ = selected;
        updateGeometry();
        update();
        return;
    }
    // a click changes a byte or two: only their rows are drawn again
    QRegion changed;
    // Must run before the move below, while bytes_ still holds the old rows. Indexing both lists
    // is valid because their sizes were found equal above.
    for (std::size_t row = 0; row < bytes.size(); ++row)
        if (!sameByte(bytes[row], bytes_[row])) changed += rowRect(static_cast<int>(row));
    bytes_ = std::move(bytes);
    if (!changed.isEmpty()) update(changed);
    setSelected(selected);
}

// Repaints the row losing the selection and the one gaining it. Rows are matched by byte number,
// not index, so a number with no row, such as -1, simply clears the highlight.
void CodingMap::setSelected(int selected) {
    if (selected == selected_) return;
    QRegion changed;
    for (std::size_t row = 0; row < bytes_.size(); ++row)
        if (bytes_[row].byte == selected_ || bytes_[row].byte == selected) changed += rowRect(static_cast<int>(row));
    selected_ = selected;
    if (!changed.isEmpty()) update(changed);
}

// Measures on the first call after construction or a font change, then returns the stored result.
// It is const because painting and size queries need it, hence the mutable members.
const CodingMap::Metrics& CodingMap::metrics() const {
    if (!measured_) {
        const QFontMetrics fm = fontMetrics();
        metrics_.textHeight = fm.height();
        // Text height, the field bar and 4 spare pixels: a 16-pixel font gives rows of 24.
        // cellRect and the bar's position in paintEvent divide up this same height.
        metrics_.rowHeight = fm.height() + kFieldBar + 4;
        metrics_.cellWidth = fm.horizontalAdvance(QStringLiteral("0")) + 10;
        // Measured on the long, short-form head, so one width serves both forms.
        metrics_.headWidth = fm.horizontalAdvance(QStringLiteral("23-16  FF ")) + 4;
        QFont bold = font();
        bold.setBold(true);
        for (int b = 0; b < 2; ++b)
            for (int set = 0; set < 2; ++set)
                metrics_.digits[b][set] = laidOutText(set ? QStringLiteral("1") : QStringLiteral("0"), b ? bold : font());
        metrics_.heads.clear();
        measured_ = true;
    }
    return metrics_;
}

// Looks a head up by its text alone, which works because the cache holds one font at a time. The
// metrics() call must come first: after a font change it empties the cache, and without it a
// layout for the old font could be returned. A byte number and a hex value that read the same
// share an entry.
QStaticText CodingMap::headText(const QString& text) const {
    metrics();
    QHash<QString, QStaticText>& heads = metrics_.heads;
    auto it = heads.constFind(text);
    if (it != heads.constEnd()) return *it;
    return *heads.insert(text, laidOutText(text, font()));
}

// Only marks the metrics stale; the next metrics() call measures again. The layout is told as
// well, since sizeHint depends on the font. Colours need no such step because paintEvent derives
// them from the palette each time.
void CodingMap::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measured_ = false;
        updateGeometry();
        update();
    }
}

// Starts one pixel above the cells and matches the height of the selection band in paintEvent, so
// updating it covers the whole highlight.
QRect CodingMap::rowRect(int row) const {
    return {0, kMargin + row * rowHeight() - 1, width(), rowHeight()};
}

// Counts at least one row, so an empty map still asks for some height.
QSize CodingMap::sizeHint() const {
    const int rows = std::max<int>(1, static_cast<int>(bytes_.size()));
    return {2 * kMargin + headWidth() + 8 * (cellWidth() + kGap), 2 * kMargin + rows * rowHeight()};
}

QRect CodingMap::headRect(int row) const {
    return {kMargin, kMargin + row * rowHeight(), headWidth(), metrics().textHeight};
}

// Bit 7 is leftmost: with cells 18 wide and a gap of 2, bit 5 starts (7 - 5) * 20 = 40 pixels
// after the head. The height leaves room below for the field bar; a row of 24 has cells 17 high.
QRect CodingMap::cellRect(int row, int bit) const {
    const int x = kMargin + headWidth() + (7 - bit) * (cellWidth() + kGap);
    const int y = kMargin + row * rowHeight();
    return {x, y, cellWidth(), rowHeight() - kFieldBar - 3};
}

// Only the height of the point counts, so the head and the gaps belong to their row. Points above
// the first row are refused first, because integer division rounds towards zero and would put them
// in row 0. The result is the byte's number, not its row.
int CodingMap::byteAt(const QPoint& point) const {
    if (point.y() < kMargin) return -1;
    const int row = (point.y() - kMargin) / rowHeight();
    return row < static_cast<int>(bytes_.size()) ? bytes_[static_cast<std::size_t>(row)].byte : -1;
}

namespace {

// A frame of `width` pixels just inside the rectangle.
void frame(QPainter& p, const QRect& r, int width, const QColor& color) {
    // The top and bottom edges take the full width and the sides fit between them, so no corner is
    // filled twice. The + 1 is there because bottom() and right() name the last pixel inside.
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), color);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), color);
    p.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), color);
    p.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), color);
}

}  // namespace

// Draws the background, then each exposed row from back to front: selection band, head, cells,
// field bars. The cursor goes on last.
void CodingMap::paintEvent(QPaintEvent* event) {
    const MapColors colors = mapColors(palette());
    const Metrics& m0 = metrics();
    QPainter p(this);
    p.fillRect(event->rect(), colors.background);
    QFont bold = font();
    bold.setBold(true);
    bool isBold = false;
    // only the rows the paint asks for
    const int first = std::max(0, (event->rect().top() - kMargin) / rowHeight());
    // The event's rectangle bounds the whole update region, so two distant changed rows also bring
    // in those between them. With no bytes, last is -1 and the loop is skipped.
    const int last =
        std::min<int>(static_cast<int>(bytes_.size()) - 1, (event->rect().bottom() - kMargin) / rowHeight());
    for (int row = first; row <= last; ++row) {
        const overview::MapByte& m = bytes_[static_cast<std::size_t>(row)];
        const QRect line(kMargin - 3, kMargin + row * rowHeight() - 1, width() - 2 * kMargin + 6, rowHeight());
        const bool selected = m.byte == selected_ && !isShort_;
        if (selected) p.fillRect(line, colors.selectedRow);

        // In the short form, byte 0 reads 23-16, byte 1 15-8 and byte 2 7-0.
        const QString head =
            isShort_ ? QStringLiteral("%1-%2").arg(23 - 8 * m.byte).arg(16 - 8 * m.byte) : QString::number(m.byte);
        const QString hex = QStringLiteral("%1").arg(m.value, 2, 16, QLatin1Char('0')).toUpper();
        // The bold font may be left over from the previous row's last cell, while heads are laid
        // out in the plain one. isBold must follow each setFont call in this loop.
        if (isBold) {
            p.setFont(font());
            isBold = false;
        }
        p.setPen(selected ? colors.selectedText : colors.text);
        const QRect text = headRect(row);
        const QStaticText headLaid = headText(head);
        const QStaticText hexLaid = headText(hex);
        p.drawStaticText(QPointF(text.left(), text.top() + (text.height() - headLaid.size().height()) / 2), headLaid);
        p.drawStaticText(QPointF(text.right() - 6 - hexLaid.size().width() + 1,
                                 text.top() + (text.height() - hexLaid.size().height()) / 2),
                         hexLaid);

        // Collects the bits covered by fields, both ends included: a field from 2 to 4 gives 0x1C.
        // Such bits count as labelled below even without a label of their own.
        std::uint8_t inField = 0;
        for (const auto& [low, high] : m.fields)
            for (int b = low; b <= high; ++b) inField = static_cast<std::uint8_t>(inField | (1u << b));
        const std::uint8_t changed = m.changedBits();
        for (int bit = 7; bit >= 0; --bit) {
            const auto mask = static_cast<std::uint8_t>(1u << bit);
            const bool set = m.value & mask;
            const bool named = (m.labelled | inField) & mask;
            const QRect cell = cellRect(row, bit);
            const bool differs = changed & mask;
            // A difference from the received coding outranks set or clear, so on those cells the
            // digit shows the present value and the corner mark the received one.
            p.fillRect(cell, differs ? colors.changed : set ? colors.set : named ? colors.clear : colors.unlabelled);
            // the frame as four filled edges: a stroked rectangle costs ten times as much
            const bool override = m.overrides & mask;
            frame(p, cell, override ? 2 : 1,
                  override ? colors.overrideFrame : named ? colors.grid : colors.faintGrid);
            if (differs) {
                // the received value as a corner mark: a dot when it was set
                p.setPen(Qt::NoPen);
                p.setBrush((m.received & mask) ? colors.set : colors.clear);
                p.drawEllipse(QRect(cell.right() - 6, cell.top() + 2, 5, 5));
                p.setBrush(Qt::NoBrush);
            }
            p.setPen(differs ? colors.changedText
                     : set   ? colors.setText
                     : named ? colors.clearText
                             : colors.unlabelledText);
            // a static text is laid out for the painter's font: the bold one for labelled bits
            if (named != isBold) {
                p.setFont(named ? bold : font());
                isBold = named;
            }
            const QStaticText& digit = m0.digits[named ? 1 : 0][set ? 1 : 0];
            const QSizeF size = digit.size();
            p.drawStaticText(QPointF(cell.left() + (cell.width() - size.width()) / 2,
                                     cell.top() + (cell.height() - size.height()) / 2),
                             digit);
        }
        // a field: one bar under all its bits
        for (const auto& [low, high] : m.fields) {
            // The higher bit lies further left, so the bar runs from the cell of high to the cell
            // of low.
            const QRect left = cellRect(row, high);
            const QRect right = cellRect(row, low);
            p.fillRect(QRect(QPoint(left.left() + 1, left.bottom() + 2),
                             QPoint(right.right() - 1, left.bottom() + 1 + kFieldBar - 1)),
                       colors.fieldBar);
        }
    }
    // Comes after all rows because the frame reaches outside its cell, where a neighbouring cell
    // or row would paint over it.
    paintCursor(p);
}

// Emits the byte's number and leaves selected_ as it is; the highlight moves when setSelected or
// setBytes is called.
void CodingMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int byte = byteAt(event->position().toPoint());
    if (byte >= 0 && !isShort_) emit byteClicked(byte);
}

// ---- the keyboard

void CodingMap::setCurrentCell(int row, int bit) {
    // Clamping makes the arrow keys stop at the edges instead of wrapping, and puts the cursor on
    // row 0 when there are no bytes. An unchanged cell returns early, so it is not announced
    // again.
    const int rows = static_cast<int>(bytes_.size());
    row = std::clamp(row, 0, std::max(0, rows - 1));
    bit = std::clamp(bit, 0, 7);
    if (row == cursorRow_ && bit == cursorBit_) return;
    // Both the old and the new cell are refreshed, with the 3 pixels by which paintCursor's frame
    // sticks out.
    update(cellRect(cursorRow_, cursorBit_).adjusted(-3, -3, 3, 3));
    cursorRow_ = row;
    cursorBit_ = bit;
    update(cellRect(cursorRow_, cursorBit_).adjusted(-3, -3, 3, 3));
    announceCursor();
}

// Gives an empty string for a row without names, which is usual while no screen reader listens.
QString CodingMap::bitName(int row, int bit) const {
    if (row < 0 || static_cast<std::size_t>(row) >= bitNames_.size() || bit < 0 || bit > 7) return {};
    return bitNames_[static_cast<std::size_t>(row)][static_cast<std::size_t>(bit)];
}

// Keys with Ctrl, and all keys on an empty map, go to the base class. The row is clamped before
// the lookup because the list may have shrunk under the cursor.
void CodingMap::keyPressEvent(QKeyEvent* event) {
    if (bytes_.empty() || event->modifiers().testFlag(Qt::ControlModifier)) return QWidget::keyPressEvent(event);
    const int byte = bytes_[static_cast<std::size_t>(std::clamp<int>(cursorRow_, 0, int(bytes_.size()) - 1))].byte;
    switch (event->key()) {
        case Qt::Key_Up:
            setCurrentCell(cursorRow_ - 1, cursorBit_);
            break;
        case Qt::Key_Down:
            setCurrentCell(cursorRow_ + 1, cursorBit_);
            break;
        // bit 7 stands at the left
        case Qt::Key_Left:
            setCurrentCell(cursorRow_, cursorBit_ + 1);
            break;
        case Qt::Key_Right:
            setCurrentCell(cursorRow_, cursorBit_ - 1);
            break;
        case Qt::Key_Home:
            setCurrentCell(cursorRow_, 7);
            break;
        case Qt::Key_End:
            setCurrentCell(cursorRow_, 0);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!isShort_) emit byteClicked(byte);
            break;
        case Qt::Key_Space:
            // Sent in the short form too, unlike byteClicked. The bit is not changed here; the
            // receiver has to supply new bytes.
            emit bitToggled(byte, cursorBit_);
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    event->accept();
}

// Moves the cursor to the selected byte's row but keeps its bit column. Without a selection, or in
// the short form, it stays where it was.
void CodingMap::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // the keyboard starts on the byte the window shows
    if (selected_ >= 0 && !isShort_)
        for (std::size_t row = 0; row < bytes_.size(); ++row)
            if (bytes_[row].byte == selected_ && cursorRow_ != static_cast<int>(row))
                setCurrentCell(static_cast<int>(row), cursorBit_);
    update();
    announceCursor();
}

// Repaints so that the cursor frame, drawn only with focus, disappears.
void CodingMap::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// The cell the keyboard is on: a frame in the palette's highlight, thick
// enough to find at a glance, only while the map has the focus.
void CodingMap::paintCursor(QPainter& painter) const {
    if (!hasFocus() || bytes_.empty() || cursorRow_ >= static_cast<int>(bytes_.size())) return;
    const QColor colour = readableColor(palette().color(QPalette::Highlight), palette().color(QPalette::Window),
                                        palette().color(QPalette::WindowText));
    painter.setPen(QPen(colour, 3));
    painter.setBrush(Qt::NoBrush);
    // The line's centre lies 1.5 pixels outside the cell and the pen is 3 wide, so the frame
    // covers the 3 pixels around the cell and leaves its digit clear.
    painter.drawRect(QRectF(cellRect(cursorRow_, cursorBit_)).adjusted(-1.5, -1.5, 1.5, 1.5));
}

// Does nothing unless accessibility is active, which spares building interfaces nobody reads. It
// descends from map to row to bit, and gives up quietly if a step yields no interface.
void CodingMap::announceCursor() {
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* row = map ? map->child(cursorRow_) : nullptr;
    // Children run from left to right, so bit 7 is child 0; the accessible row must use the same
    // order.
    QAccessibleInterface* cell = row ? row->child(7 - cursorBit_) : nullptr;
    if (!cell) return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace zelmor::ui
