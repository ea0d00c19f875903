#include "ui/focus_ring.h"

#include "ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>

namespace zelmor::ui {

namespace {

constexpr int kWidth = 2;  // the frame's pen, drawn just outside the control

QPointer<FocusRing> g_ring;

// A menu marks its own current item, a window with the focus on itself has
// nothing to frame, and a view that marks its own current cell (the coding
// map) says so with the property "ownFocusFrame".
bool framed(const QWidget* w) {
    return w && !w->isWindow() && w->parentWidget() && !qobject_cast<const QMenu*>(w) &&
           !qobject_cast<const QMenuBar*>(w) && !w->property("ownFocusFrame").toBool();
}

}  // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("FocusRing"));
}

void FocusRing::install() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        // one ring at a time, always a child of the framed control's parent,
        // so it goes with the window it stands in
        QWidget* parent = framed(now) ? now->parentWidget() : nullptr;
        // a splitter takes every child for a pane of its own
        while (qobject_cast<QSplitter*>(parent)) parent = parent->parentWidget();
        if (g_ring && g_ring->parentWidget() != parent) {
            g_ring->hide();
            g_ring->follow(nullptr);
            g_ring->deleteLater();
            g_ring = nullptr;
        }
        if (!parent) return;
        if (!g_ring) g_ring = new FocusRing(parent);
        g_ring->follow(now);
    });
}

QWidget* FocusRing::target() {
    return g_ring && g_ring->isVisible() ? g_ring->target_.data() : nullptr;
}

void FocusRing::follow(QWidget* widget) {
    if (target_) target_->removeEventFilter(this);
    target_ = widget;
    if (!target_) return;
    target_->installEventFilter(this);
    place();
}

void FocusRing::place() {
    if (!target_ || !parentWidget() || !target_->isVisible()) {
        hide();
        return;
    }
    const QPoint at = target_->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(at, target_->size()).adjusted(-kWidth, -kWidth, kWidth, kWidth));
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange:
                place();
                break;
            default:
                break;
        }
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& p = palette();
    const QColor colour =
        readableColor(p.color(QPalette::Highlight), p.color(QPalette::Window), p.color(QPalette::WindowText));
    painter.setPen(QPen(colour, kWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}

}  // namespace zelmor::ui
