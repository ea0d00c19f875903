// The coding map on light and dark palettes: its text, grid and cells follow
// the palette, the colours that mean something stay readable on it.
#include "ui/coding_map.h"
#include "ui/theme.h"

#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <map>
#include <memory>

using namespace zelmor;
using namespace zelmor::ui;

namespace {

QPalette fusionPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

QPalette blackPalette() {
    QPalette black;
    for (auto role : {QPalette::Window, QPalette::Base}) black.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::HighlightedText}) black.setColor(role, Qt::white);
    black.setColor(QPalette::Highlight, QColor(0x00, 0x80, 0xFF));
    return black;
}

// A part of a picture: its commonest colour (what it is filled with) and the
// best contrast any of its pixels has against that (its text, where it has some).
struct Looks {
    QColor fill;
    double best = 1.0;
};

Looks looksOf(const QImage& image, const QRect& logical) {
    // the widget's pixels, however many the screen's scale gives each
    const qreal scale = image.devicePixelRatio();
    const QRect part = QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toRect();
    std::map<QRgb, int> counts;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    Looks looks;
    int most = 0;
    for (const auto& [rgb, n] : counts)
        if (n > most) {
            most = n;
            looks.fill = QColor::fromRgb(rgb);
        }
    for (const auto& [rgb, n] : counts)
        looks.best = std::max(looks.best, contrastRatio(QColor::fromRgb(rgb), looks.fill));
    return looks;
}

// Six bytes with all the map shows: set and clear, labelled or not, a
// field, an override and bits that differ from the received coding.
std::vector<overview::MapByte> sampleBytes() {
    std::vector<overview::MapByte> bytes(6);
    const std::uint8_t values[6] = {0x0A, 0x1B, 0x2C, 0x3D, 0x05, 0x80};
    const std::uint8_t received[6] = {0x0A, 0x1A, 0x2C, 0x35, 0x05, 0x80};
    for (int i = 0; i < 6; ++i) {
        auto& b = bytes[static_cast<std::size_t>(i)];
        b.byte = i;
        b.value = values[i];
        b.received = received[i];
        b.hasReceived = true;
        b.labelled = i % 2 ? 0xFF : 0x0F;
    }
    bytes[1].fields = {{4, 6}};
    bytes[2].overrides = 0x04;
    return bytes;
}

}  // namespace

class CodingMapTest : public QObject {
    Q_OBJECT

  private slots:
    void coloursReadOnThePalette_data();
    void coloursReadOnThePalette();
    void drawnMapFollowsADarkPalette();
};

void CodingMapTest::coloursReadOnThePalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light (Fusion)") << fusionPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("black, high contrast") << blackPalette();
}

void CodingMapTest::coloursReadOnThePalette() {
    QFETCH(QPalette, palette);
    const MapColors c = mapColors(palette);
    const QColor base = palette.color(QPalette::Base);
    const std::pair<const char*, std::pair<QColor, QColor>> readable[] = {
        {"byte numbers", {c.text, c.background}},
        {"selected byte's number", {c.selectedText, c.selectedRow}},
        {"clear bit's digit", {c.clearText, c.clear}},
        {"unlabelled bit's digit", {c.unlabelledText, c.unlabelled}},
        {"set bit's digit", {c.setText, c.set}},
        {"changed bit's digit", {c.changedText, c.changed}},
        {"grid of a labelled bit", {c.grid, c.clear}},
        {"set bit on the base", {c.set, base}},
        {"changed bit on the base", {c.changed, base}},
        {"override frame", {c.overrideFrame, base}},
        {"field bar", {c.fieldBar, base}},
    };
    for (const auto& [what, colours] : readable)
        QVERIFY2(contrastRatio(colours.first, colours.second) >= kMinContrast,
                 qPrintable(QStringLiteral("%1: %2 on %3").arg(what, colours.first.name(), colours.second.name())));
    // the plain cells are the palette's; the meaningful ones keep their hue
    QCOMPARE(c.clear, base);
    QVERIFY(qAbs(c.set.hue() - QColor(0x2b, 0x57, 0x97).hue()) <= 2);
    QVERIFY(qAbs(c.changed.hue() - QColor(0xf0, 0xa3, 0x0a).hue()) <= 2);
    QVERIFY(qAbs(c.overrideFrame.hue() - QColor(0xe3, 0x1a, 0x0f).hue()) <= 2);
    QVERIFY(qAbs(c.fieldBar.hue() - QColor(0x4c, 0x9a, 0x2a).hue()) <= 2);
    // an unlabelled bit still looks unlike a labelled one
    QVERIFY(c.unlabelled != c.clear);
}

// The map as drawn: a clear cell is the dark palette's base, not white, and
// its digit and the selected byte's number read on what lies under them.
// ZELMOR_MAP_SHOT=FILE.png keeps the picture, and the map on Fusion's light
// palette as FILE-light.png.
void CodingMapTest::drawnMapFollowsADarkPalette() {
    CodingMap map;
    map.setBytes(sampleBytes(), false, 3);
    map.resize(map.sizeHint());
    map.setPalette(darkPalette());
    const QImage image = map.grab().toImage();
    if (QString shot = qEnvironmentVariable("ZELMOR_MAP_SHOT"); !shot.isEmpty()) {
        QVERIFY(image.save(shot));
        if (shot.endsWith(QStringLiteral(".png"))) shot.chop(4);
        map.setPalette(fusionPalette());
        QVERIFY(map.grab().toImage().save(shot + QStringLiteral("-light.png")));
    }

    const QColor base = darkPalette().color(QPalette::Base);
    // byte 0 (0A, received 0A): bit 0 is clear and labelled
    const Looks clear = looksOf(image, map.cellRect(0, 0).adjusted(1, 1, -1, -1));
    QCOMPARE(clear.fill, base);
    QVERIFY2(clear.best >= kMinContrast, qPrintable(QString::number(clear.best)));
    const Looks head = looksOf(image, map.headRect(3));
    QVERIFY2(head.best >= kMinContrast,
             qPrintable(QStringLiteral("%1 at best on %2").arg(head.best).arg(head.fill.name())));
}

QTEST_MAIN(CodingMapTest)
#include "coding_map_test.moc"
