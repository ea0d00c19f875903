#include "store/sqlite_library.h"

#include <dlfcn.h>

#include <string>

namespace zelmor {

namespace {

// SQLite 3's own name for its shared library; the system's search for
// libraries finds it, as it would find a library the program was linked with.
constexpr const char* kLibrary = "libsqlite3.so.0";

struct Loaded {
    SqliteLibrary calls{};
    bool ok = false;
    std::string why;
};

template <class F>
bool resolve(void* handle, const char* name, F& into, std::string& why) {
    into = reinterpret_cast<F>(dlsym(handle, name));
    if (!into && why.empty()) why = std::string(kLibrary) + " has no " + name;
    return into != nullptr;
}

Loaded load() {
    Loaded l;
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        l.why = "SQLite cannot be loaded: " + std::string(error ? error : kLibrary);
        return l;
    }
    SqliteLibrary& c = l.calls;
    std::string& w = l.why;
    l.ok = resolve(handle, "sqlite3_open_v2", c.open_v2, w) & resolve(handle, "sqlite3_close_v2", c.close_v2, w) &
           resolve(handle, "sqlite3_errmsg", c.errmsg, w) & resolve(handle, "sqlite3_errstr", c.errstr, w) &
           resolve(handle, "sqlite3_errcode", c.errcode, w) &
           resolve(handle, "sqlite3_extended_result_codes", c.extended_result_codes, w) &
           resolve(handle, "sqlite3_busy_timeout", c.busy_timeout, w) & resolve(handle, "sqlite3_exec", c.exec, w) &
           resolve(handle, "sqlite3_free", c.free, w) & resolve(handle, "sqlite3_db_readonly", c.db_readonly, w) &
           resolve(handle, "sqlite3_last_insert_rowid", c.last_insert_rowid, w) &
           resolve(handle, "sqlite3_prepare_v2", c.prepare_v2, w) &
           resolve(handle, "sqlite3_finalize", c.finalize, w) & resolve(handle, "sqlite3_bind_text", c.bind_text, w) &
           resolve(handle, "sqlite3_bind_int64", c.bind_int64, w) & resolve(handle, "sqlite3_step", c.step, w) &
           resolve(handle, "sqlite3_reset", c.reset, w) &
           resolve(handle, "sqlite3_clear_bindings", c.clear_bindings, w) &
           resolve(handle, "sqlite3_column_text", c.column_text, w) &
           resolve(handle, "sqlite3_column_bytes", c.column_bytes, w) &
           resolve(handle, "sqlite3_column_int64", c.column_int64, w);
    if (!l.ok) l.why = "SQLite cannot be used: " + l.why;
    return l;
}

}  // namespace

const SqliteLibrary* LoadSqlite(const char** why) {
    static const Loaded loaded = load();
    if (why) *why = loaded.why.c_str();
    return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace zelmor
