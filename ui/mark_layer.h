#pragma once
// Drawn over the controls: the selected byte's frame, and bars on the
// controls whose value differs from the received coding, a mark of its own
// beside the frame and never in its place. It lets every click through to
// the controls under it. (A style sheet on a byte box would keep the colour
// its digits had when the sheet came, and show a box yellow that the form
// has made lime.)
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <vector>

namespace zelmor::ui {

// The orange of the coding map's changed bits, kept readable on the palette.
QColor changeMarkColor(const QPalette& palette);

class MarkLayer : public QWidget {
  public:
    explicit MarkLayer(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    // Each setter repaints only the rectangles of marks that went or came:
    // the layer covers every control, and a repaint of all of it would
    // repaint every control beneath.
    void setBars(std::vector<QRect> bars);
    void setSelected(const QRect& box);
    void setUnapplied(std::vector<QRect> boxes);

    const std::vector<QRect>& bars() const { return bars_; }
    QRect selected() const { return selected_; }
    const std::vector<QRect>& unapplied() const { return unapplied_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::vector<QRect> bars_;
    QRect selected_;
    std::vector<QRect> unapplied_;
};

}  // namespace zelmor::ui
