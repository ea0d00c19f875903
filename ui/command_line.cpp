/*
 * Turns the program's arguments into a CommandLine and builds the texts behind --help and
 * --version. One constexpr description, kDoor with its kOptions, is given both to the parser and
 * to the help writer, so an option added to the table reaches both. Results, usage errors
 * included, go back to the caller as values.
 */
#include "ui/command_line.h"

#include "cli/companion.h"
#include "cli/options.h"
#include "cli/sheet_command.h"
#include "core/text.h"
#include "core/version.h"
#ifdef ZELMOR_WITH_STORE
#include "cli/history_command.h"
#endif

namespace zelmor::ui {

namespace {

// One for each place in the usage line: the coding, the two identification parts and the label
// file.
constexpr std::size_t kMaxHostArgs = 4;

// quoted on the terminal: shown, never acted on
std::string shown(const std::string& text) {
    return WithoutControls(TextForMessage(text));
}

constexpr cli::Option kOptions[] = {
    {.name = "--screenshot",
     .argument = "FILE",
     .help = "start, render the window to the PNG file FILE, exit",
     .needs = "a file name",
     .joined = true},
    {.name = "--help", .help = "show this text and exit"},
    {.name = "--version", .help = "show the version and exit"},
    // the host's arguments never begin with "--"; anything that does is ours
    {.name = "--", .help = "the arguments that follow are the host's"},
};

constexpr cli::Door kDoor{
    .program = "zelmor",
    .options = kOptions,
    .quote = shown,
    .heading =
        "Usage: zelmor [CODING [PART-1 [PART-2 [LABEL-FILE]]]]\n"
        "       zelmor --screenshot FILE [CODING ...]\n"
        "\n"
        "Edits the coding of a control module: hexadecimal byte pairs (a long\n"
        "coding) or a decimal number (a short coding). A host passes the coding,\n"
        "optionally tagged X or Y for a second window, the module's\n"
        "identification in two parts and its label file; label files are read\n"
        "from the Labels folder next to the program.\n"
        "\n",
    .footer = "\n",
};

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    cli::Parsed given;
    try {
        given = cli::Parse(kDoor, args);
    } catch (const cli::UsageError& e) {
        // Parsing threw before anything was copied, so the line returned has the message, no host
        // arguments and both flags false.
        line.error = e.what();
        return line;
    }
    // Operands past the fourth are dropped without an error: of five, the first four are kept in
    // their order.
    for (const std::string& arg : given.operands)
        if (line.hostArgs.size() < kMaxHostArgs) line.hostArgs.push_back(arg);
    line.help = given.has("--help");
    line.version = given.has("--version");
    // Left unset when the option was not given, which a caller can tell apart from an option with
    // a value.
    if (const cli::Given* screenshot = given.last("--screenshot")) line.screenshot = screenshot->value;
    return line;
}

std::string usageText() {
    return cli::HelpText(kDoor) + cli::CompanionHelpText() + cli::SheetHelpText()
#ifdef ZELMOR_WITH_STORE
           + cli::HistoryHelpText()
#endif
        ;
}

std::string versionText() {
    return std::string("zelmor ") + kVersion + "\n";
}

}  // namespace zelmor::ui
