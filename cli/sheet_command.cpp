#include "cli/sheet_command.h"

#include "cli/options.h"
#include "core/text.h"

namespace zelmor::cli {

namespace {

constexpr Option kOptions[] = {
    {.name = "--sheet",
     .argument = "CODING",
     .help = "The coding sheet for the workshop record: module, label file, date, the\n"
             "coding (with --received, that coding and every change from it), the map\n"
             "of its bits and every labelled bit and field with its value, as PDF or\n"
             "HTML by the name of OUT, on A4 pages or with --paper letter on Letter.\n"
             "The file is written whole or not at all; an OUT that is no regular file,\n"
             "is a symbolic link or is one of the program's own files (the label file,\n"
             "from-rpk.txt, Zelmor.ini, the history) is refused. Exit status 0 when\n"
             "written, 2 for bad input or a file that cannot be written.",
     .usage = "--labels FILE [--received CODING] [--module TEXT]\n[--paper a4|letter] -o OUT.pdf|OUT.html",
     .command = true,
     .again = "--sheet takes one coding"},
    {.name = "--labels", .argument = "FILE"},
    {.name = "--received", .argument = "CODING"},
    {.name = "--module", .argument = "TEXT"},
    {.name = "--paper", .argument = "a4|letter", .choice = true, .anyCase = true},
    {.name = "--output", .argument = "OUT.pdf|OUT.html", .alias = "-o"},
    {.name = "--help", .alias = "-h"},
};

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
    if (c.help) return c;
    if (!given.has("--labels")) throw UsageError("--sheet needs --labels FILE");
    if (!given.has("--output")) throw UsageError("--sheet needs -o OUT.pdf or -o OUT.html");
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

}  // namespace zelmor::cli
