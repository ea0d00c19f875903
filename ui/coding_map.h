#pragma once
// The coding map: every byte of the coding as a row of its eight bits, drawn
// so that set and clear bits, labelled and unlabelled bits, fields, overrides
// and the bits that differ from the received coding read at a glance. A click
// on a row asks for that byte to be selected.
#include "describe/overview.h"

#include <QColor>
#include <QPalette>
#include <QHash>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <vector>

namespace zelmor::ui {

// The map's colours on a palette. The plain parts (background, text, grid, a
// clear bit's cell) take the palette's own colours; the ones that mean
// something keep their hue, at least 3:1 against the palette's base.
struct MapColors {
    QColor background, text;            // around the cells: byte numbers and values
    QColor selectedRow, selectedText;   // the row of the byte the window shows
    QColor clear, clearText;            // a clear, labelled bit
    QColor unlabelled, unlabelledText;  // a clear bit without a label: a shade off the base
    QColor grid, faintGrid;             // around labelled and unlabelled cells
    QColor set, setText;                // a set bit
    QColor changed, changedText;        // a bit that differs from the received coding
    QColor overrideFrame, fieldBar;
};
MapColors mapColors(const QPalette& palette);

class CodingMap : public QWidget {
    Q_OBJECT
  public:
    explicit CodingMap(QWidget* parent = nullptr);

    // selected: the byte the window shows (from 0), -1 for none
    void setBytes(std::vector<overview::MapByte> bytes, bool isShort, int selected);
    void setSelected(int selected);
    int selected() const { return selected_; }
    const std::vector<overview::MapByte>& bytes() const { return bytes_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The byte drawn at a point of the widget, -1 for none.
    int byteAt(const QPoint& point) const;
    // Where a row's bit cell (bit 7 at the left) and its number and value are drawn.
    QRect cellRect(int row, int bit) const;
    QRect headRect(int row) const;

    // The keyboard's cell: a row (from 0) and a bit (0..7); Up/Down move by
    // byte, Left/Right by bit, Enter selects the byte, Space switches the bit.
    int currentRow() const { return cursorRow_; }
    int currentBit() const { return cursorBit_; }
    void setCurrentCell(int row, int bit);
    // What a screen reader says for a bit (its label), row by row; set only
    // while one listens.
    void setBitNames(std::vector<std::array<QString, 8>> names) { bitNames_ = std::move(names); }
    QString bitName(int row, int bit) const;

  signals:
    void byteClicked(int byte);
    // Space on a bit: switch it (from 0, bit 0..7).
    void bitToggled(int byte, int bit);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void paintCursor(QPainter& painter) const;
    void announceCursor();
    // Sizes and bit digits, measured once per font rather than on every paint.
    struct Metrics {
        int textHeight = 0, rowHeight = 0, cellWidth = 0, headWidth = 0;
        QStaticText digits[2][2];  // [bold][set]
        QHash<QString, QStaticText> heads;  // byte numbers and values, laid out once
    };
    // A row's head text laid out for the widget's font.
    // (a copy, which shares the layout: an insertion may move the cached one)
    QStaticText headText(const QString& text) const;
    const Metrics& metrics() const;
    int rowHeight() const { return metrics().rowHeight; }
    int cellWidth() const { return metrics().cellWidth; }
    int headWidth() const { return metrics().headWidth; }
    // The band of the widget a row is drawn in.
    QRect rowRect(int row) const;

    std::vector<overview::MapByte> bytes_;
    bool isShort_ = false;
    int selected_ = -1;
    mutable Metrics metrics_;
    mutable bool measured_ = false;
    int cursorRow_ = 0;
    int cursorBit_ = 7;
    std::vector<std::array<QString, 8>> bitNames_;
};

}  // namespace zelmor::ui
