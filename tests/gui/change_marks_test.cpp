// The change marks in the real window: the bytes, bits and lists that differ
// from the received coding carry an orange bar, drawn over the window, that
// goes when the change is undone and stays readable on a dark palette.
#include "form/window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "tests/gui/test_window.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace zelmor;

class ChangeMarksTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void changedByteAndBitAreMarkedUntilUndone();
    void marksReadOnADarkPalette();
    void refusedByteIsFramedRed();

  private:
    void startWindow();
    QImage shot() const { return window_->grab().toImage(); }
    // A point on the bar of a byte box (its foot) or of another control (left of it).
    QPoint byteBar(const std::string& name) const;
    QPoint sideBar(const std::string& name) const;
    static bool isMark(const QColor& c) { return c.red() > 150 && c.green() > 60 && c.green() < 200 && c.blue() < 90; }

    std::unique_ptr<test::TestWindow> test_;
    TFormZelmor* form_ = nullptr;
    ui::MainWindow* window_ = nullptr;
};

void ChangeMarksTest::init() {
    test_ = std::make_unique<test::TestWindow>(
        "PN12345-CONTROLLER-UNIT-A-3Byte.xpl",
        QByteArray("; test\r\nLC,00,0,Heater on\r\nLC,00,1,Rear window defrost\r\nLC,01,0,Mirror fold\r\n; end\r\n"));
    QVERIFY(test_->valid());
    form_ = test_->form.get();
    window_ = test_->window.get();
}

void ChangeMarksTest::cleanup() {
    window_ = nullptr;
    form_ = nullptr;
    test_.reset();
}

void ChangeMarksTest::startWindow() {
    window_->start({"0A1B2C", "PN12345", "CONTROLLER-UNIT-A"});
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

QPoint ChangeMarksTest::byteBar(const std::string& name) const {
    const QWidget* w = window_->widget(name);
    return w->mapTo(window_, QPoint(w->width() / 2, w->height() - 2));
}

QPoint ChangeMarksTest::sideBar(const std::string& name) const {
    const QWidget* w = window_->widget(name);
    return w->mapTo(window_, QPoint(-5, w->height() / 2));
}

void ChangeMarksTest::changedByteAndBitAreMarkedUntilUndone() {
    startWindow();
    QVERIFY(window_->changeMarks().empty());
    QVERIFY(!isMark(shot().pixelColor(byteBar("E_Byte0"))));

    QTest::mouseClick(window_->widget("E_Byte0"), Qt::LeftButton);
    auto* bit0 = qobject_cast<QCheckBox*>(window_->widget("CB0"));
    QVERIFY(bit0 && bit0->isVisible());
    QTest::mouseClick(bit0, Qt::LeftButton, {}, bit0->rect().center());
    QCOMPARE(form_->Edit2->text(), std::string("0B1B2C"));
    QCOMPARE(window_->changeMarks(), (std::vector<std::string>{"E_Byte0", "CB0"}));

    const QImage marked = shot();
    if (const QByteArray out = qgetenv("ZELMOR_MARKS_SHOT"); !out.isEmpty()) marked.save(QString::fromLocal8Bit(out));
    QVERIFY(isMark(marked.pixelColor(byteBar("E_Byte0"))));
    QVERIFY(isMark(marked.pixelColor(sideBar("CB0"))));
    // an unchanged byte and bit carry none
    QVERIFY(!isMark(marked.pixelColor(byteBar("E_Byte1"))));
    QVERIFY(!isMark(marked.pixelColor(sideBar("CB1"))));
    // the marks let the clicks through: bit 1 is clicked, not the bar
    auto* bit1 = qobject_cast<QCheckBox*>(window_->widget("CB1"));
    QTest::mouseClick(bit1, Qt::LeftButton, {}, bit1->rect().center());
    QCOMPARE(form_->Edit2->text(), std::string("091B2C"));

    QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("0A1B2C"));
    QVERIFY(window_->changeMarks().empty());
    const QImage undone = shot();
    QVERIFY(!isMark(undone.pixelColor(byteBar("E_Byte0"))));
    QVERIFY(!isMark(undone.pixelColor(sideBar("CB0"))));
}

void ChangeMarksTest::marksReadOnADarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    // as a dark desktop gives it: the application's palette before the window is made
    const QPalette before = QApplication::palette();
    struct Restore {
        QPalette palette;
        ~Restore() { QApplication::setPalette(palette); }
    } restore{before};
    cleanup();
    QApplication::setPalette(dark);
    init();
    startWindow();
    QTest::mouseClick(window_->widget("E_Byte0"), Qt::LeftButton);
    auto* bit0 = qobject_cast<QCheckBox*>(window_->widget("CB0"));
    QTest::mouseClick(bit0, Qt::LeftButton, {}, bit0->rect().center());
    QCOMPARE(window_->changeMarks(), (std::vector<std::string>{"E_Byte0", "CB0"}));
    const QImage darkShot = shot();
    if (const QByteArray out = qgetenv("ZELMOR_MARKS_DARK_SHOT"); !out.isEmpty())
        darkShot.save(QString::fromLocal8Bit(out));
    const QColor bar = darkShot.pixelColor(sideBar("CB0"));
    QVERIFY2(ui::contrastRatio(bar, dark.color(QPalette::Window)) >= ui::kMinContrast, qPrintable(bar.name()));
}

// A typed byte the editor refused stays in its box, framed red, so the strip
// never passes it off as a byte of the coding.
void ChangeMarksTest::refusedByteIsFramedRed() {
    startWindow();
    auto* byte = qobject_cast<QLineEdit*>(window_->widget("E_Byte1"));
    QTest::mouseClick(byte, Qt::LeftButton, {}, byte->rect().center());
    byte->selectAll();
    QTest::keyClicks(byte, "G1");
    QTest::mouseClick(window_->widget("Edit2"), Qt::LeftButton);
    QCOMPARE(form_->Edit2->text(), std::string("0A1B2C"));
    QCOMPARE(byte->text(), QStringLiteral("G1"));
    const QImage shot = window_->grab().toImage();
    const auto redOnEdge = [&](const std::string& name) {
        const QWidget* w = window_->widget(name);
        int red = 0;
        for (int x = 0; x < w->width(); ++x) {
            const QColor c = shot.pixelColor(w->mapTo(window_, QPoint(x, 1)));
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++red;
        }
        return red;
    };
    QVERIFY(redOnEdge("E_Byte1") > 0);
    QCOMPARE(redOnEdge("E_Byte0"), 0);
}

QTEST_MAIN(ChangeMarksTest)
#include "change_marks_test.moc"
