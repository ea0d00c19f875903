// User actions through the real window, offscreen or on an X server
// (`--where=Xvfb`, with QT_QPA_PLATFORM=xcb): mouse events and the widgets'
// own signals go through the Qt binding into the model and back, then the
// event loop repaints what changed. Each action's time is split into the
// handling (up to the last widget update) and the repaint. Every run of a
// row starts from a window started anew, so that no row inherits the coding,
// the undo history or the views of the rows before it.
#include "form/window.h"
#include "bench/fixtures.h"
#include "bench/results.h"
#include "form/overview_edits.h"
#include "ui/coding_map.h"
#include "ui/coding_views.h"
#include "ui/display_setup.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "ui/qt_platform.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QPaintEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zb = zelmor::bench;

namespace {

// Only the presence of the variable counts, so an empty value also switches to quick mode.
bool quick() {
    return std::getenv("ZELMOR_BENCH_QUICK") != nullptr;
}

// Counts what the window paints, to know that a repaint was measured.
class PaintCount : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (watched->isWidgetType()) {
                // what the window then sends to the screen: the union of its paints
                auto* w = static_cast<QWidget*>(watched);
                QWidget* top = w->window();
                painted[top] += static_cast<QPaintEvent*>(event)->region().translated(w->mapTo(top, QPoint()));
            }
            if (log && watched->isWidgetType()) {
                auto* w = static_cast<QWidget*>(watched);
                const QRect r = static_cast<QPaintEvent*>(event)->region().boundingRect();
                std::fprintf(stderr, "painted %s %s: %d,%d %dx%d (%d rects)\n", w->metaObject()->className(),
                             qPrintable(w->objectName()), r.x(), r.y(), r.width(), r.height(),
                             static_cast<int>(static_cast<QPaintEvent*>(event)->region().rectCount()));
            }
        }
        return false;
    }
    // the pixels the windows repainted since the last call
    long takePixels() {
        long n = 0;
        for (const auto& [top, region] : painted)
            for (const QRect& r : region) n += static_cast<long>(r.width()) * r.height();
        painted.clear();
        return n;
    }
    long paints = 0;
    std::map<QWidget*, QRegion> painted;
    // ZELMOR_BENCH_PAINTS=1: each paint event on the error output
    bool log = std::getenv("ZELMOR_BENCH_PAINTS") != nullptr;
};

struct Window {
    explicit Window(const std::filesystem::path& dir) : platform(dir), formOwner(zelmor::makeForm(platform)), form(*formOwner), window(form, platform) {
        // the program never opens the views at start-up; each is built when first shown
        platform.setMessageSink(
            [this](const zelmor::ui::ShownMessage& m) { messages.push_back(m.text.toStdString()); });
        platform.setDialogAnswerer([](const zelmor::FileDialogRequest&) { return std::optional<std::string>(); });
        platform.setWindow(&window);
        window.start(zb::HostArgs(zb::Coding(40, 1)));
        activate();
        qApp->installEventFilter(&paints);
    }
    ~Window() { qApp->removeEventFilter(&paints); }

    // as a user's window: active, so that keys reach its focus widget
    // (on an X server the views' own activations arrive later: wait them out)
    void activate() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            window.raise();
            window.activateWindow();
            const bool active = QTest::qWaitForWindowActive(&window, 500);
            QTest::qWait(20);
            settle();
            if (active && QApplication::activeWindow() == &window) return;
        }
        std::fprintf(stderr, "bench_widgets: the window is not active\n");
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    template <class W>
    W* widget(const std::string& name) {
        return qobject_cast<W*>(window.widget(name));
    }

    zelmor::ui::QtPlatform platform;
    std::unique_ptr<zelmor::TFormZelmor> formOwner;
    zelmor::TFormZelmor& form;
    zelmor::ui::MainWindow window;
    PaintCount paints;
    std::vector<std::string> messages;
};

// The program folders of the two windows: the controller's labels, and 40
// bytes of 53 entries each for the overview's rows.
std::filesystem::path gDir, gFullDir;
std::unique_ptr<Window> gWindowHeld, gFullWindowHeld;
Window* gWindow = nullptr;
// A second window, whose labels give each of its 40 bytes 53 options. The view benchmarks use it,
// so the action benchmarks keep the ordinary labels.
Window* gFullWindow = nullptr;

// The window as the program starts it: the first coding, nothing undone,
// the views closed.
Window& freshWindow() {
    gWindowHeld.reset();
    gWindowHeld = std::make_unique<Window>(gDir);
    gWindow = gWindowHeld.get();
    return *gWindow;
}
Window& freshFullWindow() {
    gFullWindowHeld.reset();
    gFullWindowHeld = std::make_unique<Window>(gFullDir);
    gFullWindow = gFullWindowHeld.get();
    return *gFullWindow;
}

using Clock = std::chrono::steady_clock;

// The thread's own processor time, seconds: what an action costs whatever
// else the machine runs (offscreen, the program draws on this thread alone).
double threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times `action` and then the repaint it caused; the benchmark's time is
// both. `prepare` runs before each action, with its repaint, untimed.
void measure(benchmark::State& state, const std::function<void(std::size_t)>& action,
             const std::function<void(std::size_t)>& prepare = {}, Window* window = nullptr) {
    Window& w = window ? *window : *gWindow;
    Window::settle();
    const std::size_t messagesBefore = w.messages.size();
    double handling = 0, cpu = 0;
    long paints = 0, pixels = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        if (prepare) {
            prepare(i);
            Window::settle();
        }
        const long paintsBefore = w.paints.paints;
        w.paints.takePixels();
        const double cpuBegin = threadCpu();
        const auto begin = Clock::now();
        action(i++);
        const auto handled = Clock::now();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const auto painted = Clock::now();
        cpu += threadCpu() - cpuBegin;
        paints += w.paints.paints - paintsBefore;
        pixels += w.paints.takePixels();
        handling += std::chrono::duration<double>(handled - begin).count();
        state.SetIterationTime(std::chrono::duration<double>(painted - begin).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["handling_us"] = handling / n * 1e6;
    state.counters["cpu_us"] = cpu / n * 1e6;
    state.counters["paints"] = static_cast<double>(paints) / n;
    state.counters["pixels"] = static_cast<double>(pixels) / n;
    if (w.messages.size() != messagesBefore) state.SkipWithError(("message box: " + w.messages.back()).c_str());
}

void click(QWidget* widget, QPoint at = {}) {
    // the middle of a check box may be past its text; its box is at the left
    if (at.isNull())
        at = qobject_cast<QCheckBox*>(widget) ? QPoint(6, widget->height() / 2) : widget->rect().center();
    // A null point, which is (0, 0), means that the place is chosen here, so a click on exactly
    // the top left corner cannot be asked for.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void key(Window& w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The key goes to the window and not to a chosen widget. Qt passes it on to whichever widget
    // has the focus, as with a real keyboard, so callers first click where the key should land.
    QTest::keyClick(w.window.windowHandle(), k, mods);
}

// Every view open beside the window (the map, the overview, the review of
// changes), or none; the window keeps the keyboard.
void setViews(Window& w, bool open) {
    zelmor::ui::CodingViews* views = w.window.views();
    if (open) {
        views->showMap();
        views->showOverview();
        views->reviewChanges();
    }
    w.activate();
}

void bitClick(benchmark::State& state, bool open) {
    Window& w = freshWindow();
    setViews(w, open);
    click(w.widget<QLineEdit>("E_Byte0"));
    auto* box = w.widget<QCheckBox>("CB3");
    const std::string before = w.form.CodingText;
    click(box);
    if (w.form.CodingText == before) state.SkipWithError("the bit click did not change the coding");
    measure(state, [&](std::size_t) { click(box); });
}

void byteSelection(benchmark::State& state, bool open) {
    Window& w = freshWindow();
    setViews(w, open);
    std::vector<QWidget*> boxes;
    for (int i = 0; i < 40; ++i) boxes.push_back(w.widget<QLineEdit>("E_Byte" + std::to_string(i)));
    click(boxes[1]);
    if (w.form.SelectedByte != 2) state.SkipWithError("the byte box click did not select its byte");
    measure(state, [&](std::size_t i) { click(boxes[i % boxes.size()]); });
}

// What the edit's own paste does: the selection replaced by the clipboard's text.
void pasteCoding(benchmark::State& state, bool open) {
    Window& w = freshWindow();
    setViews(w, open);
    auto* edit = w.widget<QLineEdit>("Edit2");
    click(edit);
    const QString codings[2] = {QString::fromStdString(zb::Coding(40, 2)), QString::fromStdString(zb::Coding(40, 3))};
    edit->selectAll();
    edit->insert(codings[0]);
    if (w.form.CodingText != codings[0].toStdString()) state.SkipWithError("the paste did not become the coding");
    measure(state, [&](std::size_t i) {
        edit->selectAll();
        edit->insert(codings[(i + 1) % 2]);
    });
}

// A pick from the list: the index changes, then the list reports the pick.
void fieldChoice(benchmark::State& state, bool open) {
    Window& w = freshWindow();
    setViews(w, open);
    click(w.widget<QLineEdit>("E_Byte1"));
    auto* combo = w.widget<QComboBox>("ComboBox1");
    if (!combo || combo->count() < 3 || !combo->isVisible()) {
        state.SkipWithError("byte 1 shows no option list");
        return;
    }
    auto choose = [combo](int index) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    choose(1);
    const std::string one = w.form.CodingText;
    choose(2);
    if (w.form.CodingText == one) state.SkipWithError("the field choice did not change the coding");
    measure(state, [&](std::size_t i) { choose(i % 2 ? 2 : 1); });
}

// A value typed into the numeric view's box (byte 2: bits 0-7 in steps of 5)
// and Enter.
void valueEntry(benchmark::State& state, bool open) {
    Window& w = freshWindow();
    setViews(w, open);
    click(w.widget<QLineEdit>("E_Byte2"));
    auto* edit = w.widget<QLineEdit>("Edit1");
    if (!edit || !edit->isVisible()) {
        state.SkipWithError("byte 2 shows no value box");
        return;
    }
    click(edit);
    const char* values[2] = {"10", "20"};
    auto enter = [&](std::size_t i) {
        QTest::keyClicks(edit, values[i % 2]);
        key(w, Qt::Key_Return);
    };
    edit->selectAll();
    enter(0);
    const std::string first = w.form.CodingText;
    edit->selectAll();
    enter(1);
    if (w.form.CodingText == first) state.SkipWithError("the value entry did not change the coding");
    measure(state, enter, [&](std::size_t) { edit->selectAll(); });
}

// Two digits typed over a byte box's byte, and the box left (Tab), which writes it.
void typedByte(benchmark::State& state, bool open) {
    Window& w = freshWindow();
    setViews(w, open);
    auto* box = w.widget<QLineEdit>("E_Byte5");
    const char* bytes[2] = {"7F", "80"};
    auto type = [&](std::size_t i) {
        QTest::keyClicks(box, bytes[i % 2]);
        key(w, Qt::Key_Tab);
    };
    auto into = [&](std::size_t) {
        click(box);
        box->selectAll();
    };
    into(0);
    type(0);
    const std::string first = w.form.CodingText;
    into(1);
    type(1);
    if (w.form.CodingText == first) state.SkipWithError("the typed byte did not change the coding");
    measure(state, type, into);
}

// Ctrl+Z after a bit click, or Ctrl+Y after its undo: each sets the coding
// back through the coding box, as a typed coding would, with the whole refresh.
void undoRedo(benchmark::State& state, bool open, bool redo) {
    Window& w = freshWindow();
    setViews(w, open);
    click(w.widget<QLineEdit>("E_Byte0"));
    auto* box = w.widget<QCheckBox>("CB3");
    const std::string before = w.form.CodingText;
    click(box);
    const std::string after = w.form.CodingText;
    key(w, Qt::Key_Z, Qt::ControlModifier);
    if (after == before || w.form.CodingText != before) state.SkipWithError("Ctrl+Z did not undo the bit click");
    key(w, Qt::Key_Y, Qt::ControlModifier);
    if (w.form.CodingText != after) state.SkipWithError("Ctrl+Y did not redo the bit click");
    if (redo)
        measure(
            state, [&](std::size_t) { key(w, Qt::Key_Y, Qt::ControlModifier); },
            [&](std::size_t) {
                click(box);
                key(w, Qt::Key_Z, Qt::ControlModifier);
            });
    else
        measure(
            state, [&](std::size_t) { key(w, Qt::Key_Z, Qt::ControlModifier); }, [&](std::size_t) { click(box); });
}

// The menu's Restore after a bit click: the received coding back.
void restore(benchmark::State& state, bool open) {
    Window& w = freshWindow();
    setViews(w, open);
    click(w.widget<QLineEdit>("E_Byte0"));
    auto* box = w.widget<QCheckBox>("CB3");
    QAction* item = w.window.action("Backtostandard1");
    click(box);
    if (!item || !item->isVisible()) {
        state.SkipWithError("no Restore after a change");
        return;
    }
    item->trigger();
    if (w.form.CodingText != w.form.InitialCoding) state.SkipWithError("Restore did not bring the received coding");
    measure(state, [&](std::size_t) { item->trigger(); }, [&](std::size_t) { click(box); });
}

// Every byte of a 40-byte coding with the 53 option entries a byte can hold.
std::string FullOverviewLabels() {
    // Writes 40 * 53 = 2120 entries. With b = 3 and e = 10 a line reads "LC,03,0~7,0A,Option 10 of
    // byte 3": the byte in decimal and the value in hex.
    std::string out = "; Generated for the benchmarks: 40 bytes of 53 field entries each\r\n";
    char line[80];
    for (int b = 0; b < 40; ++b)
        for (int e = 0; e < 53; ++e) {
            std::snprintf(line, sizeof line, "LC,%02d,0~7,%02X,Option %d of byte %d\r\n", b, e, e, b);
            out += line;
        }
    out += "; end\r\n";
    return out;
}

// Times `action` and the events it posted (paints included).
void measureViews(benchmark::State& state, const std::function<void(std::size_t)>& action) {
    // A simpler loop than measure(): it has no preparation, no split into handling and repaint,
    // and no paint count.
    Window::settle();
    std::size_t i = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBegin = threadCpu();
        const auto begin = Clock::now();
        action(i++);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        cpu += threadCpu() - cpuBegin;
    }
    state.counters["cpu_us"] = cpu / static_cast<double>(state.iterations()) * 1e6;
    // Looks at all messages since the window was made, not just those of this run, so a box shown
    // earlier also fails the benchmarks that follow.
    if (!gFullWindow->messages.empty()) state.SkipWithError(("message box: " + gFullWindow->messages.back()).c_str());
}

// The overview's rows of 40 bytes x 53 field entries, from the window's coding.
void overviewRows(benchmark::State& state) {
    Window& w = *gFullWindow;
    const zelmor::overview::Overview probe = zelmor::overview::ofWindow(w.form);
    // At least one row for each byte and 53 for its options, 40 * 54 = 2160. Fewer rows would mean
    // that the labels were not read in full, and the time would be that of a smaller job.
    if (probe.rows.size() < 40 * 54) {
        state.SkipWithError(("the overview has " + std::to_string(probe.rows.size()) + " rows").c_str());
        return;
    }
    // DoNotOptimize keeps the compiler from dropping the work because nobody uses its result.
    measureViews(state, [&](std::size_t) { benchmark::DoNotOptimize(zelmor::overview::ofWindow(w.form)); });
}

// The overview window made from those rows, shown and painted.
void overviewShown(benchmark::State& state) {
    Window& w = *gFullWindow;
    // Built once and ahead of the timing, so the figure covers the window and not the gathering of
    // its rows.
    const zelmor::overview::Overview rows = zelmor::overview::ofWindow(w.form);
    measureViews(state, [&](std::size_t) {
        zelmor::ui::OverviewWindow view;
        view.setOverview(rows);
        view.show();
        // The view is destroyed at the end of this lambda, so its events must be handled here; by
        // the time measureViews handles events there would be nothing left to paint. Its
        // destruction is timed as well.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    });
}

// A search over all those rows, options not chosen included.
void overviewSearch(benchmark::State& state) {
    Window& w = *gFullWindow;
    static zelmor::ui::OverviewWindow* view = nullptr;
    if (!view) {
        view = new zelmor::ui::OverviewWindow;
        view->setOverview(zelmor::overview::ofWindow(w.form));
        view->show();
    }
    // The texts take turns, because setting the text that is already there would start no new
    // search.
    const QString queries[2] = {QStringLiteral("Option 52 of byte 39"), QStringLiteral("byte 7")};
    measureViews(state, [&](std::size_t i) { view->searchBox()->setText(queries[i % 2]); });
    view->searchBox()->clear();
    view->hide();
}

// The coding map of 40 bytes painted once.
void mapPaint(benchmark::State& state) {
    Window& w = *gFullWindow;
    setViews(w, true);
    zelmor::ui::CodingMap* map = w.window.views()->map();
    if (!map || map->bytes().size() != 40) {
        state.SkipWithError("the map does not show 40 bytes");
        return;
    }
    // repaint() paints at once, while update() would only post a request that could be merged with
    // others.
    measureViews(state, [&](std::size_t) { map->repaint(); });
}

// A click on the overview's check of an option, two options of one field in
// turn, with the 2,200 rows open: the coding changes through the model.
void overviewTick(benchmark::State& state) {
    Window& w = freshFullWindow();
    setViews(w, true);
    zelmor::ui::OverviewWindow* ov = w.window.views()->overviewWindow();
    QTreeView* tree = ov->tree();
    std::size_t rows[2] = {0, 0};
    int found = 0;
    for (std::size_t i = 0; i < ov->shown().rows.size() && found < 2; ++i) {
        const zelmor::overview::Row& row = ov->shown().rows[i];
        if (row.kind == zelmor::overview::RowKind::Option && row.byte == 3 && (row.option == 1 || row.option == 2))
            rows[found++] = i;
    }
    if (found < 2) {
        state.SkipWithError("no options of byte 3 in the overview");
        return;
    }
    tree->scrollTo(ov->model()->indexOf(rows[0]), QAbstractItemView::PositionAtTop);
    Window::settle();
    auto tick = [&](std::size_t i) {
        const QModelIndex index = ov->model()->indexOf(rows[i % 2]);
        QStyleOptionViewItem option;
        option.initFrom(tree->viewport());
        option.rect = tree->visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect check = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
        click(tree->viewport(), check.center());
    };
    tick(0);
    const std::string first = w.form.CodingText;
    tick(1);
    if (w.form.CodingText == first) state.SkipWithError("the tick did not change the coding");
    measure(state, tick, {}, &w);
}

// A click on a row of the map: that byte selected in the window.
void mapClick(benchmark::State& state) {
    Window& w = freshFullWindow();
    setViews(w, true);
    zelmor::ui::CodingMap* map = w.window.views()->map();
    auto at = [&](std::size_t i) { click(map, map->headRect(i % 2 ? 5 : 2).center()); };
    at(0);
    if (w.form.SelectedByte != 3) state.SkipWithError("the map click did not select its byte");
    measure(state, at, {}, &w);
}

// ---- floors: the same events to the same kinds of widget with nothing behind them

// What drawing every shown row costs: the overview's rows and the map of the
// window repainted whole, as after a change of every byte (a paste).
void floorViewsRepaint(benchmark::State& state) {
    Window& w = freshWindow();
    setViews(w, true);
    QWidget* rows = w.window.views()->overviewWindow()->tree()->viewport();
    QWidget* map = w.window.views()->map();
    measure(state, [&](std::size_t) {
        rows->update();
        map->update();
    });
}

struct Bare {
    Bare() {
        window.resize(700, 300);
        // The child widgets are given window as their parent, which deletes them, so the plain
        // pointers below own nothing.
        check = new QCheckBox(QStringLiteral("Function 3 of byte 0"), &window);
        check->setGeometry(16, 100, 300, 16);
        for (int i = 0; i < 2; ++i) {
            boxes[i] = new QLineEdit(QStringLiteral("A5"), &window);
            boxes[i]->setGeometry(8 + i * 23, 30, 22, 21);
            boxes[i]->setMaxLength(2);
        }
        coding = new QLineEdit(QString::fromStdString(zb::Coding(40, 1)), &window);
        coding->setGeometry(60, 4, 420, 22);
        combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Language 0"), QStringLiteral("Language 1"), QStringLiteral("Language 2")});
        combo->setGeometry(90, 150, 380, 22);
        window.show();
        // the same tree as the overview: 40 rows of 53 checks each, in a plain model
        for (int b = 0; b < 40; ++b) {
            auto* byte = new QStandardItem(QStringLiteral("Byte %1").arg(b));
            for (int e = 0; e < 53; ++e) {
                auto* option = new QStandardItem(QStringLiteral("Option %1 of byte %2").arg(e).arg(b));
                option->setCheckable(true);
                byte->appendRow(option);
            }
            model.appendRow(byte);
        }
        tree.setModel(&model);
        // Lets the tree measure one row instead of each of its 2160, so the floor does not include
        // that cost.
        tree.setUniformRowHeights(true);
        tree.resize(820, 560);
        tree.expandAll();
        tree.show();
        rows.resize(300, 700);
        rows.show();
        Window::settle();
    }
    QWidget window;
    QCheckBox* check = nullptr;
    QLineEdit* boxes[2] = {};
    QLineEdit* coding = nullptr;
    QComboBox* combo = nullptr;
    // Declared before tree, so the tree that shows it is destroyed first.
    QStandardItemModel model;
    QTreeView tree;
    // a widget drawn in rows of text, as the map: a click repaints two rows
    struct Rows : QWidget {
        int selected = 0;
        void paintEvent(QPaintEvent* event) override {
            QPainter p(this);
            p.fillRect(event->rect(), palette().color(QPalette::Window));
            // Draws only the rows touched by the event's area: an area from y = 34 to 50 covers
            // row 2 alone, since 34 / 17 and 50 / 17 are both 2.
            for (int r = event->rect().top() / 17; r <= std::min(39, event->rect().bottom() / 17); ++r)
                p.drawText(QRect(6, r * 17, 200, 17), Qt::AlignVCenter, QStringLiteral("%1  %2  0 1 0 1 1 0 1 0").arg(r).arg(r == selected ? QStringLiteral("*") : QString()));
        }
        void mousePressEvent(QMouseEvent* event) override {
            const int row = static_cast<int>(event->position().y()) / 17;
            // Asks for the old row before selected changes and for the new one after it, so that
            // the mark is erased in one and drawn in the other.
            update(0, selected * 17, width(), 17);
            selected = row;
            update(0, selected * 17, width(), 17);
        }
    } rows;
};

Bare* gBare = nullptr;

void measureBare(benchmark::State& state, const std::function<void(std::size_t)>& action,
                 const std::function<void(std::size_t)>& prepare = {}) {
    // The same order of steps as measure(), without its counters and message check, so that a
    // floor's time can be set against an action's.
    Window::settle();
    std::size_t i = 0;
    for (auto _ : state) {
        if (prepare) {
            prepare(i);
            Window::settle();
        }
        const auto begin = Clock::now();
        action(i++);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}

void floorCheck(benchmark::State& state) {
    measureBare(state, [](std::size_t) { click(gBare->check); });
}
void floorFocus(benchmark::State& state) {
    // Two boxes take turns, because a click on the box that already has the focus would not move
    // it.
    measureBare(state, [](std::size_t i) { click(gBare->boxes[i % 2]); });
}
void floorCombo(benchmark::State& state) {
    measureBare(state, [](std::size_t i) {
        gBare->combo->setCurrentIndex(i % 2 ? 2 : 1);
        // Sent by hand as in fieldChoice(), so that the floor takes the same steps as the action
        // it is compared with.
        emit gBare->combo->activated(gBare->combo->currentIndex());
    });
}
void floorTyping(benchmark::State& state) {
    measureBare(
        state,
        [](std::size_t i) {
            QTest::keyClicks(gBare->boxes[0], i % 2 ? "80" : "7F");
            QTest::keyClick(gBare->boxes[0], Qt::Key_Return);
        },
        [](std::size_t) {
            gBare->boxes[0]->setFocus();
            // The box holds at most two characters, so without the selection a full box would
            // refuse the typed digits.
            gBare->boxes[0]->selectAll();
        });
}
void floorSetText(benchmark::State& state) {
    const QString codings[2] = {QString::fromStdString(zb::Coding(40, 2)), QString::fromStdString(zb::Coding(40, 3))};
    measureBare(state, [&](std::size_t i) { gBare->coding->setText(codings[i % 2]); });
}
void floorTreeCheck(benchmark::State& state) {
    QTreeView& tree = gBare->tree;
    // Options 1 and 2 below row 3, the same places that overviewTick() clicks in the real
    // overview.
    const QModelIndex parent = gBare->model.index(3, 0);
    tree.scrollTo(gBare->model.index(1, 0, parent), QAbstractItemView::PositionAtTop);
    measureBare(state, [&](std::size_t i) {
        const QModelIndex index = gBare->model.index(1 + static_cast<int>(i % 2), 0, parent);
        QStyleOptionViewItem option;
        option.initFrom(tree.viewport());
        option.rect = tree.visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect check = tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree);
        click(tree.viewport(), check.center());
    });
}
void floorRows(benchmark::State& state) {
    // Aims at the middle of a 17-pixel row: 2 * 17 + 8 = 42 falls in row 2 and 5 * 17 + 8 = 93 in
    // row 5.
    measureBare(state, [](std::size_t i) { click(&gBare->rows, QPoint(20, (i % 2 ? 5 : 2) * 17 + 8)); });
}
// a plain tree view of the overview's shape: 40 rows of 53, made, shown and painted
class ShapeModel : public QAbstractItemModel {
  public:
    QModelIndex index(int row, int column, const QModelIndex& parent) const override {
        // The id holds the whole tree: 0 marks a byte row, and an option row carries its parent's
        // row plus one. The one is added so that options below row 0 are not taken for byte rows.
        return createIndex(row, column, parent.isValid() ? static_cast<quintptr>(parent.row() + 1) : 0);
    }
    QModelIndex parent(const QModelIndex& child) const override {
        // Undoes the packing in index(): an option with id 4 belongs to row 3, and a byte row has
        // no parent.
        return child.internalId() ? createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr(0))
                                  : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override {
        if (!parent.isValid()) return 40;
        // Only the first column of a byte row has children. Options have a non-zero id and so
        // report none, which ends the tree at two levels.
        return parent.internalId() == 0 && parent.column() == 0 ? 53 : 0;
    }
    int columnCount(const QModelIndex&) const override { return 5; }
    QVariant data(const QModelIndex&, int role) const override {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("Option of a byte")) : QVariant();
    }
};
void floorTreeShown(benchmark::State& state) {
    // Made once outside the timing; it holds no items, so nearly all of the measured cost is the
    // view's own.
    ShapeModel model;
    measureBare(state, [&](std::size_t) {
        QTreeView view;
        view.setUniformRowHeights(true);
        view.setModel(&model);
        view.resize(820, 560);
        for (int i = 0; i < 40; ++i) view.setExpanded(model.index(i, 0, {}), true);
        view.show();
        // As in overviewShown(), the paint has to happen before the view goes out of scope.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    });
}
void floorRowsCopy(benchmark::State& state) {
    const zelmor::overview::Overview rows = zelmor::overview::ofWindow(gFullWindow->form);
    measureBare(state, [&](std::size_t) {
        // Copying finished rows allocates and fills the same data without working anything out,
        // which is the floor for building them.
        zelmor::overview::Overview copy = rows;
        benchmark::DoNotOptimize(copy);
    });
}
void floorFill(benchmark::State& state) {
    zelmor::ui::CodingMap* map = gFullWindow->window.views()->map();
    struct Plain : QWidget {
        void paintEvent(QPaintEvent* event) override {
            QPainter(this).fillRect(event->rect(), palette().color(QPalette::Window));
        }
    } plain;
    // Takes the map's own size, so that as many pixels are filled; 300 x 700 is used when there is
    // no map yet.
    plain.resize(map ? map->size() : QSize(300, 700));
    plain.show();
    measureBare(state, [&](std::size_t) { plain.repaint(); });
}

}  // namespace

int main(int argc, char** argv) {
    std::string rowsPath;
    // where the rows were measured: the platform's name in their sections
    std::string where = "offscreen";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--rows=", 0) == 0)
            rowsPath = a.substr(7);
        else if (a.rfind("--where=", 0) == 0)
            where = a.substr(8);
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    zelmor::ui::setUpDisplayConnection();
    QApplication app(qtArgc, argv);
    // as the program sets itself up
    QApplication::setStyle(QStringLiteral("Fusion"));
    zelmor::ui::applyDesktopStyle();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    zb::ScratchDir dir;
    zb::WriteControllerLabels(dir.path());
    gDir = dir.path();
    zb::ScratchDir fullDir("zelmor-bench-overview");
    zb::WriteFile(fullDir.path() / "Labels" / (std::string(zb::kPartNumber) + "-" + zb::kModuleName + "-40Byte.xpl"),
                  FullOverviewLabels());
    gFullDir = fullDir.path();
    for (Window* w : {&freshWindow(), &freshFullWindow()})
        if (!w->messages.empty()) {
            std::fprintf(stderr, "bench_widgets: start-up showed: %s\n", w->messages.front().c_str());
            gWindowHeld.reset();
            gFullWindowHeld.reset();
            return 1;
        }

    const int reps = quick() ? 3 : 11;
    const double minTime = quick() ? 0.02 : 0.1;
    Bare bare;
    gBare = &bare;
    // a row that starts its window anew runs a fixed count (iterations), so
    // that each repetition starts one window, not one per trial count
    const int actionIterations = quick() ? 30 : 200;
    auto add = [&](const std::string& name, std::function<void(benchmark::State&)> fn, int iterations = 0) {
        auto* b = benchmark::RegisterBenchmark(name.c_str(), [fn](benchmark::State& state) { fn(state); })
                      ->UseManualTime()
                      ->Repetitions(reps)
                      ->DisplayAggregatesOnly(true)
                      ->Unit(benchmark::kMicrosecond);
        if (iterations > 0)
            b->Iterations(iterations);
        else
            b->MinTime(minTime);
    };
    struct Action {
        const char* name;
        const char* text;
        std::function<void(benchmark::State&, bool)> fn;
        const char* floor;
    };
    const std::vector<Action> actions = {
        {"bit_click", "bit click", bitClick, "floor/check"},
        {"field_choice", "list choice", fieldChoice, "floor/combo"},
        {"value_entry", "value entry (two digits and Enter)", valueEntry, "floor/typing"},
        {"typed_byte", "typed byte (two digits, the box left)", typedByte, "floor/typing"},
        {"undo", "undo (Ctrl+Z)", [](benchmark::State& s, bool open) { undoRedo(s, open, false); }, "floor/set_text"},
        {"redo", "redo (Ctrl+Y)", [](benchmark::State& s, bool open) { undoRedo(s, open, true); }, "floor/set_text"},
        {"restore", "Restore (the received coding back)", restore, "floor/set_text"},
        {"byte_selection", "byte selection (each of the 40 bytes in turn)", byteSelection, "floor/focus"},
        {"paste_coding", "paste a 40-byte coding", pasteCoding, "floor/set_text"},
    };
    // the floors first, then every action with the views closed, then open
    add("floor/check", floorCheck);
    add("floor/combo", floorCombo);
    add("floor/typing", floorTyping);
    add("floor/set_text", floorSetText);
    add("floor/focus", floorFocus);
    add("floor/tree_check", floorTreeCheck);
    add("floor/rows_click", floorRows);
    add("floor/tree_shown", floorTreeShown);
    add("floor/rows_copy", floorRowsCopy);
    add("floor/fill", floorFill);
    add("floor/views_repaint", floorViewsRepaint, actionIterations);
    for (bool open : {false, true})
        for (const Action& a : actions) {
            auto fn = a.fn;
            add(std::string("widgets/") + a.name + (open ? "/open" : "/closed"),
                [fn, open](benchmark::State& s) { fn(s, open); }, actionIterations);
        }
    add("views/overview_tick", overviewTick, actionIterations);
    add("views/map_click", mapClick, actionIterations);
    add("views/overview_rows", overviewRows);
    add("views/overview_shown", overviewShown);
    add("views/overview_search", overviewSearch);
    add("views/map_paint", mapPaint);

    zb::MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    zb::Rows rows(rowsPath);
    auto ratio = [](double ns, double floor) { return ns > 0 && floor > 0 ? zb::Fixed(ns / floor, 1) + "x" : ""; };
    const std::string actionSection = "Action, real widgets, " + where;
    const std::string viewsSection = "Views, " + where;
    auto actionRow = [&](const std::string& section, const std::string& name, const std::string& text,
                         const std::string& floorName) {
        if (!collector.has(name)) return;
        const double ns = collector.ns(name);
        const double floor = collector.ns(floorName);
        const double handling = collector.counter(name, "handling_us");
        const double cpu = collector.counter(name, "cpu_us");
        const double paints = collector.counter(name, "paints");
        const double pixels = collector.counter(name, "pixels");
        rows.row(section, text + " + repaint",
                 zb::Duration(ns) + " (processor " + zb::Duration(cpu * 1e3) + ", handling " +
                     zb::Duration(handling * 1e3) + ", " + zb::Fixed(paints, 0) + " paint events, " +
                     zb::Fixed(pixels / 1000, 0) + "k pixels)",
                 zb::Duration(floor), ratio(ns, floor), "<= 1 ms", zb::Verdict(ns >= 0 && ns <= 1e6));
    };
    for (bool open : {false, true})
        for (const Action& a : actions) {
            // a paste with the views open changes every row they show: beside
            // it, the floor is those views repainted whole
            const bool everyRow = open && std::string(a.name) == "paste_coding";
            actionRow(actionSection, std::string("widgets/") + a.name + (open ? "/open" : "/closed"),
                      std::string(a.text) + (open ? ", map, overview and review open" : ", views closed"),
                      everyRow ? "floor/views_repaint" : a.floor);
        }
    actionRow(viewsSection, "views/overview_tick",
              "overview tick (2,200 rows, map and review open; an option of byte 3 chosen)", "floor/tree_check");
    actionRow(viewsSection, "views/map_click", "map click (40 bytes, overview and review open; a byte selected)",
              "floor/rows_click");
    for (auto [name, text, floorName, goal, limit] :
         {std::tuple<const char*, const char*, const char*, const char*, double>{
              "views/overview_rows", "overview rows of 40 bytes x 53 entries built", "floor/rows_copy", "< 5 ms", 5e6},
          {"views/overview_shown", "overview window made from those rows, shown and painted", "floor/tree_shown",
           "< 16 ms", 16e6},
          {"views/overview_search", "overview search over those rows", "", "< 16 ms", 16e6},
          {"views/map_paint", "coding map of 40 bytes painted", "floor/fill", "< 2 ms", 2e6}}) {
        if (!collector.has(name)) continue;
        const double ns = collector.ns(name);
        const double floor = *floorName ? collector.ns(floorName) : -1;
        const double cpu = collector.counter(name, "cpu_us");
        rows.row(viewsSection, text, zb::Duration(ns) + (cpu >= 0 ? " (processor " + zb::Duration(cpu * 1e3) + ")" : ""),
                 floor >= 0 ? zb::Duration(floor) : "", ratio(ns, floor), goal, zb::Verdict(ns >= 0 && ns < limit));
    }
    rows.note("Floors of the actions: the same event to a plain Qt widget of the same kind with nothing behind it "
              "(a check box, a list, a line edit typed into or set, a tree of 40 x 53 checks, a widget drawn in rows); "
              "for a paste with the views open, every row the overview and the map show repainted. Each run of an action "
              "starts from a window started anew (" + where + ").");
    for (const std::string& failure : collector.failures()) {
        rows.note("benchmark failed: " + failure);
        rows.row(actionSection, "benchmark " + failure.substr(0, failure.find(':')), "failed", "", "", "-",
                 "MISSED");
    }
    benchmark::Shutdown();
    // the windows go before the application they live in
    gWindowHeld.reset();
    gFullWindowHeld.reset();
    return 0;
}
