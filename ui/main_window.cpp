#include "ui/main_window.h"

#include "form/change_marks.h"
#include "form/commands.h"
#include "form/window.h"
#include "form/placement.h"
#include "ui/coding_map_accessible.h"
#include "ui/coding_views.h"
#include "ui/control_widgets.h"
#include "ui/first_paint.h"
#include "ui/mark_layer.h"
#include "ui/focus_ring.h"
#include "ui/modal_focus.h"
#include "ui/qt_platform.h"
#include "ui/screen_fit.h"
#include "ui/sheet_actions.h"
#include "ui/text_codec.h"
#include "ui/theme.h"
#include "ui/window_events.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace zelmor::ui {

namespace {

constexpr int kContentMargin = 6;  // below the lowest control

// Counts up for a scope: while model changes are copied to widgets, or a user
// event runs in the model, the widgets' own signals and focus changes are not
// the user's.
class ScopedCount {
  public:
    explicit ScopedCount(int& depth) : depth_(depth) { ++depth_; }
    ~ScopedCount() { --depth_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

  private:
    int& depth_;
};

bool placedInClientArea(Kind kind) {
    switch (kind) {
        case Kind::EditBox:
        case Kind::CheckBox:
        case Kind::Label:
        case Kind::ComboBox:
        case Kind::Button:
        case Kind::RichEdit:
            return true;
        default:
            return false;
    }
}

// Drawn here rather than shipped as artwork: eight bit cells, some set, on
// the byte boxes' black.
QIcon zelmorIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, 32, 32), 5, 5);
    const bool set[8] = {true, false, true, true, false, true, false, false};
    for (int i = 0; i < 8; ++i) {
        painter.setBrush(set[i] ? QColor(0x00, 0xFF, 0x00) : QColor(0x30, 0x50, 0x30));
        painter.drawRect(QRectF(3 + (i % 4) * 7, 6 + (i / 4) * 12, 5, 9));
    }
    return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(TFormZelmor& form, QtPlatform& platform, QWidget* parent)
    : QMainWindow(parent), form_(form), platform_(platform) {
    keyDown = [this](int key, bool ctrl, bool shift, bool alt) { return form_.userKey(key, ctrl, shift, alt); };
    // every window of the editor: a focus frame seen at a glance, wholly on
    // the screen, and the map's bits for a screen reader
    FocusRing::install();
    fitEveryWindow();
    restoreFocusAfterDialogs();
    installCodingMapAccessible();
    setProperty("fitsItself", true);  // fitToScreen: it scrolls its controls

    central_ = new QWidget(this);
    central_->setMouseTracking(true);
    controls_ = std::make_unique<ControlWidgets>(
        form_, central_, statusBar(), this,
        ControlWidgets::Window{
            .userEvent =
                [this](Control* origin, const std::function<void()>& event) {
                    if (!busy()) runModel(event, origin);
                },
            .textEdited = [this](EditBox* box, QLineEdit* edit,
                                 const QString& text) { onTextEdited(box, edit, text); },
            .byteColoured = [this] { markSelectedByte(); },
            .timersRun = [this] { return isVisible() && !form_.closed(); },
        });
    // On a screen smaller than the layout the controls scroll; menu and
    // status bar stay in view.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // the controls take the keyboard, not the area they scroll in
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setAccessibleName(tr("Coding"));
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(central_);
    setCentralWidget(scroll_);
    menuBar()->setNativeMenuBar(false);

    buildMenuBar();
    for (const auto& owned : form_.controls()) controls_->create(owned.get());
    // above every control, so its bars show over them
    marks_ = new MarkLayer(central_);
    marks_->raise();
    for (const auto& owned : form_.controls()) {
        const Control* c = owned.get();
        if (placedInClientArea(c->kind())) contentHeight_ = std::max(contentHeight_, c->top() + c->height());
    }
    contentHeight_ += kContentMargin;
    // the controls stand at fixed places: a smaller window scrolls to the lowest of them
    central_->setMinimumHeight(contentHeight_);

    applyTabOrder();

    {
        ScopedCount guard(applying_);
        for (auto& [control, b] : controls_->all()) controls_->applyAll(b);
        setWindowTitle(fromBytes(form_.caption()));
        setWindowIcon(zelmorIcon());
        move(form_.left(), form_.top());
        resizeClient();
    }

    form_.observer = [this](Control* c, Prop p) { apply(c, p); };
    events_ = new WindowEvents(*this, [this](const std::function<void()>& event) { runUserEvent(event); });
    connect(this, &MainWindow::settled, events_, &WindowEvents::settled);
    views_ = new CodingViews(*events_, form_);
    sheets_ = new SheetActions(*this, form_);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    tearingDown_ = true;
    form_.observer = nullptr;
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}


// Qt's Tab follows the model's order, as Up and Down do
void MainWindow::applyTabOrder() {
    QWidget* previous = nullptr;
    for (Control* c : form_.tabOrder()) {
        QWidget* w = widget(c->name());
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
}

QWidget* MainWindow::widget(const std::string& name) const {
    return controls_->widget(form_.control(name));
}

QAction* MainWindow::action(const std::string& name) const {
    return controls_->action(form_.control(name));
}

QTimer* MainWindow::timer(const std::string& name) const {
    return controls_->timer(form_.control(name));
}

QLabel* MainWindow::statusPanel(int panel) const {
    return controls_->statusPanel(panel);
}

void MainWindow::start(const std::vector<std::string>& hostArgs) {
    exitAfterFirstPaintIfAsked(this);
    platform_.holdMessages();
    runModel([&] { form_.start(hostArgs); });
    if (form_.closed()) {
        platform_.showHeldMessages();
        return;
    }
    {
        // the window's first focus is the model's, not whatever Qt would pick
        ScopedCount guard(applying_);
        resizeClient();  // start-up gave the menu its captions, and so its height
        fitToScreen();
        show();
        placeReturnButton();
        if (auto* b = controls_->find(form_.focused())) controls_->applyFocus(*b);
        activateWindow();  // without a window manager nothing else would
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    }
    reportedSize_ = size();
    // a start-up message (no label file found) over the window that shows now
    platform_.showHeldMessages();
}

// ---- model to widgets

void MainWindow::apply(Control* c, Prop p) {
    if (depth_ > 0 && c && p != Prop::Focus && p != Prop::Closed) {
        if (pendingSeen_.insert({c, p}).second) pending_.emplace_back(c, p);
        return;
    }
    ScopedCount guard(applying_);
    if (!c) {
        applyWindow(p);
        return;
    }
    if (auto* b = controls_->find(c)) controls_->apply(*b, p);
}

void MainWindow::applyWindow(Prop p) {
    switch (p) {
        case Prop::Caption:
            setWindowTitle(fromBytes(form_.caption()));
            break;
        case Prop::ClientWidth:
            resizeClient();
            break;
        case Prop::Left:
        case Prop::Top:
            move(form_.left(), form_.top());
            break;
        case Prop::Closed:
            // after the handler that closed the model has returned
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (isVisible()) close();
                },
                Qt::QueuedConnection);
            break;
        default:
            // the window's font size is only compared by the model; each widget has its own
            break;
    }
}















// ---- the window's size and place

// The Return button stands at the right of the first row. A window too small
// for the whole layout scrolls that row away or cuts it off, and the coding
// could then not be returned from where the user looks: the button then
// stands at the right of the menu bar, and back in its row when there is room.
void MainWindow::placeReturnButton() {
    ControlWidgets::Bound* found = controls_->find(form_.SendAS);
    if (!found || !found->widget) return;
    ControlWidgets::Bound& b = *found;
    QWidget* button = b.widget;
    const QWidget* view = scroll_->viewport();
    const bool room = b.control->left() + b.control->width() <= view->width() && contentHeight_ <= view->height();
    const bool inCorner = menuBar()->cornerWidget(Qt::TopRightCorner) == button;
    if (room != inCorner) return;
    ScopedCount guard(applying_);
    const bool hadFocus = button->hasFocus();
    if (room) {
        menuBar()->setCornerWidget(nullptr, Qt::TopRightCorner);
        button->setParent(central_);
        controls_->applyGeometry(b);
    } else {
        menuBar()->setCornerWidget(button, Qt::TopRightCorner);
    }
    // a new parent hides a widget and takes it out of the Tab chain
    controls_->applyVisible(b);
    applyTabOrder();
    if (hadFocus) button->setFocus(Qt::OtherFocusReason);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isVisible() || size() == reportedSize_) return;
    if (busy()) {
        resizePending_ = true;
        return;
    }
    reportResize();
}

void MainWindow::reportResize() {
    resizePending_ = false;
    reportedSize_ = size();
    // outer size with the same frame the model takes off again, so the
    // client width it keeps is this window's width
    const int outerWidth = width() + platform_.frameWidth();
    const int outerHeight = height() + platform_.frameHeight();
    runModel([&] { form_.userResize(outerWidth, outerHeight); });
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Escape, the menu and the stop file close the window from the model,
    // which must then know where the user left it
    if (isVisible() && !applying_ && !form_.closed()) storeWindowPosition();
}

void MainWindow::storeWindowPosition() {
    // the model reads the window's place at close
    const QPoint at = frameGeometry().topLeft();
    ScopedCount guard(applying_);
    form_.userMove(at.x(), at.y());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ScopedCount guard(applying_);
    for (auto& [control, b] : controls_->all())
        if (b.timer) controls_->applyTimer(b);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (form_.closed()) {
        event->accept();
        return;
    }
    if (busy()) {
        event->ignore();
        return;
    }
    if (isVisible()) storeWindowPosition();
    runModel([&] { form_.userClose(); });
    if (form_.closed()) {
        event->accept();
        for (auto& [control, b] : controls_->all())
            if (b.timer) b.timer->stop();
    } else {
        event->ignore();
    }
}

// ---- widgets to model

void MainWindow::runModel(const std::function<void()>& event, Control* origin) {
    {
        ScopedCount running(depth_);
        event();
    }
    if (depth_ == 0) {
        applyPending();
        settle(origin);
        fitContent();
        showChangeMarks();
        nameControls();
        if (!tearingDown_) emit settled();
    }
}

void MainWindow::runUserEvent(const std::function<void()>& event) {
    if (!busy() && !form_.closed()) runModel(event);
}

namespace {

// Qt sends a control it shows an enter event when it appears under the mouse
// pointer, and asks the X server where the pointer is to know it: a round trip
// for each control shown. A byte selection shows and hides dozens, so while a
// batch of changes is applied the controls' parent counts as being shown
// itself (Qt then leaves its children's enter events to it), and the pointer
// is looked at once after the batch.
class ShownTogether {
  public:
    explicit ShownTogether(QWidget* parent) : data_(qt_qwidget_data(parent)), was_(data_->in_show) {
        data_->in_show = 1;
    }
    ~ShownTogether() { data_->in_show = was_; }
    ShownTogether(const ShownTogether&) = delete;
    ShownTogether& operator=(const ShownTogether&) = delete;

  private:
    QWidgetData* data_;
    uint was_;
};

}  // namespace

void MainWindow::applyPending() {
    auto pending = std::move(pending_);
    pending_.clear();
    pendingSeen_.clear();
    controls_->takeShown();
    {
        const ShownTogether together(central_);
        // each apply reads the model's value now, so once per property is enough
        for (const auto& [c, p] : pending) apply(c, p);
    }
    // after the click or key that caused it has been handled
    if (controls_->takeShown() && underMouse())
        QMetaObject::invokeMethod(this, &MainWindow::enterShownUnderPointer, Qt::QueuedConnection);
}

// A control that appeared under the still pointer gets its enter event (and
// the one it covers its leave) as from a move of the mouse to where it is.
void MainWindow::enterShownUnderPointer() {
    if (!isVisible() || !underMouse() || !pointerKnown_ || QApplication::mouseButtons() != Qt::NoButton ||
        !windowHandle())
        return;
    // a move not yet handled puts right what an old place gets wrong
    QWidget* under = childAt(mapFromGlobal(pointer_.toPoint()));
    if (!under || under->underMouse()) return;
    QMouseEvent move(QEvent::MouseMove, windowHandle()->mapFromGlobal(pointer_), pointer_, Qt::NoButton,
                     Qt::NoButton, QApplication::keyboardModifiers());
    QCoreApplication::sendEvent(windowHandle(), &move);
}

void MainWindow::notePointer(const QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
            pointer_ = static_cast<const QEnterEvent*>(event)->globalPosition();
            pointerKnown_ = true;
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            pointer_ = static_cast<const QMouseEvent*>(event)->globalPosition();
            pointerKnown_ = true;
            break;
        case QEvent::Leave:
            pointerKnown_ = false;
            break;
        default:
            break;
    }
}

void MainWindow::settle(Control* origin) {
    if (tearingDown_) return;
    {
        ScopedCount guard(applying_);
        // the widget the user worked shows what the model made of the input
        if (origin) {
            if (auto* b = controls_->find(origin)) controls_->applyAll(*b);
        }
        // Qt moves the focus away from a widget the model hid; the model's holds,
        // unless a list's popup or a dialog has the keyboard now
        QWidget* current = QApplication::focusWidget();
        const bool ours = (!current || current->window() == this) && !QApplication::activePopupWidget() &&
                          !QApplication::activeModalWidget();
        if (Control* focused = ours ? form_.focused() : nullptr) {
            auto* b = controls_->find(focused);
            if (b && b->widget && b->widget->isVisibleTo(this)) controls_->applyFocus(*b);
        }
    }
    if (resizePending_ && isVisible() && !form_.closed()) {
        if (size() != reportedSize_)
            reportResize();
        else
            resizePending_ = false;
    }
}

void MainWindow::onTextEdited(EditBox* box, QLineEdit* edit, const QString& text) {
    if (busy()) return;
    const QString old = fromBytes(box->text());
    const int limit = box->maxLength();
    if (limit > 0 && text.size() > limit && old.size() >= limit) {
        // a full box takes no more typing, as a native edit with a length limit
        ScopedCount guard(applying_);
        const int cursor = edit->cursorPosition() - static_cast<int>(text.size() - old.size());
        edit->setText(old);
        edit->setCursorPosition(std::max(0, cursor));
        return;
    }
    // one keystroke or one paste is one change of the whole text; a keystroke's
    // failure shows in the status bar, so the keys after it are not lost
    const bool keystroke = std::abs(text.size() - old.size()) <= 1;
    runModel(
        [&] {
            if (keystroke)
                form_.userKeystroke(box->name(), toBytes(text));
            else
                form_.userPaste(box->name(), toBytes(text));
        },
        box);
}

std::vector<std::string> MainWindow::changeMarks() const {
    return marked_;
}

void MainWindow::showChangeMarks() {
    if (tearingDown_) return;
    marked_ = ChangedControls(form_);
    std::vector<QRect> bars;
    for (const std::string& name : marked_) {
        const Control* c = form_.control(name);
        QWidget* w = widget(name);
        if (!w || !w->isVisibleTo(central_)) continue;
        const QRect g = w->geometry();
        if (controls_->isByteBox(c)) {
            // byte boxes stand side by side: the bar lies along the box's foot
            bars.emplace_back(g.left() + 2, g.bottom() - 3, std::max(1, g.width() - 4), 3);
        } else {
            bars.emplace_back(g.left() - 6, g.top() + 2, 3, std::max(1, g.height() - 4));
        }
    }
    std::vector<QRect> unapplied;
    for (const std::string& name : UnappliedByteBoxes(form_)) {
        QWidget* w = widget(name);
        if (w && w->isVisibleTo(central_)) unapplied.push_back(w->geometry());
    }
    marks_->setGeometry(central_->rect());
    marks_->setBars(std::move(bars));
    marks_->setUnapplied(std::move(unapplied));
    // the boxes may have moved with the layout
    markSelectedByte();
}

// The selected byte keeps a frame while the focus is elsewhere; its digits
// keep the colour the form gives them.
void MainWindow::markSelectedByte() {
    if (!marks_) return;
    QRect box;
    const int selected = form_.SelectedByte;
    if (selected >= 1 && selected <= static_cast<int>(form_.E_Byte.size())) {
        QWidget* w = widget(form_.E_Byte[static_cast<std::size_t>(selected - 1)]->name());
        if (w && w->isVisibleTo(central_)) box = w->geometry();
    }
    marks_->setSelected(box);
}

void MainWindow::onFocusChanged(QWidget* now) {
    keepInView(now);
    markSelectedByte();
    if (busy() || !now) return;
    Control* c = controls_->controlOf(now);
    if (!c || c == form_.focused()) return;
    runModel([&] { form_.userFocus(c->name()); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) notePointer(event);
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == central_ && marks_) marks_->setGeometry(central_->rect());
            if (scroll_ && watched == scroll_->viewport()) {
                placeReturnButton();
                keepInView(QApplication::focusWidget());
            }
            return false;
        case QEvent::KeyPress:
            return onKeyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::Expose:
            // Before the window showed, the room kept for its frame was a guess;
            // now the frame is known (none without a window manager), and a
            // window the guess made too small takes the room there is.
            if (!framed_ && watched == windowHandle() && windowHandle()->isExposed() && !form_.closed()) {
                framed_ = true;
                ScopedCount guard(applying_);
                fitToScreen(true);
            }
            return false;
        case QEvent::Wheel:
            // a wheel turned over a list the user is not working in must not
            // choose another option: that would recode the module unseen
            if (auto* combo = qobject_cast<QComboBox*>(watched)) return !combo->hasFocus();
            return false;
        case QEvent::MouseButtonPress: {
            // a press a label ignores travels on to its parents: keep the control's
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (controls_->controlOf(watched)) pressed_ = mouse->button() == Qt::LeftButton ? watched : nullptr;
            return false;
        }
        case QEvent::MouseButtonDblClick:
            // the second press of a double click is no click of its own
            pressed_ = nullptr;
            return false;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || watched != pressed_) return false;
            pressed_ = nullptr;
            Control* c = controls_->controlOf(watched);
            if (!c || busy()) return false;
            // buttons and check boxes report their own clicks; labels and edit boxes do not
            const bool ownClick = c->kind() == Kind::Label || c->kind() == Kind::EditBox;
            auto* w = static_cast<QWidget*>(watched);
            if (ownClick && c->onClick && w->rect().contains(mouse->position().toPoint()))
                runModel([&] { form_.userClick(c->name()); }, c);
            return false;
        }
        case QEvent::MouseMove: {
            if (busy() || form_.closed()) return false;
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (watched == central_) {
                if (!central_->childAt(mouse->position().toPoint())) runModel([&] { form_.userMouseMove(""); });
                return false;
            }
            if (Control* c = controls_->controlOf(watched); c && c->onMouseMove) {
                runModel([&] { form_.userMouseMove(c->name()); });
            }
            return false;
        }
        default:
            return false;
    }
}

}  // namespace zelmor::ui
