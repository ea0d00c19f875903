// The main window's size and place: they follow the model's, on the screen
// area the window stands on, and never beyond it. What does not fit scrolls,
// and the control the user works is scrolled into view.
#include "ui/main_window.h"

#include "form/window.h"
#include "form/layout.h"
#include "form/placement.h"
#include "ui/control_widgets.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>

namespace zelmor::ui {

namespace {

// room kept beyond the rightmost and lowest control
constexpr int kEdgeMargin = 6;
// room kept around a control scrolled into view: its focus frame shows too
constexpr int kViewMargin = 4;

}  // namespace

// The controls stand where the model puts them, also beyond the layout's
// width (a 40-byte coding's boxes, a list beside its bit rows): the area they
// scroll in reaches the farthest one shown. Then a byte selected anew shows
// its box, and the focused control shows, before all else.
void MainWindow::fitContent() {
    QRect extent(0, 0, form_.clientWidth() - kEdgeMargin, contentHeight_ - kEdgeMargin);
    for (auto& [control, b] : controls_->all())
        if (b.widget && b.widget->parentWidget() == central_ && b.widget->isVisibleTo(central_))
            extent |= b.widget->geometry();
    const QSize wanted(extent.right() + 1 + kEdgeMargin, extent.bottom() + 1 + kEdgeMargin);
    const auto showWork = [this] {
        const int selected = form_.SelectedByte;
        if (selected != byteInView_) {
            byteInView_ = selected;
            if (selected >= 1 && selected <= static_cast<int>(form_.E_Byte.size()))
                keepInView(widget(form_.E_Byte[static_cast<std::size_t>(selected - 1)]->name()));
        }
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) keepInView(focus);
    };
    if (central_->minimumSize() != wanted) {
        central_->setMinimumSize(wanted);
        // the scroll bars' range and whether they show, now rather than at a
        // posted layout request: the control scrolled into view next may
        // stand in the new part
        if (isVisible()) {
            scroll_->setWidgetResizable(true);
            scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
    }
    showWork();
}

// The whole control in view where it fits; one wider or taller than the
// view shows its start, where its text begins.
void MainWindow::keepInView(QWidget* w) {
    // before the window shows, its view has no size of its own yet
    if (!isVisible() || !w || !central_->isAncestorOf(w) || !w->isVisibleTo(central_)) return;
    const QSize view = scroll_->viewport()->size();
    QRect r = QRect(w->mapTo(central_, QPoint(0, 0)), w->size()).adjusted(-kViewMargin, -kViewMargin, kViewMargin, kViewMargin);
    r.setWidth(std::min(r.width(), view.width()));
    r.setHeight(std::min(r.height(), view.height()));
    const auto scroll = [](QScrollBar* bar, int from, int to, int shown) {
        if (from < bar->value())
            bar->setValue(from);
        else if (to >= bar->value() + shown)
            bar->setValue(to - shown + 1);
    };
    scroll(scroll_->horizontalScrollBar(), r.left(), r.right(), view.width());
    scroll(scroll_->verticalScrollBar(), r.top(), r.bottom(), view.height());
}

int MainWindow::clientHeight() const {
    return menuBar()->sizeHint().height() + contentHeight_ + statusBar()->sizeHint().height();
}

void MainWindow::resizeClient() {
    const ScreenArea area = platform_.availableArea(x(), y());
    const QSize room(std::max(1, area.width - platform_.frameWidth()), std::max(1, area.height - platform_.frameHeight()));
    // the wide layout on a narrow screen: as wide as the screen allows,
    // scrolling the rest sideways with its scroll bar below the controls
    int wanted = clientHeight();
    if (form_.clientWidth() > room.width()) wanted += scroll_->horizontalScrollBar()->sizeHint().height();
    // tall enough for the controls, as high as the user made it
    QSize size(form_.clientWidth(), isVisible() ? std::max(height(), wanted) : wanted);
    size = size.boundedTo(room);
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
    fitContent();
    // the narrow layout as the least, where the screen has room for it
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
