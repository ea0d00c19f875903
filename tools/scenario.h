#pragma once
// A scenario file read into steps. The whole file is checked before any step
// runs, so a typo near the end never leaves a scenario half run.
#include "core/label_tables.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelmor {
class TFormZelmor;
}

namespace zelmor::drive {

enum class Verb {
    File,
    Bytes,
    Remove,
    Screen,
    Outer,
    Dialog,
    Answer,
    Dump,
    Expect,
    ExpectExists,
    ExpectMissing,
    History,  // the history of returns: listing, filters, "Use this coding", records added
    // these need the window
    Start,
    Click,
    Focus,
    Type,
    Paste,
    Set,
    Hover,
    Key,
    Choose,
    Resize,
    Timer,
    Close,
    Overview,  // the overview's search, activation and checks
};

// Where an expectation reads its value.
enum class Source {
    Control,
    Window,
    Status,
    Focus,
    Clipboard,
    Messages,
    State,
    LabelText,
    LabelEntry,
    Short,
    File,
    Dialog,
    Overview,   // overview.hits: the rows the last search found
    Changes,    // changes: what the review of changes shows
    Marks,      // marks: the controls the window marks as changed
    Unapplied,  // unapplied: the byte boxes marked as holding no byte of the coding
    History,    // history, history.count, history.notice, history.N.FIELD
};

struct Subject {
    Source source = Source::Focus;
    std::string written;   // as in the scenario, for the failure line
    std::string name;      // control, window or status property, state variable, file path
    std::string property;  // of a control
    int record = 0;        // labels.N, short.K
    int slot = 0;          // labels.N.*.S
    std::int8_t FieldEntry::*field = nullptr;
};

enum class Op { Equal, NotEqual, Contains, NotContains, StartsWith };

struct Step {
    int line = 0;
    Verb verb{};
    std::string command;             // the verb as written
    std::vector<std::string> words;  // operands after the verb: names, paths, texts, start arguments
    std::string content;             // the bytes a file step writes
    bool cancel = false;             // dialog cancel; answer close
    int a = 0, b = 0;                // key code, item index, sizes, ticks
    bool ctrl = false, shift = false, alt = false;
    Subject subject;
    Op op{};
    std::string opWritten;
    std::string value;
};

struct Scenario {
    std::string file;  // as named on the command line
    std::vector<Step> steps;
};

struct SyntaxError : std::runtime_error {
    SyntaxError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

// Control names, their kinds and the state variables are checked against
// `names`, a window that is never started.
Scenario parseScenario(const std::string& file, const std::string& text, const TFormZelmor& names);

// A text as a scenario writes it: bare when it is one plain word, else quoted
// with escapes, so a failure line shows blanks, line ends and empty texts.
std::string asWord(const std::string& text);

// Runs the steps in a fresh window over the program directory `dir`. Prints
// the failure, if any, to `out`; true when every expectation held.
bool runScenario(const Scenario& scenario, const std::filesystem::path& dir, std::ostream& out);

// Prints the window and the named controls (all when none) as JSON; form may be null.
void dumpJson(const TFormZelmor* form, const std::vector<std::string>& names, std::ostream& out);

}  // namespace zelmor::drive
