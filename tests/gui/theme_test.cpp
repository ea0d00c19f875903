// Model colours shown on light and dark palettes.
#include "ui/theme.h"

#include <QtTest>

using namespace zelmor::ui;

// Checks readableColor against pairs of model colour and background: one table-driven test for
// coloured text, one for black text under a dark application palette. Both measure the result with
// contrastRatio against kMinContrast, so that constant decides what counts as readable.
class ThemeTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsMeaningReadable_data();
    void keepsMeaningReadable();
    void plainTextFollowsDarkPalette();
};

void ThemeTest::keepsMeaningReadable_data() {
    QTest::addColumn<QColor>("model");
    QTest::addColumn<QColor>("background");
    QTest::newRow("set bit blue on dark") << QColor(0x00, 0x00, 0xFF) << QColor(0x35, 0x35, 0x35);
    QTest::newRow("override red on dark") << QColor(0xE3, 0x1A, 0x0F) << QColor(0x1E, 0x1E, 0x1E);
    QTest::newRow("blue on light stays") << QColor(0x00, 0x00, 0xFF) << QColor(0xEF, 0xEF, 0xEF);
    QTest::newRow("yellow on white darkens") << QColor(0xFF, 0xFF, 0x00) << QColor(Qt::white);
}

void ThemeTest::keepsMeaningReadable() {
    QFETCH(QColor, model);
    QFETCH(QColor, background);
    // Gray stands in for the text colour; its hue() is -1, so returning it for a coloured model
    // would fail the hue check below.
    const QColor shown = readableColor(model, background, Qt::gray);
    QVERIFY2(contrastRatio(shown, background) >= kMinContrast, qPrintable(shown.name()));
    // A model colour that already has enough contrast must come back unchanged.
    if (contrastRatio(model, background) >= kMinContrast) QCOMPARE(shown, model);
    // the hue that carries the meaning stays
    QVERIFY(qAbs(shown.hue() - model.hue()) <= 2);
}

void ThemeTest::plainTextFollowsDarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    // This palette applies to the whole application and stays set, so a slot added after this one
    // would see it.
    QApplication::setPalette(dark);
    const QPalette p = QApplication::palette();
    const QColor shown = readableColor(Qt::black, p.color(QPalette::Window), p.color(QPalette::WindowText));
    QCOMPARE(shown, QColor(0xEE, 0xEE, 0xEE));
    const QColor blue = readableColor(QColor(0, 0, 0xFF), p.color(QPalette::Window), p.color(QPalette::WindowText));
    QVERIFY(contrastRatio(blue, p.color(QPalette::Window)) >= kMinContrast);
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
