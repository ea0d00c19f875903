#include "store/sqlite_library.h"

#include <dlfcn.h>

#include <string>

namespace zelmor {

namespace {

// SQLite 3's own name for its shared library; the system's search for
// libraries finds it, as it would find a library the program was linked with.
// On Windows it lies beside the program (windows/dlfcn.h).
#ifdef _WIN32
constexpr const char* kLibrary = "sqlite3.dll";
#else
constexpr const char* kLibrary = "libsqlite3.so.0";
#endif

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
    l.ok = true;
#define ZELMOR_SQLITE_RESOLVE(name) l.ok = resolve(handle, "sqlite3_" #name, l.calls.name, l.why) && l.ok;
    ZELMOR_SQLITE_CALLS(ZELMOR_SQLITE_RESOLVE)
#undef ZELMOR_SQLITE_RESOLVE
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
