// The keyboard in the real window: a clicked byte box is typed over, the help
// takes the keyboard and shows wholly in a small window, the menu bar holds
// menus only and keeps them at a large scale, and the views open by keys that
// a focused text box leaves to them.
#include "form/commands.h"
#include "form/window.h"
#include "tests/gui/test_window.h"
#include "ui/coding_map.h"
#include "ui/coding_views.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace zelmor;

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void clickedByteBoxIsTypedOver();
    void helpTakesTheKeyboardAndShowsWhole();
    void menuBarHoldsMenusThatFitAtScaleTwo();
    void viewKeysAreTheirOwn();
    void mapBitThatCannotSwitchSaysWhy();

  private:
    void startWindow();
    QWidget* widget(const char* name) const { return window_->widget(name); }

    std::unique_ptr<test::TestWindow> test_;
    TFormZelmor* form_ = nullptr;
    ui::MainWindow* window_ = nullptr;
};

void KeyboardTest::init() {
    test_ = std::make_unique<test::TestWindow>(
        "PN12345-CONTROLLER-UNIT-A-3Byte.xpl",
        QByteArray("; keys\r\nLC,00,0,Heater on\r\nLC,01,0,Mirror fold\r\nLC,01,1,Seat heating\r\n; end\r\n"));
    QVERIFY(test_->valid());
    form_ = test_->form.get();
    window_ = test_->window.get();
}

void KeyboardTest::cleanup() {
    window_ = nullptr;
    form_ = nullptr;
    test_.reset();
}

void KeyboardTest::startWindow() {
    window_->start({"0A1B2C", "PN12345", "CONTROLLER-UNIT-A"});
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(form_->focused(), form_->E_Byte[0]);
}

// A byte box holds two digits: a click selects them, so two typed digits
// replace the byte (a cursor put between them would refuse every digit).
void KeyboardTest::clickedByteBoxIsTypedOver() {
    startWindow();
    auto* box = qobject_cast<QLineEdit*>(widget("E_Byte1"));
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    QTRY_COMPARE(box->selectedText(), QString("1B"));
    QTest::keyClicks(box, "F0");
    QCOMPARE(box->text(), QString("F0"));
    QTest::keyClick(window_->windowHandle(), Qt::Key_PageDown);
    QCOMPARE(form_->Edit2->text(), std::string("0AF02C"));
    // a second click into the box that has the keyboard selects its digits again
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    QTRY_COMPARE(box->selectedText(), QString("F0"));
}

// F1 in a small window: the help has the keyboard, lies wholly in the part
// that shows (lines wrapped there), and takes the clicks over the bits it
// covers; Escape gives the keyboard back to the byte.
void KeyboardTest::helpTakesTheKeyboardAndShowsWhole() {
    startWindow();
    window_->resize(420, 260);
    QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
    auto* help = qobject_cast<QTextBrowser*>(widget("RichEdit1"));
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QTRY_VERIFY(help->hasFocus());
    QCOMPARE(form_->focused(), form_->RichEdit1);
    auto* area = qobject_cast<QScrollArea*>(window_->centralWidget());
    QVERIFY(area);
    const QRect inView(help->mapTo(area->viewport(), QPoint(0, 0)), help->size());
    QVERIFY2(area->viewport()->rect().contains(inView), "the help lies wholly in the visible part of the window");
    QVERIFY(help->document()->size().width() <= help->viewport()->width() + 1);
    QCOMPARE(help->horizontalScrollBar()->maximum(), 0);
    // a click where bit 0 stands lands on the help
    QWidget* bit0 = widget("CB0");
    const QPoint overBit = bit0->mapTo(bit0->parentWidget(), bit0->rect().center());
    QWidget* hit = bit0->parentWidget()->childAt(overBit);
    QVERIFY(hit == help || help->isAncestorOf(hit));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), widget("E_Byte0"));
    QVERIFY(!form_->closed());
}

// File, Edit, View and Help, nothing on the bar itself that acts at once;
// at scale 2 on a 1024x600 screen (a window of 512 by 300) no menu hides
// behind the bar's extension arrow; an item offered only when it applies
// shows greyed until then.
void KeyboardTest::menuBarHoldsMenusThatFitAtScaleTwo() {
    startWindow();
    QStringList titles;
    for (QAction* entry : window_->menuBar()->actions()) {
        QVERIFY2(entry->menu(), qPrintable(entry->text()));
        if (entry->isVisible()) titles << entry->text();
    }
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    window_->resize(512 - 8, 300 - 30);
    QApplication::processEvents();
    auto* more = window_->menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
    QVERIFY(!more || !more->isVisible());
    QAction* restore = window_->action("Backtostandard1");
    QVERIFY(restore->isVisible());
    QVERIFY(!restore->isEnabled());
    QTest::mouseClick(widget("E_Byte1"), Qt::LeftButton);
    QTest::mouseClick(widget("CB0"), Qt::LeftButton, {}, widget("CB0")->rect().center());
    QCOMPARE(form_->Edit2->text(), std::string("0A1A2C"));
    QVERIFY(restore->isEnabled());
    QVERIFY(window_->action("Help1")->text().endsWith("\tF1"));
}

// Each view's key is none a desktop's standard keys use, a focused text box
// leaves it to the window, and it opens its view from a byte box.
void KeyboardTest::viewKeysAreTheirOwn() {
    startWindow();
    QLineEdit edit;
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (const char* id : {"CodingMap1", "Overview1", "ReviewChanges1"}) {
        const QKeySequence keys(QString::fromUtf8(CommandById(id)->keys));
        QVERIFY2(!keys.isEmpty(), id);
        for (int i = 0; i < standard.keyCount(); ++i)
            QVERIFY2(!QKeySequence::keyBindings(QKeySequence::StandardKey(standard.value(i))).contains(keys),
                     qPrintable(QString("%1 is %2").arg(keys.toString(), standard.key(i))));
        QKeyEvent override(QEvent::ShortcutOverride, keys[0].key(), keys[0].keyboardModifiers());
        override.ignore();
        QApplication::sendEvent(&edit, &override);
        QVERIFY2(!override.isAccepted(), qPrintable(keys.toString() + " is a text box's own"));
    }
    QTest::keyClick(window_->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QTRY_VERIFY(window_->views()->map() && window_->views()->map()->isVisible());
}

// Space on a bit of a field wider than a byte switches nothing in the map:
// the status bar says why, and the coding stays.
void KeyboardTest::mapBitThatCannotSwitchSaysWhy() {
    test_ = std::make_unique<test::TestWindow>("PN12345-CONTROLLER-UNIT-A-6Byte.xpl",
                                               QByteArray("; wide\r\nLC,00,0,Heater on\r\n"
                                                          "LC,04,0~15,0000,Calibration none\r\n"
                                                          "LC,04,0~15,0580,Calibration set A\r\n; end\r\n"));
    form_ = test_->form.get();
    window_ = test_->window.get();
    window_->start({"0A1B2C3D0580", "PN12345", "CONTROLLER-UNIT-A"});
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTest::keyClick(window_->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    ui::CodingMap* map = window_->views()->map();
    QTRY_VERIFY(map && map->hasFocus());
    map->setCurrentCell(4, 3);
    QTest::keyClick(map, Qt::Key_Space);
    QCOMPARE(form_->Edit2->text(), std::string("0A1B2C3D0580"));
    QCOMPARE(window_->statusPanel(0)->text(),
             QString("Bit 3 of byte 4 lies in a field wider than a byte and is not switched in the map: change the "
                     "field in the window."));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
