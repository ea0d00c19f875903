// User actions through the real window offscreen: mouse events and the
// widgets' own signals go through the Qt binding into the model and back,
// then the event loop repaints what changed. Each action's time is split
// into the handling (up to the last widget update) and the repaint.
#include "form/form_model.h"
#include "bench/fixtures.h"
#include "bench/results.h"
#include "form/overview_edits.h"
#include "ui/coding_map.h"
#include "ui/coding_views.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace zb = zelmor::bench;

namespace {

bool quick() {
    return std::getenv("ZELMOR_BENCH_QUICK") != nullptr;
}

// Counts what the window paints, to know that a repaint was measured.
class PaintCount : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    long paints = 0;
};

struct Window {
    explicit Window(const std::filesystem::path& dir) : platform(dir), form(platform), window(form, platform) {
        // the program never opens the views at start-up; each is built when first shown
        platform.setMessageSink(
            [this](const zelmor::ui::ShownMessage& m) { messages.push_back(m.text.toStdString()); });
        platform.setDialogAnswerer([](const zelmor::FileDialogRequest&) { return std::optional<std::string>(); });
        platform.setWindow(&window);
        window.start(zb::HostArgs(zb::Coding(40, 1)));
        settle();
        qApp->installEventFilter(&paints);
    }
    ~Window() { qApp->removeEventFilter(&paints); }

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
    zelmor::TFormZelmor form;
    zelmor::ui::MainWindow window;
    PaintCount paints;
    std::vector<std::string> messages;
};

Window* gWindow = nullptr;

using Clock = std::chrono::steady_clock;

// Times `action` and then the repaint it caused; the benchmark's time is both.
void measure(benchmark::State& state, const std::function<void(std::size_t)>& action) {
    Window& w = *gWindow;
    Window::settle();
    const std::size_t messagesBefore = w.messages.size();
    const long paintsBefore = w.paints.paints;
    double handling = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        action(i++);
        const auto handled = Clock::now();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const auto painted = Clock::now();
        handling += std::chrono::duration<double>(handled - begin).count();
        state.SetIterationTime(std::chrono::duration<double>(painted - begin).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["handling_us"] = handling / n * 1e6;
    state.counters["paints"] = static_cast<double>(w.paints.paints - paintsBefore) / n;
    if (w.messages.size() != messagesBefore) state.SkipWithError(("message box: " + w.messages.back()).c_str());
}

void click(QWidget* widget) {
    // the middle of a check box may be past its text; its box is at the left
    const QPoint at = qobject_cast<QCheckBox*>(widget) ? QPoint(6, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void bitClick(benchmark::State& state) {
    Window& w = *gWindow;
    click(w.widget<QLineEdit>("E_Byte0"));
    auto* box = w.widget<QCheckBox>("CB3");
    const std::string before = w.form.CodingText;
    click(box);
    if (w.form.CodingText == before) state.SkipWithError("the bit click did not change the coding");
    measure(state, [&](std::size_t) { click(box); });
}

void byteSelection(benchmark::State& state) {
    Window& w = *gWindow;
    std::vector<QWidget*> boxes;
    for (int i = 0; i < 40; ++i) boxes.push_back(w.widget<QLineEdit>("E_Byte" + std::to_string(i)));
    click(boxes[1]);
    if (w.form.SelectedByte != 2) state.SkipWithError("the byte box click did not select its byte");
    measure(state, [&](std::size_t i) { click(boxes[i % boxes.size()]); });
}

// What the edit's own paste does: the selection replaced by the clipboard's text.
void pasteCoding(benchmark::State& state) {
    Window& w = *gWindow;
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
void fieldChoice(benchmark::State& state) {
    Window& w = *gWindow;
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

// Every byte of a 40-byte coding with the 53 option entries a byte can hold.
std::string FullOverviewLabels() {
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

Window* gFullWindow = nullptr;

// Times `action` and the events it posted (paints included).
void measureViews(benchmark::State& state, const std::function<void(std::size_t)>& action) {
    Window::settle();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        action(i++);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    if (!gFullWindow->messages.empty()) state.SkipWithError(("message box: " + gFullWindow->messages.back()).c_str());
}

// The overview window built from nothing: the model's rows (each byte shown
// by a copy of the window) and the tree of 40 x (53 + 1) rows, shown and painted.
void overviewBuild(benchmark::State& state) {
    Window& w = *gFullWindow;
    const zelmor::overview::Overview probe = zelmor::overview::ofWindow(w.form);
    if (probe.rows.size() < 40 * 54) {
        state.SkipWithError(("the overview has " + std::to_string(probe.rows.size()) + " rows").c_str());
        return;
    }
    measureViews(state, [&](std::size_t) {
        zelmor::ui::OverviewWindow view;
        view.setOverview(zelmor::overview::ofWindow(w.form));
        view.show();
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
    const QString queries[2] = {QStringLiteral("Option 52 of byte 39"), QStringLiteral("byte 7")};
    measureViews(state, [&](std::size_t i) { view->searchBox()->setText(queries[i % 2]); });
}

// The coding map of 40 bytes painted once.
void mapPaint(benchmark::State& state) {
    Window& w = *gFullWindow;
    w.window.views()->showMap();
    zelmor::ui::CodingMap* map = w.window.views()->map();
    if (!map || map->bytes().size() != 40) {
        state.SkipWithError("the map does not show 40 bytes");
        return;
    }
    measureViews(state, [&](std::size_t) { map->repaint(); });
}

// Ctrl+Z and Ctrl+Y in turn after one bit click: each sets the coding back
// through the coding box, as a typed coding would, with the whole refresh.
void undoRedo(benchmark::State& state) {
    Window& w = *gWindow;
    click(w.widget<QLineEdit>("E_Byte0"));
    const std::string before = w.form.CodingText;
    click(w.widget<QCheckBox>("CB3"));
    const std::string after = w.form.CodingText;
    auto key = [&w](Qt::Key k) { QTest::keyClick(w.window.windowHandle(), k, Qt::ControlModifier); };
    key(Qt::Key_Z);
    if (after == before || w.form.CodingText != before) state.SkipWithError("Ctrl+Z did not undo the bit click");
    key(Qt::Key_Y);
    if (w.form.CodingText != after) state.SkipWithError("Ctrl+Y did not redo the bit click");
    measure(state, [&](std::size_t i) { key(i % 2 ? Qt::Key_Y : Qt::Key_Z); });
}

}  // namespace

int main(int argc, char** argv) {
    std::string rowsPath;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--rows=", 0) == 0)
            rowsPath = a.substr(7);
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // as the program sets itself up
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    zb::ScratchDir dir;
    zb::WriteControllerLabels(dir.path());
    Window window(dir.path());
    gWindow = &window;
    if (!window.messages.empty()) {
        std::fprintf(stderr, "bench_widgets: start-up showed: %s\n", window.messages.front().c_str());
        return 1;
    }

    zb::ScratchDir fullDir("zelmor-bench-overview");
    zb::WriteFile(fullDir.path() / "Labels" / (std::string(zb::kPartNumber) + "-" + zb::kModuleName + "-40Byte.xpl"),
                  FullOverviewLabels());
    Window full(fullDir.path());
    gFullWindow = &full;

    const int reps = quick() ? 3 : 11;
    const double minTime = quick() ? 0.02 : 0.1;
    for (auto [name, fn] : {std::pair<const char*, void (*)(benchmark::State&)>{"widgets/bit_click", bitClick},
                            {"widgets/byte_selection", byteSelection},
                            {"widgets/paste_coding", pasteCoding},
                            {"widgets/field_choice", fieldChoice},
                            {"widgets/undo_redo", undoRedo},
                            {"widgets/overview_build", overviewBuild},
                            {"widgets/overview_search", overviewSearch},
                            {"widgets/map_paint", mapPaint}})
        benchmark::RegisterBenchmark(name, fn)
            ->UseManualTime()
            ->Repetitions(reps)
            ->DisplayAggregatesOnly(true)
            ->MinTime(minTime)
            ->Unit(benchmark::kMicrosecond);

    zb::MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    zb::Rows rows(rowsPath);
    const std::string head = "Action, real widgets";
    for (auto [name, measureText] :
         {std::pair<const char*, const char*>{"widgets/bit_click", "bit click, write-back and refresh"},
          {"widgets/byte_selection", "byte selection (each of the 40 bytes in turn)"},
          {"widgets/paste_coding", "paste a 40-byte coding"},
          {"widgets/field_choice", "field choice (option list)"},
          {"widgets/undo_redo", "undo or redo of a bit click (Ctrl+Z, Ctrl+Y in turn)"}}) {
        const double ns = collector.ns(name);
        const double handling = collector.counter(name, "handling_us");
        const double paints = collector.counter(name, "paints");
        rows.row(head, std::string(measureText) + " + repaint",
                 zb::Duration(ns) + " (handling " + zb::Duration(handling * 1e3) + ", " + zb::Fixed(paints, 0) +
                     " paint events)",
                 "", "", "< 2 ms", zb::Verdict(ns >= 0 && ns < 2e6));
    }
    for (auto [name, measureText, goal, limit] :
         {std::tuple<const char*, const char*, const char*, double>{
              "widgets/overview_build", "overview built and shown: 40 bytes x 53 field entries", "< 100 ms", 100e6},
          {"widgets/overview_search", "overview search over those 2160 rows", "< 20 ms", 20e6},
          {"widgets/map_paint", "coding map of 40 bytes painted", "< 2 ms", 2e6}}) {
        const double ns = collector.ns(name);
        rows.row(head, measureText, zb::Duration(ns), "", "", goal, zb::Verdict(ns >= 0 && ns < limit));
    }
    for (const std::string& failure : collector.failures()) rows.note("benchmark failed: " + failure);
    benchmark::Shutdown();
    return collector.failures().empty() ? 0 : 1;
}
