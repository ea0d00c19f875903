#include "store/sqlite_return_store.h"

#include "../scratch_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

// The time is the same for all records, so where a test checks the order of a listing, it comes
// from the order of adding and not from the clock.
ReturnRecord record(const std::string& id1, const std::string& returned, const std::string& changes = "") {
    ReturnRecord r;
    r.timeUtc = "2026-03-01T10:00:00Z";
    r.id1 = id1;
    r.id2 = "MOD";
    r.received = "0A";
    r.returned = returned;
    r.changes = changes;
    return r;
}

std::vector<std::string> returned(ReturnStore& store, const ReturnQuery& q) {
    std::vector<std::string> out;
    store.each(q, [&](const ReturnRecord& r) { out.push_back(r.id1 + ":" + r.returned); });
    return out;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file with a connection of its own, as another program would.
void exec(const fs::path& path, const char* sql) {
    // A failed ASSERT leaves only this helper; the calling test goes on. ASSERT also requires the
    // function to return void.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(SqliteReturnStore, RecordsAndListsThisModuleFirst) {
    ScratchDir dir;
    auto store = SqliteReturnStore::open(dir.path() / "h.sqlite");
    // The loop variable is a copy because add fills in the record's id, which the next check
    // reads.
    for (auto r : {record("A", "01", "byte 0 bit 0 \"Heater\": off -> on\n"), record("B", "02"), record("A", "03"),
                   record("C", "04", "byte 1 field bits 4-7: 10 \"Region Asia\"\n")}) {
        store->add(r);
        EXPECT_GT(r.id, 0);
    }
    EXPECT_EQ(store->count(), 4);
    ReturnQuery q;
    q.id1 = "A";
    q.id2 = "MOD";
    // Without a scope set, only records of the module A / MOD are listed, the latest first.
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"A:03", "A:01"}));
    q.scope = ReturnQuery::Scope::ModuleFirst;
    // The module's own records come first, then those of the others, and each group runs from the
    // latest to the oldest.
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"A:03", "A:01", "C:04", "B:02"}));
    q.scope = ReturnQuery::Scope::All;
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"C:04", "A:03", "B:02", "A:01"}));
    // The change filter finds part of the text and ignores case: this matches "Region Asia" in
    // record C.
    q.change = "region ASIA";
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"C:04"}));
    // The query is used again, so each filter is emptied before the next one is tried.
    q.change = "";
    // One text is matched across both identifications, id1 "B" and id2 "MOD", also without regard
    // to case.
    q.identification = "b mod";
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"B:02"}));
    q.identification = "";
    q.date = "2026-02";
    EXPECT_TRUE(returned(*store, q).empty());
    // a filter's text is a value, never SQL
    q.date = "";
    q.change = "' OR 1=1 --";
    EXPECT_TRUE(returned(*store, q).empty());
}

// Users copy the history file alone: whenever no editor is writing, it holds
// every record, not the journal beside it; two editors at once included,
// and after the last one closes no journal is left.
TEST(SqliteReturnStore, TheFileAloneHoldsEveryRecord) {
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    auto copied = [&](const char* name) {
        const fs::path copy = dir.path() / name;
        fs::copy_file(file, copy);
        return SqliteReturnStore::open(copy, true)->count();
    };
    auto first = SqliteReturnStore::open(file);
    auto second = SqliteReturnStore::open(file);
    ReturnRecord a = record("A", "01"), b = record("B", "02");
    first->add(a);
    EXPECT_EQ(copied("after-one.sqlite"), 1);
    second->add(b);
    EXPECT_EQ(copied("after-two.sqlite"), 2);
    // a History window open on the file
    auto reader = SqliteReturnStore::open(file, true);
    second.reset();
    EXPECT_EQ(copied("second-closed.sqlite"), 2);
    reader.reset();
    first.reset();
    EXPECT_FALSE(fs::exists(dir.path() / "h.sqlite-wal"));
    EXPECT_EQ(copied("all-closed.sqlite"), 2);
}

TEST(SqliteReturnStore, KeepsBytesAsGiven) {
    ScratchDir dir;
    auto store = SqliteReturnStore::open(dir.path() / "h.sqlite");
    ReturnRecord r = record(std::string("X\0Y\xFF'\"", 6), "0A");
    store->add(r);
    ReturnQuery q;
    q.scope = ReturnQuery::Scope::All;
    const auto back = store->page(q, {}, 10).records;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].id1, std::string("X\0Y\xFF'\"", 6));
}

TEST(SqliteReturnStore, ReopensWhatItWrote) {
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    {
        // The inner block closes the first store, so the second one reads from the file what the
        // first left there.
        auto store = SqliteReturnStore::open(file);
        ReturnRecord r = record("A", "01");
        store->add(r);
    }
    auto store = SqliteReturnStore::open(file);
    EXPECT_EQ(store->count(), 1);
    EXPECT_FALSE(store->readOnly());
    EXPECT_EQ(store->notice(), "");
}

// Files the history cannot use: each is said, none is changed or crashes.
TEST(SqliteReturnStore, DamagedFiles) {
    ScratchDir dir;
    struct Row {
        const char* name;
        std::string bytes;
        const char* message;
    } rows[] = {
        {"text", "this is no database, only text\n", "it is no SQLite database"},
        {"zeros", std::string(8192, '\0'), ""},
        {"header only", std::string("SQLite format 3\0", 16) + std::string(84, '\x01'), "History file"},
    };
    for (const Row& row : rows) {
        const fs::path file = dir.path() / (std::string(row.name) + ".sqlite");
        writeBytes(file, row.bytes);
        try {
            auto store = SqliteReturnStore::open(file);
            // a file of zeros reads as an empty database to SQLite; it may then take records
            ReturnRecord r = record("A", "01");
            store->add(r);
            EXPECT_EQ(store->count(), 1) << row.name;
        } catch (const ReturnStoreError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << row.name << ": " << e.what();
        }
    }
    // a database of another program is not taken over
    const fs::path other = dir.path() / "other.sqlite";
    exec(other, "CREATE TABLE notes (x TEXT)");
    try {
        SqliteReturnStore::open(other);
        ADD_FAILURE() << "another program's database was opened as a history";
    } catch (const ReturnStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("it is not a Zelmor history"), std::string::npos) << e.what();
    }
}

TEST(SqliteReturnStore, CorruptPagesAreSaidWhenRead) {
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    {
        auto store = SqliteReturnStore::open(file);
        for (int i = 0; i < 300; ++i) {
            ReturnRecord r = record("A", std::to_string(i), std::string(200, 'x'));
            store->add(r);
        }
    }
    exec(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    // the pages after the first, overwritten
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 8192u);
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    writeBytes(file, bytes);
    try {
        auto store = SqliteReturnStore::open(file);
        ReturnQuery q;
        q.scope = ReturnQuery::Scope::All;
        store->each(q, [](const ReturnRecord&) {});
        ReturnRecord r = record("A", "new");
        store->add(r);
        ADD_FAILURE() << "a damaged file read and written without a word";
    } catch (const ReturnStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("History file"), std::string::npos) << e.what();
    }
}

TEST(SqliteReturnStore, MissingFolder) {
    ScratchDir dir;
    try {
        SqliteReturnStore::open(dir.path() / "no-such-folder" / "h.sqlite");
        ADD_FAILURE() << "opened in a missing folder";
    } catch (const ReturnStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open it"), std::string::npos) << e.what();
    }
    // Opening must not create the folder on its own.
    EXPECT_FALSE(fs::exists(dir.path() / "no-such-folder"));
}

TEST(SqliteReturnStore, ReadOnlyFile) {
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    {
        auto store = SqliteReturnStore::open(file);
        ReturnRecord r = record("A", "01");
        store->add(r);
    }
    exec(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // root, and Wine run as root, write a read-only file all the same
    if (std::ofstream(file, std::ios::app).is_open()) {
        fs::permissions(file, fs::perms::owner_all);
        GTEST_SKIP() << "this user writes a read-only file";
    }
    auto store = SqliteReturnStore::open(file);
    EXPECT_TRUE(store->readOnly());
    EXPECT_NE(store->notice().find("read-only"), std::string::npos) << store->notice();
    EXPECT_EQ(store->count(), 1);
    ReturnRecord r = record("A", "02");
    EXPECT_THROW(store->add(r), ReturnStoreError);
    fs::permissions(file, fs::perms::owner_all);
}

TEST(SqliteReturnStore, NewerVersionIsOnlyRead) {
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    {
        auto store = SqliteReturnStore::open(file);
        ReturnRecord r = record("A", "01");
        store->add(r);
    }
    // user_version is a number SQLite keeps in the file header for the application's own use; here
    // it marks a format later than the store knows.
    exec(file, "PRAGMA user_version = 7");
    const auto before = fs::file_size(file);
    auto store = SqliteReturnStore::open(file);
    EXPECT_TRUE(store->readOnly());
    EXPECT_NE(store->notice().find("newer Zelmor (version 7)"), std::string::npos) << store->notice();
    ReturnQuery q;
    q.scope = ReturnQuery::Scope::All;
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"A:01"}));
    ReturnRecord r = record("A", "02");
    EXPECT_THROW(store->add(r), ReturnStoreError);
    EXPECT_EQ(store->count(), 1);
    EXPECT_EQ(fs::file_size(file), before);
}

TEST(SqliteReturnStore, LockedFileWaitsThenSaysSo) {
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    auto store = SqliteReturnStore::open(file);
    // another program holds the write lock for longer than the busy timeout
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without having to write anything.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ReturnRecord r = record("A", "01");
    try {
        store->add(r);
        ADD_FAILURE() << "recorded past another writer's lock";
    } catch (const ReturnStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
    }
    // the reader is not held up by the writer (WAL)
    EXPECT_EQ(store->count(), 0);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same store and record work once the lock is gone, so a failed add leaves both usable.
    store->add(r);
    EXPECT_EQ(store->count(), 1);
}

TEST(SqliteReturnStore, ReadOnlyOpeningMakesNoFile) {
    ScratchDir dir;
    // The second argument asks for reading only; a file that does not exist is then an error and
    // is not created.
    EXPECT_THROW(SqliteReturnStore::open(dir.path() / "h.sqlite", true), ReturnStoreError);
    EXPECT_FALSE(fs::exists(dir.path() / "h.sqlite"));
}

}  // namespace
}  // namespace zelmor

namespace zelmor {
namespace {

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ReturnStoreError& e) {
        return e.what();
    }
    return "(no failure)";
}

bool sideFilesThere(const fs::path& file) {
    return fs::exists(file.string() + "-wal") || fs::exists(file.string() + "-shm") ||
           fs::exists(file.string() + "-journal");
}

// Another program's database is named as such, and neither looking at it
// nor a return to it changes a byte of it or leaves a file beside it.
TEST(SqliteReturnStore, ForeignDatabasesAreNamedAndLeftAsTheyAre) {
    ScratchDir dir;
    struct Row {
        const char* name;
        const char* sql;
        const char* said;
    } rows[] = {
        {"other application", "PRAGMA application_id = 42; CREATE TABLE returns (x TEXT);", "application id 42"},
        {"other tables", "CREATE TABLE notes (x TEXT); INSERT INTO notes VALUES ('keep');", "the tables notes"},
        {"other tables in WAL", "PRAGMA journal_mode = WAL; CREATE TABLE notes (x TEXT);", "the tables notes"},
        {"our table, another version", "CREATE TABLE returns (id INTEGER PRIMARY KEY, time, id1, id2, window_tag,"
                                       " label_file, label_sha256, received, returned, changes); PRAGMA user_version = 3;",
         "a database of version 3"},
    };
    for (const Row& row : rows) {
        const fs::path file = dir.path() / (std::string(row.name) + ".sqlite");
        exec(file, row.sql);
        const std::string before = bytesOf(file);
        for (bool forReading : {true, false}) {
            const std::string said = failureOf([&] { SqliteReturnStore::open(file, forReading); });
            EXPECT_NE(said.find("it is not a Zelmor history but "), std::string::npos) << row.name << ": " << said;
            EXPECT_NE(said.find(row.said), std::string::npos) << row.name << ": " << said;
            EXPECT_EQ(bytesOf(file), before) << row.name << (forReading ? " viewed" : " written");
            EXPECT_FALSE(sideFilesThere(file)) << row.name;
        }
    }
}

// Looking at a history writes nothing: an empty file stays empty, and a
// file of ours leaves no side file of its journal behind.
TEST(SqliteReturnStore, ViewingWritesNothing) {
    ScratchDir dir;
    const fs::path empty = dir.path() / "empty.sqlite";
    writeBytes(empty, "");
    {
        auto store = SqliteReturnStore::open(empty, true);
        ReturnQuery q;
        q.scope = ReturnQuery::Scope::All;
        EXPECT_EQ(store->count(q), 0);
        EXPECT_TRUE(store->page(q, {}, 10).records.empty());
        ReturnRecord r = record("A", "01");
        EXPECT_THROW(store->add(r), ReturnStoreError);
    }
    EXPECT_EQ(fs::file_size(empty), 0u);
    EXPECT_FALSE(sideFilesThere(empty));

    const fs::path ours = dir.path() / "h.sqlite";
    {
        auto store = SqliteReturnStore::open(ours);
        ReturnRecord r = record("A", "01");
        store->add(r);
    }
    ASSERT_FALSE(sideFilesThere(ours));
    const std::string before = bytesOf(ours);
    {
        auto store = SqliteReturnStore::open(ours, true);
        EXPECT_EQ(store->count(), 1);
    }
    EXPECT_EQ(bytesOf(ours), before);
    EXPECT_FALSE(sideFilesThere(ours));
    // beside an editor that is writing, its records are read and its side files stay its own
    auto writer = SqliteReturnStore::open(ours);
    ReturnRecord r = record("B", "02");
    writer->add(r);
    {
        auto reader = SqliteReturnStore::open(ours, true);
        EXPECT_EQ(reader->count(), 2);
    }
    ReturnRecord again = record("B", "03");
    writer->add(again);
    EXPECT_EQ(writer->count(), 3);
}

// A file read as it is, without locks, is seen to be written since: the
// listing is then to be opened again, and then shows the new record.
TEST(SqliteReturnStore, ReaderSeesTheFileWrittenSince) {
#ifdef _WIN32
    // the file's size and time of change stay as they were under Wine when a
    // second record fits the same page: to be told by another sign
    GTEST_SKIP() << "a file written since is not yet told by its size and time on Windows";
#endif
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    writeBytes(file, "");
    auto empty = SqliteReturnStore::open(file, true);
    {
        auto writer = SqliteReturnStore::open(file);
        ReturnRecord r = record("A", "01");
        writer->add(r);
    }
    EXPECT_TRUE(empty->replaced());
    auto reader = SqliteReturnStore::open(file, true);
    EXPECT_EQ(reader->count(), 1);
    EXPECT_FALSE(reader->replaced());
    {
        auto writer = SqliteReturnStore::open(file);
        ReturnRecord r = record("A", "02");
        writer->add(r);
    }
    EXPECT_TRUE(reader->replaced());
    EXPECT_EQ(SqliteReturnStore::open(file, true)->count(), 2);
}

#ifndef _WIN32  // pipes, /dev/null and symbolic links: POSIX
// Only a regular file is a history: a link, a pipe or a device in its place
// (or in place of its journal) is refused before SQLite opens anything.
TEST(SqliteReturnStore, OnlyRegularFiles) {
    ScratchDir dir;
    const fs::path target = dir.path() / "target.sqlite";
    {
        auto store = SqliteReturnStore::open(target);
        ReturnRecord r = record("A", "01");
        store->add(r);
    }
    const fs::path link = dir.path() / "link.sqlite";
    fs::create_symlink(target, link);
    const fs::path fifo = dir.path() / "fifo.sqlite";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path journalLink = dir.path() / "j.sqlite";
    {
        auto store = SqliteReturnStore::open(journalLink);
    }
    fs::create_symlink(target, dir.path() / "j.sqlite-wal");
    struct Row {
        fs::path path;
        const char* said;
    } rows[] = {
        {link, "it is a link, not a regular file"},
        {fifo, "it is not a regular file (a pipe or a device)"},
        {"/dev/null", "it is not a regular file (a pipe or a device)"},
        {dir.path(), "it is a folder"},
        {journalLink, "its journal file j.sqlite-wal is not a regular file"},
    };
    const std::string targetBytes = bytesOf(target);
    for (const Row& row : rows)
        for (bool forReading : {true, false}) {
            const std::string said = failureOf([&] { SqliteReturnStore::open(row.path, forReading); });
            EXPECT_NE(said.find(row.said), std::string::npos) << row.path << ": " << said;
        }
    EXPECT_EQ(bytesOf(target), targetBytes);
    EXPECT_FALSE(fs::exists("/dev/null-journal"));
    EXPECT_FALSE(fs::exists("/dev/null-wal"));
}
#endif

// A file deleted or replaced by another after it was opened: the path is
// seen to name another file, and nothing is recorded in the one left open.
TEST(SqliteReturnStore, DeletedOrReplacedIsNoticed) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows lets no file that SQLite holds open be deleted or replaced";
#endif
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    for (bool replace : {false, true}) {
        auto store = SqliteReturnStore::open(file);
        ReturnRecord r = record("A", "01");
        store->add(r);
        EXPECT_FALSE(store->replaced());
        fs::remove(file);
        if (replace) {
            const fs::path other = dir.path() / "other.sqlite";
            writeBytes(other, "another file\n");
            fs::rename(other, file);
        }
        EXPECT_TRUE(store->replaced());
        ReturnRecord next = record("A", "02");
        const std::string said = failureOf([&] { store->add(next); });
        EXPECT_NE(said.find("it was deleted or replaced by another file since it was opened"), std::string::npos)
            << said;
        store.reset();
        if (replace) {
            EXPECT_EQ(bytesOf(file), "another file\n");
        }
        fs::remove(file);
    }
}

// A file of SQLite's own answer "damaged": an index whose pages were overwritten.
TEST(SqliteReturnStore, DamagedIndexIsSaidBeforeAnything) {
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    {
        auto store = SqliteReturnStore::open(file);
        for (int i = 0; i < 400; ++i) {
            ReturnRecord r = record("A", std::to_string(i), "change " + std::to_string(i) + std::string(100, 'x') + "\n");
            store->add(r);
        }
    }
    // the root page of the changes' index, overwritten
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'returns_changes'", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    const int root = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    std::string bytes = bytesOf(file);
    const std::size_t at = static_cast<std::size_t>(root - 1) * 4096;
    ASSERT_LT(at + 4096, bytes.size());
    for (std::size_t i = at + 8; i < at + 4096; ++i) bytes[i] = static_cast<char>(i * 13);
    writeBytes(file, bytes);
    for (bool forReading : {true, false}) {
        const std::string said = failureOf([&] { SqliteReturnStore::open(file, forReading); });
        EXPECT_NE(said.find("it is damaged"), std::string::npos) << said;
    }
    EXPECT_EQ(bytesOf(file), bytes);
}

// A file of an earlier version (no mark, no filter indexes) is taken as
// ours; read, it stays as it was; its first write marks and indexes it,
// and its table and version stay for the editors that wrote it.
TEST(SqliteReturnStore, EarlierFilesAreTakenAndMarkedOnTheirFirstWrite) {
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    exec(file,
         "PRAGMA journal_mode = WAL; CREATE TABLE returns (id INTEGER PRIMARY KEY, time TEXT NOT NULL, id1 TEXT NOT NULL,"
         " id2 TEXT NOT NULL, window_tag TEXT NOT NULL, label_file TEXT NOT NULL, label_sha256 TEXT NOT NULL,"
         " received TEXT NOT NULL, returned TEXT NOT NULL, changes TEXT NOT NULL);"
         "CREATE INDEX returns_module ON returns (id1, id2); PRAGMA user_version = 1;"
         "INSERT INTO returns (time, id1, id2, window_tag, label_file, label_sha256, received, returned, changes)"
         " VALUES ('2026-01-10T10:00:00Z', 'A', 'MOD', '', '', '', '0A', '0B', '');");
    const std::string before = bytesOf(file);
    EXPECT_EQ(SqliteReturnStore::open(file, true)->count(), 1);
    EXPECT_EQ(bytesOf(file), before);
    {
        auto store = SqliteReturnStore::open(file);
        ReturnRecord r = record("A", "0C");
        store->add(r);
        EXPECT_EQ(store->count(), 2);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    auto integer = [&](const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        const int value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return value;
    };
    EXPECT_EQ(integer("PRAGMA application_id"), SqliteReturnStore::kApplicationId);
    EXPECT_EQ(integer("PRAGMA user_version"), 1);
    EXPECT_EQ(integer("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN"
                      " ('returns_module', 'returns_time', 'returns_changes')"),
              3);
    sqlite3_close(db);
}

// Pages of a listing: newest first, this module's before the others', each
// row once, the count of all beside them.
TEST(SqliteReturnStore, PagesOfAListing) {
    ScratchDir dir;
    auto store = SqliteReturnStore::open(dir.path() / "h.sqlite");
    for (int i = 0; i < 7; ++i) {
        ReturnRecord r = record(i % 3 == 0 ? "A" : "B", std::to_string(i));
        store->add(r);
    }
    ReturnQuery q;
    q.id1 = "A";
    q.id2 = "MOD";
    q.scope = ReturnQuery::Scope::ModuleFirst;
    std::vector<std::string> seen;
    ReturnCursor at;
    int pages = 0;
    while (!at.end && pages < 10) {
        const ReturnPage page = store->page(q, at, 2);
        EXPECT_LE(page.records.size(), 2u);
        for (const ReturnRecord& r : page.records) seen.push_back(r.id1 + ":" + r.returned);
        at = page.next;
        ++pages;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A:6", "A:3", "A:0", "B:5", "B:4", "B:2", "B:1"}));
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(store->count(q), 7);
    q.scope = ReturnQuery::Scope::Module;
    EXPECT_EQ(store->count(q), 3);
    q.identification = "b m";
    q.scope = ReturnQuery::Scope::All;
    EXPECT_EQ(store->count(q), 4);
    EXPECT_EQ(store->page(q, {}, 1).records.at(0).returned, "5");
}

#ifndef _WIN32  // POSIX time zone rules in TZ
// The date filter reads the index by ranges of time; whatever the prefix
// typed, it keeps exactly the rows whose local time begins with it.
TEST(SqliteReturnStore, DateFilterKeepsWhatTheLocalTimeBeginsWith) {
    ScratchDir dir;
    auto store = SqliteReturnStore::open(dir.path() / "h.sqlite");
    std::vector<std::string> times;
    for (const char* t : {"2025-12-31T23:30:00Z", "2026-01-01T00:30:00Z", "2026-02-28T12:00:00Z", "2026-03-09T23:59:59Z",
                          "2026-03-10T00:00:00Z", "2026-03-19T12:00:00Z", "2026-03-20T01:00:00Z", "2026-03-31T22:00:00Z",
                          "2026-04-30T23:00:00Z", "2026-10-15T08:00:00Z", "2026-12-31T23:59:59Z", "2027-01-01T00:00:00Z"}) {
        ReturnRecord r = record("A", t);
        r.timeUtc = t;
        store->add(r);
        times.push_back(t);
    }
    ReturnQuery q;
    q.scope = ReturnQuery::Scope::All;
    const char* zone = std::getenv("TZ");
    const std::string before = zone ? zone : "";
    // UTC, a zone with summer time, and one 14 hours ahead
    for (const char* tz : {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "<+14>-14"}) {
    setenv("TZ", tz, 1);
    tzset();
    for (const char* prefix : {"2", "20", "202", "2026", "2026-", "2026-0", "2026-1", "2026-03", "2026-03-", "2026-03-0",
                               "2026-03-1", "2026-03-2", "2026-03-3", "2026-02-3", "2026-03-10", "2026-03-10 0", "2026-00",
                               "2026-13", "2026/03", "x", "2026-04-3"}) {
        q.date = prefix;
        std::vector<std::string> expected, got;
        for (auto t = times.rbegin(); t != times.rend(); ++t)
            if (LocalTimeText(*t).rfind(prefix, 0) == 0) expected.push_back(*t);
        store->each(q, [&](const ReturnRecord& r) { got.push_back(r.timeUtc); });
        EXPECT_EQ(got, expected) << tz << " " << prefix;
        EXPECT_EQ(store->count(q), static_cast<std::int64_t>(expected.size())) << tz << " " << prefix;
    }
    }
    if (zone)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

#endif

}  // namespace
}  // namespace zelmor
