#pragma once
// SQLite's calls as the history uses them, from the library loaded the first
// time a history file is opened: the editor starts without SQLite in memory
// and reaches it only when a coding is returned or the history is shown.
#include <sqlite3.h>

namespace zelmor {

// Each call the history makes, by its name without "sqlite3_": the one list
// the calls are declared and looked up from.
#define ZELMOR_SQLITE_CALLS(CALL)                                                                             \
    CALL(open_v2) CALL(close_v2) CALL(errmsg) CALL(errstr) CALL(errcode) CALL(extended_result_codes)         \
    CALL(busy_timeout) CALL(exec) CALL(free) CALL(db_readonly) CALL(last_insert_rowid) CALL(prepare_v2)       \
    CALL(finalize) CALL(bind_text) CALL(bind_int64) CALL(step) CALL(reset) CALL(clear_bindings)              \
    CALL(column_text) CALL(column_bytes) CALL(column_int64) CALL(system_errno) CALL(wal_checkpoint_v2)

struct SqliteLibrary {
#define ZELMOR_SQLITE_MEMBER(name) decltype(&sqlite3_##name) name = nullptr;
    ZELMOR_SQLITE_CALLS(ZELMOR_SQLITE_MEMBER)
#undef ZELMOR_SQLITE_MEMBER
};

// The library, loaded once; nullptr when it cannot be, and then `why` says
// why (the library's name and the system's reason).
const SqliteLibrary* LoadSqlite(const char** why = nullptr);

}  // namespace zelmor
