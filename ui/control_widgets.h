#pragma once
// The widgets of the form's controls: one made for each control, and each
// kept showing what the model holds of it, property by property. When a
// property is copied, and what a widget's input does, is the window's to say
// (main_window.cpp); how a property looks on a widget is said here.
#include <QString>

#include <functional>
#include <string>
#include <unordered_map>

class QAction;
class QLabel;
class QLineEdit;
class QObject;
class QStatusBar;
class QTimer;
class QWidget;

namespace zelmor {
class Control;
class EditBox;
class TFormZelmor;
enum class Prop;
}  // namespace zelmor

namespace zelmor::ui {

class ControlWidgets {
  public:
    // What a widget stands for, and what was last handed to it.
    struct Bound {
        Control* control = nullptr;
        QWidget* widget = nullptr;
        QAction* action = nullptr;
        QTimer* timer = nullptr;
        // the name and description last given to the widget, as the model said them
        std::string name, description;
    };

    // What the widgets ask of the window they stand in.
    struct Window {
        // the user worked a control's widget: run it in the model, from that control
        std::function<void(Control* origin, const std::function<void()>& event)> userEvent;
        // the user typed or pasted into an edit box
        std::function<void(EditBox* box, QLineEdit* edit, const QString& text)> textEdited;
        // a byte box's colours changed: the selected byte's frame follows
        std::function<void()> byteColoured;
        // timers tick only while this holds
        std::function<bool()> timersRun;
    };

    ControlWidgets(TFormZelmor& form, QWidget* client, QStatusBar* status, QObject* owner, Window window);

    // A widget for the control, in the client area or the status bar; menu
    // items are bound with their actions, which the menu bar makes.
    void create(Control* c);
    void bindAction(Control* c, QAction* action);

    Bound* find(const Control* c);
    const Bound* find(const Control* c) const;
    QWidget* widget(const Control* c) const;
    QAction* action(const Control* c) const;
    QTimer* timer(const Control* c) const;
    // the control a widget stands for, or none
    Control* controlOf(const QObject* widget) const;
    QLabel* statusPanel(int panel) const { return panels_[panel == 0 ? 0 : 1]; }
    std::unordered_map<const Control*, Bound>& all() { return bound_; }

    // One property of the model copied to its widget, or all of them.
    void apply(Bound& b, Prop p);
    void applyAll(Bound& b);
    void applyGeometry(Bound& b);
    void applyVisible(Bound& b);
    void applyFocus(Bound& b);
    void applyTimer(Bound& b);

    // Whether a widget has been shown since the last call.
    bool takeShown();

    bool isByteBox(const Control* c) const;
    // hex and binary digits, shown in a fixed-width font so the pairs line up
    bool isCodingBox(const Control* c) const;

  private:
    void applyText(Bound& b);
    void applyFont(Bound& b);
    void applyColor(Bound& b);
    void applyItems(Bound& b);
    void applyItemIndex(Bound& b);
    void applyChecked(Bound& b);
    void applyReadOnly(Bound& b);
    void applyTip(Bound& b);
    void applyStatus(Bound& b);

    TFormZelmor& form_;
    QWidget* client_;
    QStatusBar* status_;
    QObject* owner_;
    Window window_;
    QLabel* panels_[2] = {nullptr, nullptr};
    std::unordered_map<const Control*, Bound> bound_;
    std::unordered_map<const QObject*, Control*> controlOf_;
    bool shown_ = false;
};

}  // namespace zelmor::ui
