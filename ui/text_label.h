#pragma once
// A label of one line of plain text that lays its text out once, when the
// text or the font changes, instead of at every paint as QLabel does (the
// shaping is most of a label's repaint). It draws the same pixels as QLabel;
// what it would not draw the same way (several lines, word wrap, a buddy's
// shortcut, right-to-left or centred text, a scaled screen, a style other
// than Fusion) it leaves to QLabel.
#include <QFont>
#include <QLabel>
#include <QStaticText>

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
        QStaticText glyphs;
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
