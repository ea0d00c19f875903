#pragma once
// A frame around whichever control has the keyboard focus, in every window of
// the editor: styles draw focus as a thin outline or a dotted cell that is
// hard to find at a glance, and a dark palette hides it further. The frame
// takes the palette's highlight, made to read against the window around it.
#include <QPointer>
#include <QWidget>

namespace zelmor::ui {

class FocusRing : public QWidget {
    Q_OBJECT
  public:
    // Follows the application's focus from now on; one for the application.
    static void install();

    // The widget the ring surrounds now, nullptr for none (tests).
    static QWidget* target();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit FocusRing(QWidget* parent);
    void follow(QWidget* widget);
    void place();

    QPointer<QWidget> target_;
};

}  // namespace zelmor::ui
