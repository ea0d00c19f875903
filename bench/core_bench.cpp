// Headless user actions, their growth with coding length and field entries,
// and label parsing against reading the same lines with nothing else.
#include "form/window.h"
#include "form/headless_platform.h"
#include "bench/fixtures.h"
#include "bench/results.h"
#include "core/label_tables.h"
#include "core/line_source.h"
#include "core/long_coding_reader.h"
#include "describe/companion_view.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zb = zelmor::bench;
using zelmor::TFormZelmor;

namespace {

// Only the variable's presence counts: set to an empty string or to "0" it still asks for the
// quick run.
bool quick() {
    return std::getenv("ZELMOR_BENCH_QUICK") != nullptr;
}
// Both counts are odd, so the median of the repetitions is one of the measured values and not the
// mean of two.
int repetitions() {
    return quick() ? 3 : 11;
}
// Lower than repetitions() because it is multiplied by every point of every series: the loops in
// main register 28 benchmarks by length and 24 by entries.
int scalingRepetitions() {
    return quick() ? 2 : 5;
}

// A started editor in a program directory of its own.
struct Editor {
    // The labels have to be in the directory before the form is made and started on it. Google
    // Benchmark may call a benchmark function several times, and each call builds an Editor of its
    // own; that work stays outside the timed loop.
    explicit Editor(const std::function<void(const std::filesystem::path&)>& writeLabels, const std::string& coding)
        : platform(dir.path()) {
        writeLabels(dir.path());
        form = makeForm(platform);
        form->start(zb::HostArgs(coding));
    }
    // A message box means the action did not run as the benchmark meant.
    bool quiet(benchmark::State& state, const char* when) {
        // Called before the loop, to catch a trial action that failed, and again after it, to
        // catch a message raised during the timed actions. Only the first message is reported.
        if (platform.messages().empty()) return true;
        state.SkipWithError((std::string(when) + ": " + platform.messages().front()).c_str());
        return false;
    }

    // The order of these three members matters: platform is built from dir.path(), so dir comes
    // first, and form is destroyed first, while the platform and the directory it was started with
    // still exist.
    zb::ScratchDir dir;
    zelmor::HeadlessPlatform platform;
    std::unique_ptr<TFormZelmor> form;
};

void controllerLabels(const std::filesystem::path& dir) {
    zb::WriteControllerLabels(dir);
}

// names("E_Byte", 2) gives E_Byte0 and E_Byte1. Built before the timed loop, so that putting the
// strings together is not measured.
std::vector<std::string> names(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// ---- one action each, on a 40-byte coding with the controller's labels

// A bit box of a byte with bit labels: the bit goes into the coding, which
// is written back into the coding box and refreshed.
void bitClick(benchmark::State& state, int codingBytes) {
    Editor e(controllerLabels, zb::Coding(codingBytes, 1));
    // Selects the first byte, so that the click on CB3 has a byte to act on.
    e.form->userClick("E_Byte0");
    const std::string before = e.form->CodingText;
    e.form->userClick("CB3");
    // One untimed click proves that the action does something; a click without effect would
    // otherwise look very fast. After SkipWithError the range-for loop below runs no iteration, so
    // no return is needed here.
    if (e.form->CodingText == before) state.SkipWithError("the bit click did not change the coding");
    if (!e.quiet(state, "bit click")) return;
    for (auto _ : state) e.form->userClick("CB3");
    e.quiet(state, "bit click");
}

// Every byte box in turn: bytes with bit labels, fields, notes and overrides.
void byteSelection(benchmark::State& state) {
    Editor e(controllerLabels, zb::Coding(40, 1));
    const auto boxes = names("E_Byte", 40);
    std::size_t i = 0;
    e.form->userClick("E_Byte1");
    // SelectedByte counts from 1 while the box names count from 0: E_Byte1 selects byte 2.
    if (e.form->SelectedByte != 2) state.SkipWithError("the byte box click did not select its byte");
    if (!e.quiet(state, "byte selection")) return;
    for (auto _ : state) {
        e.form->userClick(boxes[i]);
        // Runs 0 to 39 and back to 0, so the reported time is an average over the bytes visited,
        // not the cost of one of them.
        i = (i + 1) % boxes.size();
    }
    e.quiet(state, "byte selection");
}

// A whole coding pasted into the coding box; two codings in turn, so each
// paste changes it.
void pasteCoding(benchmark::State& state, int codingBytes) {
    Editor e(controllerLabels, zb::Coding(codingBytes, 1));
    // Both differ in their second argument from the coding the editor was started with, so the
    // check below can tell a paste that worked from one that was ignored.
    const std::string codings[2] = {zb::Coding(codingBytes, 2), zb::Coding(codingBytes, 3)};
    e.form->userPaste("Edit2", codings[0]);
    if (e.form->CodingText != codings[0]) state.SkipWithError("the paste did not become the coding");
    if (!e.quiet(state, "paste")) return;
    // codings[0] is already in the box after the trial paste, so the loop starts with the other
    // one and its first paste is a change too.
    std::size_t i = 1;
    for (auto _ : state) {
        e.form->userPaste("Edit2", codings[i]);
        i ^= 1;
    }
    e.quiet(state, "paste");
}

// The same coding typed key by key: each key is a change of its own.
void typeCoding(benchmark::State& state) {
    Editor e(controllerLabels, zb::Coding(40, 1));
    const std::string codings[2] = {zb::Coding(40, 2), zb::Coding(40, 3)};
    std::size_t i = 0;
    for (auto _ : state) {
        e.form->userType("Edit2", codings[i]);
        i ^= 1;
    }
    // i already points at the coding that would come next, so i ^ 1 is the one typed last: after a
    // single iteration i is 1 and codings[0] must be in the form. The check stands after the loop
    // because nothing is typed before it.
    if (e.form->CodingText != codings[i ^ 1]) state.SkipWithError("typing did not become the coding");
    e.quiet(state, "typing");
}

// An option of the selected byte's first field, two options in turn.
void fieldChoice(benchmark::State& state) {
    Editor e(controllerLabels, zb::Coding(40, 1));
    e.form->userClick("E_Byte1");
    if (e.form->ComboBox1->count() < 2) {
        state.SkipWithError("byte 1 shows no option list");
        return;
    }
    e.form->userChoose("ComboBox1", 1);
    // Two choices are compared with each other and not with the starting coding, which might
    // already hold the first option.
    const std::string one = e.form->CodingText;
    e.form->userChoose("ComboBox1", 2);
    if (e.form->CodingText == one) state.SkipWithError("the field choice did not change the coding");
    if (!e.quiet(state, "field choice")) return;
    // The trial ended on option 2, so the first timed choice is option 1 and changes the coding.
    int index = 1;
    for (auto _ : state) {
        e.form->userChoose("ComboBox1", index);
        index ^= 3;  // 1, 2, 1, ...
    }
    e.quiet(state, "field choice");
}

// ---- growth with the number of field entries of the selected byte

struct EntryLabels {
    // Held in the object so that the call operator keeps the one-argument form that Editor's
    // writeLabels takes.
    int entries;
    void operator()(const std::filesystem::path& dir) const {
        zb::WriteFile(zb::PlainLabelPath(dir), zb::FieldEntryLabels(entries));
    }
};

// The entry count comes from Arg(n) in main. It may be 0, and then the option list has to be
// empty.
void byteSelectionByEntries(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    Editor e(EntryLabels{entries}, zb::Coding(40, 1));
    e.form->userClick("E_Byte0");
    // The series is plotted against this number, so a list that was cut short would make the
    // growth look flatter than it is.
    if (e.form->ComboBox1->count() != entries) state.SkipWithError("the option list does not hold every entry");
    if (!e.quiet(state, "byte selection")) return;
    // Byte 0 is already selected, so selecting the same byte again is what is timed; byteSelection
    // measures the change from byte to byte.
    for (auto _ : state) e.form->userClick("E_Byte0");
    e.quiet(state, "byte selection");
}

// Needs at least two entries: with one, the first and the last option are the same and no choice
// would change anything. main registers it only for n >= 2.
void fieldChoiceByEntries(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    Editor e(EntryLabels{entries}, zb::Coding(40, 1));
    e.form->userClick("E_Byte0");
    if (e.form->ComboBox1->count() != entries) state.SkipWithError("the option list does not hold every entry");
    const int last = entries - 1;
    e.form->userChoose("ComboBox1", last);
    char code[4];
    std::snprintf(code, sizeof code, "%02X", last);
    // Option number n is expected to write n as the first byte of the coding. With 53 entries the
    // last index is 52, so the coding has to start with "34".
    if (e.form->CodingText.substr(0, 2) != code) state.SkipWithError("the field choice did not write its code");
    if (!e.quiet(state, "field choice")) return;
    // The trial left the last option chosen, so the loop begins with option 0 and then swaps
    // between the two ends of the list.
    int index = 0;
    for (auto _ : state) {
        e.form->userChoose("ComboBox1", index);
        index = index == 0 ? last : 0;
    }
    e.quiet(state, "field choice");
}

// ---- label parsing

struct LabelFile {
    // Becomes the last part of the benchmark names, as in "parse/lines_only/1MB", by which
    // writeRows finds the results again.
    std::string name;
    std::filesystem::path path;
    std::size_t bytes = 0;
    // Line feeds in the file, needed for the check against readerLines. Set only for the bulk
    // files; the files of unusual shape leave it at 0.
    int lines = 0;
};

// Each iteration loads the file anew, clears the table and parses. The table is allocated once
// outside the loop, but clearing it is part of the measured time, so every pass starts from the
// same state. The benchmark keeps only the pointer, so the LabelFile must live until the run is
// over.
void startupReader(benchmark::State& state, const LabelFile* file) {
    auto table = std::make_unique<zelmor::ByteLabelTable>();
    for (auto _ : state) {
        zelmor::LineSource source = zelmor::LineSource::fromFile(file->path);
        zelmor::ClearByteLabels(*table);
        zelmor::ReadLongCodingSection(source, *table, zelmor::ReaderVariant::Startup);
        benchmark::DoNotOptimize(table->data());
    }
    // Multiplied as 64-bit numbers, since iterations times a file of 20 MB soon passes the 32-bit
    // range.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file->bytes));
}

// The floor: the same file's lines, read and dropped.
void linesOnly(benchmark::State& state, const LabelFile* file) {
    // The file is opened in every iteration, as the reader loads it in every iteration; otherwise
    // the ratio of the two would not compare like with like. Binary mode leaves the carriage
    // return at the end of each line.
    for (auto _ : state) {
        std::ifstream in(file->path, std::ios::binary);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file->bytes));
}

// The reader's own two first steps, to tell where its time goes.
void loadOnly(benchmark::State& state, const LabelFile* file) {
    // Times the load alone. Set against loadAndSplit it shows the cost of cutting lines, and
    // loadAndSplit against startupReader shows the cost of the parsing itself.
    for (auto _ : state) {
        zelmor::LineSource source = zelmor::LineSource::fromFile(file->path);
        benchmark::DoNotOptimize(source.eof());
    }
}

// The sizes are added up so that each line's result is used.
void loadAndSplit(benchmark::State& state, const LabelFile* file) {
    for (auto _ : state) {
        zelmor::LineSource source = zelmor::LineSource::fromFile(file->path);
        std::size_t n = 0;
        while (!source.eof()) n += source.readLine().size();
        benchmark::DoNotOptimize(n);
    }
}

// Counts the lines the reader took, to know it read the whole file.
class LineCount : public zelmor::ReaderTrace {
  public:
    // Keeps the number of the latest line and does not count calls, so several events for one line
    // do no harm. It stays 0 if no line is reported.
    void lineSeen(int lineNumber, zelmor::ReaderEvent) override { last = lineNumber; }
    int last = 0;
};

// The same read as in startupReader, but with a trace attached and outside any timing, so the
// trace does not weigh on the measured runs.
int readerLines(const LabelFile& file) {
    auto table = std::make_unique<zelmor::ByteLabelTable>();
    zelmor::LineSource source = zelmor::LineSource::fromFile(file.path);
    LineCount count;
    zelmor::ReadLongCodingSection(source, *table, zelmor::ReaderVariant::Startup, &count);
    return count.last;
}

// One pass each, for valgrind --tool=callgrind --toggle-collect=zelmor_profile_*: the
// instruction counts of exactly one read, without the file being made.
extern "C" __attribute__((noinline)) void zelmor_profile_reader(const LabelFile* f) {
    // The allocation of the table lies inside the function and is therefore part of the collected
    // counts, unlike in startupReader, where it is outside the loop.
    auto table = std::make_unique<zelmor::ByteLabelTable>();
    zelmor::LineSource source = zelmor::LineSource::fromFile(f->path);
    zelmor::ReadLongCodingSection(source, *table, zelmor::ReaderVariant::Startup);
    benchmark::DoNotOptimize(table->data());
}

// Does the work of one iteration of linesOnly, to be set against zelmor_profile_reader.
extern "C" __attribute__((noinline)) void zelmor_profile_floor(const LabelFile* f) {
    std::ifstream in(f->path, std::ios::binary);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) ++n;
    benchmark::DoNotOptimize(n);
}

// ---- files of unusual shape

// One label line of `bytes` characters among ordinary ones: its text is kept
// only to the bound, so the read costs little more than the file's load.
std::string longLineLabels(std::size_t bytes) {
    // The long text belongs to bit 1 of byte 0, between two ordinary bits of the same byte, so the
    // reader has to get past it to reach "After". The file is a little larger than `bytes`, by the
    // lines around it.
    return "Header\r\nLC,00,0,Short\r\nLC,00,1," + std::string(bytes, 'w') + "\r\nLC,00,2,After\r\n;end\r\n";
}

// A million bit lines, each changing its slot: lint looks at every line twice.
std::string millionLines() {
    std::string text = "Header\r\n";
    for (int i = 0; i < 1000000; ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "LC,%02d,%d,Label %d\r\n", (i / 8) % 41, i % 8, i);
        text += line;
    }
    return text + ";end\r\n";
}

// Byte 0 selected in an editor started with such a file, byte 1 between:
// the selection once cost seconds when the whole line was kept as its text.
void selectLongLineByte(benchmark::State& state, const LabelFile* file) {
    Editor e(
        [file](const std::filesystem::path& dir) {
            // copy_file does not create missing directories, so the parent of the label path has
            // to exist first.
            std::filesystem::create_directories(zb::PlainLabelPath(dir).parent_path());
            std::filesystem::copy_file(file->path, zb::PlainLabelPath(dir));
        },
        zb::Coding(40, 1));
    // Byte 1 goes first so that the click on byte 0 is a real change of selection, in the trial as
    // in the loop.
    e.form->userClick("E_Byte1");
    e.form->userClick("E_Byte0");
    if (e.form->SelectedByte != 1 || e.form->Label12->text().empty())
        state.SkipWithError("byte 0 does not show the long line's label");
    if (!e.quiet(state, "byte selection")) return;
    // One iteration is two clicks, so the reported time covers both selections.
    for (auto _ : state) {
        e.form->userClick("E_Byte1");
        e.form->userClick("E_Byte0");
    }
    e.quiet(state, "byte selection");
}

// The findings go into a string stream made anew for each pass: the cost of formatting them is
// included, that of a terminal or an output file is not.
void lintFile(benchmark::State& state, const LabelFile* file) {
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(zelmor::companion::lint(file->path, out));
    }
}

const std::vector<int> kLengths = {1, 2, 3, 4, 5, 8, 10, 16, 20, 24, 30, 32, 36, 40};
// Starts at 0 for byte selection. The field choice uses only the values from 2 upwards, both in
// main and in writeRows.
const std::vector<int> kEntries = {0, 1, 2, 4, 8, 13, 16, 20, 26, 32, 40, 48, 53};

// Matches the name Google Benchmark forms for a benchmark registered with Arg(n), so the series by
// length, which put n into the name themselves, and those by entries, which use Arg, are looked up
// in the same way.
std::string series(const std::string& name, int n) {
    return name + "/" + std::to_string(n);
}

// Finds each result by name, so the names here must stay the same as those registered in main; a
// mismatch leaves a row without its time. A negative time is treated as no result.
void writeRows(const zb::MedianCollector& m, zb::Rows& rows, const std::vector<LabelFile>& files) {
    const std::string head = "Action, headless model";
    // Heads the rows of single actions; the target below it is in nanoseconds, so 100e3 is the "<
    // 100 us" printed in the row.
    constexpr double kActionTarget = 100e3;
    auto action = [&](const std::string& name, const std::string& measure) {
        const double ns = m.ns(name);
        rows.row(head, measure, zb::Duration(ns), "", "", "< 100 us", zb::Verdict(ns >= 0 && ns < kActionTarget));
    };
    action("headless/bit_click", "bit click, write-back and refresh (40-byte coding)");
    action("headless/byte_selection", "byte selection (each of the 40 bytes in turn)");
    action("headless/paste_coding", "paste a 40-byte coding");
    action("headless/field_choice", "field choice (option list)");
    // 40 bytes are 80 hexadecimal digits, hence 80 changes in one iteration. The time is shown
    // without a verdict.
    const double typed = m.ns("headless/type_coding");
    rows.row(head, "type a 40-byte coding, 80 keys (each key a change)", zb::Duration(typed), "", "", "(no target)",
             "-");

    for (const LabelFile& f : files) {
        const double reader = m.ns("parse/startup_reader/" + f.name);
        const double floor = m.ns("parse/lines_only/" + f.name);
        // Decimal megabytes, although main sizes the files in powers of two. 1.05 MB read in
        // 2,000,000 ns, or 0.002 s, is printed as 525 MB/s.
        const double mb = static_cast<double>(f.bytes) / 1e6;
        const double ratio = reader / floor;
        const bool small = f.name == "1MB";
        // the product's goal for a 1 MB file: within 2x of getline; larger files within 3x
        const double limit = small ? 2.0 : 3.0;
        // Both times must be positive, because two missing results of the same negative value
        // would give a ratio of 1 and pass. A ratio of 2.5 is met for the 20 MB file and missed
        // for the 1 MB file, which must also stay below 10 ms.
        const bool met = reader > 0 && floor > 0 && ratio <= limit && (!small || reader < 10e6);
        rows.row("Label parsing", f.name + " through the start-up reader",
                 zb::Duration(reader) + ", " + zb::Fixed(mb / (reader / 1e9), 0) + " MB/s",
                 zb::Duration(floor) + ", " + zb::Fixed(mb / (floor / 1e9), 0) + " MB/s", zb::Fixed(ratio, 2) + "x",
                 small ? "< 10 ms, <= 2x floor" : "<= 3x floor", zb::Verdict(met));
        // Shown against the same floor as the row above, to tell which stage a high ratio comes
        // from. These rows carry no verdict.
        const double load = m.ns("parse/load_only/" + f.name);
        const double split = m.ns("parse/load_and_split/" + f.name);
        rows.row("Label parsing", f.name + ": of which file load / load + line split",
                 zb::Duration(load) + " / " + zb::Duration(split), "",
                 zb::Fixed(load / floor, 2) + "x / " + zb::Fixed(split / floor, 2) + "x", "(diagnostic)", "-");
    }

    auto growth = [&](const std::string& name, const std::vector<int>& ns, const std::string& measure,
                      const std::string& unit) {
        std::vector<std::pair<int, double>> points;
        for (int n : ns) {
            const double t = m.ns(series(name, n));
            // A point without a result is left out and the growth is judged on the remaining ones.
            if (t < 0) continue;
            points.emplace_back(n, t);
            rows.point(name, n, t);
        }
        const zb::Growth g = zb::Analyse(points);
        // Fewer than two points show no growth at all, so the row is a plain MISSED whatever the
        // analysis returned.
        rows.row("Scaling", measure,
                 zb::Duration(g.first) + " -> " + zb::Duration(g.last) + ", " + zb::Fixed(g.perStep, 0) + " ns/" +
                     unit + ", far-end exponent " + zb::Fixed(g.exponent, 2),
                 "", "", "flat or linear",
                 points.size() < 2 ? "MISSED"
                 : g.met           ? g.verdict
                                   : "MISSED: " + g.verdict);
    };
    growth("scaling/bit_click_by_length", kLengths, "bit click vs coding length 1..40 bytes", "byte");
    growth("scaling/paste_by_length", kLengths, "paste vs coding length 1..40 bytes", "byte");
    growth("scaling/byte_selection_by_entries", kEntries, "byte selection vs field entries 0..53", "entry");
    // The same cut at 2 as in main, where smaller counts are not registered for the field choice.
    std::vector<int> choices;
    for (int n : kEntries)
        if (n >= 2) choices.push_back(n);
    growth("scaling/field_choice_by_entries", choices, "field choice vs field entries 2..53", "entry");

    for (const char* size : {"10MB_line", "50MB_line"}) {
        // These files are not in `files`; their results are reached by the fixed names given to
        // them in main.
        const double longLine = m.ns(std::string("shape/startup_reader/") + size);
        const double longFloor = m.ns(std::string("shape/lines_only/") + size);
        rows.row("Label parsing",
                 std::string("one ") + (size[0] == '1' ? "10" : "50") +
                     " MB line through the start-up reader (text kept to the bound)",
                 zb::Duration(longLine), zb::Duration(longFloor), zb::Fixed(longLine / longFloor, 2) + "x",
                 "<= 3x floor", zb::Verdict(longLine > 0 && longFloor > 0 && longLine <= 3 * longFloor));
    }
    const double select = m.ns("shape/select_byte0/10MB_line");
    // The limit for a single action is applied here to the pair of clicks that makes up one
    // iteration.
    rows.row("Action, headless model", "select byte 1, then byte 0 whose label line is 10 MB long",
             zb::Duration(select), "", "", "< 100 us", zb::Verdict(select >= 0 && select < kActionTarget));
    const double lint = m.ns("shape/lint/1M_lines");
    const double lintRead = m.ns("shape/startup_reader/1M_lines");
    // The column that elsewhere holds the floor shows the start-up reader's time on the same file,
    // since lines_only is not registered for it.
    rows.row("Label parsing", "--lint of a million-line file (both readers, every line)", zb::Duration(lint),
             zb::Duration(lintRead), zb::Fixed(lint / lintRead, 2) + "x", "(no target)", "-");

    for (const std::string& failure : m.failures()) {
        rows.note("benchmark failed: " + failure);
        // The benchmark's name is taken as the text before the first colon; without a colon, find
        // returns npos and the whole text is used. The row makes a failure count as missed even
        // where no row above shows it.
        rows.row("Action, headless model", "benchmark " + failure.substr(0, failure.find(':')), "failed", "", "", "-",
                 "MISSED");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // --rows=FILE: where the table's rows go; the rest is Google Benchmark's
    std::string profile;  // --profile=reader|floor: one read of the 1 MB file, nothing else
    std::string rowsPath;
    std::vector<char*> args;
    bool interleaving = false;
    // Starts at 0 so that the program name stays the first argument, as Initialize expects. The
    // two options of this program are taken out here and never reach the library.
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--rows=", 0) == 0) {
            rowsPath = a.substr(7);
            continue;
        }
        if (a.rfind("--profile=", 0) == 0) {
            // An empty value leaves `profile` empty, which is the same as not giving the option:
            // the full run takes place.
            profile = a.substr(10);
            continue;
        }
        // Any setting given by the caller wins, "=false" included; the default below is then not
        // added.
        if (a.rfind("--benchmark_enable_random_interleaving", 0) == 0) interleaving = true;
        args.push_back(argv[i]);
    }
    // repetitions of the measure and its floor alternate, so a slow spell of
    // the machine falls on both
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!interleaving) args.push_back(interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    const double minTime = quick() ? 0.01 : 0.05;
    // Returns the registered benchmark so that a caller can chain more onto it, as the series by
    // entries do with Arg. MinTime is in seconds and applies to each repetition.
    auto add = [&](const std::string& name, auto fn, int reps) {
        return benchmark::RegisterBenchmark(name.c_str(), fn)
            ->Repetitions(reps)
            ->DisplayAggregatesOnly(true)
            ->MinTime(minTime)
            ->Unit(benchmark::kMicrosecond);
    };

    add(
        "headless/bit_click", [](benchmark::State& s) { bitClick(s, 40); }, repetitions());
    add("headless/byte_selection", byteSelection, repetitions());
    add(
        "headless/paste_coding", [](benchmark::State& s) { pasteCoding(s, 40); }, repetitions());
    add("headless/field_choice", fieldChoice, repetitions());
    add("headless/type_coding", typeCoding, repetitions());

    // n is captured by value because the lambdas run only in RunSpecifiedBenchmarks, long after
    // this loop has ended.
    for (int n : kLengths) {
        add(
            series("scaling/bit_click_by_length", n), [n](benchmark::State& s) { bitClick(s, n); },
            scalingRepetitions());
        add(
            series("scaling/paste_by_length", n), [n](benchmark::State& s) { pasteCoding(s, n); },
            scalingRepetitions());
    }
    for (int n : kEntries) {
        add("scaling/byte_selection_by_entries", byteSelectionByEntries, scalingRepetitions())->Arg(n);
        if (n >= 2) add("scaling/field_choice_by_entries", fieldChoiceByEntries, scalingRepetitions())->Arg(n);
    }

    zb::ScratchDir dir;
    // The benchmarks keep pointers to the elements, so the vector is filled completely first and
    // registered from in a second loop. Adding a file after that could move the elements and leave
    // the pointers dangling.
    std::vector<LabelFile> files;
    std::vector<std::pair<const char*, std::size_t>> sizes = {{"1MB", 1u << 20}, {"20MB", 20u << 20}};
    // A profile reads only the 1 MB file, so the larger one is not made.
    if (!profile.empty()) sizes.resize(1);
    for (auto [name, size] : sizes) {
        LabelFile f;
        f.name = name;
        f.path = dir.path() / (std::string("bulk-") + name + ".xpl");
        const std::string text = zb::BulkLabels(size);
        // The size is taken from the text itself, not from the size asked for, so the throughput
        // rests on the bytes really written.
        f.bytes = text.size();
        for (char c : text) f.lines += c == '\n';
        zb::WriteFile(f.path, text);
        files.push_back(f);
    }
    // Must be a reference: &f is handed to the benchmarks, and the address of a loop copy would be
    // invalid by the time they run.
    for (const LabelFile& f : files) {
        // the whole file is section: a reader that stopped early would look fast
        const int read = readerLines(f);
        if (read < f.lines - 1) {
            std::fprintf(stderr, "bench: the start-up reader stopped at line %d of %d in %s\n", read, f.lines,
                         f.name.c_str());
            return 1;
        }
        // The limit of 4 MiB lies between the two bulk files. The large one runs a single
        // iteration per repetition, while the small one repeats until the minimum time is reached.
        const bool big = f.bytes > (4u << 20);
        const int reps = big ? (quick() ? 3 : 11) : repetitions();
        for (auto [kind, fn] :
             {std::pair<const char*, void (*)(benchmark::State&, const LabelFile*)>{"startup_reader", startupReader},
              {"lines_only", linesOnly},
              {"load_only", loadOnly},
              {"load_and_split", loadAndSplit}}) {
            auto* b = benchmark::RegisterBenchmark((std::string("parse/") + kind + "/" + f.name).c_str(), fn, &f)
                          ->Repetitions(reps)
                          ->DisplayAggregatesOnly(true)
                          ->Unit(benchmark::kMillisecond);
            if (big)
                b->Iterations(1);
            else
                b->MinTime(minTime);
        }
    }

    // shapes that once cost seconds: a very long line, and lint of many lines
    std::vector<LabelFile> shapes;
    // Left out when profiling, which needs none of these files.
    if (profile.empty()) {
        // All three texts exist in memory at once until the loop ends, over 60 MB in the two long
        // lines alone.
        for (auto [name, text] : {std::pair<const char*, std::string>{"10MB_line", longLineLabels(10u << 20)},
                                  {"50MB_line", longLineLabels(50u << 20)},
                                  {"1M_lines", millionLines()}}) {
            LabelFile f;
            f.name = name;
            f.path = dir.path() / (std::string("shape-") + name + ".xpl");
            f.bytes = text.size();
            zb::WriteFile(f.path, text);
            shapes.push_back(f);
        }
        // As with `files`, registration waits until the vector is complete, because the pointers
        // into it are used later.
        for (const LabelFile& f : shapes) {
            const int reps = quick() ? 3 : 5;
            std::vector<std::pair<const char*, void (*)(benchmark::State&, const LabelFile*)>> kinds = {
                {"startup_reader", startupReader}};
            // The million-line file gets lint in place of the floor, since its row compares lint
            // with the reader.
            if (f.name != "1M_lines") kinds.emplace_back("lines_only", linesOnly);
            if (f.name == "1M_lines") kinds.emplace_back("lint", lintFile);
            for (auto [kind, fn] : kinds)
                benchmark::RegisterBenchmark((std::string("shape/") + kind + "/" + f.name).c_str(), fn, &f)
                    ->Repetitions(reps)
                    ->DisplayAggregatesOnly(true)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
            // an action of microseconds: many iterations, as the other actions
            if (f.name == "10MB_line")
                benchmark::RegisterBenchmark(("shape/select_byte0/" + f.name).c_str(), selectLongLineByte, &f)
                    ->Repetitions(repetitions())
                    ->DisplayAggregatesOnly(true)
                    ->MinTime(minTime)
                    ->Unit(benchmark::kMicrosecond);
        }
    }

    // The benchmarks registered above are never run on this path, and no rows are written. A wrong
    // value is noticed only here, after the 1 MB file was made and checked.
    if (!profile.empty()) {
        const LabelFile& f = files.front();
        if (profile == "reader")
            zelmor_profile_reader(&f);
        else if (profile == "floor")
            zelmor_profile_floor(&f);
        else {
            std::fprintf(stderr, "bench: --profile=reader or --profile=floor\n");
            return 2;
        }
        return 0;
    }

    // Passed as the display reporter, it takes the place of the console output and gathers the
    // results. writeRows can read them only once the run has finished.
    zb::MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    zb::Rows rows(rowsPath);
    writeRows(collector, rows, files);
    benchmark::Shutdown();
    // a failed benchmark is a missed row; the exit status is the run's, not the rows'
    return 0;
}
