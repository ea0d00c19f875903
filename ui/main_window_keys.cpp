// The window's keys: Qt's key codes as the form's, and each press handed to
// the form's userKey before the focused widget sees it.
#include "ui/main_window.h"

#include "form/commands.h"
#include "form/window.h"
#include "form/keys.h"
#include "ui/coding_views.h"

#include <QApplication>
#include <QKeyEvent>

namespace zelmor::ui {

int MainWindow::keyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return modifiers.testFlag(Qt::KeypadModifier) ? keys::NumPad0 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return keys::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return keys::Backspace;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return keys::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::Enter;
        case Qt::Key_Shift:
            return keys::Shift;
        case Qt::Key_Control:
            return keys::Ctrl;
        case Qt::Key_Alt:
            return keys::Alt;
        case Qt::Key_Pause:
            return keys::Pause;
        case Qt::Key_Escape:
            return keys::Escape;
        case Qt::Key_Space:
            return keys::Space;
        case Qt::Key_PageUp:
            return keys::PageUp;
        case Qt::Key_PageDown:
            return keys::PageDown;
        case Qt::Key_End:
            return keys::End;
        case Qt::Key_Home:
            return keys::Home;
        case Qt::Key_Left:
            return keys::Left;
        case Qt::Key_Up:
            return keys::Up;
        case Qt::Key_Right:
            return keys::Right;
        case Qt::Key_Down:
            return keys::Down;
        case Qt::Key_Insert:
            return keys::Insert;
        case Qt::Key_Delete:
            return keys::Delete;
        default:
            return 0;
    }
}

bool MainWindow::onKeyPress(QObject* watched, QKeyEvent* event) {
    if (busy() || form_.closed() || !keyDown) return false;
    // one press comes here up to three times (window, focus widget, its parents): take it once
    QWidget* focus = QApplication::focusWidget();
    const int code = keyCode(event->key(), event->modifiers());
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // a command of every window (undo, redo) is the window's, wherever the
    // edit it takes back was made: in the overview, the map or the review
    const Command* command = code ? CommandForKey(code, ctrl, shift) : nullptr;
    const bool everyWindow = command && command->everyWindow;
    if (auto* w = qobject_cast<QWidget*>(watched);
        w && everyWindow && views_ && views_->holds(w->window()) &&
        w == (w->window()->focusWidget() ? w->window()->focusWidget() : w->window())) {
        runModel([&] { keyDown(code, ctrl, shift, false); });
        return true;
    }
    if (focus ? (watched != focus || focus->window() != this) : watched != this) return false;
    if (code == 0) return false;
    if (command && command->opensDialog) {
        QMetaObject::invokeMethod(
            this,
            [this, code, ctrl, shift] {
                if (!busy() && !form_.closed()) runModel([&] { keyDown(code, ctrl, shift, false); });
            },
            Qt::QueuedConnection);
        return true;
    }
    if (everyWindow) {
        // undo and redo of the coding, never a line edit's own undo of its text
        runModel([&] { keyDown(code, ctrl, shift, false); });
        return true;
    }
    Control* before = form_.focused();
    // a held Space clicks a box or button once, as its press and release would
    if (event->isAutoRepeat() && code == keys::Space && before &&
        (before->kind() == Kind::CheckBox || before->kind() == Kind::Button))
        return true;
    const Qt::KeyboardModifiers mods = event->modifiers();
    bool spent = false;
    runModel([&] {
        spent = keyDown(code, mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::ShiftModifier),
                        mods.testFlag(Qt::AltModifier));
    });
    // a key the model used (it closed the window, moved the focus, clicked the
    // focused box) is spent: the widget must not act on it as well (a list it
    // left would change its item, a check box would toggle back)
    return spent || form_.closed() || form_.focused() != before;
}

}  // namespace zelmor::ui
