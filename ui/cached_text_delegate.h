#pragma once
// An item delegate that lays out each cell's text once and keeps it: the
// style still draws the row's background, check, selection and focus, and
// the text is drawn as a QStaticText. Qt's own delegate shapes every cell's
// text again on every paint, which made repainting a few rows of a large
// tree cost more than the change behind it.
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace zelmor::ui {

class CachedTextDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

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
};

}  // namespace zelmor::ui
