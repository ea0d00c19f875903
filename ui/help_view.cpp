/*
 * Keeps the help text inside the part of a scrolled client area that shows. placeHelpView stores
 * the model's rectangle as a property of the widget, fits it with helpRect and scrolls it into
 * view; a filter on the viewport repeats this from the stored rectangle at each resize.
 */
#include "ui/help_view.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTextBrowser>

#include <algorithm>

namespace zelmor::ui {

namespace {

constexpr int kMargin = 4;  // from the viewport's edges
// below these it would show too little to read: the client scrolls instead
constexpr int kLeastWidth = 160;
constexpr int kLeastHeight = 60;

const char* const kModelRect = "zelmorModelRect";

QScrollArea* scrollAreaOf(QWidget* help) {
    QWidget* client = help->parentWidget();
    QWidget* viewport = client ? client->parentWidget() : nullptr;
    return viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
}

// The viewport's size changes with the window: the help follows it.
class ViewportWatch : public QObject {
  public:
    ViewportWatch(QWidget* help, QWidget* viewport) : QObject(help), help_(help) { viewport->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && help_) placeHelpView(help_, help_->property(kModelRect).toRect());
        return false;
    }

  private:
    QPointer<QWidget> help_;
};

}  // namespace

QTextBrowser* makeHelpView(QWidget* client) {
    auto* browser = new QTextBrowser(client);
    // the model gives it the keyboard while it shows
    browser->setFocusPolicy(Qt::StrongFocus);
    browser->setOpenLinks(false);
    browser->setLineWrapMode(QTextEdit::WidgetWidth);
    browser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return browser;
}

// A model 600 wide at left 10 in a viewport 400 wide gets min(600, 400 - 10 - 4) = 386. In one 150
// wide the 136 left over is raised to 160, and the last min keeps a narrower model at its own
// width.
QRect helpRect(const QRect& model, const QSize& viewport) {
    const int width = std::max(std::min(model.width(), viewport.width() - model.left() - kMargin), kLeastWidth);
    const int height = std::max(std::min(model.height(), viewport.height() - 2 * kMargin), kLeastHeight);
    return {model.left(), model.top(), std::min(width, model.width()), std::min(height, model.height())};
}

void placeHelpView(QWidget* help, const QRect& model) {
    QScrollArea* area = scrollAreaOf(help);
    // The property is unset only before the first placing, so a help widget gets at most one
    // watch. It must already stand in its scroll area by then.
    if (!help->property(kModelRect).isValid() && area) new ViewportWatch(help, area->viewport());
    help->setProperty(kModelRect, model);
    const QRect rect = area ? helpRect(model, area->viewport()->size()) : model;
    if (help->geometry() != rect) help->setGeometry(rect);
    if (area && !help->isHidden()) area->ensureWidgetVisible(help, 0, 0);
}

}  // namespace zelmor::ui
