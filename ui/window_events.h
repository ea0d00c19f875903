#pragma once
// What the windows beside the main window need of it: the window itself, to
// stand beside and to raise, a way to run a user event in the model as the
// main window's own controls do, and a signal once each event has settled.
// They hold this rather than the main window, which opens them.
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

namespace zelmor::ui {

class WindowEvents : public QObject {
    Q_OBJECT
  public:
    using Runner = std::function<void(const std::function<void()>&)>;
    WindowEvents(QWidget& window, Runner run) : QObject(&window), window_(window), run_(std::move(run)) {}

    QWidget& window() const { return window_; }
    void runUserEvent(const std::function<void()>& event) const { run_(event); }

  signals:
    // after every user event, once the model's changes are on the widgets
    void settled();

  private:
    QWidget& window_;
    Runner run_;
};

}  // namespace zelmor::ui
