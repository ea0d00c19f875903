#pragma once
// The history of returns: every coding handed to the host, remembered with
// its module, its label file and its changes. The editor and the programs
// reach the history through this interface; the database behind it lives in
// store/, which only the programs that make a store include.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelmor {

class Settings;

// One return, as the host received it.
struct ReturnRecord {
    std::int64_t id = 0;      // given by the store, rising with every record
    std::string timeUtc;      // "2026-12-16T17:29:42Z"
    std::string id1, id2;     // the module's identification, both parts
    std::string windowTag;    // "", "X" or "Y"
    std::string labelFile;    // the label file's name, without its folder
    std::string labelSha256;  // lower-case hexadecimal; empty without a label file
    std::string received;     // the coding the host passed; empty without one
    std::string returned;     // the coding written to the exchange file
    std::string changes;      // the changes list's lines, each ending in "\n"
};

// What a listing shows, newest first: the returns of the module `id1 id2`
// only; those and then the others; or all of them. The three filters keep
// the rows whose identification holds the text, whose local date begins
// with it ("2026-12-16", "2026-12" ...) or whose changes hold it (letter case
// aside); an empty filter keeps every row.
struct ReturnQuery {
    enum class Scope { Module, ModuleFirst, All };
    Scope scope = Scope::Module;
    std::string id1, id2;
    std::string identification;
    std::string date;
    std::string change;
};

// A history that cannot be opened, read or written; the text says why, for the user.
struct ReturnStoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a listing goes on: the part it is in (this module's returns, then
// the others') and the id its next row is older than.
struct ReturnCursor {
    int part = 0;
    std::int64_t before = INT64_MAX;
    bool end = false;  // nothing is left
};

// Some rows of a listing, in its order, and where the listing goes on.
struct ReturnPage {
    std::vector<ReturnRecord> records;
    ReturnCursor next;
};

// The rows a listing reads at a time, in the window and the driver alike.
inline constexpr std::size_t kListingPage = 200;

class ReturnStore {
  public:
    virtual ~ReturnStore() = default;
    // Adds the record in a transaction of its own and sets its id. Throws
    // ReturnStoreError (read-only, locked, damaged, disk full, the file
    // deleted or replaced since it was opened ...).
    virtual void add(ReturnRecord& record) = 0;
    // At most `limit` rows of the listing from `from` on.
    virtual ReturnPage page(const ReturnQuery& query, const ReturnCursor& from, std::size_t limit) = 0;
    // Every row of the listing in its order, one at a time: a listing of any
    // length holds one record in memory.
    virtual void each(const ReturnQuery& query, const std::function<void(const ReturnRecord&)>& row) = 0;
    // The rows of the listing.
    virtual std::int64_t count(const ReturnQuery& query) = 0;
    // Every record of the file.
    virtual std::int64_t count() = 0;
    // The id of the newest record, 0 when there is none: a quick way to
    // know that a record was added.
    virtual std::int64_t lastId() = 0;
    // Nothing is recorded here; notice() says why.
    virtual bool readOnly() const = 0;
    // What the user should know about this file (written by a newer editor,
    // read-only ...); empty when nothing.
    virtual std::string notice() const = 0;
    // The path no longer names the file that was opened (deleted, or
    // another file put in its place).
    virtual bool replaced() const = 0;
};

// Opens the history file at the path; throws ReturnStoreError. For writing a
// missing file is made; for reading nothing is ever written.
using ReturnStoreOpener =
    std::function<std::unique_ptr<ReturnStore>(const std::filesystem::path&, bool forReading)>;

// The history file `History-file=` of [Software] names (read as the settings
// file reads a text: "" in quotes, a "; comment" after it left out), under the
// program directory when relative; Zelmor-history.sqlite by default; empty:
// no history. A name with a ".." among its parts would lead out of the
// program directory: it is refused, `refused` says so and the path is empty.
std::filesystem::path HistoryFilePath(const Settings& settings, const std::filesystem::path& programDir,
                                      std::string* refused = nullptr);
inline constexpr const char* kDefaultHistoryFile = "Zelmor-history.sqlite";

// Now, in UTC: "2026-12-16T17:29:42Z".
std::string UtcTimestamp();
// A moment in UTC ("2026-12-16T17:29:42Z") and as the local time
// ("2026-12-16 18:29:42"); LocalText is empty when the system cannot say it.
std::string UtcText(std::time_t t);
// The moment's calendar fields in UTC.
std::tm UtcCalendar(std::time_t t);
std::string LocalText(std::time_t t);
// A UTC timestamp as the local time, "2026-12-16 18:29:42"; the text itself when it is none.
std::string LocalTimeText(const std::string& timeUtc);

// Days from 1970-01-01 to the date (proleptic Gregorian), without the
// library's local-time notions: timegm is not everywhere.
long long DaysFromCivil(long long y, unsigned m, unsigned d);

// The changes text as one line: its lines joined by "; ".
std::string ChangesOnOneLine(const std::string& changes);

}  // namespace zelmor
