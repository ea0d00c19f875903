// The history of returns: a return with the history on against the same
// return with it off (headless model, real files), and the History window
// opened on a file of 100,000 records (offscreen, up to its first paint).
#include "bench/fixtures.h"
#include "bench/results.h"
#include "form/overview_edits.h"
#include "form/form_model.h"
#include "form/headless_platform.h"
#include "store/sqlite_return_store.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zb = zelmor::bench;
namespace fs = std::filesystem;

namespace {

bool quick() {
    // Only the presence of the variable counts: set to 0 or to nothing, it still asks for the
    // short run.
    return std::getenv("ZELMOR_BENCH_QUICK") != nullptr;
}

constexpr int kRecords = 100000;

// Processor time of the calling thread alone. Waiting for the disk adds nothing, and neither does
// work done on another thread.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One return after a paste of another coding; the paste is the same work
// either way and is left out of the time.
void returnCoding(benchmark::State& state, bool history) {
    // The library may call this function several times with different iteration counts. A new
    // directory each time means the history starts empty, which the record count at the end relies
    // on.
    zb::ScratchDir dir(history ? "zelmor-bench-history-on" : "zelmor-bench-history-off");
    zb::WriteControllerLabels(dir.path());
    zelmor::HeadlessPlatform platform(dir.path());
    zelmor::TFormZelmor form(platform);
    // Both hooks are set before start; for the run without history they stay unset, and that is
    // the only difference between the two runs.
    if (history) {
        form.OpenReturnStore = zelmor::SqliteReturnStore::opener();
        form.ChangesForHistory = [](const zelmor::TFormZelmor& f) { return zelmor::overview::changesOfWindow(f); };
    }
    const std::string received = zb::Coding(40, 1);
    form.start(zb::HostArgs(received));
    // Two codings take turns, so each paste differs from the one before it and from the received
    // coding.
    const std::string codings[2] = {zb::Coding(40, 2), zb::Coding(40, 3)};
    std::size_t i = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.userPaste("Edit2", codings[i++ % 2]);
        state.ResumeTiming();
        // Read after the timer resumes and again right after the click, so the paste is outside
        // this figure too.
        const double before = threadCpuSeconds();
        form.userClick("SendAS");
        cpu += threadCpuSeconds() - before;
    }
    // the wall time waits for the disk and, on a busy machine, for the processor
    state.counters["cpu_us"] = cpu / static_cast<double>(state.iterations()) * 1e6;
    // This looks at the last return only; the record count below covers all of them, as i grows by
    // one per iteration.
    if (form.StatusBar1->panelText(0) != "Coding returned")
        state.SkipWithError(("the return said: " + form.StatusBar1->panelText(0)).c_str());
    if (history && form.returnStore(false)->count() != static_cast<std::int64_t>(i))
        state.SkipWithError("not every return was recorded");
}

// kRecords returns of the module the window shows, in one transaction.
void fillHistory(const fs::path& file) {
    // Opened and dropped at once: this leaves a file with the returns table that the plain SQLite
    // insert below needs.
    zelmor::SqliteReturnStore::open(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    // Without this, each insert would be a transaction of its own and wait for the disk 100,000
    // times.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO returns (time, id1, id2, window_tag, label_file, label_sha256, received, returned,"
                       " changes) VALUES (?1, ?2, ?3, '', 'labels.xpl', ?4, ?5, ?6, ?7)",
                       -1, &insert, nullptr);
    const std::string sha(64, 'a');
    const std::string received = zb::Coding(40, 1);
    for (int n = 0; n < kRecords; ++n) {
        const std::string id1 = zb::kPartNumber;
        // Months run from 10 to 12 and days from 10 to 19, so only 30 different times occur and
        // many records share one. Record 25 gets month 11, day 15.
        const std::string time = "2026-" + std::to_string(10 + n % 3) + "-1" + std::to_string(n % 10) + "T10:00:00Z";
        // Seeds start at 7, so none repeats the seed 1 of the received coding.
        const std::string returned = zb::Coding(40, static_cast<unsigned>(n + 7));
        const std::string changes = "byte 0 bit " + std::to_string(n % 8) + " \"Heater on\": off -> on\n";
        // SQLITE_TRANSIENT makes SQLite copy the text, needed for strings that end with this pass
        // of the loop. The module name is a constant that outlives the statement, so it is bound
        // without a copy.
        sqlite3_bind_text(insert, 1, time.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, id1.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, zb::kModuleName, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 4, sha.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, received.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, returned.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, changes.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A statement that has been stepped must be reset before it can take new values; the next
        // pass then binds all seven again.
        sqlite3_reset(insert);
    }
    // Finalized before the close, since sqlite3_close refuses a connection that still has a
    // statement.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The application as the view benchmark needs it. Member order matters: the form takes the
// platform and the window takes both, so they are built in that order and destroyed in reverse.
struct Window {
    explicit Window(const fs::path& dir) : platform(dir), form(platform), window(form, platform) {
        // Messages are swallowed and file dialogs get an empty answer, because nobody is there to
        // respond during a run.
        platform.setMessageSink([](const zelmor::ui::ShownMessage&) {});
        platform.setDialogAnswerer([](const zelmor::FileDialogRequest&) { return std::optional<std::string>(); });
        platform.setWindow(&window);
        form.OpenReturnStore = zelmor::SqliteReturnStore::opener();
        window.start(zb::HostArgs(zb::Coding(40, 1)));
        // Handles what the start has queued, so that it isn't charged to the first measured
        // opening.
        settle();
    }
    static void settle() {
        // Handling one event can post others, such as a paint after a layout, so one round might
        // stop too early.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    zelmor::ui::QtPlatform platform;
    zelmor::TFormZelmor form;
    zelmor::ui::MainWindow window;
};

// A benchmark function receives only its state, so main hands the window over here before the run.
// It is a local of main and must outlive the run.
Window* gWindow = nullptr;
int gListed = 0;

// A new History window each time, listed, shown and painted, as View >
// History opens it: this module's returns, every record a row.
void openHistory(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto begin = Clock::now();
        auto* w = new zelmor::ui::HistoryWindow(gWindow->window, gWindow->form);
        w->open();
        Window::settle();
        // The clock stops here, so counting the rows and deleting the window below are not part of
        // the result.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        gListed = w->model().rowCount();
        delete w;
    }
    // Guards against a good time for a list that is empty or cut short; the last window opened is
    // the one checked.
    if (gListed != kRecords) state.SkipWithError(("listed " + std::to_string(gListed) + " rows").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string rowsPath;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        // Our own option is kept from the benchmark library: --rows=out.txt leaves out.txt in
        // rowsPath, and the other arguments go on unchanged.
        if (a.rfind("--rows=", 0) == 0)
            rowsPath = a.substr(7);
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    // Must come before QApplication, which picks its platform when constructed. A value already in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees the program name alone, not the benchmark flags. QApplication keeps a reference to
    // this count, so it has to live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // A fixed style and font keep the painting work from following the desktop's settings.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    zb::ScratchDir dir("zelmor-bench-history-view");
    zb::WriteControllerLabels(dir.path());
    // Filled before the window exists. As dir is declared first, the window is also gone before
    // the directory is removed.
    fillHistory(dir.path() / zelmor::kDefaultHistoryFile);
    Window window(dir.path());
    gWindow = &window;

    // Odd counts, so the median is a run that took place: the sixth of 11 or the second of 3.
    const int reps = quick() ? 3 : 11;
    const double minTime = quick() ? 0.02 : 0.1;
    benchmark::RegisterBenchmark("history/return_off", [](benchmark::State& s) { returnCoding(s, false); })
        ->Repetitions(reps)
        ->DisplayAggregatesOnly(true)
        ->MinTime(minTime)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("history/return_on", [](benchmark::State& s) { returnCoding(s, true); })
        ->Repetitions(reps)
        ->DisplayAggregatesOnly(true)
        ->MinTime(minTime)
        ->Unit(benchmark::kMicrosecond);
    // Manual time makes the library use the seconds openHistory reports rather than its own clock.
    benchmark::RegisterBenchmark("history/open_100k", openHistory)
        ->UseManualTime()
        ->Repetitions(reps)
        ->DisplayAggregatesOnly(true)
        ->MinTime(minTime)
        ->Unit(benchmark::kMillisecond);

    zb::MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    zb::Rows rows(rowsPath);
    // These names must match the registered ones exactly. Times are in nanoseconds, while the
    // counters are in microseconds and are multiplied by 1e3 for display.
    const double on = collector.ns("history/return_on");
    const double off = collector.ns("history/return_off");
    const double onCpu = collector.counter("history/return_on", "cpu_us");
    const double offCpu = collector.counter("history/return_off", "cpu_us");
    // The sign is written separately, so Duration gets a positive difference. With 1.5e6 on and
    // 4e5 off the row shows a plus and 1.1e6 ns, within the limit of 5e6. A negative time on
    // either side fails the verdict.
    rows.row("History", "a return (exchange file, clipboard) with the history on, against off",
             zb::Duration(on) + " (processor " + zb::Duration(onCpu * 1e3) + ")",
             zb::Duration(off) + " (processor " + zb::Duration(offCpu * 1e3) + ")", (on >= off ? "+" : "-") + zb::Duration(on >= off ? on - off : off - on),
             "<= +5 ms",
             zb::Verdict(on >= 0 && off >= 0 && on - off <= 5e6));
    const double open = collector.ns("history/open_100k");
    rows.row("History", "History window opened on 100,000 records, listed and painted", zb::Duration(open), "", "",
             "< 100 ms", zb::Verdict(open >= 0 && open < 100e6));
    for (const std::string& failure : collector.failures()) rows.note("benchmark failed: " + failure);
    return 0;
}
