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

std::string WindowsDeviceName(const std::string& name) {
    const std::size_t slash = name.find_last_of("/\\");
    std::string base = name.substr(slash == std::string::npos ? 0 : slash + 1);
    // what follows a dot or a colon is no part of a device's name, nor are blanks before it
    base = base.substr(0, base.find_first_of(".:"));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    std::string upper;
    for (char c : base) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"})
        if (upper == device) return upper;
    if (upper.size() >= 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0)) {
        const std::string number = upper.substr(3);
        // 1 to 9, and the superscript digits Windows takes for them too
        if ((number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xC2\xB9" ||
            number == "\xC2\xB2" || number == "\xC2\xB3")
            return upper;
    }
    return {};
}

std::string DeviceNameRefusal(const std::string& name) {
    const std::string device = WindowsDeviceName(name);
    return device.empty() ? std::string() : device + " is the name of a device on Windows, not of a file";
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

fs::path LongPath(const fs::path& path) {
    const std::wstring& name = path.native();
    if (name.size() < 240 || name.starts_with(L"\\\\?\\") || name.starts_with(L"\\\\.\\")) return path;
    std::error_code ec;
    const fs::path absolute = path.is_absolute() ? path : fs::absolute(path, ec);
    if (ec) return path;
    // the prefix turns off the system's own tidying of the name: it is done here
    const std::wstring tidy = absolute.lexically_normal().make_preferred().native();
    if (tidy.starts_with(L"\\\\")) return fs::path(L"\\\\?\\UNC\\" + tidy.substr(2));
    return fs::path(L"\\\\?\\" + tidy);
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE h = ::FindFirstFileW((LongPath(folder) / L"*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            const std::u8string utf8 = fs::path(name).u8string();
            names.emplace_back(utf8.begin(), utf8.end());
        }
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
    return names;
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

fs::path LongPath(const fs::path& path) {
    return path;
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

#endif

}  // namespace zelmor::native
