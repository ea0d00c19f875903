/*
 * Maps the POSIX loading calls onto LoadLibraryExW and GetProcAddress. A failed dlopen or dlsym
 * stores a message through setError; dlerror hands it out once, then returns null until the next
 * failure. That state is thread-local, so ask on the thread where the call failed. A success does
 * not clear an earlier message, so test the returned pointer first.
 */
#include "dlfcn.h"

#include "core/native_file.h"

#include <windows.h>

#include <string>

namespace {

thread_local std::string lastError;
thread_local bool errorPending = false;

void setError(const std::string& what) {
    // Read before FormatMessageW, which can overwrite the code.
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (text) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        reason.resize(n > 0 ? n - 1 : 0);
        if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, reason.data(), n, nullptr, nullptr);
        LocalFree(text);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
            reason.pop_back();
    }
    lastError = what + ": " + (reason.empty() ? "error " + std::to_string(code) : reason);
    errorPending = true;
}

std::wstring widen(const char* text) {
    // The length -1 makes the count include the ending null: "abc" gives n = 4 and a string of 3.
    // A failed conversion gives 0 and an empty string.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(n > 0 ? n - 1 : 0, L'\0');
    if (n > 1) MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), n);
    return wide;
}

std::wstring programFolder() {
    const std::wstring path = zelmor::native::ProgramFile().native();
    const std::size_t slash = path.find_last_of(L"\\/");
    // The slash is kept so that dlopen can append a bare name directly.
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace

void* dlopen(const char* file, int /*mode*/) {
    std::wstring path = widen(file);
    if (path.find_first_of(L"\\/") == std::wstring::npos) path = programFolder() + path;
    // the library's own dependencies are looked for beside it first
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) setError(file);
    return module;
}

void* dlsym(void* handle, const char* name) {
    FARPROC proc = GetProcAddress(static_cast<HMODULE>(handle), name);
    if (!proc) setError(name);
    return reinterpret_cast<void*>(proc);
}

const char* dlerror() {
    if (!errorPending) return nullptr;
    errorPending = false;
    // The pointer holds only until this thread's next failure rewrites lastError.
    return lastError.c_str();
}
