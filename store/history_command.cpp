#include "store/history_command.h"

#include "core/return_store.h"
#include "core/settings.h"
#include "core/text.h"
#include "store/sqlite_return_store.h"

#include <functional>
#include <optional>
#include <ostream>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

// Host arguments and label texts may hold control bytes a terminal would act on.
std::string printable(const std::string& text) {
    return WithoutControls(text, "");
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

// Prints one record at a time: a listing of any length holds one in memory.
class Printer {
  public:
    Printer(HistoryFormat format, std::ostream& out) : format_(format), out_(out) {
        if (format_ == HistoryFormat::Csv)
            out_ << "id,time_utc,time_local,id1,id2,window,label_file,label_sha256,received,returned,changes\r\n";
        if (format_ == HistoryFormat::Json) out_ << "[";
    }
    void row(const ReturnRecord& r) {
        switch (format_) {
            case HistoryFormat::Text:
                text(r);
                break;
            case HistoryFormat::Json:
                json(r);
                break;
            case HistoryFormat::Csv:
                csv(r);
                break;
        }
        ++rows_;
    }
    void end() {
        if (format_ == HistoryFormat::Text && rows_ == 0) out_ << "no returns recorded\n";
        if (format_ == HistoryFormat::Json) out_ << (rows_ == 0 ? "]\n" : "\n]\n");
    }

  private:
    void text(const ReturnRecord& r) {
        out_ << LocalTimeText(r.timeUtc) << "  " << printable(r.id1) << ' ' << printable(r.id2);
        if (!r.windowTag.empty()) out_ << " (window " << printable(r.windowTag) << ')';
        out_ << ": " << (r.received.empty() ? "(none)" : printable(r.received)) << " -> " << printable(r.returned)
             << '\n';
        if (!r.labelFile.empty()) out_ << "  label file " << printable(r.labelFile) << " sha256 " << r.labelSha256 << '\n';
        for (const std::string& line : lines(r.changes)) out_ << "  " << printable(line) << '\n';
    }
    void json(const ReturnRecord& r) {
        out_ << (rows_ ? ",\n " : "\n ") << "{\"id\": " << r.id << ", \"time_utc\": " << JsonString(r.timeUtc)
             << ", \"time_local\": " << JsonString(LocalTimeText(r.timeUtc)) << ", \"id1\": " << JsonString(r.id1)
             << ", \"id2\": " << JsonString(r.id2) << ", \"window\": " << JsonString(r.windowTag)
             << ", \"label_file\": " << JsonString(r.labelFile) << ", \"label_sha256\": " << JsonString(r.labelSha256)
             << ", \"received\": " << JsonString(r.received) << ", \"returned\": " << JsonString(r.returned)
             << ", \"changes\": [";
        const auto changes = lines(r.changes);
        for (std::size_t k = 0; k < changes.size(); ++k) out_ << (k ? ", " : "") << JsonString(changes[k]);
        out_ << "]}";
    }
    void csv(const ReturnRecord& r) {
        std::string changes;
        for (const std::string& line : lines(r.changes)) changes += (changes.empty() ? "" : "\n") + line;
        out_ << r.id << ',' << CsvCell(r.timeUtc) << ',' << CsvCell(LocalTimeText(r.timeUtc)) << ',' << CsvCell(r.id1)
             << ',' << CsvCell(r.id2) << ',' << CsvCell(r.windowTag) << ',' << CsvCell(r.labelFile) << ','
             << CsvCell(r.labelSha256) << ',' << CsvCell(r.received) << ',' << CsvCell(r.returned) << ','
             << CsvCell(changes) << "\r\n";
    }

    HistoryFormat format_;
    std::ostream& out_;
    std::int64_t rows_ = 0;
};

}  // namespace

std::string CsvCell(const std::string& text) {
    // a spreadsheet runs a cell that begins so as a formula: a leading
    // apostrophe keeps it text, as OWASP recommends against formula injection
    std::string cell = text;
    if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos) cell.insert(0, 1, '\'');
    // RFC 4180: a field with a comma, quote or line end is quoted, quotes doubled
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string out = "\"";
    for (char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

namespace {

// The window names a module by both parts of its identification with a
// blank between them, or by the one part there is. A part may hold blanks of
// its own, so the name is compared whole, never split or taken as a pattern.
bool namedAs(const ReturnRecord& record, const std::string& module) {
    if (record.id1.empty()) return record.id2 == module;
    if (record.id2.empty()) return record.id1 == module;
    return module.size() == record.id1.size() + 1 + record.id2.size() && module.starts_with(record.id1) &&
           module[record.id1.size()] == ' ' && module.ends_with(record.id2);
}

}  // namespace

void PrintHistory(const HistoryListing& listing, const fs::path& programDir, std::ostream& out, std::ostream& err) {
    std::string refused;
    const fs::path file = HistoryFilePath(Settings(programDir / "Zelmor.ini"), programDir, &refused);
    if (!refused.empty()) throw std::runtime_error(refused);
    std::error_code ec;
    std::unique_ptr<ReturnStore> store;
    if (file.empty())
        err << "zelmor: the history is turned off (History-file= is empty in Zelmor.ini)\n";
    else if (!fs::exists(fs::symlink_status(file, ec)))
        err << "zelmor: no history file yet: " << printable(file.string()) << "\n";
    else
        store = SqliteReturnStore::open(file, true);
    Printer printer(listing.format, out);
    if (store) {
        ReturnQuery all;
        all.scope = ReturnQuery::Scope::All;
        store->each(all, [&](const ReturnRecord& record) {
            if (!listing.module || namedAs(record, *listing.module)) printer.row(record);
        });
    }
    printer.end();
}

}  // namespace zelmor
