#include "ui/cached_text_delegate.h"

#include "ui/static_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace zelmor::ui {

namespace {

// Enough for every text of a large overview at a few column widths; past it
// the cache starts again rather than grow without end.
constexpr qsizetype kMostTexts = 8000;

}  // namespace

QStaticText CachedTextDelegate::laidOut(const QString& text, const QFont& font, int width) const {
    Key key{text, font, width};
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd()) return *it;
    if (cache_.size() >= kMostTexts) cache_.clear();
    return *cache_.insert(std::move(key), laidOutText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width), font));
}

QSize CachedTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // an icon, or a text wrapped to the cell's width, is measured as Qt does
    const bool wraps = opt.features & QStyleOptionViewItem::WrapText;
    if (!opt.icon.isNull() || index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    Key key{opt.text, opt.font, static_cast<int>(opt.features) | (wraps ? opt.rect.width() << 8 : 0)};
    auto it = sizes_.constFind(key);
    if (it != sizes_.constEnd()) return *it;
    if (sizes_.size() >= kMostTexts) sizes_.clear();
    return *sizes_.insert(std::move(key), QStyledItemDelegate::sizeHint(option, index));
}

void CachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Without its text the item is laid out as with it (the text takes the
    // rest of the cell), and the style measures nothing.
    const QString text = opt.text;
    opt.text.clear();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty()) return;

    // the style's own margin and colours for an item's text
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);
    if (area.width() <= 0) return;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active)  ? QPalette::Normal
                                                                              : QPalette::Inactive;
    const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QStaticText laid = laidOut(text, opt.font, area.width());
    painter->save();
    painter->setPen(opt.palette.color(group, role));
    painter->setFont(opt.font);
    painter->setClipRect(area, Qt::IntersectClip);
    // placed as the item's alignment and the layout's direction say
    const QRect at = QStyle::alignedRect(opt.direction, opt.displayAlignment, laid.size().toSize(), area);
    painter->drawStaticText(at.topLeft(), laid);
    painter->restore();
}

}  // namespace zelmor::ui
