// Start-up to the first painted window, offscreen: the editor against a bare
// Qt program with the same widgets, run in turn, each as a fresh process that
// ends once its window has been painted the first time. Wall time from fork
// to exit and the child's peak resident memory.
#include "bench/fixtures.h"
#include "bench/results.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace zb = zelmor::bench;

namespace {

struct Sample {
    double ms = 0;     // wall time, fork to exit
    double cpuMs = 0;  // user + system time of the child: less moved by other load on the machine
    // Kilobytes, as Linux fills in ru_maxrss; the rows divide by 1024 to show MB.
    long rssKb = 0;
};

// Thrown when a run gives no usable figure. It does not derive from std::exception, so it needs a
// catch clause of its own, and main turns it into a MISSED row.
struct Failed {
    std::string what;
};

// Runs argv to its end with the offscreen platform; output goes to log.
// The offscreen platform, on a screen large enough for the editor's own size
// when a screen file is given (the default screen is 800 pixels wide, less
// than the editor's layout).
std::string gPlatform = "offscreen";
// the editor asked to end at its first painted window (the floor is told by --first-paint)
bool gFirstPaint = false;

Sample run(const std::vector<std::string>& argv, const fs::path& log) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) throw Failed{"fork failed"};
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", gPlatform.c_str(), 1);
        if (gFirstPaint) setenv("ZELMOR_EXIT_AFTER_FIRST_PAINT", "1", 1);
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) throw Failed{"wait4 failed"};
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string output;
        if (std::FILE* f = std::fopen(log.c_str(), "r")) {
            char buf[4096];
            output.assign(buf, std::fread(buf, 1, sizeof buf, f));
            std::fclose(f);
        }
        throw Failed{fs::path(argv[0]).filename().string() + " failed (wait status " + std::to_string(status) +
                     "): " + output};
    }
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return {std::chrono::duration<double, std::milli>(end - begin).count(), ms(usage.ru_utime) + ms(usage.ru_stime),
            usage.ru_maxrss};
}

// Instructions of one run under callgrind: unlike time, the same from run to run.
long long instructions(const std::vector<std::string>& argv, const fs::path& out, const fs::path& log) {
    // The measured program and its arguments follow valgrind's own options, so run() starts
    // valgrind and valgrind starts the program.
    std::vector<std::string> v = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out.string()};
    v.insert(v.end(), argv.begin(), argv.end());
    run(v, log);
    // Stays -1 when the output file cannot be opened or has no summary line.
    long long total = -1;
    if (std::FILE* f = std::fopen(out.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "summary: %lld", &total) == 1) break;
        std::fclose(f);
    }
    return total;
}

// Takes its own copy, so sorting leaves the caller's run order alone. The list must not be empty.
// An even count averages the middle two: 1, 2, 3, 4 gives 2.5.
template <class T>
double median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? static_cast<double>(v[n / 2])
                 : (static_cast<double>(v[n / 2 - 1]) + static_cast<double>(v[n / 2])) / 2;
}

std::string option(int argc, char** argv, const std::string& name, const std::string& fallback = "") {
    // The loop ends one short of the last argument, so a name without a value after it yields the
    // fallback. The first match wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name) return argv[i + 1];
    return fallback;
}

// A PNG's width and height from its header; 0 when it is no PNG.
std::pair<int, int> pngSize(const fs::path& path) {
    // 24 bytes reach to the end of the height: the 8-byte signature, the length and type of the
    // first chunk, then width at 16 and height at 20.
    unsigned char head[24] = {};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {0, 0};
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (got < sizeof head || std::memcmp(head + 1, "PNG", 3) != 0) return {0, 0};
    // PNG stores numbers with the high byte first: 00 00 03 20 is 3 * 256 + 32 = 800.
    auto be = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return {be(16), be(20)};
}

// The coding sheet written by the program's --sheet command: wall time
// (median) and peak memory (the largest of the runs) against a Qt program
// that only starts and ends.
void sheetRows(zb::Rows& rows, const fs::path& dir, const fs::path& program, const fs::path& floor, int runs) {
    const fs::path log = dir / "sheet.log";
    // Looked for beside the program named on the command line; main passes that path here, not its
    // scratch copy.
    const fs::path samples = program.parent_path() / "Labels" / "PN12345-CONTROLLER-UNIT-A-6Byte.xpl";
    const fs::path forty = zb::PlainLabelPath(dir);
    if (!fs::exists(samples)) throw Failed{"no sample label file at " + samples.string()};
    std::vector<double> floorMs;
    long floorKb = 0;
    for (int i = 0; i < runs; ++i) {
        const Sample s = run({floor.string(), "--gui-only"}, log);
        floorMs.push_back(s.ms);
        // Memory takes the largest run and time the median: one high peak already breaks a memory
        // limit, while one slow run may be other load.
        floorKb = std::max(floorKb, s.rssKb);
    }
    const double base = median(floorMs);
    struct Case {
        std::string what, coding;
        fs::path labels;
        std::string out;
        double limitMs;
    };
    // The limits are in milliseconds and are printed in seconds, so 200 appears as "<= 0.2 s". A
    // 6-byte coding is 12 hex digits.
    const std::vector<Case> cases = {
        {"sheet as HTML, 6-byte sample", "0A1B2C3D0580", samples, "sheet.html", 200},
        {"sheet as PDF, 6-byte sample", "0A1B2C3D0580", samples, "sheet.pdf", 500},
        {"sheet as PDF, 40 bytes", zb::Coding(40, 1), forty, "sheet40.pdf", 1000},
    };
    long peakKb = 0;
    for (const Case& c : cases) {
        const std::vector<std::string> argv = {program.string(), "--sheet",      c.coding, "--labels",
                                               c.labels.string(), "--received", c.coding,  "--module",
                                               "PN12345 CONTROLLER-UNIT-A", "-o",  (dir / c.out).string()};
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            const Sample s = run(argv, log);
            ms.push_back(s.ms);
            // Carried across the cases, because the one memory row at the end covers all these
            // commands.
            peakKb = std::max(peakKb, s.rssKb);
        }
        // A zero exit code alone does not show that a sheet was written, so the file must also
        // exist and hold something.
        if (!fs::exists(dir / c.out) || fs::file_size(dir / c.out) == 0) throw Failed{c.what + ": no file written"};
        const double t = median(ms);
        std::printf("%-32s %8.1f ms   floor %7.1f ms\n", c.what.c_str(), t, base);
        rows.row("Sheet", c.what + ", whole command (median of " + std::to_string(runs) + ")", zb::Fixed(t, 1) + " ms",
                 zb::Fixed(base, 1) + " ms", zb::Fixed(t / base, 2) + "x",
                 "<= " + zb::Fixed(c.limitMs / 1000, 1) + " s", zb::Verdict(t <= c.limitMs));
    }
    // The limit of 40 MB is compared in kilobytes, 40 * 1024 = 40960.
    rows.row("Sheet", "peak resident memory of those commands (largest run)", zb::Fixed(peakKb / 1024.0, 1) + " MB",
             zb::Fixed(floorKb / 1024.0, 1) + " MB", zb::Fixed(static_cast<double>(peakKb) / floorKb, 2) + "x",
             "<= 40 MB", zb::Verdict(peakKb <= 40 * 1024));
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path program = option(argc, argv, "--program");
    const fs::path floor = option(argc, argv, "--floor");
    bool counted = false;  // --instructions: one run of each under callgrind as well
    for (int i = 1; i < argc; ++i) counted = counted || std::string(argv[i]) == "--instructions";
    const int runs = std::max(1, std::atoi(option(argc, argv, "--runs", "21").c_str()));
    zb::Rows rows(option(argc, argv, "--rows"));
    if (program.empty() || floor.empty()) {
        std::fprintf(stderr, "usage: bench_startup --program ZELMOR --floor BARE_WINDOW [--runs N] [--rows FILE]\n");
        return 2;
    }

    try {
        // both programs in one scratch directory: the editor finds its labels
        // next to itself, with a 40-byte label file added to the samples
        zb::ScratchDir dir("zelmor-startup");
        const fs::path a = dir.path() / "zelmor";
        const fs::path b = dir.path() / "bench_bare_window";
        fs::copy_file(program, a);
        fs::copy_file(floor, b);
        if (fs::is_directory(program.parent_path() / "Labels"))
            fs::copy(program.parent_path() / "Labels", dir.path() / "Labels", fs::copy_options::recursive);
        zb::WriteControllerLabels(dir.path());

        // one screen for both, larger than either window
        const fs::path screen = dir.path() / "screen.json";
        zb::WriteFile(screen,
                      "{ \"screens\": [ { \"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": 1600, "
                      "\"height\": 1200, \"logicalDpiX\": 96, \"logicalDpiY\": 96 } ] }\n");
        gPlatform = "offscreen:configfile=" + screen.string();

        const fs::path shotA = dir.path() / "editor.png";
        const fs::path shotB = dir.path() / "floor.png";
        std::vector<std::string> editor = [&] {
            std::vector<std::string> v = {a.string(), "--screenshot", shotA.string()};
            for (const std::string& arg : zb::HostArgs(zb::Coding(40, 1))) v.push_back(arg);
            return v;
        }();
        // the floor shows the same coding, so that both draw the same glyphs
        std::vector<std::string> bare = {b.string(), "--screenshot", shotB.string(), "--coding", zb::Coding(40, 1)};
        const fs::path logA = dir.path() / "editor.log";
        const fs::path logB = dir.path() / "floor.log";

        // caches (font configuration, shared libraries) warm for both; the
        // floor then takes the editor's size, so that both paint as much
        run(editor, logA);
        const auto [wa, ha] = pngSize(shotA);
        if (wa == 0) throw Failed{"the editor wrote no screenshot"};
        bare.push_back("--size");
        bare.push_back(std::to_string(wa) + "x" + std::to_string(ha));
        for (int i = 0; i < 2; ++i) {
            run(editor, logA);
            run(bare, logB);
        }
        const auto [wb, hb] = pngSize(shotB);
        if (wb == 0) throw Failed{"the floor wrote no screenshot"};
        std::printf("screenshots: editor %dx%d, floor %dx%d\n", wa, ha, wb, hb);
        if (wa != wb || ha != hb) throw Failed{"the editor and the floor are not of one size"};

        // timed: each program ends once its window has been painted the first time
        editor.erase(editor.begin() + 1, editor.begin() + 3);
        bare.erase(bare.begin() + 1, bare.begin() + 3);
        bare.insert(bare.begin() + 1, "--first-paint");
        gFirstPaint = true;
        run(editor, logA);
        run(bare, logB);

        std::vector<double> ta, tb, ratios, ca, cb;
        std::vector<long> ma, mb;
        for (int i = 0; i < runs; ++i) {
            const Sample sa = run(editor, logA);
            const Sample sb = run(bare, logB);
            ta.push_back(sa.ms);
            tb.push_back(sb.ms);
            ma.push_back(sa.rssKb);
            mb.push_back(sb.rssKb);
            ratios.push_back(sa.ms / sb.ms);
            ca.push_back(sa.cpuMs);
            cb.push_back(sb.cpuMs);
            std::printf("run %2d  editor %7.1f ms %7.1f MB   floor %7.1f ms %7.1f MB\n", i + 1, sa.ms,
                        sa.rssKb / 1024.0, sb.ms, sb.rssKb / 1024.0);
        }
        const double timeA = median(ta), timeB = median(tb);
        const double memA = median(ma) / 1024.0, memB = median(mb) / 1024.0;
        const double timeRatio = timeA / timeB, memRatio = memA / memB;
        std::printf(
            "median  editor %7.1f ms %7.1f MB   floor %7.1f ms %7.1f MB   ratio %.2fx time (pairwise %.2fx), %.2fx "
            "memory\n",
            timeA, memA, timeB, memB, timeRatio, median(ratios), memRatio);

        const std::string n = std::to_string(runs);
        rows.row("Start-up", "to first painted window, wall time (median of " + n + ", A/B in turn)",
                 zb::Fixed(timeA, 1) + " ms", zb::Fixed(timeB, 1) + " ms",
                 zb::Fixed(timeRatio, 2) + "x (pairwise " + zb::Fixed(median(ratios), 2) + "x)", "<= 1.10x",
                 zb::Verdict(timeRatio <= 1.10));
        const double cpuA = median(ca), cpuB = median(cb);
        std::printf("cpu     editor %7.1f ms   floor %7.1f ms   ratio %.2fx\n", cpuA, cpuB, cpuA / cpuB);
        rows.row("Start-up", "CPU time, user + system (median of " + n + ")", zb::Fixed(cpuA, 1) + " ms",
                 zb::Fixed(cpuB, 1) + " ms", zb::Fixed(cpuA / cpuB, 2) + "x", "(less moved by other load)", "-");
        rows.row("Start-up", "peak resident memory (median of " + n + ")", zb::Fixed(memA, 1) + " MB",
                 zb::Fixed(memB, 1) + " MB", zb::Fixed(memRatio, 3) + "x", "<= 1.08x", zb::Verdict(memRatio <= 1.08));
        if (counted) {
            const long long ia = instructions(editor, dir.path() / "editor.callgrind", logA);
            const long long ib = instructions(bare, dir.path() / "floor.callgrind", logB);
            const double ratio = static_cast<double>(ia) / static_cast<double>(ib);
            std::printf("instructions  editor %lld   floor %lld   ratio %.3fx\n", ia, ib, ratio);
            rows.row("Start-up", "instructions to first painted window (callgrind, repeatable)",
                     zb::Fixed(static_cast<double>(ia) / 1e6, 1) + " M",
                     zb::Fixed(static_cast<double>(ib) / 1e6, 1) + " M", zb::Fixed(ratio, 3) + "x", "<= 1.10x", zb::Verdict(ratio <= 1.10));
        }
        try {
            gFirstPaint = false;
            sheetRows(rows, dir.path(), program, floor, std::max(3, runs / 4));
        } catch (const Failed& f) {
            std::fprintf(stderr, "bench_startup: %s\n", f.what.c_str());
            rows.row("Sheet", "the --sheet command", "failed: " + f.what, "", "", "<= 0.2 s / 0.5 s / 1 s", "MISSED");
        }
        rows.note("Start-up: both windows " + std::to_string(wa) + "x" + std::to_string(ha) +
                  " pixels on one offscreen screen of 1600x1200, each run from fork to the exit that follows its "
                  "window's first paint.");
    } catch (const Failed& f) {
        std::fprintf(stderr, "bench_startup: %s\n", f.what.c_str());
        rows.row("Start-up", "to first painted window", "failed: " + f.what, "", "", "<= 1.10x", "MISSED");
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
    return 0;
}
