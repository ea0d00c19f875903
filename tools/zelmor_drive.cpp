// zelmor-drive: runs scenario files against the headless window.
#include "tools/scenario.h"

#include "cli/options.h"
#include "form/window.h"
#include "form/headless_platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace fs = std::filesystem;
using namespace zelmor;

namespace {

constexpr cli::Option kOptions[] = {
    {.name = "--dir", .argument = "DIR", .needs = "a directory"},
    {.name = "--help", .alias = "-h", .stops = true},
};

constexpr cli::Door kDoor{
    .program = "zelmor-drive",
    .options = kOptions,
    .dashes = cli::Dashes::Dash,
    .layout = cli::HelpLayout::Synopsis,
    .heading =
        "Runs each scenario in a fresh window and a fresh empty program directory\n"
        "(DIR instead, kept, with --dir; - reads one scenario from standard input).\n"
        "Exit status: 0 all passed, 1 some failed, 2 a scenario could not be read or has a syntax error.\n"
        "\n"
        "commands: file PATH <<TAG [noeol] | bytes PATH TEXT | remove PATH | screen W H | outer H\n"
        "          start [ARG ...] | click NAME | focus NAME | type NAME TEXT | paste NAME TEXT | set NAME TEXT\n"
        "          hover NAME | key KEY [ctrl] [shift] [alt] | choose NAME INDEX | dialog PATH|cancel\n"
        "          answer back|close (the next question box: go back, or close without returning)\n"
        "          resize W H | timer [N] | close | dump [NAME ...]\n"
        "          history add ID1 ID2 RECEIVED RETURNED [CHANGES [TIME]] | history module|all\n"
        "          history filter id|date|change TEXT | history use N | history more | history page N\n"
        "          expect SUBJECT =|!=|~|!~|^ VALUE | expect exists PATH | expect missing PATH\n"
        "subjects: NAME.text .visible .readonly .checked .color .top .left .height .width .fontsize .hint\n"
        "          .changed .items .index .enabled .interval | window.caption .clientwidth .left .top .height "
        ".fontsize "
        ".closed\n"
        "          status.0 status.1 status.0.width | focus | clipboard | messages | state.NAME\n"
        "          labels.N.text.S | labels.N.entry.S.FIELD | short.K | file.PATH\n"
        "          overview.hits | changes | marks (the controls marked as changed, joined by |)\n"
        "          unapplied (the byte boxes marked as holding no byte of the coding)\n"
        "          history (the rows the History window lists) | history.count | history.total | history.notice\n"
        "          history.N.time .module .window .label .sha256 .received .returned .changes\n"
        "          dialog.title .filter .initialdir (the last file dialog; a folder inside the program\n"
        "          directory is shown relative to it)\n",
    .operands = "FILE.zs|- ...",
};

// A folder, a closed standard input or a read error is no scenario.
std::optional<std::string> readAll(std::FILE* in) {
    std::string text;
    char buffer[1 << 16];
    // Chunks are appended by their length, so NUL bytes in a scenario survive. An empty file
    // yields an empty string, which the caller keeps apart from nullopt.
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
    // The caller picks up errno right after this returns.
    if (std::ferror(in)) return std::nullopt;
    return text;
}

// A new empty directory under the system's temporary directory, never one
// that is there already (mkdtemp does this on POSIX only).
std::optional<fs::path> freshDirectory(std::error_code& ec) {
    // The error_code overloads return a failure to the caller, which prints it, instead of
    // throwing.
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec) return std::nullopt;
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path dir = temp / ("zelmor-drive-" + std::to_string(rd() % 100000000));
        // True means this call made the directory. False with ec clear means a directory of that
        // name is already there, so the loop draws another number; false with ec set, such as for
        // a missing permission, would not get better by trying again.
        if (fs::create_directory(dir, ec)) return dir;
        if (ec) return std::nullopt;
    }
    // A name already taken leaves ec clear, so after 100 of them an error is set here to give the
    // caller a message to print.
    ec = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // A scenario from standard input is read byte for byte, as from a file
    // (text mode would drop its CRs and stop at a Ctrl-Z), and the report
    // ends its lines in "\n" as everywhere else.
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
#endif
    const std::string usage = cli::HelpText(kDoor);
    cli::Parsed given;
    try {
        given = cli::Parse(kDoor, std::vector<std::string>(argv + 1, argv + argc));
    } catch (const cli::UsageError& e) {
        std::cerr << "zelmor-drive: " << e.what() << '\n' << usage;
        return cli::kUsageStatus;
    }
    if (given.has("--help")) {
        std::cout << usage;
        return 0;
    }
    std::optional<fs::path> keptDir;
    if (const cli::Given* dir = given.last("--dir")) keptDir = fs::absolute(dir->value);
    const std::vector<std::string>& files = given.operands;
    if (std::count(files.begin(), files.end(), "-") > 1) {
        std::cerr << "zelmor-drive: standard input holds one scenario; give - once\n";
        return cli::kUsageStatus;
    }
    if (files.empty()) {
        std::cerr << usage;
        return cli::kUsageStatus;
    }

    // names, kinds and state variables for checking a scenario before it runs
    HeadlessPlatform namesPlatform{fs::path()};
    std::unique_ptr<TFormZelmor> namesOwner = makeForm(namesPlatform);
    const TFormZelmor& names = *namesOwner;

    int passed = 0, failed = 0;
    bool unreadable = false;
    for (const std::string& file : files) {
        const std::string shown = file == "-" ? "<stdin>" : file;
        std::optional<std::string> text;
        errno = 0;
        int readError = 0;
        std::error_code ec;
        if (file == "-") {
            text = readAll(stdin);
            readError = errno;
        } else if (fs::is_directory(file, ec)) {
            // said the same everywhere: Windows refuses to open a folder at all
            readError = EISDIR;
        } else if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
            text = readAll(in);
            readError = errno;
            std::fclose(in);
        } else {
            readError = errno;
        }
        if (!text) {
            std::cerr << shown << ": cannot read the scenario: " << std::strerror(readError) << '\n';
            unreadable = true;
            ++failed;
            continue;
        }
        drive::Scenario scenario;
        try {
            scenario = drive::parseScenario(shown, *text, names);
        } catch (const drive::SyntaxError& e) {
            std::cerr << shown << ':' << e.line << ": " << e.what() << '\n';
            unreadable = true;
            ++failed;
            continue;
        }

        std::optional<fs::path> dir = keptDir;
        if (dir) {
            std::error_code ec;
            fs::create_directories(*dir, ec);
            if (ec) {
                std::cerr << "zelmor-drive: " << dir->string() << ": " << ec.message() << '\n';
                return 2;
            }
        } else {
            std::error_code ec;
            if (!(dir = freshDirectory(ec))) {
                std::cerr << "zelmor-drive: cannot make a program directory: " << ec.message() << '\n';
                return 2;
            }
        }
        const bool ok = drive::runScenario(scenario, *dir, std::cout);
        (ok ? passed : failed)++;
        if (!keptDir) {
            std::error_code ec;
            fs::remove_all(*dir, ec);
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return unreadable ? 2 : failed ? 1 : 0;
}
