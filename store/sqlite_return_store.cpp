#include "store/sqlite_return_store.h"

#include "store/sqlite_library.h"

#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

// Loaded by the first open, which fails without it: every call after that has it.
const SqliteLibrary& sqlite() {
    return *LoadSqlite();
}

// One prepared statement; every value goes in as a bound parameter.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite().prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite().finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    void bind(int at, const std::string& text) {
        sqlite().bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int at, std::int64_t value) { sqlite().bind_int64(stmt_, at, value); }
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
};

constexpr const char* kColumns =
    "id, time, id1, id2, window_tag, label_file, label_sha256, received, returned, changes";

// The filters of a listing that are not empty, parameters 3 to 5 (1 and 2
// are the module). The text is made only of these constants; the values are
// bound. Without filters a listing reads the module's index alone.
std::string filterClauses(const ReturnQuery& q) {
    std::string sql;
    if (!q.identification.empty()) sql += " AND instr(lower(id1 || ' ' || id2), lower(?3)) > 0";
    if (!q.date.empty()) sql += " AND substr(datetime(time, 'localtime'), 1, length(?4)) = ?4";
    if (!q.change.empty()) sql += " AND instr(lower(changes), lower(?5)) > 0";
    return sql;
}

}  // namespace

SqliteReturnStore::SqliteReturnStore(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

SqliteReturnStore::~SqliteReturnStore() {
    sqlite().close_v2(db_);
}

std::string SqliteReturnStore::failure(const std::string& doing) const {
    return "History file " + path_.string() + ": " + doing + ": " + sqlite().errmsg(db_);
}

std::unique_ptr<SqliteReturnStore> SqliteReturnStore::open(const fs::path& path, bool readOnly) {
    std::error_code ec;
    if (readOnly && !fs::exists(path, ec)) throw ReturnStoreError("History file " + path.string() + ": not found");
    if (fs::is_directory(path, ec)) throw ReturnStoreError("History file " + path.string() + ": it is a folder");
    const char* why = nullptr;
    if (!LoadSqlite(&why)) throw ReturnStoreError("History file " + path.string() + ": " + why);
    auto openDb = [&](int flags) {
        sqlite3* db = nullptr;
        const int rc = sqlite().open_v2(path.string().c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            const std::string why = db ? sqlite().errmsg(db) : sqlite().errstr(rc);
            sqlite().close_v2(db);
            throw ReturnStoreError("History file " + path.string() + ": cannot open it: " + why);
        }
        sqlite().extended_result_codes(db, 1);
        sqlite().busy_timeout(db, kBusyTimeoutMs);
        return db;
    };
    // Only reading, the file is still opened for writing where it may be, with
    // writes refused: the last connection to close then clears away the WAL's
    // side files, which a read-only connection would leave behind.
    auto openForReading = [&]() {
        sqlite3* db = openDb(SQLITE_OPEN_READWRITE);
        sqlite().exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
        return db;
    };
    std::unique_ptr<SqliteReturnStore> store(
        new SqliteReturnStore(readOnly ? openForReading() : openDb(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), path));

    auto userVersion = [&]() {
        Statement version(store->db_, "PRAGMA user_version");
        const int rc = version.ok() ? version.step() : sqlite().errcode(store->db_);
        if (rc != SQLITE_ROW) throw ReturnStoreError(store->failure("it is no history file"));
        return static_cast<int>(version.integer(0));
    };
    const int version = userVersion();
    if (version > kSchemaVersion) {
        // never rewritten: an older editor only reads what it knows of it
        store.reset(new SqliteReturnStore(openForReading(), path));
        store->readOnly_ = true;
        store->notice_ = "History file " + path.string() + " was written by a newer Zelmor (version " +
                         std::to_string(version) + "): it is shown read-only and nothing is recorded in it";
        return store;
    }
    if (readOnly || sqlite().db_readonly(store->db_, "main") == 1) {
        store->readOnly_ = true;
        if (!readOnly)
            store->notice_ = "History file " + path.string() + " is read-only: nothing is recorded in it";
        if (version == 0) {
            // an empty file nobody may write holds no returns yet; anything else is no history file
            Statement tables(store->db_, "SELECT count(*) FROM sqlite_master");
            if (!tables.ok() || tables.step() != SQLITE_ROW || tables.integer(0) != 0)
                throw ReturnStoreError("History file " + path.string() + ": it is no Zelmor history file");
            store->empty_ = true;
        }
        return store;
    }
    if (version < kSchemaVersion) store->prepareSchema();
    sqlite().exec(store->db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    return store;
}

ReturnStoreOpener SqliteReturnStore::opener() {
    return [](const fs::path& path) -> std::unique_ptr<ReturnStore> { return open(path); };
}

void SqliteReturnStore::prepareSchema() {
    // Editors making the file at one moment can each wait for the other's
    // lock; SQLite then answers one of them "busy" at once instead of waiting,
    // and that one tries again for as long as it would have waited.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    auto exec = [&](const char* sql, const char* doing) {
        for (;;) {
            const int rc = sqlite().exec(db_, sql, nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) return;
            if ((rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const std::string why = failure(doing);
            sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw ReturnStoreError(why);
        }
    };
    // WAL before anything is written: readers and a second editor go on while one records
    exec("PRAGMA journal_mode = WAL", "cannot prepare it");
    exec("BEGIN IMMEDIATE", "cannot prepare it");
    // another editor may have made the table meanwhile
    Statement version(db_, "PRAGMA user_version");
    if (!version.ok() || version.step() != SQLITE_ROW) {
        const std::string why = failure("it is no history file");
        sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw ReturnStoreError(why);
    }
    if (version.integer(0) >= kSchemaVersion) {
        exec("COMMIT", "cannot prepare it");
        return;
    }
    Statement tables(db_, "SELECT count(*) FROM sqlite_master");
    if (!tables.ok() || tables.step() != SQLITE_ROW || tables.integer(0) != 0) {
        sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw ReturnStoreError("History file " + path_.string() + ": it is no Zelmor history file");
    }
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
         "CREATE INDEX returns_module ON returns (id1, id2);"
         "PRAGMA user_version = 1;",
         "cannot prepare it");
    exec("COMMIT", "cannot prepare it");
}

void SqliteReturnStore::add(ReturnRecord& r) {
    if (readOnly_) throw ReturnStoreError(notice_.empty() ? "History file " + path_.string() + " is read-only" : notice_);
    // one statement, one transaction of its own
    Statement insert(db_,
                     "INSERT INTO returns (time, id1, id2, window_tag, label_file, label_sha256, received, returned,"
                     " changes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    if (!insert.ok()) throw ReturnStoreError(failure("cannot record the return"));
    insert.bind(1, r.timeUtc);
    insert.bind(2, r.id1);
    insert.bind(3, r.id2);
    insert.bind(4, r.windowTag);
    insert.bind(5, r.labelFile);
    insert.bind(6, r.labelSha256);
    insert.bind(7, r.received);
    insert.bind(8, r.returned);
    insert.bind(9, r.changes);
    if (insert.step() != SQLITE_DONE) throw ReturnStoreError(failure("cannot record the return"));
    r.id = sqlite().last_insert_rowid(db_);
}

std::vector<std::int64_t> SqliteReturnStore::find(const ReturnQuery& q) {
    std::vector<std::int64_t> ids;
    if (empty_) return ids;
    const std::string filters = filterClauses(q);
    auto run = [&](const std::string& where) {
        Statement s(db_, ("SELECT id FROM returns WHERE " + where + filters + " ORDER BY id DESC").c_str());
        if (!s.ok()) throw ReturnStoreError(failure("cannot read it"));
        // a parameter the statement does not use is refused by SQLite, harmlessly
        s.bind(1, q.id1);
        s.bind(2, q.id2);
        s.bind(3, q.identification);
        s.bind(4, q.date);
        s.bind(5, q.change);
        int rc = 0;
        while ((rc = s.step()) == SQLITE_ROW) ids.push_back(s.integer(0));
        if (rc != SQLITE_DONE) throw ReturnStoreError(failure("cannot read it"));
    };
    using Scope = ReturnQuery::Scope;
    if (q.scope == Scope::All) {
        run("1");
        return ids;
    }
    run("id1 = ?1 AND id2 = ?2");
    if (q.scope == Scope::ModuleFirst) run("NOT (id1 = ?1 AND id2 = ?2)");
    return ids;
}

std::vector<ReturnRecord> SqliteReturnStore::get(const std::vector<std::int64_t>& ids) {
    std::vector<ReturnRecord> records;
    if (empty_) return records;
    records.reserve(ids.size());
    Statement s(db_, (std::string("SELECT ") + kColumns + " FROM returns WHERE id = ?1").c_str());
    if (!s.ok()) throw ReturnStoreError(failure("cannot read it"));
    for (std::int64_t id : ids) {
        s.reset();
        s.bind(1, id);
        const int rc = s.step();
        if (rc == SQLITE_DONE) continue;
        if (rc != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it"));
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
        records.push_back(std::move(r));
    }
    return records;
}

std::int64_t SqliteReturnStore::lastId() {
    if (empty_) return 0;
    Statement s(db_, "SELECT coalesce(max(id), 0) FROM returns");
    if (!s.ok() || s.step() != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it"));
    return s.integer(0);
}

std::int64_t SqliteReturnStore::count() {
    if (empty_) return 0;
    Statement s(db_, "SELECT count(*) FROM returns");
    if (!s.ok() || s.step() != SQLITE_ROW) throw ReturnStoreError(failure("cannot read it"));
    return s.integer(0);
}

}  // namespace zelmor
