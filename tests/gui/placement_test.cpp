// The window on made-up screens: wherever its place was stored, all of it
// lands on the usable area of the screen it opens on, and the Return button
// stays in view however small that area is. On a laptop's screen at scale 2
// every control can be reached: Tab scrolls each into view, each of forty
// bytes shows its box when selected, and no shown control stands beyond
// what scrolls. With ZELMOR_FIT_REAL_SCREEN set, on the screen the test runs
// on (tests/gui/screen_fit.sh runs it on X servers of laptop sizes).
#include "form/window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace zelmor;

Q_DECLARE_METATYPE(std::vector<ScreenArea>)

namespace {

ScreenArea area(int left, int top, int width, int height) {
    return {left, top, width, height};
}

QRect rect(const ScreenArea& a) {
    return {a.left, a.top, a.width, a.height};
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void wholeWindowOnItsScreen_data();
    void wholeWindowOnItsScreen();
    void returnButtonBackInItsRowWhenThereIsRoom();
    void everyControlInViewOnALaptopScreen_data();
    void everyControlInViewOnALaptopScreen();

  private:
    void start(const std::vector<ScreenArea>& areas, int storedX, int storedY,
               const std::vector<std::string>& args = {"0A1B2C"});
    void checkReturnButtonInView();
    void checkInView(QWidget* w, const QString& what);
    void checkNothingBeyondTheScrollRange(const QString& when);
    QString nameOf(const QWidget* w) const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ui::QtPlatform> platform_;
    std::unique_ptr<TFormZelmor> form_;
    std::unique_ptr<ui::MainWindow> window_;
};

void PlacementTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    platform_ = std::make_unique<ui::QtPlatform>(std::filesystem::path(dir_->path().toStdString()));
    platform_->setMessageSink([](const ui::ShownMessage&) {});
}

void PlacementTest::cleanup() {
    window_.reset();
    form_.reset();
    platform_.reset();
    dir_.reset();
}

// Starts the program as the host does, with the place an earlier run stored
// (none where storedX is INT_MIN).
void PlacementTest::start(const std::vector<ScreenArea>& areas, int storedX, int storedY,
                          const std::vector<std::string>& args) {
    if (storedX != INT_MIN) {
        QFile ini(dir_->filePath(QStringLiteral("Zelmor.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Software]\r\nScreen-x=%1\r\nScreen-y=%2\r\n").arg(storedX).arg(storedY).toLatin1());
    }
    platform_->setAvailableAreas(areas);
    form_ = makeForm(*platform_);
    window_ = std::make_unique<ui::MainWindow>(*form_, *platform_);
    platform_->setWindow(window_.get());
    window_->start(args);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// The whole button shows in the window, not cut off or scrolled away.
void PlacementTest::checkReturnButtonInView() {
    auto* button = qobject_cast<QPushButton*>(window_->widget("SendAS"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    // the menu bar makes room for it once its layout has run
    QTRY_COMPARE(button->visibleRegion().boundingRect(), button->rect());
    const QRect inWindow(button->mapTo(window_.get(), QPoint(0, 0)), button->size());
    QVERIFY2(window_->rect().contains(inWindow), qPrintable(QStringLiteral("button at %1,%2 %3x%4 in a %5x%6 window")
                                                                .arg(inWindow.x())
                                                                .arg(inWindow.y())
                                                                .arg(inWindow.width())
                                                                .arg(inWindow.height())
                                                                .arg(window_->width())
                                                                .arg(window_->height())));
}

void PlacementTest::wholeWindowOnItsScreen_data() {
    QTest::addColumn<std::vector<ScreenArea>>("areas");
    QTest::addColumn<int>("storedX");
    QTest::addColumn<int>("storedY");
    QTest::addColumn<int>("screen");  // the area the window must land on

    const std::vector<ScreenArea> small{area(0, 0, 1024, 600)};
    const std::vector<ScreenArea> two{area(0, 0, 1920, 1080), area(1920, 0, 1280, 1024)};
    QTest::newRow("1024x600, first start") << small << INT_MIN << 0 << 0;
    QTest::newRow("1024x600, stored above and left of it") << small << -1 << -20 << 0;
    QTest::newRow("1024x600, stored near its bottom right") << small << 900 << 550 << 0;
    QTest::newRow("stored off every screen") << two << 5000 << 5000 << 0;
    QTest::newRow("stored on the second screen, near its bottom") << two << 2500 << 1000 << 1;
    QTest::newRow("panel above the usable area") << std::vector<ScreenArea>{area(0, 32, 1024, 568)} << 200 << 0 << 0;
    // 1024x600 at scale 2, and a screen narrower than the narrow layout
    QTest::newRow("512x300") << std::vector<ScreenArea>{area(0, 0, 512, 300)} << INT_MIN << 0 << 0;
    QTest::newRow("640x480, stored off it") << std::vector<ScreenArea>{area(0, 0, 640, 480)} << 700 << 300 << 0;
}

void PlacementTest::wholeWindowOnItsScreen() {
    QFETCH(std::vector<ScreenArea>, areas);
    QFETCH(int, storedX);
    QFETCH(int, storedY);
    QFETCH(int, screen);
    start(areas, storedX, storedY);
    // the offscreen platform draws no frame: the room the window keeps for one counts
    const QRect outer(window_->frameGeometry().topLeft(),
                      window_->size() + QSize(platform_->frameWidth(), platform_->frameHeight()));
    const QRect on = rect(areas[static_cast<std::size_t>(screen)]);
    QVERIFY2(on.contains(outer), qPrintable(QStringLiteral("window %1,%2 %3x%4 (with its frame) outside %5,%6 %7x%8")
                                                .arg(outer.x())
                                                .arg(outer.y())
                                                .arg(outer.width())
                                                .arg(outer.height())
                                                .arg(on.x())
                                                .arg(on.y())
                                                .arg(on.width())
                                                .arg(on.height())));
    // the model keeps the place the window really has, to store it at close
    QCOMPARE(QPoint(form_->left(), form_->top()), window_->frameGeometry().topLeft());
    checkReturnButtonInView();
}

// A window grown back to the whole layout shows the button at its own place
// again; either way Tab reaches it where the model's order has it.
void PlacementTest::returnButtonBackInItsRowWhenThereIsRoom() {
    start({area(0, 0, 512, 300)}, INT_MIN, 0);
    auto* button = window_->widget("SendAS");
    QCOMPARE(window_->menuBar()->cornerWidget(Qt::TopRightCorner), button);

    window_->setMinimumSize(0, 0);
    platform_->setAvailableAreas({area(0, 0, 1920, 1080)});
    window_->resize(form_->clientWidth(), window_->height() + 100);
    QTRY_VERIFY(window_->menuBar()->cornerWidget(Qt::TopRightCorner) == nullptr);
    QCOMPARE(button->geometry(),
             QRect(form_->SendAS->left(), form_->SendAS->top(), form_->SendAS->width(), form_->SendAS->height()));
    checkReturnButtonInView();

    // and into the menu bar once more when the window shrinks again
    window_->resize(400, 250);
    QTRY_COMPARE(window_->menuBar()->cornerWidget(Qt::TopRightCorner), button);
    checkReturnButtonInView();
    // still in the Tab chain, after the button before it in the model's order
    QCOMPARE(window_->widget("Button2")->nextInFocusChain(), button);
}

namespace {

QString where(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// the form's name of the control a widget shows
QString PlacementTest::nameOf(const QWidget* w) const {
    for (const auto& owned : form_->controls())
        if (window_->widget(owned->name()) == w) return QString::fromStdString(owned->name());
    return QString::fromLatin1(w->metaObject()->className());
}

// All of a control shows in the window, its focus frame included; of one
// wider or taller than the view, as much as the view holds.
void PlacementTest::checkInView(QWidget* w, const QString& what) {
    QVERIFY2(w && w->isVisible(), qPrintable(what + QStringLiteral(": no control shown")));
    const QWidget* view = window_->findChild<QScrollArea*>()->viewport();
    const QRect seen = w->visibleRegion().boundingRect();
    const int ring = 2;
    const QSize whole(std::min(w->width(), view->width() - 2 * ring), std::min(w->height(), view->height() - 2 * ring));
    QVERIFY2(seen.width() >= whole.width() && seen.height() >= whole.height(),
             qPrintable(QStringLiteral("%1: %2 (%3 in the window) shows only %4 in a %5x%6 view")
                            .arg(what, nameOf(w), where(QRect(w->mapTo(window_.get(), QPoint(0, 0)), w->size())),
                                 where(seen))
                            .arg(view->width())
                            .arg(view->height())));
}

// Every control shown lies within the area that scrolls, whole, and its text
// is not cut off at its right edge.
void PlacementTest::checkNothingBeyondTheScrollRange(const QString& when) {
    QWidget* content = window_->findChild<QScrollArea*>()->widget();
    for (const auto& owned : form_->controls()) {
        QWidget* w = window_->widget(owned->name());
        if (!w || w->parentWidget() != content || !w->isVisibleTo(content)) continue;
        QVERIFY2(content->rect().contains(w->geometry()),
                 qPrintable(QStringLiteral("%1: %2 at %3 beyond the %4x%5 that scrolls")
                                .arg(when, nameOf(w), where(w->geometry()))
                                .arg(content->width())
                                .arg(content->height())));
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && !label->text().isEmpty())
            QVERIFY2(label->sizeHint().width() <= label->width() + 1,
                     qPrintable(QStringLiteral("%1: %2's text \"%3\" needs %4 pixels, it has %5")
                                    .arg(when, nameOf(w), label->text())
                                    .arg(label->sizeHint().width())
                                    .arg(label->width())));
    }
}

void PlacementTest::everyControlInViewOnALaptopScreen_data() {
    QTest::addColumn<std::vector<ScreenArea>>("areas");
    QTest::addColumn<QString>("coding");
    // forty bytes, and a short coding with a bit set in each of its three bytes' worth
    QString forty;
    for (int i = 1; i <= 40; ++i) forty += QStringLiteral("%1").arg((i * 37) % 256, 2, 16, QLatin1Char('0')).toUpper();
    const QString shortCoding = QStringLiteral("012648465");
    if (qEnvironmentVariableIsSet("ZELMOR_FIT_REAL_SCREEN")) {
        QTest::newRow("this screen, 40 bytes") << std::vector<ScreenArea>{} << forty;
        QTest::newRow("this screen, short coding") << std::vector<ScreenArea>{} << shortCoding;
        return;
    }
    // the screens in logical pixels: 1024x600 and 1366x768 at scale 2, 1280x800 at scale 1
    for (const auto& [name, screen] : {std::pair{"1024x600 at scale 2", area(0, 0, 512, 300)},
                                       std::pair{"1366x768 at scale 2", area(0, 0, 683, 384)},
                                       std::pair{"1280x800", area(0, 0, 1280, 800)}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, 40 bytes").arg(name))) << std::vector<ScreenArea>{screen} << forty;
        QTest::newRow(qPrintable(QStringLiteral("%1, short coding").arg(name)))
            << std::vector<ScreenArea>{screen} << shortCoding;
    }
}

void PlacementTest::everyControlInViewOnALaptopScreen() {
    QFETCH(std::vector<ScreenArea>, areas);
    QFETCH(QString, coding);
    // labels with a list beside the bit rows or a value box, and for the short coding
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("Labels")));
    QFile labels(dir_->filePath(QStringLiteral("Labels/PN40000-FORTY-BYTE-MODULE.xpl")));
    QVERIFY(labels.open(QIODevice::WriteOnly));
    for (int b = 0; b < 40; ++b) {
        const QString n = QStringLiteral("%1").arg(b, 2, 10, QLatin1Char('0'));
        labels.write(QStringLiteral("LC,%1,0,Heater on in zone %2\r\nLC,%1,1,Rear window defrost\r\n").arg(n).arg(b).toLatin1());
        // every other byte a numeric field with its factor, the others a list
        labels.write(b % 2 ? QStringLiteral("LC,%1,4-7,5,Upper nibble\r\n").arg(n).toLatin1()
                           : QStringLiteral("LC,%1,4~7,00,Region Europe\r\nLC,%1,4~7,10,Region America\r\n").arg(n).toLatin1());
    }
    labels.close();
    QFile shortLabels(dir_->filePath(QStringLiteral("Labels/PN40001-SHORT-MODULE.xpl")));
    QVERIFY(shortLabels.open(QIODevice::WriteOnly));
    for (int bit = 0; bit < 24; ++bit)
        shortLabels.write(QStringLiteral("+%1 Option of bit %2 with a long name\r\n").arg(1 << bit).arg(bit).toLatin1());
    shortLabels.close();
    const bool isShort = coding.size() < 10;
    start(areas, INT_MIN, 0,
          {coding.toStdString(), isShort ? "PN40001" : "PN40000", isShort ? "SHORT-MODULE" : "FORTY-BYTE-MODULE"});
    if (QTest::currentTestFailed()) return;
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    checkNothingBeyondTheScrollRange(QStringLiteral("at start"));

    // Tab through every control and round to the first again, on the first
    // byte (a list beside its bits) and on the second (a value box)
    for (int byte = 1; byte <= 2; ++byte) {
        if (byte == 2) {
            if (form_->ByteCount < 2) break;
            window_->widget("E_Byte0")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QCOMPARE(form_->SelectedByte, 2);
        }
        // until the focus comes to a control it had: Tab has gone round
        QList<QWidget*> seen{QApplication::focusWidget()};
        QVERIFY(seen.front());
        QStringList visited;
        for (int step = 0; step < 300; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            QWidget* now = QApplication::focusWidget();
            checkInView(now, QStringLiteral("byte %1, Tab %2").arg(byte).arg(step + 1));
            if (QTest::currentTestFailed()) return;
            if (seen.contains(now)) break;
            seen << now;
            visited << nameOf(now);
        }
        QVERIFY2(visited.size() >= 2, qPrintable(visited.join(QLatin1Char(' '))));
        if (byte == 2 && form_->ByteCount == 40)
            QVERIFY2(visited.contains(QStringLiteral("Edit1")), qPrintable(visited.join(QLatin1Char(' '))));
    }

    if (form_->ByteCount != 40) return;
    // Page Down from the first byte to the last, and Page Up back: each
    // byte's box shows as it is selected
    window_->widget("E_Byte0")->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 2 * 39; ++step) {
        QTest::keyClick(QApplication::focusWidget(), step < 39 ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCoreApplication::processEvents();
        const int selected = form_->SelectedByte;
        QCOMPARE(selected, step < 39 ? step + 2 : 2 * 39 - step);
        checkInView(window_->widget("E_Byte" + std::to_string(selected - 1)), QStringLiteral("byte %1 selected").arg(selected));
        if (QTest::currentTestFailed()) return;
        checkNothingBeyondTheScrollRange(QStringLiteral("byte %1 selected").arg(selected));
        if (QTest::currentTestFailed()) return;
    }
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
