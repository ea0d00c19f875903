#include "store/history_command.h"

#include "core/return_store.h"
#include "core/settings.h"
#include "core/text.h"
#include "store/sqlite_return_store.h"

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Format { Text, Json, Csv };

struct Request {
    bool help = false;
    std::optional<std::string> module;  // as the window names it, blanks and all
    Format format = Format::Text;
};

Request parse(const std::vector<std::string>& args) {
    Request r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--history") {
            continue;
        } else if (arg == "--module") {
            r.module = value();
            if (r.module->empty()) throw UsageError("--module needs the module's identification, not an empty text");
        } else if (arg == "--format") {
            const std::string f = value();
            if (f == "text")
                r.format = Format::Text;
            else if (f == "json")
                r.format = Format::Json;
            else if (f == "csv")
                r.format = Format::Csv;
            else
                throw UsageError("--format is text, json or csv, not " + TextForMessage(f));
        } else if (arg == "--help" || arg == "-h") {
            r.help = true;
        } else {
            throw UsageError("--history takes --module \"ID1 ID2\" and --format, not " + TextForMessage(arg));
        }
    }
    return r;
}

// Host arguments and label texts may hold control bytes a terminal would act on.
std::string printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 || c == '\x7F') c = '?';
    return text;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

void printText(const std::vector<ReturnRecord>& records, std::ostream& out) {
    if (records.empty()) out << "no returns recorded\n";
    for (const ReturnRecord& r : records) {
        out << LocalTimeText(r.timeUtc) << "  " << printable(r.id1) << ' ' << printable(r.id2);
        if (!r.windowTag.empty()) out << " (window " << printable(r.windowTag) << ')';
        out << ": " << (r.received.empty() ? "(none)" : printable(r.received)) << " -> " << printable(r.returned)
            << '\n';
        if (!r.labelFile.empty()) out << "  label file " << printable(r.labelFile) << " sha256 " << r.labelSha256 << '\n';
        for (const std::string& line : lines(r.changes)) out << "  " << printable(line) << '\n';
    }
}

void printJson(const std::vector<ReturnRecord>& records, std::ostream& out) {
    out << "[";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ReturnRecord& r = records[i];
        out << (i ? ",\n " : "\n ") << "{\"id\": " << r.id << ", \"time_utc\": " << JsonString(r.timeUtc)
            << ", \"time_local\": " << JsonString(LocalTimeText(r.timeUtc)) << ", \"id1\": " << JsonString(r.id1)
            << ", \"id2\": " << JsonString(r.id2) << ", \"window\": " << JsonString(r.windowTag)
            << ", \"label_file\": " << JsonString(r.labelFile) << ", \"label_sha256\": " << JsonString(r.labelSha256)
            << ", \"received\": " << JsonString(r.received) << ", \"returned\": " << JsonString(r.returned)
            << ", \"changes\": [";
        const auto changes = lines(r.changes);
        for (std::size_t k = 0; k < changes.size(); ++k) out << (k ? ", " : "") << JsonString(changes[k]);
        out << "]}";
    }
    out << (records.empty() ? "]\n" : "\n]\n");
}

// RFC 4180: a field with a comma, quote or line end is quoted, quotes doubled.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void printCsv(const std::vector<ReturnRecord>& records, std::ostream& out) {
    out << "id,time_utc,time_local,id1,id2,window,label_file,label_sha256,received,returned,changes\r\n";
    for (const ReturnRecord& r : records) {
        std::string changes;
        for (const std::string& line : lines(r.changes)) changes += (changes.empty() ? "" : "\n") + line;
        out << r.id << ',' << csvField(r.timeUtc) << ',' << csvField(LocalTimeText(r.timeUtc)) << ','
            << csvField(r.id1) << ',' << csvField(r.id2) << ',' << csvField(r.windowTag) << ','
            << csvField(r.labelFile) << ',' << csvField(r.labelSha256) << ',' << csvField(r.received) << ','
            << csvField(r.returned) << ',' << csvField(changes) << "\r\n";
    }
}

}  // namespace

bool IsHistoryCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;  // what follows is the host's
        if (arg == "--history") return true;
    }
    return false;
}

namespace {

// The returns of the module the text names as the window does: both parts
// of its identification with a blank between them, or the one part there is.
// A part may hold blanks of its own, so each blank may be the one between
// them; each reading is compared whole, never as a pattern.
std::vector<std::int64_t> moduleIds(ReturnStore& store, const std::string& module) {
    std::vector<std::pair<std::string, std::string>> readings = {{module, ""}, {"", module}};
    // an empty part is shown without its blank
    for (std::size_t blank = module.find(' ', 1); blank != std::string::npos && blank + 1 < module.size();
         blank = module.find(' ', blank + 1))
        readings.emplace_back(module.substr(0, blank), module.substr(blank + 1));
    std::set<std::int64_t, std::greater<>> newestFirst;
    for (const auto& [id1, id2] : readings) {
        ReturnQuery q;
        q.scope = ReturnQuery::Scope::Module;
        q.id1 = id1;
        q.id2 = id2;
        for (const std::int64_t id : store.find(q)) newestFirst.insert(id);
    }
    return {newestFirst.begin(), newestFirst.end()};
}

}  // namespace

std::string HistoryHelpText() {
    return "  zelmor --history [--module \"ID1 ID2\"] [--format text|json|csv]\n"
           "      The codings returned to the host, newest first, each with the time\n"
           "      (local), the module, the window tag, the label file and its SHA-256,\n"
           "      the coding received and returned and the changes; --module keeps one\n"
           "      module's, named as the window names it (a part may hold blanks).\n"
           "      Read from the history file (History-file= in Zelmor.ini,\n"
           "      Zelmor-history.sqlite next to the program by default); nothing is\n"
           "      written. Exit status 2 when the file cannot be read as a history.\n";
}

int RunHistoryCommand(const std::vector<std::string>& args, const fs::path& programDir, std::ostream& out,
                      std::ostream& err) {
    try {
        const Request r = parse(args);
        if (r.help) {
            out << HistoryHelpText();
            return 0;
        }
        const fs::path file = HistoryFilePath(Settings(programDir / "Zelmor.ini"), programDir);
        std::vector<ReturnRecord> records;
        std::error_code ec;
        if (file.empty()) {
            err << "zelmor: the history is turned off (History-file= is empty in Zelmor.ini)\n";
        } else if (!fs::exists(file, ec)) {
            err << "zelmor: no history file yet: " << printable(file.string()) << "\n";
        } else {
            auto store = SqliteReturnStore::open(file, true);
            ReturnQuery all;
            all.scope = ReturnQuery::Scope::All;
            records = store->get(r.module ? moduleIds(*store, *r.module) : store->find(all));
        }
        switch (r.format) {
            case Format::Text:
                printText(records, out);
                break;
            case Format::Json:
                printJson(records, out);
                break;
            case Format::Csv:
                printCsv(records, out);
                break;
        }
        return 0;
    } catch (const UsageError& e) {
        err << "zelmor: " << printable(e.what()) << "\n(zelmor --help lists the commands)\n";
    } catch (const std::exception& e) {
        err << "zelmor: " << printable(e.what()) << "\n";
    }
    return 2;
}

}  // namespace zelmor
