#include "core/native_file.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zelmor {

std::filesystem::path PathFromText(const std::string& text) {
    try {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    } catch (const std::exception&) {
        return std::filesystem::path(text);
    }
}

}  // namespace zelmor

namespace zelmor::native {

namespace fs = std::filesystem;

#ifdef _WIN32

// Windows paths are UTF-16; the narrow calls would take them through the
// ANSI code page and lose what it cannot spell.

bool ExistsButReadOnly(const fs::path& path) {
    return ::_waccess(path.c_str(), 0) == 0 && ::_waccess(path.c_str(), 2) != 0;
}

std::FILE* CreateNewFile(const fs::path& path) {
    // the C runtime's fopen knows no "x"; _O_BINARY keeps "\n" from becoming "\r\n"
    const int fd = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* f = ::_fdopen(fd, "wb");
    if (!f) ::_close(fd);
    return f;
}

bool FlushToDisk(std::FILE* f) {
    return ::_commit(::_fileno(f)) == 0;
}

void RenameOver(const fs::path& from, const fs::path& to, std::error_code& ec) {
    // rename() refuses an existing target here; this replaces it, and returns
    // only when the move is on the disk
    ec.clear();
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ec.assign(static_cast<int>(::GetLastError()), std::system_category());
}

#else

bool ExistsButReadOnly(const fs::path& path) {
    return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0;
}

std::FILE* CreateNewFile(const fs::path& path) {
    return std::fopen(path.c_str(), "wbx");
}

bool FlushToDisk(std::FILE* f) {
    return ::fsync(::fileno(f)) == 0;
}

void RenameOver(const fs::path& from, const fs::path& to, std::error_code& ec) {
    fs::rename(from, to, ec);
}

#endif

}  // namespace zelmor::native
