// The main window's size and place: they follow the model's, on the screen
// area the window stands on, and never beyond it.
#include "ui/main_window.h"

#include "form/window.h"
#include "form/layout.h"
#include "form/placement.h"
#include "ui/qt_platform.h"

#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

namespace zelmor::ui {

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
