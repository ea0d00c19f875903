// The floor of the start-up benchmark: a plain Qt window with the editor's
// widgets (the same kinds and number, placed alike, as many hidden), a menu
// and a status bar, rendered once offscreen the way the editor's
// --screenshot renders, with no editor behind it.
#include "ui/first_paint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

// Counts what make() creates plus the two status bar panels, 123 in all; the central widget, the
// menu bar and the status bar are left out. main prints it, so the number can be held against the
// editor's.
int gWidgets = 0;

// The parent owns the new widget, so nothing here deletes it. The parent has no layout, so the
// given geometry stays as set.
template <class W>
W* make(QWidget* parent, int left, int top, int width, int height, bool visible, const QString& text = {}) {
    auto* w = new W(parent);
    w->setGeometry(left, top, width, height);
    // A plain if would not compile for QComboBox, which has no setText; for such types the text is
    // dropped.
    if constexpr (std::is_same_v<W, QLineEdit> || std::is_same_v<W, QLabel> || std::is_same_v<W, QPushButton> ||
                  std::is_same_v<W, QCheckBox>) {
        if (!text.isEmpty()) w->setText(text);
    }
    // Children appear together with their window unless they were hidden explicitly, so this must
    // happen before main shows it.
    if (!visible) w->hide();
    ++gWidgets;
    return w;
}

// The coding the window shows: the editor's when given (--coding), so that
// both draw the same glyphs and pictures of the same content, else zeros.
QString gCoding;

QString bytePair(int i) {
    const QString pair = gCoding.mid(2 * i, 2);
    return pair.size() == 2 ? pair : QStringLiteral("A5");
}

void build(QMainWindow& window, int width, int height) {
    const QFont mono(QStringLiteral("DejaVu Sans Mono"), 9);
    auto* central = new QWidget(&window);
    // the controls in the design's narrow sans serif, as the editor draws them
    QFont sans;
    sans.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    sans.setPointSize(9);
    central->setFont(sans);
    window.setCentralWidget(central);
    window.menuBar()->setNativeMenuBar(false);
    // the editor's menus, as it names them
    for (const char* item : {"E&xit", "&Edit", "Re&turn coding to host", "&About", "&Help", "&File", "&View"}) {
        auto* action = new QAction(QString::fromLatin1(item), &window);
        window.menuBar()->addAction(action);
    }
    const QString panels[2] = {QStringLiteral("Started by the host with module identification"),
                               QStringLiteral("%1 bytes").arg(gCoding.isEmpty() ? 40 : gCoding.size() / 2)};
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(panels[i], window.statusBar());
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        window.statusBar()->addWidget(panel, i);
        ++gWidgets;
    }

    make<QLabel>(central, 8, 7, 50, 17, true, QStringLiteral("Coding:"));
    auto* coding = make<QLineEdit>(central, 60, 4, 420, 22, true,
                                   gCoding.isEmpty() ? QString(80, QLatin1Char('0')) : gCoding);
    coding->setFont(mono);
    make<QPushButton>(central, 490, 3, 104, 24, false, QStringLiteral("Open labels"));
    make<QPushButton>(central, 600, 3, 102, 24, true, QStringLiteral("Return coding"));
    QPalette boxes;
    boxes.setColor(QPalette::Base, Qt::black);
    boxes.setColor(QPalette::Text, Qt::green);
    for (int i = 0; i < 40; ++i) {
        auto* box = make<QLineEdit>(central, 8 + i * 23, 30, 22, 21, true, bytePair(i));
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(mono);
        box->setPalette(boxes);
    }
    make<QLabel>(central, 8, 60, 90, 17, true, QStringLiteral("Byte 0"));
    const int first = bytePair(0).toInt(nullptr, 16);
    make<QLineEdit>(central, 100, 57, 150, 22, true, QStringLiteral("%1").arg(first, 8, 2, QLatin1Char('0')))
        ->setFont(mono);
    make<QLabel>(central, 260, 60, 200, 17, false);
    make<QLabel>(central, 16, 78, 60, 15, true, QStringLiteral("Bit"));
    make<QLabel>(central, 90, 78, 300, 15, true, QStringLiteral("Meaning of the bits of the selected byte"));
    for (int n = 0; n < 8; ++n) {
        const int top = 93 + n * 17;
        auto* box = make<QCheckBox>(central, 16, top, 16, 16, true);
        box->setChecked((first >> n) & 1);
        make<QLabel>(central, 36, top + 1, 40, 15, true, QStringLiteral("Bit %1").arg(n));
        auto* label = make<QLabel>(central, 90, top + 1, 380, 15, true, QStringLiteral("Function %1 of byte 0").arg(n));
        // a set bit's label in blue, as the editor draws it
        if ((first >> n) & 1) {
            QPalette blue = label->palette();
            blue.setColor(QPalette::WindowText, Qt::blue);
            label->setPalette(blue);
        }
    }
    for (int k = 0; k < 3; ++k) {
        make<QLabel>(central, 16, 98 + k * 51, 70, 15, false);
        make<QComboBox>(central, 90, 95 + k * 51, 380, 22, false);
    }
    for (int top : {95, 146}) {
        make<QLabel>(central, 480, top - 16, 220, 15, false, QStringLiteral("Factor x value = result"));
        make<QLineEdit>(central, 480, top, 50, 22, false)->setReadOnly(true);
        make<QLabel>(central, 534, top + 3, 12, 15, false, QStringLiteral("x"));
        make<QLineEdit>(central, 548, top, 60, 22, false);
        make<QLabel>(central, 612, top + 3, 12, 15, false, QStringLiteral("="));
        make<QLabel>(central, 626, top + 3, 76, 15, false);
    }
    make<QLabel>(central, 8, 60, 200, 15, false);
    make<QLabel>(central, 480, 60, 222, 15, false);
    for (int k = 0; k < 24; ++k) make<QLabel>(central, 8 + (k / 8) * 232, 80 + (k % 8) * 17, 228, 15, false);
    for (int i = 0; i < 3; ++i) make<QLabel>(central, 0, 0, 60, 21, false);
    auto* help = make<QTextBrowser>(central, 8, 56, 694, 200, false);
    help->setFocusPolicy(Qt::NoFocus);
    central->setMinimumHeight(262);
    window.setWindowTitle(QStringLiteral("Coding editor floor"));
    // the editor's own size when given, so that both paint as many pixels
    if (width > 0 && height > 0)
        window.resize(width, height);
    else
        window.resize(940, window.menuBar()->sizeHint().height() + 262 + window.statusBar()->sizeHint().height());
}

}  // namespace

int main(int argc, char** argv) {
    const char* shot = nullptr;
    bool firstPaint = false;  // ends after the window's first paint, as the editor does when asked
    int width = 0, height = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
            std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "bench_bare_window: --size WIDTHxHEIGHT\n");
            return 2;
        }
        if (std::strcmp(argv[i], "--qt-version") == 0) {
            std::printf("%s\n", qVersion());
            return 0;
        }
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) shot = argv[++i];
        if (std::strcmp(argv[i], "--first-paint") == 0) firstPaint = true;
        if (std::strcmp(argv[i], "--coding") == 0 && i + 1 < argc) gCoding = QString::fromLatin1(argv[++i]);
        // the floor of a command that needs Qt's fonts but no window (the sheet):
        // a Qt program that starts offscreen and ends
        if (std::strcmp(argv[i], "--gui-only") == 0) {
            int qtArgc = 1;
            QGuiApplication app(qtArgc, argv);
            std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
            return 0;
        }
    }
    if (!shot && !firstPaint) {
        std::fprintf(stderr,
                     "usage: bench_bare_window --screenshot FILE | --first-paint [--size WIDTHxHEIGHT] [--coding HEX] | "
                     "--gui-only | --qt-version\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QMainWindow window;
    build(window, width, height);
    if (firstPaint) {
        zelmor::ui::exitAfterFirstPaint(&window);
        window.show();
        window.activateWindow();
        return QApplication::exec();
    }
    window.show();
    window.activateWindow();
    // as the editor's --screenshot: let the window settle, then render it
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
    }
    if (!window.grab().save(QString::fromLocal8Bit(shot), "PNG")) return 1;
    std::printf("%s (%d widgets)\n", shot, gWidgets);
    return 0;
}
