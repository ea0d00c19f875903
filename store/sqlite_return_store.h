#pragma once
// The history of returns in a SQLite file: one table, one transaction per
// record, WAL so that readers and two writing editors do not wait on one
// another, a busy timeout for the moment they do; each record is copied
// from the journal into the file at once, so that the file alone holds it. The file carries our own
// application_id and its schema's version as user_version; a file of a newer
// version is only read, another program's database or a damaged one is named
// as such and never written. Nothing from outside is ever read as SQL: every
// value is a bound parameter.
#include "core/return_store.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace zelmor {

class SqliteReturnStore final : public ReturnStore {
  public:
    static constexpr int kSchemaVersion = 1;
    // "ZELM": the files of earlier versions carry 0 and are marked on their first write.
    static constexpr std::int32_t kApplicationId = 0x5A454C4D;
    // How long a record waits for another writer before it gives up.
    static constexpr int kBusyTimeoutMs = 2000;

    // Opens the file, for writing creating it (not its folder); for reading
    // nothing is written, not even the side files of its journal. Throws
    // ReturnStoreError with the reason when it cannot be opened or is no
    // history file of ours.
    static std::unique_ptr<SqliteReturnStore> open(const std::filesystem::path& path, bool forReading = false);
    // The opener the editor takes.
    static ReturnStoreOpener opener();

    ~SqliteReturnStore() override;
    SqliteReturnStore(const SqliteReturnStore&) = delete;
    SqliteReturnStore& operator=(const SqliteReturnStore&) = delete;

    void add(ReturnRecord& record) override;
    ReturnPage page(const ReturnQuery& query, const ReturnCursor& from, std::size_t limit) override;
    void each(const ReturnQuery& query, const std::function<void(const ReturnRecord&)>& row) override;
    std::int64_t count(const ReturnQuery& query) override;
    std::int64_t count() override;
    std::int64_t lastId() override;
    bool readOnly() const override { return readOnly_; }
    std::string notice() const override { return notice_; }
    bool replaced() const override;

    struct FileId {
        bool known = false;
        std::uint64_t device = 0, inode = 0;
        bool operator==(const FileId& o) const { return known == o.known && device == o.device && inode == o.inode; }
    };

  private:
    struct Sql;
    SqliteReturnStore(sqlite3* db, std::filesystem::path path);
    static std::unique_ptr<SqliteReturnStore> openForReading(const std::filesystem::path& path);
    void prepare();
    std::string failure(const std::string& doing, int rc) const;
    Sql listing(const ReturnQuery& q, int part, bool paged);
    std::string identificationClause(const ReturnQuery& q, Sql& sql);
    void refreshModules();
    void checkpoint();
    bool throughTimeIndex(const std::string& from, const std::string& to);
    bool rareChange(const std::string& change);

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    FileId id_;
    FileId walId_, shmId_;  // the journal's side files of the last record
    bool readOnly_ = false;
    bool immutable_ = false;  // read as it is (or empty), without locks: it must not change meanwhile
    std::string state_;       // the file as it was then
    bool empty_ = false;  // opened for reading with no table yet
    bool indexed_ = false;  // the indexes of the filters are there
    std::string notice_;
    // Each module's number of records up to modulesUpTo_: the identification
    // filter matches modules, not a million rows.
    std::map<std::pair<std::string, std::string>, std::int64_t> modules_;
    std::int64_t modulesUpTo_ = -1;
    std::int64_t keptRows_ = 0;  // the records of the modules the last identification filter kept
    // The records whose changes hold the last text asked, up to record upTo:
    // their ids, newest first, when they are few.
    struct ChangeMatches {
        std::string text;
        std::int64_t upTo = -1, count = 0;
        bool rare = false;
        std::vector<std::int64_t> ids;
    } changes_;
    std::vector<ReturnRecord> rowsOfChange(const ReturnQuery& q, int part, std::int64_t before, std::size_t limit);
};

}  // namespace zelmor
