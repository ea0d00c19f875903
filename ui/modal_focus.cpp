/*
 * Watches the whole application for modal dialogs being shown and hidden, through one event filter
 * on the application object. A show records the window under the dialog and that window's focus
 * widget; the hide takes the record out and, one turn of the event loop later, gives both back.
 * Records are looked up by dialog, so nested dialogs may close in any order.
 */
#include "ui/modal_focus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace zelmor::ui {

namespace {

class ModalFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->isModal()) return false;
        if (event->type() == QEvent::Show)
            shown(dialog);
        else
            hidden(dialog);
        return false;
    }

  private:
    struct Over {
        // These become null when their widget is destroyed, which giveBack relies on because it
        // runs later.
        QPointer<QDialog> dialog;
        QPointer<QWidget> window, focus;
    };

    void shown(QDialog* dialog) {
        // A dialog already recorded keeps its first record, so one hide is enough to clear it.
        for (const Over& over : stack_)
            if (over.dialog == dialog) return;
        // without a window manager nothing gives a dialog the keyboard
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog->isVisible() && QApplication::activeWindow() != dialog) {
                dialog->raise();
                dialog->activateWindow();
            }
        });
        QWidget* window = dialog->parentWidget() ? dialog->parentWidget()->window() : QApplication::activeWindow();
        if (!window || window == dialog) return;
        // focusWidget() is the window's own remembered child, still right if the dialog is already
        // active.
        stack_.push_back({dialog, window, window->focusWidget()});
    }

    void hidden(QDialog* dialog) {
        for (auto it = stack_.begin(); it != stack_.end(); ++it) {
            if (it->dialog != dialog) continue;
            // Copied first, since erase invalidates the iterator and the timer outlives this call.
            const Over over = *it;
            stack_.erase(it);
            // once the dialog is gone and Qt has done what it does of its own
            QTimer::singleShot(0, this, [over] { giveBack(over); });
            return;
        }
    }

    static void giveBack(const Over& over) {
        QWidget* window = over.window;
        if (!window || !window->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        QWidget* active = QApplication::activeWindow();
        // a window the user went to meanwhile keeps the keyboard
        if (active && active != window && active->isVisible()) return;
        if (active != window) {
            window->raise();
            window->activateWindow();
        }
        QWidget* focus = over.focus;
        // Skipped if Qt has already restored the focus, or if the control has since been moved,
        // hidden or disabled.
        if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled() &&
            QApplication::focusWidget() != focus)
            focus->setFocus(Qt::OtherFocusReason);
    }

    std::vector<Over> stack_;
};

}  // namespace

void restoreFocusAfterDialogs() {
    static ModalFocus* filter = nullptr;
    if (filter) return;
    // Owned by qApp, so the QApplication must exist before this call.
    filter = new ModalFocus(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace zelmor::ui
