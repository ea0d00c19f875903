#pragma once
// The editor's one window: a widget for each control of the form model. The
// model owns all state; widgets mirror it through the model's observer and
// hand the user's input back only through the model's user-event API.
#include <QMainWindow>
#include <QPointF>
#include <QSize>

#include <functional>
#include <memory>
#include <string>
#include <set>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTimer;

namespace zelmor {
class Control;
class EditBox;
class TFormZelmor;
enum class Prop;
}  // namespace zelmor

namespace zelmor::ui {

class QtPlatform;
class CodingViews;
class ControlWidgets;
class SheetActions;
class WindowEvents;
class MarkLayer;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(TFormZelmor& form, QtPlatform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The model's start-up with the host's arguments, then the window shows,
    // unless start-up closed it.
    void start(const std::vector<std::string>& hostArgs);

    // The widget, menu action or timer of a model control by its name.
    QWidget* widget(const std::string& name) const;
    QAction* action(const std::string& name) const;
    QTimer* timer(const std::string& name) const;
    QLabel* statusPanel(int panel) const;

    // The model's code for a Qt key, 0 for a key it has no code for
    // (main_window_keys.cpp, with the key handling).
    static int keyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // What a key press runs before the focused widget gets it: the form's
    // userKey, the driver's way in for keys too. True when the key is spent and
    // the widget must not see it. A test may replace it to see what the window
    // passes on.
    std::function<bool(int key, bool ctrl, bool shift, bool alt)> keyDown;

    // A user event from a view beside the model's own controls (the overview,
    // the map): run in the model like any other, unless one is running.
    void runUserEvent(const std::function<void()>& event);
    // The controls marked as differing from the received coding, by name.
    std::vector<std::string> changeMarks() const;

    // The map, overview, review and sheet of the coding.
    CodingViews* views() const { return views_; }
    SheetActions* sheets() const { return sheets_; }
    // what the windows beside this one hold of it
    WindowEvents& events() const { return *events_; }

  signals:
    // A user event has run and the widgets show what the model made of it.
    void settled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenuBar();
    void apply(Control* c, Prop p);
    void applyWindow(Prop p);
    void markSelectedByte();
    void showChangeMarks();
    // What a screen reader says for each control, renewed after every user
    // event (main_window_names.cpp).
    void nameControls();

    // Runs one user event in the model, then brings the widgets it came from
    // and the focus in line with what the model made of it.
    void runModel(const std::function<void()>& event, Control* origin = nullptr);
    void settle(Control* origin);
    bool busy() const { return applying_ > 0 || depth_ > 0 || tearingDown_; }

    void onTextEdited(EditBox* box, QLineEdit* edit, const QString& text);
    void onFocusChanged(QWidget* now);
    bool onKeyPress(QObject* watched, QKeyEvent* event);
    void reportResize();
    void resizeClient();
    // The whole window on the usable area of its screen: no larger than that
    // area (the controls then scroll), and placed where all of it shows.
    // `grow`: as large as the layout where the area has room for it.
    // (main_window_fit.cpp, with resizeClient and clientHeight)
    void fitToScreen(bool grow = false);
    // The scroll range covers every shown control, and the focused control
    // and a newly selected byte's box are scrolled into view.
    void fitContent();
    void keepInView(QWidget* w);
    void storeWindowPosition();
    void placeReturnButton();
    void applyTabOrder();
    int clientHeight() const;

    TFormZelmor& form_;
    QtPlatform& platform_;
    // the controls' widgets, made and kept in line with the model
    std::unique_ptr<ControlWidgets> controls_;
    CodingViews* views_ = nullptr;
    SheetActions* sheets_ = nullptr;
    WindowEvents* events_ = nullptr;
    QWidget* central_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    MarkLayer* marks_ = nullptr;
    std::vector<std::string> marked_;
    int contentHeight_ = 0;
    int applying_ = 0;  // model changes are being copied to widgets
    int depth_ = 0;     // a user event is running in the model
    // Changes made while a user event runs, applied once each when it ends:
    // one click changes a few things but notifies hundreds of times.
    std::vector<std::pair<Control*, Prop>> pending_;
    std::set<std::pair<Control*, Prop>> pendingSeen_;
    void applyPending();
    void enterShownUnderPointer();
    // where the mouse pointer is, as the window's last mouse event said
    // (none since it left the window): asking the X server is a round trip
    QPointF pointer_;
    bool pointerKnown_ = false;
    void notePointer(const QEvent* event);
    bool tearingDown_ = false;
    bool framed_ = false;  // fitted again once the real frame was known
    int byteInView_ = 0;   // the selected byte last scrolled into view
    bool resizePending_ = false;
    QSize reportedSize_;          // the size the model knows of
    QObject* pressed_ = nullptr;  // where a click began
};

}  // namespace zelmor::ui
