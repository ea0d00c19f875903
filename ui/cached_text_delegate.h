#pragma once
// An item delegate that lays out each cell's text once and keeps it: the
// style still draws the row's background, selection and focus, and the text
// is drawn as a QStaticText. Qt's own delegate shapes every cell's text again
// on every paint, which made repainting a few rows of a large tree cost more
// than the change behind it. A cell's size is measured once per text and
// font (a tree measures its first row again whenever it changes).
#include <QHash>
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
};

}  // namespace zelmor::ui
