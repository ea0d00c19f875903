#include "ui/command_line.h"

#include "core/text.h"
#include "core/version.h"
#include "describe/companion.h"
#include "describe/sheet.h"
#ifdef ZELMOR_WITH_STORE
#include "store/history_command.h"
#endif

namespace zelmor::ui {

namespace {
constexpr std::size_t kMaxHostArgs = 4;
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // the host's arguments never begin with "--"; anything that does is ours
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (line.hostArgs.size() < kMaxHostArgs) line.hostArgs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--screenshot") {
            if (i + 1 >= args.size()) {
                line.error = "--screenshot needs a file name";
                return line;
            }
            line.screenshot = args[++i];
        } else if (arg.compare(0, 13, "--screenshot=") == 0 && arg.size() > 13) {
            line.screenshot = arg.substr(13);
        } else {
            // quoted on the terminal: shown, never acted on
            line.error = "unknown option " + WithoutControls(TextForMessage(arg));
            return line;
        }
    }
    return line;
}

std::string usageText() {
    return "Usage: zelmor [CODING [PART-1 [PART-2 [LABEL-FILE]]]]\n"
           "       zelmor --screenshot FILE [CODING ...]\n"
           "\n"
           "Edits the coding of a control module: hexadecimal byte pairs (a long\n"
           "coding) or a decimal number (a short coding). A host passes the coding,\n"
           "optionally tagged X or Y for a second window, the module's\n"
           "identification in two parts and its label file; label files are read\n"
           "from the Labels folder next to the program.\n"
           "\n"
           "Options:\n"
           "  --screenshot FILE  start, render the window to the PNG file FILE, exit\n"
           "  --help             show this text and exit\n"
           "  --version          show the version and exit\n"
           "  --                 the arguments that follow are the host's\n"
           "\n" +
           CompanionHelpText() + sheet::HelpText()
#ifdef ZELMOR_WITH_STORE
           + HistoryHelpText()
#endif
        ;
}

std::string versionText() {
    return std::string("zelmor ") + kVersion + "\n";
}

}  // namespace zelmor::ui
