/*
 * Ends the process after one window's first paint: an application-wide event filter waits for a
 * paint event on a widget in that window, removes itself and queues the exit, which runs once
 * control is back in the event loop.
 */
#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace zelmor::ui {

namespace {

class FirstPaint : public QObject {
  public:
    explicit FirstPaint(const QWidget* window) : QObject(qApp), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            qApp->removeEventFilter(this);
            // after the whole window is painted and handed to the screen
            QTimer::singleShot(0, [] {
                // _Exit runs no destructors or exit handlers and need not flush streams, so
                // buffered output is written first.
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

  private:
    const QWidget* window_;
};

}  // namespace

void exitAfterFirstPaint(const QWidget* window) {
    qApp->installEventFilter(new FirstPaint(window));
}

void exitAfterFirstPaintIfAsked(const QWidget* window) {
    if (!qEnvironmentVariableIsEmpty("ZELMOR_EXIT_AFTER_FIRST_PAINT")) exitAfterFirstPaint(window);
}

}  // namespace zelmor::ui
