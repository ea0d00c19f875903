/*
 * Turns the arguments after the program's name into a sheet::Command, or a UsageError saying why
 * they make none. One option table drives recognition, reading and the help text through the
 * shared parser. The parser judges each argument by its row; ParseSheetCommand then checks what
 * the options mean together: a label file is required, and the sheet goes either to a print queue
 * or to a file whose ending picks PDF or HTML. A queue's name has to pass QueueNameFault before it
 * enters a finished command.
 */
#include "cli/sheet_command.h"

#include "cli/options.h"
#include "core/text.h"

namespace zelmor::cli {

namespace {

// ParseSheetCommand looks these rows up by their name text, so a name changed here alone makes
// last() return null there and the value is no longer picked up. Only the command's row needs help
// and usage, because the Commands layout prints them per command.
constexpr Option kOptions[] = {
    {.name = "--sheet",
     .argument = "CODING",
     .help = "The coding sheet for the workshop record: module, label file, date, the\n"
             "coding (with --received, that coding and every change from it), the map\n"
             "of its bits and every labelled bit and field with its value, as PDF or\n"
             "HTML by the name of OUT, on A4 pages or with --paper letter on Letter.\n"
             "The file is written whole or not at all; an OUT that is no regular file,\n"
             "is a symbolic link or is one of the program's own files (the label file,\n"
             "from-rpk.txt, Zelmor.ini, the history) is refused. --print sends the\n"
             "sheet to the print queue QUEUE (without it, the default queue) instead,\n"
             "without a window. Exit status 0 when written or sent, 2 for bad input,\n"
             "a file that cannot be written or a job no queue takes.",
     .usage = "--labels FILE [--received CODING] [--module TEXT]\n[--paper a4|letter] -o OUT.pdf|OUT.html | --print [QUEUE]",
     .command = true,
     .again = "--sheet takes one coding"},
    {.name = "--labels", .argument = "FILE"},
    {.name = "--received", .argument = "CODING"},
    {.name = "--module", .argument = "TEXT"},
    {.name = "--paper", .argument = "a4|letter", .choice = true, .anyCase = true},
    {.name = "--output", .argument = "OUT.pdf|OUT.html", .alias = "-o"},
    {.name = "--print", .argument = "QUEUE", .notEmpty = "a queue's name, not an empty text", .mayOmit = true},
    {.name = "--help", .alias = "-h"},
};

// With Dashes::Dash a mistyped "-x" is an unknown option; under Long it would count as an operand.
// Because operand is set, a second coding is refused rather than collected.
constexpr Door kDoor{
    .program = "zelmor",
    .options = kOptions,
    .dashes = Dashes::Dash,
    .unknown = "unknown option % for --sheet",
    .operand = "--sheet takes one coding, not also %",
    .layout = HelpLayout::Commands,
    .heading = "Writing a file:\n",
};

}  // namespace

bool IsSheetCommand(const std::vector<std::string>& args) {
    return Asks(kDoor, args);
}

sheet::Command ParseSheetCommand(const std::vector<std::string>& args) {
    const Parsed given = Parse(kDoor, args);
    sheet::Command c;
    if (const Given* coding = given.last("--sheet")) c.coding = coding->value;
    if (const Given* labels = given.last("--labels")) c.labels = labels->value;
    if (const Given* received = given.last("--received")) c.received = received->value;
    if (const Given* module = given.last("--module")) c.module = module->value;
    if (const Given* paper = given.last("--paper")) c.letter = UpperAscii(paper->value) == "LETTER";
    if (const Given* output = given.last("--output")) c.output = output->value;
    c.help = given.has("--help");
    // Help comes before the checks below, so it needs neither --labels nor a destination. Parse
    // has already run, so an unknown option still throws.
    if (c.help) return c;
    if (!given.has("--labels")) throw UsageError("--sheet needs --labels FILE");
    if (const Given* print = given.last("--print")) {
        if (given.has("--output")) throw UsageError("--print sends the sheet to a print queue: it takes no -o");
        c.print = true;
        c.queue = print->value;
#ifdef _WIN32
        const bool windows = true;
#else
        const bool windows = false;
#endif
        // A bare --print leaves the name empty, which passes here and stands for the default
        // queue.
        if (const std::string fault = QueueNameFault(c.queue, windows); !fault.empty())
            throw UsageError("--print " + WithoutControls(c.queue) + ": " + fault);
        return c;
    }
    if (!given.has("--output")) throw UsageError("--sheet needs -o OUT.pdf, -o OUT.html or --print [QUEUE]");
    // The last dot decides, in any letter case: plan.v2.Pdf gives ".PDF". A name without a dot
    // gives an empty ext and is refused below.
    const std::size_t dot = c.output.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : UpperAscii(c.output.substr(dot));
    if (ext != ".PDF" && ext != ".HTML" && ext != ".HTM")
        throw UsageError("-o names a .pdf or .html file, not " + c.output);
    c.pdf = ext == ".PDF";
    return c;
}

std::string SheetHelpText() {
    return HelpText(kDoor);
}

std::string QueueNameFault(const std::string& name, bool windows) {
    for (char c : name) {
        // Where char is signed, a byte such as 0xC3 would be negative and pass for a control
        // character without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return "a queue's name holds no control characters";
    }
    // Windows names are settled here, so blanks and non-ASCII bytes, refused further down, are
    // allowed in them.
    if (windows) return name.size() > 255 ? "a printer's name is at most 255 characters" : "";
    if (name.size() > 127) return "a queue's name is at most 127 characters";
    if (!name.empty() && (name[0] == '-' || name[0] == '.')) return "a queue's name does not begin with - or .";
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u == ' ') return "a queue's name holds no blanks";
        if (u > 0x7e) return "a queue's name holds only ASCII letters, digits and signs";
        if (std::string_view("/\\?'\"#@%").find(c) != std::string_view::npos)
            return "a queue's name holds none of / \\ ? ' \" # @ %";
    }
    return "";
}

}  // namespace zelmor::cli
