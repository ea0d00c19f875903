#include "cli/companion.h"

#include "cli/options.h"
#include "core/text.h"
#include "describe/companion_view.h"

#include <filesystem>
#include <optional>
#include <sstream>

namespace zelmor::cli {

namespace fs = std::filesystem;

namespace {

// A window message on one terminal line: the line break a message box puts
// between a message and its reason becomes a blank, not two `?`.
std::string oneLine(const std::string& message) {
    std::string line;
    line.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message.compare(i, 2, "\r\n") == 0) {
            line += ' ';
            ++i;
        } else {
            line += message[i];
        }
    }
    return TextForMessage(line);
}

using namespace companion;

// The three commands and their options.
constexpr Option kOptions[] = {
    {.name = "--explain",
     .help = "Each byte of a long coding as the editor shows it with the label file\n"
             "opened by hand: hex and binary digits, each labelled bit and its state,\n"
             "the byte note, each option field with its option, each numeric field\n"
             "with its value and result, override notes. CODING is taken as the\n"
             "editor takes a typed coding: hexadecimal byte pairs, or a short coding\n"
             "of 3, 5, 7 or 9 decimal digits, an odd number of them followed by +\n"
             "(4112+ is read as byte pairs), or decimal digits after a leading +.\n"
             "For a short coding FILE is a short-coding list, and each set bit is\n"
             "shown with its label.",
     .usage = "CODING --labels FILE [--format text|json]",
     .command = true,
     .again = "%1 and %2 cannot be combined"},
    {.name = "--diff",
     .help = "Only what differs, one line per changed bit or field:\n"
             "  byte 0 bit 1 \"Rear window defrost\": off -> on\n"
             "  byte 1 field bits 4-7: 10 \"Region America\" -> 20 \"Region Asia\"\n"
             "Exit status 0 when nothing differs, 1 when something does.",
     .usage = "OLD NEW --labels FILE",
     .command = true,
     .again = "%1 and %2 cannot be combined"},
    {.name = "--lint",
     .help = "Reads the long-coding section with the start-up and the by-hand reader\n"
             "and lists by line number the lines passed over, the lines that fail,\n"
             "the lines and table slots the two read differently, and the lines after\n"
             "the end of the section. Exit status 1 when a reader fails.",
     .usage = "FILE",
     .command = true,
     .again = "%1 and %2 cannot be combined"},
    {.name = "--labels", .argument = "FILE"},
    {.name = "--format", .argument = "text|json", .choice = true},
    {.name = "--help", .alias = "-h"},
};

constexpr Door kDoor{
    .program = "zelmor",
    .options = kOptions,
    .layout = HelpLayout::Commands,
    .heading = "Without a window:\n",
    .footer =
        "  Bad input (a missing label file, an unreadable coding) gives a message and\n"
        "  exit status 2. These commands write no file.\n",
};

struct Request {
    std::string command;
    std::vector<std::string> operands;
    std::optional<std::string> labels;
    bool json = false;
    bool help = false;
};

Request parse(const std::vector<std::string>& args) {
    const Parsed given = Parse(kDoor, args);
    Request r;
    if (const Given* command = given.command()) r.command = command->spelled;
    r.operands = given.operands;
    if (const Given* labels = given.last("--labels")) r.labels = labels->value;
    if (const Given* format = given.last("--format")) r.json = format->value == "json";
    r.help = given.has("--help");
    if (r.help) return r;
    if (r.command.empty()) throw UsageError("no command: --explain, --diff or --lint");
    const std::size_t wanted = r.command == "--diff" ? 2 : 1;
    if (r.operands.size() != wanted)
        throw UsageError(r.command + (wanted == 2             ? " needs two codings"
                                      : r.command == "--lint" ? " needs one label file"
                                                              : " needs one coding"));
    if (r.command != "--lint" && !r.labels) throw UsageError(r.command + " needs --labels FILE");
    // an empty name is no file; the file system's own complaint about it is no message
    if (r.labels && r.labels->empty()) throw UsageError("--labels needs a file name, not an empty one");
    if (r.command == "--lint" && r.operands[0].empty()) throw UsageError("--lint needs a file name, not an empty one");
    if (r.command == "--lint" && r.labels) throw UsageError("--lint takes the label file itself, without --labels");
    if (r.json && r.command != "--explain") throw UsageError("--format json is for --explain");
    return r;
}

}  // namespace

bool IsCompanionCommand(const std::vector<std::string>& args) {
    return Asks(kDoor, args);
}

std::string CompanionHelpText() {
    return HelpText(kDoor);
}

namespace {

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace

int RunCompanion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Label texts and the names given may hold ESC, BEL and other control
    // characters a terminal would act on: what is printed, and what is said
    // on the error stream, shows them as '?', as the window's messages do.
    std::ostringstream printed, said;
    const int status = runCommand(args, printed, said);
    out << WithoutControls(printed.str(), "\t\n");
    err << WithoutControls(said.str(), "\t\n");
    return status;
}

namespace {

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Request r = parse(args);
        if (r.help) {
            out << CompanionHelpText();
            return 0;
        }
        if (r.command == "--lint") return lint(r.operands[0], out);
        if (r.command == "--explain") {
            const CodingDescription view = describe(r.operands[0], *r.labels);
            if (r.json)
                explainJson(view, *r.labels, out);
            else
                explainText(view, out);
            return 0;
        }
        const CodingDescription before = describe(r.operands[0], *r.labels);
        const CodingDescription after = describe(r.operands[1], *r.labels);
        return diffViews(before, after, out) ? 1 : 0;
    } catch (const UsageError& e) {
        err << "zelmor: " << oneLine(e.what()) << "\n" << kHelpHint;
        return kUsageStatus;
    } catch (const std::exception& e) {
        // a message quotes the input: a coding of 10,000 characters is shown by its start
        err << "zelmor: " << oneLine(e.what()) << "\n";
    }
    return 2;
}

}  // namespace

}  // namespace zelmor::cli
