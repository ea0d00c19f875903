#include "cli/history_command.h"

#include "cli/options.h"
#include "core/native_file.h"
#include "core/return_store.h"
#include "core/settings.h"
#include "core/text.h"
#include "describe/sheet.h"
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
             "(local, with its offset), the module, the window tag, the label file\n"
             "and its SHA-256, the coding received and returned and the changes;\n"
             "--module keeps one module's, named as the window names it (a part\n"
             "may hold blanks). Read from the history file (History-file= in\n"
             "Zelmor.ini, Zelmor-history.sqlite next to the program by default);\n"
             "the history is not written. -o writes the listing into a file\n"
             "instead (whole or not at all); XLSX needs it. CSV is UTF-8 with a\n"
             "byte order mark, every text quoted, and a cell beginning with =, +,\n"
             "-, @, a tab or a CR gets a leading ' so that a spreadsheet keeps it\n"
             "as text. Exit status 2 when the file cannot be read as a history or\n"
             "the output cannot be written.",
     .usage = "[--module \"ID1 ID2\"] [--format text|json|csv|xlsx] [-o FILE]",
     .command = true},
    {.name = "--module", .argument = "\"ID1 ID2\"", .notEmpty = "the module's identification, not an empty text"},
    {.name = "--format", .argument = "text|json|csv|xlsx", .choice = true},
    {.name = "--output", .argument = "FILE", .alias = "-o", .notEmpty = "a file name, not an empty text"},
    {.name = "--help", .alias = "-h"},
};

constexpr std::string_view kTakes = "--history takes --module \"ID1 ID2\", --format and -o, not %";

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
            listing.format = format->value == "json"   ? HistoryFormat::Json
                             : format->value == "csv"  ? HistoryFormat::Csv
                             : format->value == "xlsx" ? HistoryFormat::Xlsx
                                                       : HistoryFormat::Text;
        if (listing.format == HistoryFormat::Xlsx && !XlsxWritten())
            throw std::runtime_error("--format xlsx: this build of Zelmor cannot write XLSX; take --format csv");
        const Given* output = given.last("--output");
        if (listing.format == HistoryFormat::Xlsx && !output)
            throw UsageError("--format xlsx needs -o FILE.xlsx (a workbook is no text for a terminal)");
        if (output) {
            // never in the place of one of the program's own files
            std::string refused;
            const sheet::ProgramFiles own{
                {}, programDir, {},
                HistoryFilePath(Settings(programDir / "Zelmor.ini"), programDir, &refused)};
            const std::filesystem::path file = PathFromText(output->value);
            listing.save = [file, own](const std::string& bytes) { sheet::writeFile(file, bytes, own); };
        }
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
