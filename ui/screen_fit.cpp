#include "ui/screen_fit.h"

#include "form/window.h"
#include "form/placement.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace zelmor::ui {

namespace {

// a sizeable window's frame on a usual desktop, until a real one is seen
constexpr int kUsualFrameWidth = 16;
constexpr int kUsualFrameHeight = 39;
// how long after showing a window the window manager's answers are waited for
constexpr qint64 kSettleMs = 2000;

bool offscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// A shown, exposed window's frame is known: none without a window manager.
bool frameKnown(const QWidget* w) {
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() && !offscreen();
}

bool fitted(const QWidget* w) {
    if (!w || !w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop && type != Qt::SplashScreen &&
           !w->property("fitsItself").toBool();
}

class FitFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once a window manager has framed the window, the frame is known:
        // fitted again with it, once per showing.
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            auto* handle = static_cast<QWindow*>(watched);
            if (!handle->isExposed()) return false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == handle && fitted(w) && !w->property("fittedFramed").toBool()) {
                    w->setProperty("fittedFramed", true);
                    fitOnScreen(w);
                }
            return false;
        }
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            static_cast<QWidget*>(watched)->setProperty("fittedFramed", false);
        // A window manager answers a move and a resize asked for in one
        // breath one at a time, and Qt takes the older geometry back in
        // between: fitted again as each answer comes, while the window settles.
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && event->spontaneous() &&
            watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const QVariant until = w->property("fitSettlesUntil");
            if (w->isWindow() && w->isVisible() && fitted(w) && until.isValid() &&
                QDeadlineTimer::current().deadline() < until.toLongLong())
                fitOnScreen(w);
            return false;
        }
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!fitted(w)) return false;
        w->setProperty("fitSettlesUntil", QDeadlineTimer(kSettleMs).deadline());
        fitOnScreen(w);
        // once the frame is known and the layout has settled
        QPointer<QWidget> later(w);
        QTimer::singleShot(0, w, [later] {
            if (later && later->isVisible()) fitOnScreen(later);
        });
        return false;
    }
};

}  // namespace

QRect usableArea(const QScreen* screen) {
    if (!screen) return {0, 0, 1024, 600};
    const QRect r = screen->availableGeometry();
    const qreal scale = screen->devicePixelRatio();
    if (scale == std::floor(scale)) return r;
    const auto inside = [scale](int logical) {
        return static_cast<int>(std::floor(std::floor(logical * scale + 1e-6) / scale + 1e-6));
    };
    return {r.x(), r.y(), inside(r.width()), inside(r.height())};
}

QRect usableArea(const QWidget* window) {
    const QScreen* screen = nullptr;
    if (window) screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen && window && window->screen()) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return usableArea(screen);
}

QSize frameAround(const QWidget* window) {
    if (frameKnown(window)) return window->frameGeometry().size() - window->geometry().size();
    // another window of the editor that has shown tells whether frames are drawn
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->windowType() != Qt::Popup && other->windowType() != Qt::ToolTip &&
            frameKnown(other))
            return other->frameGeometry().size() - other->geometry().size();
    return {kUsualFrameWidth, kUsualFrameHeight};
}

QRect placedOn(const QRect& outer, const QRect& area) {
    const int w = std::min(outer.width(), area.width());
    const int h = std::min(outer.height(), area.height());
    const int x = std::clamp(outer.x(), area.left(), area.left() + area.width() - w);
    const int y = std::clamp(outer.y(), area.top(), area.top() + area.height() - h);
    return {x, y, w, h};
}

void fitOnScreen(QWidget* window) {
    if (!window || !window->isWindow()) return;
    const QRect area = usableArea(window);
    const QSize frame = frameAround(window);
    const QSize room(std::max(1, area.width() - frame.width()), std::max(1, area.height() - frame.height()));
    // a layout that asks for more than the screen has is let shrink: what
    // does not fit is squeezed, which leaves its buttons in reach
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height()) {
        if (QLayout* layout = window->layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
        window->setMinimumSize(std::min(window->minimumWidth(), room.width()),
                               std::min(window->minimumHeight(), room.height()));
    }
    const QSize size = window->size().boundedTo(room);
    if (size != window->size()) window->resize(size);
    // the frame's top left stands where the window's position says
    const QRect outer(window->pos(), size + frame);
    const QRect placed = placedOn(outer, area);
    if (placed.topLeft() != window->pos()) window->move(placed.topLeft());
}

void fitEveryWindow() {
    static QPointer<FitFilter> filter;
    if (filter) return;
    filter = new FitFilter(qApp);
    qApp->installEventFilter(filter);
}

// ---- the main window: its size and place follow the model's, on the same area

int MainWindow::clientHeight() const {
    return menuBar()->sizeHint().height() + contentHeight_ + statusBar()->sizeHint().height();
}

void MainWindow::resizeClient() {
    QSize size(form_.clientWidth(), isVisible() ? height() : clientHeight());
    // the wide layout on a narrow screen: as wide as the screen allows, scrolling the rest
    const ScreenArea area = platform_.availableArea(x(), y());
    size = size.boundedTo(
        QSize(std::max(1, area.width - platform_.frameWidth()), std::max(1, area.height - platform_.frameHeight())));
    // the model set this width and knows it: not a resize by the user
    reportedSize_ = size;
    if (this->size() != size) resize(size);
}

void MainWindow::fitToScreen(bool grow) {
    const ScreenArea area = platform_.availableArea(form_.left(), form_.top());
    const int frameW = platform_.frameWidth();
    const int frameH = platform_.frameHeight();
    const int maxW = std::max(1, area.width - frameW);
    const int maxH = std::max(1, area.height - frameH);
    // the narrow layout as the least, where the screen has room for it
    central_->setMinimumWidth(std::min(layout::NarrowClientWidth, maxW));
    setMinimumSize(std::min(layout::NarrowClientWidth, maxW), std::min(clientHeight(), maxH));
    QSize fitted(std::min(width(), maxW), std::min(height(), maxH));
    if (grow) fitted = fitted.expandedTo(QSize(std::min(form_.clientWidth(), maxW), std::min(clientHeight(), maxH)));
    if (fitted != size()) {
        reportedSize_ = fitted;
        resize(fitted);
    }
    // the model placed it with an estimated size; this is the real one
    const WindowPlace at = PlaceOnArea({form_.left(), form_.top()}, width() + frameW, height() + frameH, area);
    if (at.left != form_.left() || at.top != form_.top()) form_.userMove(at.left, at.top);
    move(at.left, at.top);
}

}  // namespace zelmor::ui
