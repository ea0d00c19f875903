// A text label draws exactly what QLabel draws, text for text and setting for
// setting, in the program's style; and it draws a new text once it is set.
#include "ui/text_label.h"
#include "ui/theme.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

using namespace zelmor::ui;

// Qt Test finds the private slots through the moc data. initTestCase runs once before the others,
// and the function ending in _data fills the table that its namesake then runs over, once for each
// row.
class TextLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void drawsWhatQLabelDraws_data();
    void drawsWhatQLabelDraws();
    void drawsTheNewText();
};

void TextLabelTest::initTestCase() {
    // Naming the style keeps the pictures from depending on the desktop the test runs on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    applyDesktopStyle();
}

// The setting column holds a word that the test function compares with "disabled", "panel", "blue"
// and "bold". Any other word, like the empty one, changes nothing, so a misspelt setting would not
// fail but repeat the plain case.
void TextLabelTest::drawsWhatQLabelDraws_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("setting");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("bit label") << "Bit 3: Fog lights" << left << QSize(150, 17) << "";
    QTest::newRow("wider than the label: clipped") << "Byte 12: an option text far longer than its label"
                                                   << left << QSize(120, 17) << "";
    QTest::newRow("taller font than the label") << "gpqy Ölstand" << left << QSize(80, 9) << "";
    QTest::newRow("one character") << "x" << left << QSize(7, 17) << "";
    QTest::newRow("spaces around") << "  spaced  " << left << QSize(100, 15) << "";
    QTest::newRow("beyond Latin") << "Ωμέγα Кириллица € ± µ °C fi" << left << QSize(220, 17) << "";
    QTest::newRow("top") << "Value" << int(Qt::AlignLeft | Qt::AlignTop) << QSize(60, 22) << "";
    QTest::newRow("right and bottom") << "Value (hex)" << int(Qt::AlignRight | Qt::AlignBottom) << QSize(90, 22) << "";
    QTest::newRow("disabled") << "Standard" << left << QSize(80, 17) << "disabled";
    QTest::newRow("coloured, margin") << "set bit" << left << QSize(80, 17) << "blue";
    QTest::newRow("status panel: frame and indent") << "Coding changed" << left << QSize(300, 17) << "panel";
    QTest::newRow("status panel, clipped inside its frame") << "A status text much wider than its panel" << left
                                                           << QSize(90, 17) << "panel";
    QTest::newRow("bold") << "Heading" << left << QSize(80, 17) << "bold";
    QTest::newRow("centred") << "centred" << int(Qt::AlignCenter) << QSize(81, 17) << "";
    // The content margins of 3 pixels left and right leave at most 55 of the 61 pixels for the
    // text, less what the frame takes.
    QTest::newRow("centred, clipped") << "centred and wider than the label" << int(Qt::AlignCenter) << QSize(61, 17)
                                      << "panel";
    // left to QLabel: kept so that a wider fast path shows here first
    QTest::newRow("two lines") << "first\nsecond" << left << QSize(80, 34) << "";
    QTest::newRow("right to left") << "שלום" << left << QSize(80, 17) << "";
}

void TextLabelTest::drawsWhatQLabelDraws() {
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QFETCH(QString, setting);
    // The window is declared before its two children, so they are destroyed first and leave its
    // child list. In the other order the window would delete objects that live on the stack.
    QWidget window;
    QLabel plain(&window);
    TextLabel fast(&window);
    // The cast gives the braced list a single element type; without it the type of the list cannot
    // be deduced.
    for (QLabel* label : {&plain, static_cast<QLabel*>(&fast)}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::Alignment(alignment));
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setBold(setting == QLatin1String("bold"));
        label->setFont(font);
        label->resize(size);
        if (setting == QLatin1String("disabled")) label->setEnabled(false);
        if (setting == QLatin1String("panel")) {
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            label->setContentsMargins(3, 0, 3, 0);
        }
        if (setting == QLatin1String("blue")) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
            label->setPalette(palette);
            label->setMargin(1);
        }
        label->setText(text);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both labels lie at the window's top left corner, one over the other. That does no harm,
    // since grab() renders one widget without its siblings.
    QCOMPARE(fast.grab().toImage(), plain.grab().toImage());
}

void TextLabelTest::drawsTheNewText() {
    TextLabel label;
    label.setTextFormat(Qt::PlainText);
    label.resize(120, 17);
    label.setText(QStringLiteral("before"));
    const QImage before = label.grab().toImage();
    label.setText(QStringLiteral("after"));
    QVERIFY(label.grab().toImage() != before);
    label.setText(QStringLiteral("before"));
    // Going back to the first text must give the first picture again, pixel for pixel, so nothing
    // of "after" may remain.
    QCOMPARE(label.grab().toImage(), before);
    QFont bigger = label.font();
    bigger.setPointSize(bigger.pointSize() + 4);
    label.setFont(bigger);
    // Text and size are those of the first picture here, so only the new font can make the
    // difference.
    QVERIFY(label.grab().toImage() != before);
}

QTEST_MAIN(TextLabelTest)
#include "text_label_test.moc"
