// Tab in the real window: it visits only the controls that are shown; the
// byte strip is one stop (the selected byte's box, where Left/Right move the
// selection), then that byte's controls in reading order (left to right, top
// to bottom), then the coding box and its buttons; it wraps round.
#include "form/window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "tests/gui/test_window.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using namespace zelmor;

class TabOrderTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void tabVisitsWhatIsShownInReadingOrder();

  private:
    std::unique_ptr<test::TestWindow> test_;
    TFormZelmor* form_ = nullptr;
    ui::MainWindow* window_ = nullptr;
};

void TabOrderTest::init() {
    test_ = std::make_unique<test::TestWindow>(
        "PN12345-CONTROLLER-UNIT-A-3Byte.xpl",
        QByteArray("; test\r\nLC,00,0,Heater on\r\nLC,00,3,Mirror fold\r\nLC,01,0,Wiper\r\n; end\r\n"));
    QVERIFY(test_->valid());
    form_ = test_->form.get();
    window_ = test_->window.get();
}

void TabOrderTest::cleanup() {
    window_ = nullptr;
    form_ = nullptr;
    test_.reset();
}

void TabOrderTest::tabVisitsWhatIsShownInReadingOrder() {
    window_->start({"0A1B2C", "PN12345", "CONTROLLER-UNIT-A"});
    QVERIFY(QTest::qWaitForWindowActive(window_));
    window_->widget("Edit2")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(form_->focused(), form_->Edit2);

    std::vector<std::string> visited;
    std::vector<QWidget*> widgets;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now);
        QVERIFY(form_->focused());
        const std::string name = form_->focused()->name();
        // the widget with the focus is the model's focused control
        QCOMPARE(now, window_->widget(name));
        if (name == "Edit2") break;
        QVERIFY2(now->isVisible(), name.c_str());
        visited.push_back(name);
        widgets.push_back(now);
        if (name.rfind("E_Byte", 0) == 0) {
            // the byte reached by Tab is the byte shown
            QCOMPARE(int(form_->SelectedByte), std::stoi(name.substr(6)) + 1);
        }
    }
    QVERIFY2(!visited.empty() && visited.size() < 60, "Tab never came back to the coding box");
    // the strip is one stop: the selected byte's box, the first byte at start
    std::vector<std::string> bytes;
    for (const std::string& name : visited)
        if (name.rfind("E_Byte", 0) == 0) bytes.push_back(name);
    QCOMPARE(bytes, std::vector<std::string>{"E_Byte0"});
    // the coding box's buttons, the byte, then what shows the byte
    const auto strip = std::find(visited.begin(), visited.end(), "E_Byte0");
    QVERIFY(std::find(visited.begin(), strip, "SendAS") != strip);
    QCOMPARE(*(strip + 1), std::string("Edit3"));
    // reading order after the strip: each stop lies below the one before, or on its row to the right
    QWidget* central = window_->widget("Edit2")->parentWidget();
    for (std::size_t i = static_cast<std::size_t>(strip - visited.begin()) + 1; i < widgets.size(); ++i) {
        const QPoint a = widgets[i - 1]->mapTo(central, QPoint(0, 0));
        const QPoint b = widgets[i]->mapTo(central, QPoint(0, 0));
        const bool sameRow = std::abs(a.y() - b.y()) < widgets[i - 1]->height() / 2;
        QVERIFY2(sameRow ? b.x() > a.x() : b.y() > a.y(), (visited[i - 1] + " then " + visited[i]).c_str());
    }

    // Right on the strip selects the next byte and stays on the strip; Tab then
    // reaches that byte's controls, Shift+Tab comes back to its box
    window_->widget("E_Byte0")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(int(form_->SelectedByte), 2);
    QCOMPARE(QApplication::focusWidget(), window_->widget("E_Byte1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window_->widget("Edit3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), window_->widget("E_Byte1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(int(form_->SelectedByte), 1);
    QCOMPARE(QApplication::focusWidget(), window_->widget("E_Byte0"));
}

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
