#pragma once
// The history of returns in a SQLite file: one table, one transaction per
// record, WAL so that readers and two writing editors do not wait on one
// another, a busy timeout for the moment they do. The schema's version is the
// file's user_version; a file of a newer version is only read. Nothing from
// outside is ever read as SQL: every value is a bound parameter.
#include "core/return_store.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace zelmor {

class SqliteReturnStore final : public ReturnStore {
  public:
    static constexpr int kSchemaVersion = 1;
    // How long a record waits for another writer before it gives up.
    static constexpr int kBusyTimeoutMs = 2000;

    // Opens the file, creating it (not its folder) unless readOnly. Throws
    // ReturnStoreError with the reason when it cannot be opened or is no
    // history file.
    static std::unique_ptr<SqliteReturnStore> open(const std::filesystem::path& path, bool readOnly = false);
    // The opener the editor takes.
    static ReturnStoreOpener opener();

    ~SqliteReturnStore() override;
    SqliteReturnStore(const SqliteReturnStore&) = delete;
    SqliteReturnStore& operator=(const SqliteReturnStore&) = delete;

    void add(ReturnRecord& record) override;
    std::vector<std::int64_t> find(const ReturnQuery& query) override;
    std::vector<ReturnRecord> get(const std::vector<std::int64_t>& ids) override;
    std::int64_t count() override;
    std::int64_t lastId() override;
    bool readOnly() const override { return readOnly_; }
    std::string notice() const override { return notice_; }

  private:
    SqliteReturnStore(sqlite3* db, std::filesystem::path path);
    void prepareSchema();
    std::string failure(const std::string& doing) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    bool readOnly_ = false;
    bool empty_ = false;  // an empty file opened read-only: no table yet
    std::string notice_;
};

}  // namespace zelmor
