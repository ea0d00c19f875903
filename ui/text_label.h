#pragma once
// A label of one line of plain text that shapes its text once, when the
// text or the font changes, instead of at every paint as QLabel does (the
// shaping is most of a label's repaint), and draws that line as QLabel does,
// so the pixels are the same. What it would not lay out the same way
// (several lines, word wrap, a buddy's shortcut, right-to-left text, a style
// other than Fusion) it leaves to QLabel.
#include <QFont>
#include <QLabel>
#include <QTextLayout>

#include <memory>

namespace zelmor::ui {

class TextLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // the text as Qt lays it out to draw it in a rectangle
    struct Laid {
        QString text;
        QFont font;
        int dpi = 0;        // of the screen it was laid out for
        std::unique_ptr<QTextLayout> layout;  // shaped once, drawn at each paint
        qreal width = 0;    // of the line's glyphs
        qreal advance = 0;  // to the line's end, trailing spaces included
        qreal height = 0;   // the line's ascent and descent
        int indent = 0;     // a frame's indent when none is set: half an x
    };
    bool drawnAsQLabelWould() const;
    const Laid& laidOut();

    Laid laid_;
    bool laidValid_ = false;
};

}  // namespace zelmor::ui
