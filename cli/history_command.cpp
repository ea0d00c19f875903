#include "cli/history_command.h"

#include "cli/options.h"
#include "core/text.h"
#include "store/history_command.h"

#include <ostream>
#include <stdexcept>

namespace zelmor::cli {

namespace {

std::string quoted(const std::string& text) {
    return TextForMessage(text);
}

constexpr Option kOptions[] = {
    {.name = "--history",
     .help = "The codings returned to the host, newest first, each with the time\n"
             "(local), the module, the window tag, the label file and its SHA-256,\n"
             "the coding received and returned and the changes; --module keeps one\n"
             "module's, named as the window names it (a part may hold blanks).\n"
             "Read from the history file (History-file= in Zelmor.ini,\n"
             "Zelmor-history.sqlite next to the program by default); nothing is\n"
             "written. In CSV a cell beginning with =, +, -, @, a tab or a CR gets\n"
             "a leading ' so that a spreadsheet keeps it as text. Exit status 2\n"
             "when the file cannot be read as a history.",
     .usage = "[--module \"ID1 ID2\"] [--format text|json|csv]",
     .command = true},
    {.name = "--module", .argument = "\"ID1 ID2\"", .notEmpty = "the module's identification, not an empty text"},
    {.name = "--format", .argument = "text|json|csv", .choice = true},
    {.name = "--help", .alias = "-h"},
};

constexpr std::string_view kTakes = "--history takes --module \"ID1 ID2\" and --format, not %";

constexpr Door kDoor{
    .program = "zelmor",
    .options = kOptions,
    .dashes = Dashes::Dash,
    .unknown = kTakes,
    .operand = kTakes,
    .quote = quoted,
    .layout = HelpLayout::Commands,
};

// Host arguments and label texts may hold control bytes a terminal would act on.
std::string printable(const std::string& text) {
    return WithoutControls(text, "");
}

}  // namespace

bool IsHistoryCommand(const std::vector<std::string>& args) {
    return Asks(kDoor, args);
}

std::string HistoryHelpText() {
    return HelpText(kDoor);
}

int RunHistoryCommand(const std::vector<std::string>& args, const std::filesystem::path& programDir, std::ostream& out,
                      std::ostream& err) {
    try {
        const Parsed given = Parse(kDoor, args);
        if (given.has("--help")) {
            out << HistoryHelpText();
            return 0;
        }
        HistoryListing listing;
        if (const Given* module = given.last("--module")) listing.module = module->value;
        if (const Given* format = given.last("--format"))
            listing.format = format->value == "json"  ? HistoryFormat::Json
                             : format->value == "csv" ? HistoryFormat::Csv
                                                      : HistoryFormat::Text;
        PrintHistory(listing, programDir, out, err);
        return 0;
    } catch (const UsageError& e) {
        err << "zelmor: " << printable(e.what()) << "\n" << kHelpHint;
        return kUsageStatus;
    } catch (const std::exception& e) {
        err << "zelmor: " << printable(e.what()) << "\n";
    }
    return 2;
}

}  // namespace zelmor::cli
