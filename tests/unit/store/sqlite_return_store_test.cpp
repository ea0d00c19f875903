#include "store/sqlite_return_store.h"

#include "../scratch_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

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
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(SqliteReturnStore, RecordsAndListsThisModuleFirst) {
    ScratchDir dir;
    auto store = SqliteReturnStore::open(dir.path() / "h.sqlite");
    for (auto r : {record("A", "01", "byte 0 bit 0 \"Heater\": off -> on\n"), record("B", "02"), record("A", "03"),
                   record("C", "04", "byte 1 field bits 4-7: 10 \"Region Asia\"\n")}) {
        store->add(r);
        EXPECT_GT(r.id, 0);
    }
    EXPECT_EQ(store->count(), 4);
    ReturnQuery q;
    q.id1 = "A";
    q.id2 = "MOD";
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"A:03", "A:01"}));
    q.scope = ReturnQuery::Scope::ModuleFirst;
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"A:03", "A:01", "C:04", "B:02"}));
    q.scope = ReturnQuery::Scope::All;
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"C:04", "A:03", "B:02", "A:01"}));
    q.change = "region ASIA";
    EXPECT_EQ(returned(*store, q), (std::vector<std::string>{"C:04"}));
    q.change = "";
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
    EXPECT_FALSE(fs::exists(dir.path() / "no-such-folder"));
}

TEST(SqliteReturnStore, ReadOnlyFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes a read-only file";
    ScratchDir dir;
    const fs::path file = dir.path() / "h.sqlite";
    {
        auto store = SqliteReturnStore::open(file);
        ReturnRecord r = record("A", "01");
        store->add(r);
    }
    exec(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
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
    store->add(r);
    EXPECT_EQ(store->count(), 1);
}

TEST(SqliteReturnStore, ReadOnlyOpeningMakesNoFile) {
    ScratchDir dir;
    EXPECT_THROW(SqliteReturnStore::open(dir.path() / "h.sqlite", true), ReturnStoreError);
    EXPECT_FALSE(fs::exists(dir.path() / "h.sqlite"));
}

}  // namespace
}  // namespace zelmor
