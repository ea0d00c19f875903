// The window on made-up screens: wherever its place was stored, all of it
// lands on the usable area of the screen it opens on, and the Return button
// stays in view however small that area is.
#include "form/window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

#include <QFile>
#include <QMenuBar>
#include <QPushButton>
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

  private:
    void start(const std::vector<ScreenArea>& areas, int storedX, int storedY);
    void checkReturnButtonInView();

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
void PlacementTest::start(const std::vector<ScreenArea>& areas, int storedX, int storedY) {
    if (storedX != INT_MIN) {
        QFile ini(dir_->filePath(QStringLiteral("Zelmor.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Software]\r\nScreen-x=%1\r\nScreen-y=%2\r\n").arg(storedX).arg(storedY).toLatin1());
    }
    platform_->setAvailableAreas(areas);
    form_ = makeForm(*platform_);
    window_ = std::make_unique<ui::MainWindow>(*form_, *platform_);
    platform_->setWindow(window_.get());
    window_->start({"0A1B2C"});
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

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
