#include "store/sqlite_return_store.h"

#include "core/native_file.h"
#include "core/text.h"
#include "store/sqlite_library.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace zelmor {

namespace fs = std::filesystem;

namespace {

// Loaded by the first open, which fails without it: every call after that has it.
const SqliteLibrary& sqlite() {
    return *LoadSqlite();
}

using Value = std::variant<std::string, std::int64_t>;

// One prepared statement; every value goes in as a bound parameter.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        rc_ = sqlite().prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
        if (rc_ != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite().finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    int prepared() const { return rc_; }
    void bind(int at, const std::string& text) {
        sqlite().bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int at, std::int64_t value) { sqlite().bind_int64(stmt_, at, value); }
    void bindAll(const std::vector<Value>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            std::visit([&](const auto& v) { bind(static_cast<int>(i + 1), v); }, values[i]);
    }
    // SQLITE_ROW, SQLITE_DONE or an error code
    int step() { return sqlite().step(stmt_); }
    void reset() {
        sqlite().reset(stmt_);
        sqlite().clear_bindings(stmt_);
    }
    std::string text(int column) const {
        const auto* p = sqlite().column_text(stmt_, column);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite().column_bytes(stmt_, column)))
                 : std::string();
    }
    std::int64_t integer(int column) const { return sqlite().column_int64(stmt_, column); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// get() reads these by position, 0 to 9, so a change of order here must be made there too.
constexpr const char* kColumns =
    "id, time, id1, id2, window_tag, label_file, label_sha256, received, returned, changes";

ReturnRecord recordOf(const Statement& s) {
    ReturnRecord r;
    r.id = s.integer(0);
    r.timeUtc = s.text(1);
    r.id1 = s.text(2);
    r.id2 = s.text(3);
    r.windowTag = s.text(4);
    r.labelFile = s.text(5);
    r.labelSha256 = s.text(6);
    r.received = s.text(7);
    r.returned = s.text(8);
    r.changes = s.text(9);
    return r;
}

std::string said(const fs::path& path, const std::string& what) {
    return "History file " + path.string() + ": " + what;
}

// What tells a change of a file read as it is: its size, its time of
// change, and whether the side files of a writing editor are there.
std::string state(const fs::path& path) {
    std::string text;
#ifndef _WIN32
    for (const char* side : {"", "-wal", "-shm"}) {
        struct stat st {};
        const std::string p = path.string() + side;
        if (::stat(p.c_str(), &st) == 0)
            text += std::to_string(st.st_size) + "." + std::to_string(st.st_mtim.tv_sec) + "." +
                    std::to_string(st.st_mtim.tv_nsec) + ";";
        else
            text += "-;";
    }
#else
    for (const char* side : {"", "-wal", "-shm"}) {
        std::error_code ec;
        const fs::path p = path.string() + side;
        const auto size = fs::file_size(p, ec);
        const auto changed = fs::last_write_time(p, ec);
        text += ec ? std::string("-;")
                   : std::to_string(size) + "." + std::to_string(changed.time_since_epoch().count()) + ";";
    }
#endif
    return text;
}

SqliteReturnStore::FileId identity(const fs::path& path) {
    SqliteReturnStore::FileId id;
    // device and inode here, volume and file index on Windows
    if (const auto file = native::IdentityOf(path)) {
        id.known = true;
        id.device = file->volume;
        id.inode = file->index;
    }
    return id;
}

// The file and its journal's side files may only be regular files: a link,
// a pipe or a device in their place is never opened. Returns whether the
// file is there.
bool checkKind(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (!fs::exists(st)) return false;
    if (fs::is_symlink(st))
        throw ReturnStoreError(said(path, "it is a link, not a regular file; a history is never used through a link"));
    if (fs::is_directory(st)) throw ReturnStoreError(said(path, "it is a folder, not a regular file"));
    if (!fs::is_regular_file(st)) throw ReturnStoreError(said(path, "it is not a regular file (a pipe or a device)"));
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        fs::path p = path;
        p += side;
        const fs::file_status s = fs::symlink_status(p, ec);
        if (fs::exists(s) && !fs::is_regular_file(s))
            throw ReturnStoreError(said(path, "its journal file " + p.filename().string() + " is not a regular file"));
    }
    return true;
}

bool onReadOnlyDisk(const fs::path& path) {
#ifndef _WIN32
    struct statvfs disk {};
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    return ::statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
#else
    (void)path;
    return false;
#endif
}

// What SQLite's answer means for the user.
std::string cause(sqlite3* db, int rc, const fs::path& path) {
    const int sysErr = db ? sqlite().system_errno(db) : 0;
    const std::string detail = db ? sqlite().errmsg(db) : sqlite().errstr(rc);
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "it is locked by another program (" + detail + ")";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
            if (rc == SQLITE_READONLY_DIRECTORY) return "its folder is read-only";
            return "it is read-only (" + detail + ")";
        case SQLITE_CORRUPT:
            return "it is damaged (" + detail + ")";
        case SQLITE_NOTADB:
            return "it is no SQLite database: damaged, or another program's file (" + detail + ")";
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            if (sysErr == EROFS || onReadOnlyDisk(path)) return "it is on a read-only disk";
            if (sysErr == ENOSPC) return "the disk is full";
            if (sysErr == EACCES || sysErr == EPERM) {
#ifndef _WIN32
                std::error_code ec;
                if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) return "it is read-only";
                if (::access(path.parent_path().empty() ? "." : path.parent_path().c_str(), W_OK) != 0)
                    return "its folder is read-only";
#endif
                return "no permission (" + detail + ")";
            }
            if (sysErr == ENOENT && !fs::is_directory(path.parent_path().empty() ? fs::path(".") : path.parent_path()))
                return "its folder does not exist";
            return detail + (sysErr ? " (" + std::string(std::strerror(sysErr)) + ")" : std::string());
        default:
            return detail;
    }
}

// SQLite's URI of a path: "file:///abs/path?QUERY", the characters a URI
// gives a meaning escaped.
std::string uriOf(const fs::path& path, const char* query) {
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    if (ec) abs = path;
    std::string p = abs.generic_string();
    std::string out = "file://";
    if (p.empty() || p.front() != '/') out += '/';
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : p) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "?" + query;
}

sqlite3* connect(const fs::path& path, const std::string& name, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite().open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        const std::string why = cause(db, rc, path);
        sqlite().close_v2(db);
        throw ReturnStoreError(said(path, "cannot open it: " + why));
    }
    sqlite().extended_result_codes(db, 1);
    sqlite().busy_timeout(db, SqliteReturnStore::kBusyTimeoutMs);
    return db;
}

// What a file holds, told before anything is written to it.
enum class Kind { Empty, Ours, OursUnmarked, Newer, Foreign };

struct Look {
    Kind kind = Kind::Empty;
    int version = 0;
    bool indexed = false;  // our indexes are all there
    std::string what;      // for a foreign file: what it holds
};

Look lookAt(sqlite3* db, const fs::path& path) {
    auto integer = [&](const char* sql) {
        Statement s(db, sql);
        const int rc = s.ok() ? s.step() : s.prepared();
        if (rc != SQLITE_ROW) throw ReturnStoreError(said(path, cause(db, rc, path)));
        return s.integer(0);
    };
    Look look;
    const std::int64_t app = integer("PRAGMA application_id");
    look.version = static_cast<int>(integer("PRAGMA user_version"));
    std::vector<std::string> tables;
    int indexes = 0;
    {
        Statement s(db, "SELECT type, name FROM sqlite_master");
        int rc = s.ok() ? SQLITE_OK : s.prepared();
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = s.step();
            if (rc != SQLITE_ROW) break;
            const std::string type = s.text(0), name = s.text(1);
            if (type == "table") tables.push_back(name);
            if (type == "index" && (name == "returns_module" || name == "returns_time" || name == "returns_changes"))
                ++indexes;
        }
        if (rc != SQLITE_DONE) throw ReturnStoreError(said(path, cause(db, rc, path)));
    }
    look.indexed = indexes == 3;
    const bool hasReturns = std::find(tables.begin(), tables.end(), "returns") != tables.end();
    bool ourColumns = false;
    if (hasReturns) {
        Statement s(db, "SELECT name FROM pragma_table_info('returns')");
        std::vector<std::string> columns;
        while (s.ok() && s.step() == SQLITE_ROW) columns.push_back(s.text(0));
        ourColumns = true;
        for (const char* c : {"id", "time", "id1", "id2", "window_tag", "label_file", "label_sha256", "received",
                              "returned", "changes"})
            ourColumns = ourColumns && std::find(columns.begin(), columns.end(), c) != columns.end();
    }
    auto foreign = [&](std::string what) {
        look.kind = Kind::Foreign;
        look.what = std::move(what);
        return look;
    };
    if (app != 0 && app != SqliteReturnStore::kApplicationId)
        return foreign("another program's database (application id " + std::to_string(app) + ")");
    if (app == SqliteReturnStore::kApplicationId && look.version > SqliteReturnStore::kSchemaVersion) {
        look.kind = Kind::Newer;
        return look;
    }
    if (tables.empty() && app == 0 && look.version == 0) {
        look.kind = Kind::Empty;
        return look;
    }
    if (!ourColumns) {
        if (app == SqliteReturnStore::kApplicationId) throw ReturnStoreError(said(path, "it is damaged: its table of returns is missing"));
        std::string names;
        for (std::size_t i = 0; i < tables.size() && i < 3; ++i) names += (i ? ", " : "") + tables[i];
        return foreign(tables.empty() ? "a database without tables" : "a database with the tables " + names);
    }
    // the files of earlier versions: our table, version 1, no application id
    if (app == 0 && look.version != 1) return foreign("a database of version " + std::to_string(look.version));
    look.kind = app == 0 ? Kind::OursUnmarked : Kind::Ours;
    return look;
}

// The same, the file read at one moment: another editor may be making it.
Look lookAtOnce(sqlite3* db, const fs::path& path) {
    const int rc = sqlite().exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw ReturnStoreError(said(path, cause(db, rc, path)));
    try {
        Look look = lookAt(db, path);
        sqlite().exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return look;
    } catch (...) {
        sqlite().exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// SQLite's quick check of every page, before a file is listed or written.
void checkPages(sqlite3* db, const fs::path& path) {
    Statement s(db, "PRAGMA quick_check(1)");
    const int rc = s.ok() ? s.step() : s.prepared();
    if (rc != SQLITE_ROW) throw ReturnStoreError(said(path, cause(db, rc, path)));
    const std::string answer = s.text(0);
    if (answer != "ok") throw ReturnStoreError(said(path, "it is damaged (" + TextForMessage(answer) + "); it is left as it is"));
}

std::string foreignText(const fs::path& path, const Look& look) {
    return said(path, "it is not a Zelmor history but " + look.what + "; it is left as it is");
}

// Escapes a text for LIKE ... ESCAPE '\'.
std::string likeAnywhere(const std::string& text) {
    std::string out = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out + "%";
}

// The UTC times whose local time text ("2026-12-16 18:29:42") begins with
// the prefix lie in [from, to): exactly so when `exact`, else within it (the
// prefix is then checked on each row); `none` when no local time can begin
// so. Nothing when the prefix is no beginning of a date at all.
struct TimeRange {
    std::string from, to;
    bool exact = false;
    bool none = false;
};

std::optional<TimeRange> localDateRange(const std::string& prefix) {
    // the date's parts: year, month, day, each of its digits typed or not;
    // the local times a part's first digits allow are one run of whole days
    static const char form[] = "0000-00-00";
    const std::size_t dateLength = std::min<std::size_t>(prefix.size(), 10);
    for (std::size_t i = 0; i < dateLength; ++i) {
        const bool digit = prefix[i] >= '0' && prefix[i] <= '9';
        if (form[i] == '0' ? !digit : prefix[i] != form[i]) {
            TimeRange none;
            none.none = true;
            return none;
        }
    }
    if (dateLength == 0) return std::nullopt;
    // [lo, hi) of a part of `width` digits whose first `typed` are given
    auto span = [&](std::size_t at, std::size_t width) {
        const std::size_t typed = dateLength > at ? std::min(width, dateLength - at) : 0;
        int value = 0, scale = 1;
        for (std::size_t i = 0; i < width; ++i) {
            value = value * 10 + (i < typed ? prefix[at + i] - '0' : 0);
            if (i >= typed) scale *= 10;
        }
        return std::make_pair(typed == 0 ? -1 : value, value + scale);
    };
    const auto [y0, y1] = span(0, 4);
    auto [m0, m1] = span(5, 2);
    auto [d0, d1] = span(8, 2);
    auto localStart = [](int y, int m, int d) {
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = m - 1;
        t.tm_mday = d;
        t.tm_isdst = -1;
        return std::mktime(&t);
    };
    std::time_t start = 0, end = 0;
    int year0 = std::max(y0, 1971), year1 = std::min(y1, 9999);
    if (m0 < 0) {
        start = localStart(year0, 1, 1);
        end = localStart(year1, 1, 1);
    } else {
        m0 = std::max(m0, 1);
        m1 = std::min(m1, 13);
        if (m0 >= m1) {
            TimeRange none;
            none.none = true;
            return none;
        }
        if (d0 < 0) {
            start = localStart(year0, m0, 1);
            end = localStart(year0, m1, 1);
        } else {
            // the days the month has: the day before the next month's first
            std::tm last{};
            const std::time_t nextMonth = localStart(year0, m0 + 1, 1) - 43200;
#ifdef _WIN32
            localtime_s(&last, &nextMonth);
#else
            localtime_r(&nextMonth, &last);
#endif
            d0 = std::max(d0, 1);
            d1 = std::min(d1, last.tm_mday + 1);
            if (d0 >= d1) {
                TimeRange none;
                none.none = true;
                return none;
            }
            start = localStart(year0, m0, d0);
            end = localStart(year0, m0, d1);
        }
    }
    if (y0 > 9998 || start == static_cast<std::time_t>(-1) || end == static_cast<std::time_t>(-1))
        return std::nullopt;
    const std::string typed = prefix.substr(0, dateLength);
    auto inside = [&](std::time_t t) { return LocalText(t).compare(0, dateLength, typed) == 0; };
    TimeRange r;
    // a prefix beyond the date (an hour) is checked on the day's rows; the
    // local clock may jump at the range's edges, which are then taken a day wider
    r.exact = prefix.size() <= 10 && inside(start) && !inside(start - 1) && inside(end - 1) && !inside(end);
    const std::time_t margin = r.exact ? 0 : 86400;
    r.from = UtcText(start - margin);
    r.to = UtcText(end + margin);
    return r;
}

}  // namespace

// A statement's text and its values in the order of its "?".
struct SqliteReturnStore::Sql {
    std::string text;
    std::vector<Value> values;
    bool none = false;  // it cannot list a row
};

SqliteReturnStore::SqliteReturnStore(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

SqliteReturnStore::~SqliteReturnStore() {
    if (!db_) return;
    // SQLite writes no more to a file that left its path, and leaves its
    // journal's side files there: a file put at the path would take them for
    // its own and be overwritten from them. They go, when they are the ones
    // this connection wrote.
    const bool stale = !readOnly_ && replaced();
    if (!readOnly_ && !stale) checkpoint();
    sqlite().close_v2(db_);
    if (!stale) return;
    for (const auto& [side, id] : {std::make_pair("-wal", walId_), std::make_pair("-shm", shmId_)}) {
        fs::path p = path_;
        p += side;
        std::error_code ec;
        if (id.known && identity(p) == id) fs::remove(p, ec);
    }
}

std::string SqliteReturnStore::failure(const std::string& doing, int rc) const {
    return said(path_, doing + ": " + cause(db_, rc, path_));
}

bool SqliteReturnStore::replaced() const {
    if (!(identity(path_) == id_)) return true;
    // a file read as it is may not change under the connection: written by
    // an editor since, it is to be opened again
    return immutable_ && state(path_) != state_;
}

std::unique_ptr<SqliteReturnStore> SqliteReturnStore::openForReading(const fs::path& path) {
    std::error_code ec;
    if (!checkKind(path)) throw ReturnStoreError(said(path, "not found"));
    const FileId before = identity(path);
    std::unique_ptr<SqliteReturnStore> store(new SqliteReturnStore(nullptr, path));
    store->id_ = before;
    store->readOnly_ = true;
    if (fs::file_size(path, ec) == 0 && !ec) {
        // no database yet: nothing to read, and SQLite is not asked
        store->empty_ = true;
        store->immutable_ = true;
        store->state_ = state(path);
        return store;
    }
    const char* why = nullptr;
    if (!LoadSqlite(&why)) throw ReturnStoreError(said(path, why));
    // With another connection writing, the journal's side files are there and
    // read alongside (mode=ro); without them every record is in the file
    // itself, read as it is (immutable) so that no side file is made that
    // would stay behind, owned by this reader.
    // (a journal without frames holds no record: the file alone is read then)
    auto sideFiles = [&] {
        fs::path wal = path, shm = path;
        wal += "-wal";
        shm += "-shm";
        std::error_code e1, e2;
        const auto walSize = fs::file_size(wal, e1);
        return !e1 && walSize > 0 && fs::exists(shm, e2);
    };
    Look look;
    const bool sharedFirst = sideFiles();
    for (int attempt = 0;; ++attempt) {
        const bool shared = attempt == 0 ? sharedFirst : !sharedFirst;
        store->immutable_ = !shared;
        store->state_ = state(path);
        try {
            if (store->db_) sqlite().close_v2(store->db_);
            store->db_ = nullptr;
            store->db_ = connect(path, uriOf(path, shared ? "mode=ro" : "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            if (!(identity(path) == before)) throw ReturnStoreError(said(path, "it was replaced while it was opened"));
            look = lookAtOnce(store->db_, path);
            if (look.kind != Kind::Empty) checkPages(store->db_, path);
            break;
        } catch (const ReturnStoreError&) {
            // read as it was, the file may have been written meanwhile by an
            // editor that began: it is read once more alongside that one; a
            // journal that cannot be read alongside (a full or read-only
            // disk) is left out the other way round
            if (attempt > 0 || (!shared && !sideFiles())) throw;
        }
    }
    if (look.kind == Kind::Foreign) throw ReturnStoreError(foreignText(path, look));
    if (look.kind == Kind::Empty) {
        store->empty_ = true;
        return store;
    }
    store->indexed_ = look.indexed;
    if (look.kind == Kind::Newer)
        store->notice_ = said(path, "it was written by a newer Zelmor (version " + std::to_string(look.version) +
                                        "): it is shown read-only and nothing is recorded in it");
    return store;
}

std::unique_ptr<SqliteReturnStore> SqliteReturnStore::open(const fs::path& path, bool forReading) {
    if (forReading) return openForReading(path);
    const bool there = checkKind(path);
    const char* why = nullptr;
    if (!LoadSqlite(&why)) throw ReturnStoreError(said(path, why));
    const FileId before = identity(path);
    std::unique_ptr<SqliteReturnStore> store(
        new SqliteReturnStore(connect(path, path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), path));
    store->id_ = identity(path);
    if (there && !(store->id_ == before)) throw ReturnStoreError(said(path, "it was replaced while it was opened"));
    // what the file holds is told before anything is written to it
    const Look look = lookAtOnce(store->db_, path);
    if (look.kind == Kind::Foreign) throw ReturnStoreError(foreignText(path, look));
    if (look.kind != Kind::Empty) checkPages(store->db_, path);
    if (look.kind == Kind::Newer) {
        // never rewritten: an older editor only reads what it knows of it
        store.reset();
        return openForReading(path);
    }
    if (sqlite().db_readonly(store->db_, "main") == 1) {
        store->readOnly_ = true;
        store->empty_ = look.kind == Kind::Empty;
        store->notice_ = said(path, std::string(onReadOnlyDisk(path) ? "it is on a read-only disk" : "it is read-only") +
                                        ": nothing is recorded in it");
        return store;
    }
    store->prepare();
    // a file made by this open is there only now
    if (!there) store->id_ = identity(path);
    sqlite().exec(store->db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    return store;
}

ReturnStoreOpener SqliteReturnStore::opener() {
    return [](const fs::path& path, bool forReading) -> std::unique_ptr<ReturnStore> { return open(path, forReading); };
}

void SqliteReturnStore::prepare() {
    {
        const Look look = lookAtOnce(db_, path_);
        if (look.kind == Kind::Foreign) throw ReturnStoreError(foreignText(path_, look));
        if (look.kind == Kind::Ours && look.indexed) {
            indexed_ = true;
            return;  // nothing to write
        }
    }
    // Editors making the file at one moment can each wait for the other's
    // lock; SQLite then answers one of them "busy" at once instead of waiting,
    // and that one tries again for as long as it would have waited.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    auto exec = [&](const char* sql) {
        for (;;) {
            const int rc = sqlite().exec(db_, sql, nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) return;
            if ((rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const std::string why = failure("cannot prepare it", rc);
            sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw ReturnStoreError(why);
        }
    };
    // WAL before anything is written: readers and a second editor go on while one records
    exec("PRAGMA journal_mode = WAL");
    exec("BEGIN IMMEDIATE");
    // another editor may have made the table meanwhile
    Look look;
    try {
        look = lookAt(db_, path_);
    } catch (...) {
        sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (look.kind == Kind::Foreign || look.kind == Kind::Newer) {
        sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw ReturnStoreError(look.kind == Kind::Foreign ? foreignText(path_, look)
                                                          : said(path_, "it was made by a newer Zelmor meanwhile"));
    }
    if (look.kind == Kind::Empty)
        exec("CREATE TABLE returns ("
             " id INTEGER PRIMARY KEY,"
             " time TEXT NOT NULL,"
             " id1 TEXT NOT NULL,"
             " id2 TEXT NOT NULL,"
             " window_tag TEXT NOT NULL,"
             " label_file TEXT NOT NULL,"
             " label_sha256 TEXT NOT NULL,"
             " received TEXT NOT NULL,"
             " returned TEXT NOT NULL,"
             " changes TEXT NOT NULL);"
             "PRAGMA user_version = 1;");
    // the mark of our files, and the indexes the window's filters read (a
    // file of an earlier version gains them on its first write; its table
    // and version stay, so earlier editors go on recording in it)
    exec("PRAGMA application_id = 1514490957;"
         "CREATE INDEX IF NOT EXISTS returns_module ON returns (id1, id2);"
         "CREATE INDEX IF NOT EXISTS returns_time ON returns (time);"
         "CREATE INDEX IF NOT EXISTS returns_changes ON returns (changes);");
    exec("COMMIT");
    indexed_ = true;
}

void SqliteReturnStore::add(ReturnRecord& r) {
    if (readOnly_) throw ReturnStoreError(notice_.empty() ? said(path_, "it is opened only for reading") : notice_);
    // the path may name another file by now: the record would go to one nobody finds
    if (replaced())
        throw ReturnStoreError(said(path_, "it was deleted or replaced by another file since it was opened"));
    // one statement, one transaction of its own
    Statement insert(db_,
                     "INSERT INTO returns (time, id1, id2, window_tag, label_file, label_sha256, received, returned,"
                     " changes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    if (!insert.ok()) throw ReturnStoreError(failure("cannot record the return", insert.prepared()));
    insert.bind(1, r.timeUtc);
    insert.bind(2, r.id1);
    insert.bind(3, r.id2);
    insert.bind(4, r.windowTag);
    insert.bind(5, r.labelFile);
    insert.bind(6, r.labelSha256);
    insert.bind(7, r.received);
    insert.bind(8, r.returned);
    insert.bind(9, r.changes);
    const int rc = insert.step();
    if (rc != SQLITE_DONE) throw ReturnStoreError(failure("cannot record the return", rc));
    r.id = sqlite().last_insert_rowid(db_);
    checkpoint();
    // the side files this record went to, known should the file leave its path
    fs::path wal = path_, shm = path_;
    wal += "-wal";
    shm += "-shm";
    walId_ = identity(wal);
    shmId_ = identity(shm);
}

// The records of the journal copied into the file itself, so that the file
// alone holds them (users copy it without its -wal file). Passive: it never
// waits for another editor or a reader; what a reader holds back goes in
// with the next record or close. SQLite's last connection to close then
// deletes the journal.
void SqliteReturnStore::checkpoint() {
    sqlite().wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteReturnStore::refreshModules() {
    Statement s(db_, "SELECT id1, id2, count(*), max(id) FROM returns WHERE id > ?1 GROUP BY id1, id2");
    if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
    s.bind(1, std::max<std::int64_t>(modulesUpTo_, 0));
    std::int64_t upTo = std::max<std::int64_t>(modulesUpTo_, 0);
    int rc = 0;
    while ((rc = s.step()) == SQLITE_ROW) {
        modules_[{s.text(0), s.text(1)}] += s.integer(2);
        upTo = std::max(upTo, s.integer(3));
    }
    if (rc != SQLITE_DONE) throw ReturnStoreError(failure("cannot read it", rc));
    modulesUpTo_ = upTo;
}

// The identification filter as the modules it keeps: a few modules are
// looked up by the index; a text most records match is checked on the rows.
std::string SqliteReturnStore::identificationClause(const ReturnQuery& q, Sql& sql) {
    if (q.identification.empty()) return {};
    if (modulesUpTo_ < 0 || lastId() > modulesUpTo_) refreshModules();
    const std::string wanted = LowerAscii(q.identification);
    std::vector<const std::pair<const std::pair<std::string, std::string>, std::int64_t>*> kept;
    std::int64_t rows = 0, all = 0;
    for (const auto& m : modules_) {
        all += m.second;
        if (LowerAscii(m.first.first + " " + m.first.second).find(wanted) != std::string::npos) {
            kept.push_back(&m);
            rows += m.second;
        }
    }
    keptRows_ = rows;
    if (kept.empty()) {
        sql.none = true;
        return {};
    }
    if (kept.size() == modules_.size()) return {};  // every module: no filter at all
    if (kept.size() > 200 || rows * 20 > all) {
        sql.values.emplace_back(q.identification);
        return " AND instr(lower(id1 || ' ' || id2), lower(?)) > 0";
    }
    std::string clause = " AND (";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        clause += i ? " OR (id1 = ? AND id2 = ?)" : "(id1 = ? AND id2 = ?)";
        sql.values.emplace_back(kept[i]->first.first);
        sql.values.emplace_back(kept[i]->first.second);
    }
    return clause + ")";
}

// Whether few records hold the text of a change. Their ids are then kept,
// newest first, from one walk through the index of the changes, and their
// rows are read by id; typing on narrows them without another walk.
bool SqliteReturnStore::rareChange(const std::string& change) {
    const std::int64_t last = lastId();
    if (change == changes_.text && last == changes_.upTo) return changes_.rare;
    const std::size_t cap = static_cast<std::size_t>(std::max<std::int64_t>(1000, last / 50));
    const std::string wanted = LowerAscii(change);
    if (changes_.rare && last == changes_.upTo && !changes_.text.empty() &&
        change.find(changes_.text) != std::string::npos) {
        Statement s(db_, "SELECT changes FROM returns WHERE id = ?");
        if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
        std::vector<std::int64_t> kept;
        for (std::int64_t id : changes_.ids) {
            s.reset();
            s.bind(1, id);
            const int rc = s.step();
            if (rc == SQLITE_ROW && LowerAscii(s.text(0)).find(wanted) != std::string::npos) kept.push_back(id);
            else if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw ReturnStoreError(failure("cannot read it", rc));
        }
        changes_.ids = std::move(kept);
        changes_.count = static_cast<std::int64_t>(changes_.ids.size());
        changes_.text = change;
        return true;
    }
    // the ids while they are few; past that only their number
    changes_ = ChangeMatches{};
    {
        Statement s(db_, "SELECT id FROM returns WHERE changes LIKE ? ESCAPE '\\' LIMIT ?");
        if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
        s.bind(1, likeAnywhere(change));
        s.bind(2, static_cast<std::int64_t>(cap + 1));
        int rc = 0;
        while ((rc = s.step()) == SQLITE_ROW) changes_.ids.push_back(s.integer(0));
        if (rc != SQLITE_DONE) throw ReturnStoreError(failure("cannot read it", rc));
    }
    changes_.rare = changes_.ids.size() <= cap;
    changes_.count = static_cast<std::int64_t>(changes_.ids.size());
    if (!changes_.rare) {
        changes_.ids.clear();
        Statement s(db_, "SELECT count(*) FROM returns WHERE changes LIKE ? ESCAPE '\\'");
        if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
        s.bind(1, likeAnywhere(change));
        const int rc = s.step();
        if (rc != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it", rc));
        changes_.count = s.integer(0);
    }
    std::sort(changes_.ids.begin(), changes_.ids.end(), std::greater<>());
    changes_.text = change;
    changes_.upTo = last;
    return changes_.rare;
}

// Whether a page of a time range is found sooner through the ids of the
// range than by walking the newer rows down to it: ids and times rise
// together, so the ids at the range's ends tell both lengths.
bool SqliteReturnStore::throughTimeIndex(const std::string& from, const std::string& to) {
    auto idAt = [&](const char* sql) -> std::int64_t {
        Statement s(db_, sql);
        if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
        s.bind(1, from);
        s.bind(2, to);
        const int rc = s.step();
        if (rc == SQLITE_DONE) return -1;
        if (rc != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it", rc));
        return s.integer(0);
    };
    const std::int64_t newest = idAt("SELECT id FROM returns INDEXED BY returns_time WHERE time >= ? AND time < ?"
                                     " ORDER BY time DESC LIMIT 1");
    if (newest < 0) return true;
    const std::int64_t oldest = idAt("SELECT id FROM returns INDEXED BY returns_time WHERE time >= ? AND time < ?"
                                     " ORDER BY time LIMIT 1");
    return lastId() - newest > newest - oldest;
}

// Whether a row read by id belongs to the part of the listing and passes its
// filters, as the statements of listing() tell.
static bool keeps(const ReturnQuery& q, int part, const ReturnRecord& r) {
    const bool module = r.id1 == q.id1 && r.id2 == q.id2;
    if (q.scope != ReturnQuery::Scope::All && module != (part == 0)) return false;
    if (!q.identification.empty() &&
        LowerAscii(r.id1 + " " + r.id2).find(LowerAscii(q.identification)) == std::string::npos)
        return false;
    if (!q.date.empty() && LocalTimeText(r.timeUtc).compare(0, q.date.size(), q.date) != 0) return false;
    return LowerAscii(r.changes).find(LowerAscii(q.change)) != std::string::npos;
}

// The rows of a part of the listing among the kept ids of a change text,
// from `before` on, at most `limit` (0: all).
std::vector<ReturnRecord> SqliteReturnStore::rowsOfChange(const ReturnQuery& q, int part, std::int64_t before,
                                                           std::size_t limit) {
    std::vector<ReturnRecord> rows;
    Statement s(db_, std::string("SELECT ") + kColumns + " FROM returns WHERE id = ?");
    if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
    for (std::int64_t id : changes_.ids) {
        if (id >= before) continue;
        s.reset();
        s.bind(1, id);
        const int rc = s.step();
        if (rc == SQLITE_DONE) continue;
        if (rc != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it", rc));
        ReturnRecord r = recordOf(s);
        if (!keeps(q, part, r)) continue;
        rows.push_back(std::move(r));
        if (limit && rows.size() >= limit) break;
    }
    return rows;
}

// The statement of one part of a listing: part 0 this module's returns (all
// returns for Scope::All), part 1 the others'. Paged, it takes the id the
// rows are older than and the number of rows.
SqliteReturnStore::Sql SqliteReturnStore::listing(const ReturnQuery& q, int part, bool paged) {
    Sql sql;
    // the others' rows as those not of the module: the filters' indexes then serve them too
    std::string where = q.scope == ReturnQuery::Scope::All ? "1"
                        : part == 0                        ? "id1 = ? AND id2 = ?"
                                                           : "id NOT IN (SELECT id FROM returns WHERE id1 = ? AND id2 = ?)";
    if (q.scope != ReturnQuery::Scope::All) {
        sql.values.emplace_back(q.id1);
        sql.values.emplace_back(q.id2);
    }
    where += identificationClause(q, sql);
    if (!q.date.empty()) {
        const auto range = localDateRange(q.date);
        if (range && range->none) sql.none = true;
        // newest first, a page is read through the ids of the time range, not
        // by walking every newer row
        if (range && paged && indexed_ && throughTimeIndex(range->from, range->to)) {
            where += " AND id IN (SELECT id FROM returns INDEXED BY returns_time WHERE time >= ? AND time < ?)";
            sql.values.emplace_back(range->from);
            sql.values.emplace_back(range->to);
        } else if (range) {
            where += " AND time >= ? AND time < ?";
            sql.values.emplace_back(range->from);
            sql.values.emplace_back(range->to);
        }
        if (!range || !range->exact) {
            where += " AND substr(datetime(time, 'localtime'), 1, length(?)) = ?";
            sql.values.emplace_back(q.date);
            sql.values.emplace_back(q.date);
        }
    }
    const std::string from = " FROM returns";
    if (!q.change.empty()) {
        where += " AND changes LIKE ? ESCAPE '\\'";
        sql.values.emplace_back(likeAnywhere(q.change));
    }
    if (paged) where += " AND id < ?";
    sql.text = std::string("SELECT ") + kColumns + from + " WHERE " + where + " ORDER BY id DESC";
    if (paged) sql.text += " LIMIT ?";
    return sql;
}

ReturnPage SqliteReturnStore::page(const ReturnQuery& q, const ReturnCursor& from, std::size_t limit) {
    ReturnPage page;
    page.next = from;
    const int parts = q.scope == ReturnQuery::Scope::ModuleFirst ? 2 : 1;
    if (empty_ || from.end) {
        page.next.end = true;
        return page;
    }
    const bool byChange = !q.change.empty() && indexed_ && rareChange(q.change);
    while (page.next.part < parts && page.records.size() < limit) {
        Sql sql = listing(q, page.next.part, true);
        std::size_t got = 0;
        const std::size_t want = limit - page.records.size();
        if (byChange && !sql.none) {
            for (ReturnRecord& r : rowsOfChange(q, page.next.part, page.next.before, want)) {
                page.next.before = r.id;
                page.records.push_back(std::move(r));
                ++got;
            }
        } else if (!sql.none) {
            sql.values.emplace_back(page.next.before);
            sql.values.emplace_back(static_cast<std::int64_t>(want));
            Statement s(db_, sql.text);
            if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
            s.bindAll(sql.values);
            int rc = 0;
            while ((rc = s.step()) == SQLITE_ROW) {
                page.records.push_back(recordOf(s));
                page.next.before = page.records.back().id;
                ++got;
            }
            if (rc != SQLITE_DONE) throw ReturnStoreError(failure("cannot read it", rc));
        }
        if (got < want) {
            ++page.next.part;
            page.next.before = INT64_MAX;
        }
    }
    page.next.end = page.next.part >= parts;
    return page;
}

void SqliteReturnStore::each(const ReturnQuery& q, const std::function<void(const ReturnRecord&)>& row) {
    if (empty_) return;
    const int parts = q.scope == ReturnQuery::Scope::ModuleFirst ? 2 : 1;
    for (int part = 0; part < parts; ++part) {
        Sql sql = listing(q, part, false);
        if (sql.none) continue;
        Statement s(db_, sql.text);
        if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
        s.bindAll(sql.values);
        int rc = 0;
        while ((rc = s.step()) == SQLITE_ROW) row(recordOf(s));
        if (rc != SQLITE_DONE) throw ReturnStoreError(failure("cannot read it", rc));
    }
}

std::int64_t SqliteReturnStore::count(const ReturnQuery& q) {
    if (empty_) return 0;
    if (q.date.empty() && q.scope != ReturnQuery::Scope::Module) {
        // counted already, by module or by the text of the changes
        if (!q.identification.empty() && q.change.empty()) {
            Sql sql;
            identificationClause(q, sql);
            return keptRows_;
        }
        if (q.identification.empty() && !q.change.empty() && indexed_) {
            rareChange(q.change);
            return changes_.count;
        }
    }
    if (!q.change.empty() && indexed_ && rareChange(q.change)) {
        ReturnQuery whole = q;
        if (whole.scope == ReturnQuery::Scope::ModuleFirst) whole.scope = ReturnQuery::Scope::All;
        return static_cast<std::int64_t>(rowsOfChange(whole, 0, INT64_MAX, 0).size());
    }
    // both parts of a listing of this module's first are every record the filters keep
    ReturnQuery whole = q;
    if (whole.scope == ReturnQuery::Scope::ModuleFirst) whole.scope = ReturnQuery::Scope::All;
    Sql sql = listing(whole, 0, false);
    if (sql.none) return 0;
    const std::size_t at = sql.text.find(" FROM ");
    const std::size_t order = sql.text.rfind(" ORDER BY ");
    Statement s(db_, "SELECT count(*)" + sql.text.substr(at, order - at));
    if (!s.ok()) throw ReturnStoreError(failure("cannot read it", s.prepared()));
    s.bindAll(sql.values);
    const int rc = s.step();
    if (rc != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it", rc));
    return s.integer(0);
}

std::int64_t SqliteReturnStore::lastId() {
    if (empty_) return 0;
    Statement s(db_, "SELECT coalesce(max(id), 0) FROM returns");
    const int rc = s.ok() ? s.step() : s.prepared();
    if (rc != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it", rc));
    return s.integer(0);
}

std::int64_t SqliteReturnStore::count() {
    if (empty_) return 0;
    Statement s(db_, "SELECT count(*) FROM returns");
    const int rc = s.ok() ? s.step() : s.prepared();
    if (rc != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it", rc));
    return s.integer(0);
}

}  // namespace zelmor
