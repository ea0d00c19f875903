// Undo and redo in the real window: the keys reach the editor's history from
// a focused line edit, whose own undo never sees them, and the Edit menu's
// items follow what there is to undo.
#include "form/window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "tests/gui/test_window.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace zelmor;

namespace {

// Counts the Ctrl+Z and Ctrl+Y presses that reach one widget.
class UndoKeyCounter : public QObject {
  public:
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers().testFlag(Qt::ControlModifier) && (key->key() == Qt::Key_Z || key->key() == Qt::Key_Y))
                ++presses;
        }
        return false;
    }
};

}  // namespace

class UndoKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void ctrlZInFocusedCodingBoxUndoesTheCoding();
    void editMenuItemsFollowTheHistory();
    void enterInBinaryViewIsUndone();

  private:
    void startWindow();
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }

    std::unique_ptr<test::TestWindow> test_;
    TFormZelmor* form_ = nullptr;
    ui::MainWindow* window_ = nullptr;
};

void UndoKeysTest::init() {
    test_ = std::make_unique<test::TestWindow>();
    QVERIFY(test_->valid());
    form_ = test_->form.get();
    window_ = test_->window.get();
}

void UndoKeysTest::cleanup() {
    window_ = nullptr;
    form_ = nullptr;
    test_.reset();
}

// Without a host the coding box has the focus.
void UndoKeysTest::startWindow() {
    window_->start({});
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(form_->focused(), form_->Edit2);
}

void UndoKeysTest::ctrlZInFocusedCodingBoxUndoesTheCoding() {
    startWindow();
    auto* coding = qobject_cast<QLineEdit*>(window_->widget("Edit2"));
    QVERIFY(coding);
    QTest::keyClicks(coding, "0A1B");
    QCOMPARE(form_->Edit2->text(), std::string("0A1B"));
    // a bit of byte 1 clicked: the coding box's own text was last set by the program
    QTest::mouseClick(window_->widget("E_Byte1"), Qt::LeftButton);
    auto* bit0 = qobject_cast<QCheckBox*>(window_->widget("CB0"));
    QTest::mouseClick(bit0, Qt::LeftButton, {}, bit0->rect().center());
    QCOMPARE(form_->Edit2->text(), std::string("0A1A"));

    coding->setFocus(Qt::MouseFocusReason);
    QCOMPARE(form_->focused(), form_->Edit2);
    UndoKeyCounter counter;
    coding->installEventFilter(&counter);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("0A1B"));
    QCOMPARE(coding->text(), QString("0A1B"));
    QCOMPARE(bit0->isChecked(), true);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(coding->text(), QString("0A1A"));
    QCOMPARE(bit0->isChecked(), false);
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(coding->text(), QString(""));
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(coding->text(), QString("0A1B"));
    QCOMPARE(form_->Edit2->text(), std::string("0A1B"));
    QCOMPARE(counter.presses, 0);
    coding->removeEventFilter(&counter);
}

void UndoKeysTest::editMenuItemsFollowTheHistory() {
    startWindow();
    QAction* undo = window_->action("Undo1");
    QAction* redo = window_->action("Redo1");
    QVERIFY(undo && redo);
    // in the Edit menu, with no shortcut that could take a key from the editor
    QAction* edit = window_->action("EditMenu1");
    QVERIFY(edit && edit->menu());
    QVERIFY(edit->menu()->actions().contains(undo));
    QVERIFY(edit->menu()->actions().contains(redo));
    QVERIFY(undo->shortcut().isEmpty());
    QVERIFY(redo->shortcut().isEmpty());
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    QTest::keyClicks(window_->widget("Edit2"), "0A1B");
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(form_->Edit2->text(), std::string(""));
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(form_->Edit2->text(), std::string("0A1B"));
    QVERIFY(!redo->isEnabled());
}

// Enter reaches the editor by the window's key path, not as a click or a
// typed text: its change is a step all the same.
void UndoKeysTest::enterInBinaryViewIsUndone() {
    startWindow();
    QTest::keyClicks(window_->widget("Edit2"), "0A1B");
    QTest::mouseClick(window_->widget("E_Byte1"), Qt::LeftButton);
    auto* bits = qobject_cast<QLineEdit*>(window_->widget("Edit3"));
    QCOMPARE(bits->text(), QString("00011011"));
    bits->setFocus(Qt::MouseFocusReason);
    bits->selectAll();
    QTest::keyClicks(bits, "11111111");
    press(Qt::Key_Return, Qt::NoModifier);
    QCOMPARE(form_->Edit2->text(), std::string("0AFF"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("0A1B"));
    QCOMPARE(bits->text(), QString("00011011"));
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("0AFF"));
}

QTEST_MAIN(UndoKeysTest)
#include "undo_keys_test.moc"
