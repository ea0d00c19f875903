#pragma once
// An item delegate that lays out each cell's text once and keeps it: the
// style still draws the row's background, selection and focus, and the text
// is drawn as a QStaticText. Qt's own delegate shapes every cell's text again
// on every paint, which made repainting a few rows of a large tree cost more
// than the change behind it. The check box of a cell is drawn once per look
// and size and then copied, and a cell's size is measured once per text and
// font (a tree measures its first row again whenever it changes).
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace zelmor::ui {

class CachedTextDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    // the text as it fits the width, laid out for the font
    // (a copy, which shares the layout: an insertion may move the cached one)
    QStaticText laidOut(const QString& text, const QFont& font, int width) const;
    // the style's check box of this look, drawn once
    QPixmap check(const QStyleOptionViewItem& option, QStyle* style, const QWidget* widget) const;

    struct Key {
        QString text;
        QFont font;
        int width = 0;
        bool operator==(const Key& other) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.text, key.font, key.width); }
    mutable QHash<Key, QStaticText> cache_;
    // sizes by text, font and the cell's features (its check, wrapping) in `width`
    mutable QHash<Key, QSize> sizes_;
    struct CheckKey {
        int state = 0;
        QSize size;
        qint64 palette = 0;
        qreal ratio = 1;
        bool operator==(const CheckKey& other) const = default;
    };
    friend size_t qHash(const CheckKey& key, size_t seed) {
        return qHashMulti(seed, key.state, key.size.width(), key.size.height(), key.palette, key.ratio);
    }
    mutable QHash<CheckKey, QPixmap> checks_;
};

}  // namespace zelmor::ui
