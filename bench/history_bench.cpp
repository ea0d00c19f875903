// The history of returns: a return with the history on against the same
// return with it off (headless model, real files), the History window
// opened on a file of 100,000 records (offscreen, up to its first paint),
// and a file of 1,000,000 records: `zelmor --history` over it (time and
// peak memory of the program) and a keystroke in the window's filters.
#include "bench/fixtures.h"
#include "bench/results.h"
#include "form/overview_edits.h"
#include "form/window.h"
#include "form/headless_platform.h"
#include "store/sqlite_return_store.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QTableView>

#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zb = zelmor::bench;
namespace fs = std::filesystem;

namespace {

// True as soon as the variable is set, even to an empty string, since only a null result counts as
// unset. It cuts repetitions, minimum time and program runs, and drops the second pass over the
// filter keystrokes.
bool quick() {
    return std::getenv("ZELMOR_BENCH_QUICK") != nullptr;
}

// fillHistory writes this many rows and openHistory compares the listing's total with it, so both
// follow a change here.
constexpr int kRecords = 100000;

// Processor time of the calling thread only, so waiting for the disk and work on other threads are
// not in it. Only the difference of two readings means anything.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One return after a paste of another coding; the paste is the same work
// either way and is left out of the time.
void returnCoding(benchmark::State& state, bool history) {
    // Google Benchmark may call this function several times with different iteration counts. A
    // fresh directory each time means the history starts empty, which the count check at the end
    // relies on.
    zb::ScratchDir dir(history ? "zelmor-bench-history-on" : "zelmor-bench-history-off");
    zb::WriteControllerLabels(dir.path());
    zelmor::HeadlessPlatform platform(dir.path());
    std::unique_ptr<zelmor::TFormZelmor> formOwner = zelmor::makeForm(platform);
    zelmor::TFormZelmor& form = *formOwner;
    // The two hooks are the only difference between the on and off runs apart from the directory's
    // name, so the difference in time is the cost of the history. They are set before the form
    // starts.
    if (history) {
        form.OpenReturnStore = zelmor::SqliteReturnStore::opener();
        form.ChangesForHistory = [](const zelmor::TFormZelmor& f) { return zelmor::overview::changesOfWindow(f); };
    }
    const std::string received = zb::Coding(40, 1);
    form.start(zb::HostArgs(received));
    // Two codings used in turn, with seeds other than the received coding's, so that a paste does
    // not just repeat the one before it.
    const std::string codings[2] = {zb::Coding(40, 2), zb::Coding(40, 3)};
    // Picks the coding and counts the returns made; after the loop it is the number of records the
    // store must hold.
    std::size_t i = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.userPaste("Edit2", codings[i++ % 2]);
        state.ResumeTiming();
        // The processor time is read right around the click, because pausing the benchmark's timer
        // has no effect on this separate clock.
        const double before = threadCpuSeconds();
        form.userClick("SendAS");
        cpu += threadCpuSeconds() - before;
    }
    // the wall time waits for the disk and, on a busy machine, for the processor
    state.counters["cpu_us"] = cpu / static_cast<double>(state.iterations()) * 1e6;
    // Checked once after the loop, so the status text is that of the last return and the check
    // costs no measured time.
    if (form.StatusBar1->panelText(0) != "Coding returned")
        state.SkipWithError(("the return said: " + form.StatusBar1->panelText(0)).c_str());
    if (history && form.returnStore(false)->count() != static_cast<std::int64_t>(i))
        state.SkipWithError("not every return was recorded");
}

// kRecords returns of the module the window shows, in one transaction.
void fillHistory(const fs::path& file) {
    // Opened through the store first, because the insert prepared below needs the returns table to
    // exist. The result is not kept; the rows go in over a plain SQLite connection.
    zelmor::SqliteReturnStore::open(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    // Without an open transaction SQLite would commit each insert by itself, which would make
    // filling the file far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO returns (time, id1, id2, window_tag, label_file, label_sha256, received, returned,"
                       " changes) VALUES (?1, ?2, ?3, '', 'labels.xpl', ?4, ?5, ?6, ?7)",
                       -1, &insert, nullptr);
    const std::string sha(64, 'a');
    const std::string received = zb::Coding(40, 1);
    for (int n = 0; n < kRecords; ++n) {
        // Every row carries the part number and module name of the window's own module, since
        // openHistory expects its listing to count all kRecords of them.
        const std::string id1 = zb::kPartNumber;
        // Months 10 to 12 and days 10 to 19: n = 47 gives 2026-12-17T10:00:00Z. The pattern
        // repeats every 30 rows, so many records share a time and insertion order is not time
        // order.
        const std::string time = "2026-" + std::to_string(10 + n % 3) + "-1" + std::to_string(n % 10) + "T10:00:00Z";
        const std::string returned = zb::Coding(40, static_cast<unsigned>(n + 7));
        const std::string changes = "byte 0 bit " + std::to_string(n % 8) + " \"Heater on\": off -> on\n";
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, as these strings end with
        // the loop turn. The module name is a constant that outlives the statement, so
        // SQLITE_STATIC is enough for it.
        sqlite3_bind_text(insert, 1, time.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, id1.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, zb::kModuleName, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 4, sha.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, received.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, returned.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, changes.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // Readies the statement for the next row. A reset keeps the old bindings, but all seven
        // are bound anew each turn.
        sqlite3_reset(insert);
    }
    // The statement goes before the connection, as sqlite3_close refuses to close while a prepared
    // statement remains.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A complete editor on a given directory, started with a 40-byte coding. openHistory and the
// keystroke measurement take the form and the main window's events from it.
struct Window {
    explicit Window(const fs::path& dir) : platform(dir), formOwner(zelmor::makeForm(platform)), form(*formOwner), window(form, platform) {
        // Messages are dropped and file dialogs get an empty answer, so nothing here depends on a
        // user. Both are set before the start, which could already ask for them.
        platform.setMessageSink([](const zelmor::ui::ShownMessage&) {});
        platform.setDialogAnswerer([](const zelmor::FileDialogRequest&) { return std::optional<std::string>(); });
        platform.setWindow(&window);
        form.OpenReturnStore = zelmor::SqliteReturnStore::opener();
        window.start(zb::HostArgs(zb::Coding(40, 1)));
        settle();
    }
    // Handling one event can post others, such as a layout that leads to a paint, so the queue is
    // worked through three times. The fixed number keeps the work bounded.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // The order of these members matters: they are built from top to bottom, the form from the
    // platform and the window from both, and destroyed in reverse. Reordering them would hand out
    // references to objects not yet built.
    zelmor::ui::QtPlatform platform;
    std::unique_ptr<zelmor::TFormZelmor> formOwner;
    zelmor::TFormZelmor& form;
    zelmor::ui::MainWindow window;
};

// openHistory receives only the benchmark state, so it reaches the window through this pointer.
// main sets it before the benchmarks run and owns the window it points to.
Window* gWindow = nullptr;
// The rows held and the total found by the latest opening, kept beyond the loop so that they can
// be checked after it.
int gListed = 0;
std::int64_t gTotal = 0;

// A new History window each time, listed, shown and painted, as View >
// History opens it: this module's returns, the first page of them.
void openHistory(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto begin = Clock::now();
        auto* w = new zelmor::ui::HistoryWindow(gWindow->window.events(), gWindow->form);
        w->open();
        // Painting happens while events are handled, so this belongs inside the timed stretch.
        Window::settle();
        // The benchmark is registered with manual time, so this value is the one reported; reading
        // the counts and deleting the window below stay out of it.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        gListed = w->model().rowCount();
        gTotal = w->model().total();
        delete w;
    }
    // a page of rows held, all of them counted
    if (gListed != static_cast<int>(zelmor::kListingPage) || gTotal != kRecords)
        state.SkipWithError(("listed " + std::to_string(gListed) + " rows of " + std::to_string(gTotal)).c_str());
}

// ---- a million returns

constexpr int kMillion = 1000000;

// A million returns of 500 modules over a year, in a file of the earlier
// version (no mark, no filter indexes); opened for writing once, as the
// first return to it would, it gains them. Returns the seconds that took.
double fillMillion(const fs::path& file) {
    // The file is built with plain SQL and not through the store, because opening it with the
    // store is the step to be timed.
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    // The journal mode is set first, since SQLite cannot switch to or from WAL inside a
    // transaction. The closing BEGIN leaves a transaction open for the million inserts, ended by
    // the COMMIT below.
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; CREATE TABLE returns (id INTEGER PRIMARY KEY, time TEXT NOT NULL,"
                 " id1 TEXT NOT NULL, id2 TEXT NOT NULL, window_tag TEXT NOT NULL, label_file TEXT NOT NULL,"
                 " label_sha256 TEXT NOT NULL, received TEXT NOT NULL, returned TEXT NOT NULL, changes TEXT NOT NULL);"
                 "CREATE INDEX returns_module ON returns (id1, id2); PRAGMA user_version = 1; BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO returns (time, id1, id2, window_tag, label_file, label_sha256, received, returned,"
                       " changes) VALUES (?1, ?2, ?3, '', 'labels.xpl', ?4, ?5, ?6, ?7)",
                       -1, &insert, nullptr);
    const std::string sha(64, 'a');
    const std::string received = zb::Coding(40, 1);
    static const char* labels[] = {"Heater on", "Mirror fold", "Region Asia", "Seat memory", "Rain sensor",
                                   "Auto lock", "Fog lamps", "Trailer hitch"};
    char text[160];
    for (int n = 0; n < kMillion; ++n) {
        // Times rise with n and do not repeat. The last row, n = 999999, lies 30,999,969 s after
        // the start, at 2026-12-25T19:06:09Z, so the whole file stays within one year.
        const long long at = 1767225600LL + static_cast<long long>(n) * 31;  // from 2026-01-01, every 31 s
        const std::time_t t = static_cast<std::time_t>(at);
        std::tm utc{};
        gmtime_r(&t, &utc);
        char time[32];
        std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
        // Each of the 500 identifications gets 2000 rows. Multiples of 500 belong to the window's
        // own module; n = 42, 542 and so on give PN20042, the one typed in filterKeystrokes.
        const std::string id1 = n % 500 == 0 ? std::string(zb::kPartNumber) : "PN" + std::to_string(20000 + n % 500);
        const std::string returned = zb::Coding(40, static_cast<unsigned>(n + 7));
        // For n = 41 this is byte 1 bit 1 "Mirror fold". Bit and label both come from n % 8, so a
        // label keeps its bit.
        std::snprintf(text, sizeof text, "byte %d bit %d \"%s\": off -> on\n", n % 40, n % 8, labels[n % 8]);
        // The time and text buffers are overwritten for the next row, so SQLite has to copy them
        // here.
        sqlite3_bind_text(insert, 1, time, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, id1.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, zb::kModuleName, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 4, sha.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, received.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, returned.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, text, -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The clock starts after the commit and the close, so only the store's opening of the finished
    // file is measured.
    const auto begin = std::chrono::steady_clock::now();
    zelmor::SqliteReturnStore::open(file);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The values of -1 stand until a child has been waited for; a failed fork leaves them, and main
// tests for them before it accepts a time.
struct Run {
    double seconds = -1;
    long peakKb = -1;
    int status = -1;
};

// The program as a user starts it, its output thrown away.
Run runProgram(const fs::path& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    // execv wants writable char pointers, so the arguments are copied. The copies must not be
    // resized once their addresses are in argv. Everything is prepared before the fork, leaving
    // the child only a few system calls.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        // Only standard output is thrown away; error messages of the program still appear.
        dup2(null, 1);
        execv(name.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output
        // inherited from the parent, and 127 then shows up as the run's status.
        _exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    // wait4 gives the resource usage of this one child, where getrusage for children would mix in
    // earlier runs. On Linux ru_maxrss is in kilobytes.
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        run.peakKb = usage.ru_maxrss;
        // A child ended by a signal has no exit status and is given -1, which counts as a failure
        // like any other nonzero value.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// The median time and the largest peak of a few runs.
Run medianRun(const fs::path& program, const std::vector<std::string>& args, int runs) {
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) all.push_back(runProgram(program, args));
    std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    // With three runs this is the second fastest. There must be at least one run, or the index
    // would be out of range.
    Run median = all[all.size() / 2];
    // The peak and the status do not come from the median run alone: statuses 0, 0 and 1 give 1,
    // so one failed run is enough to miss the target.
    for (const Run& r : all) {
        median.peakKb = std::max(median.peakKb, r.peakKb);
        if (r.status != 0) median.status = r.status;
    }
    return median;
}

// Each keystroke of typing words into the three filter boxes of a History
// window listing all modules, from the key to the list shown again.
std::vector<double> filterKeystrokes(zelmor::ui::HistoryWindow& w) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    // One pair of words for each filter box, in the order identification, date, change text. Case
    // differs from the stored text on purpose of the search words only in part: "2026-1" spans
    // October to December, and no change text contains "trailer hatch", as the label says "hitch".
    const char* words[3][2] = {{"pn20042", "controller"}, {"2026-05-12", "2026-1"}, {"mirror fold", "trailer hatch"}};
    for (int k = 0; k < 3; ++k)
        for (const char* word : words[k]) {
            const QString text = QString::fromLatin1(word);
            // The box is given the growing beginnings of the word: "pn20042" makes seven
            // keystrokes, and the six words together make 57.
            for (int n = 1; n <= text.size(); ++n) {
                const auto begin = Clock::now();
                w.filterBox(k)->setText(text.left(n));
                Window::settle();
                ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
                std::printf("keystroke %d \"%s\": %.1f ms, %lld listed\n", k, qPrintable(text.left(n)), ms.back(),
                            static_cast<long long>(w.model().total()));
            }
            // Clearing is not timed; it brings back the unfiltered list, so that the next word's
            // first key starts from there.
            w.filterBox(k)->clear();
            Window::settle();
        }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    std::string rowsPath, programPath;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        // rfind with position 0 tests for a prefix. The two options handled here are kept from
        // Google Benchmark; the rest, with the program name, is passed on to it.
        if (a.rfind("--rows=", 0) == 0)
            rowsPath = a.substr(7);
        else if (a.rfind("--program=", 0) == 0)
            programPath = a.substr(10);
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    // Qt picks its platform when QApplication is constructed, so this has to come first. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A count of 1 hides the benchmark options from Qt. QApplication holds a reference to this
    // variable, so it must live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // A fixed style and font keep the painting independent of the desktop's settings.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    // Declared before the window, so that the directory is removed only after the window is gone.
    zb::ScratchDir dir("zelmor-bench-history-view");
    zb::WriteControllerLabels(dir.path());
    fillHistory(dir.path() / zelmor::kDefaultHistoryFile);
    Window window(dir.path());
    gWindow = &window;

    const int reps = quick() ? 3 : 11;
    const double minTime = quick() ? 0.02 : 0.1;
    // The results are looked up by these names further down, so a renamed benchmark must be
    // renamed there too.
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
    benchmark::RegisterBenchmark("history/open_100k", openHistory)
        ->UseManualTime()
        ->Repetitions(reps)
        ->DisplayAggregatesOnly(true)
        ->MinTime(minTime)
        ->Unit(benchmark::kMillisecond);

    zb::MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    zb::Rows rows(rowsPath);
    // The collector gives a negative value for a benchmark without a result, which is why the
    // verdicts below also ask for values of at least 0.
    const double on = collector.ns("history/return_on");
    const double off = collector.ns("history/return_off");
    const double onCpu = collector.counter("history/return_on", "cpu_us");
    const double offCpu = collector.counter("history/return_off", "cpu_us");
    // The limit of 5e6 is 5 ms in nanoseconds, and the counters in microseconds are multiplied by
    // 1e3 to match. The sign is written separately, with the difference always passed as a
    // positive amount.
    rows.row("History", "a return (exchange file, clipboard) with the history on, against off",
             zb::Duration(on) + " (processor " + zb::Duration(onCpu * 1e3) + ")",
             zb::Duration(off) + " (processor " + zb::Duration(offCpu * 1e3) + ")", (on >= off ? "+" : "-") + zb::Duration(on >= off ? on - off : off - on),
             "<= +5 ms",
             zb::Verdict(on >= 0 && off >= 0 && on - off <= 5e6));
    const double open = collector.ns("history/open_100k");
    rows.row("History", "History window opened on 100,000 records, listed and painted", zb::Duration(open), "", "",
             "< 100 ms", zb::Verdict(open >= 0 && open < 100e6));
    for (const std::string& failure : collector.failures()) rows.note("benchmark failed: " + failure);

    // a million returns, next to a copy of the program: --history reads the file beside it
    zb::ScratchDir million("zelmor-bench-history-1m");
    zb::WriteControllerLabels(million.path());
    const double upgrade = fillMillion(million.path() / zelmor::kDefaultHistoryFile);
    rows.note("a file of 1,000,000 returns of the earlier version took " + zb::Fixed(upgrade, 1) +
              " s at its first write to gain its mark and the filters' indexes");
    if (!programPath.empty()) {
        const fs::path program = million.path() / "zelmor";
        fs::copy_file(programPath, program, fs::copy_options::overwrite_existing);
        for (const char* format : {"text", "csv"}) {
            const Run run = medianRun(program, {"--history", "--format", format}, quick() ? 1 : 3);
            // A run that could not be measured has -1 seconds, which would pass the upper limit
            // alone. The peak is in kilobytes, so 100 * 1024 is 100 MB.
            const bool met = run.status == 0 && run.seconds >= 0 && run.seconds <= 5 && run.peakKb <= 100 * 1024;
            rows.row("History", std::string("zelmor --history --format ") + format + " over 1,000,000 returns",
                     zb::Fixed(run.seconds, 2) + " s, peak " + zb::Fixed(static_cast<double>(run.peakKb) / 1024, 0) +
                         " MB" + (run.status == 0 ? "" : " (exit status " + std::to_string(run.status) + ")"),
                     "", "", "<= 5 s, <= 100 MB", zb::Verdict(met));
        }
    } else {
        rows.note("zelmor --history over 1,000,000 returns not measured: no --program=PATH given");
    }
    {
        // The block ends this window's life before the million directory is removed.
        Window big(million.path());
        auto* w = new zelmor::ui::HistoryWindow(big.window.events(), big.form);
        w->open();
        // Index 1 must be the scope of all modules: the check below expects the full million,
        // while the window's own module has only 2000 rows.
        w->scopeBox()->setCurrentIndex(1);
        Window::settle();
        // The window must know of all the returns while holding fewer than 1000 rows; a listing
        // that loaded everything would miss the target however fast its keys were.
        const bool paged = w->model().rowCount() < 1000 && w->model().total() == kMillion;
        std::vector<double> ms = filterKeystrokes(*w);
        if (!quick()) {
            const std::vector<double> again = filterKeystrokes(*w);
            // Both passes type the same words, so entry i is the same key in each. Keeping the
            // faster one removes delays from other load: 90 ms and 60 ms count as 60 ms.
            for (std::size_t i = 0; i < ms.size(); ++i) ms[i] = std::min(ms[i], again[i]);
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2], slowest = sorted.back();
        // The keystroke times are in milliseconds and Duration takes nanoseconds, hence the factor
        // 1e6. The verdict goes by the slowest key, not the median.
        rows.row("History",
                 "a filter keystroke in the History window over 1,000,000 returns (" + std::to_string(ms.size()) +
                     " keys: identification, date, change text; the slowest)",
                 zb::Duration(slowest * 1e6) + " (median " + zb::Duration(median * 1e6) + ")", "", "", "<= 150 ms",
                 zb::Verdict(paged && slowest <= 150));
        if (!paged)
            rows.note("the History window held " + std::to_string(w->model().rowCount()) + " rows of " +
                      std::to_string(w->model().total()) + " when it opened on 1,000,000 returns");
        // The History window uses the form and events of big, so it is deleted while big still
        // exists.
        delete w;
    }
    return 0;
}
