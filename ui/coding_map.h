#pragma once
// The coding map: every byte of the coding as a row of its eight bits, drawn
// so that set and clear bits, labelled and unlabelled bits, fields, overrides
// and the bits that differ from the received coding read at a glance. A click
// on a row asks for that byte to be selected.
#include "describe/overview.h"

#include <QWidget>

#include <vector>

namespace zelmor::ui {

class CodingMap : public QWidget {
    Q_OBJECT
  public:
    explicit CodingMap(QWidget* parent = nullptr);

    // selected: the byte the window shows (from 0), -1 for none
    void setBytes(std::vector<overview::MapByte> bytes, bool isShort, int selected);
    void setSelected(int selected);
    const std::vector<overview::MapByte>& bytes() const { return bytes_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The byte drawn at a point of the widget, -1 for none.
    int byteAt(const QPoint& point) const;

  signals:
    void byteClicked(int byte);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QRect cellRect(int row, int bit) const;  // bit 7 at the left
    int rowHeight() const;
    int cellWidth() const;
    int headWidth() const;

    std::vector<overview::MapByte> bytes_;
    bool isShort_ = false;
    int selected_ = -1;
};

}  // namespace zelmor::ui
