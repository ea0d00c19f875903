#include "core/native_file.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#include <winnetwk.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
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

namespace {

FileId idOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

struct Handle {
    HANDLE h;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    }
    bool ok() const { return h != INVALID_HANDLE_VALUE; }
};

// Only for its attributes and identity: no reading or writing, nothing kept
// from other programs, and a folder opens too.
HANDLE openForLooking(const fs::path& path, bool followLinks) {
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    return ::CreateFileW(LongPath(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags, nullptr);
}

// A device's name is ASCII; the narrow form would take other names through
// the ANSI code page, which may not spell them.
bool isDeviceName(const fs::path& name) {
    const std::u8string utf8 = name.filename().u8string();
    return !WindowsDeviceName(std::string(utf8.begin(), utf8.end())).empty();
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// While another process replaces or reads the same name (a second editor
// returning, the host reading the file), Windows refuses it for a moment:
// an attempt that fails so is made again, for up to two seconds.
template <class Attempt>
bool UnlessBusy(Attempt attempt) {
    for (int tries = 0;; ++tries) {
        if (attempt()) return true;
        const DWORD error = ::GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || tries == 200) return false;
        ::Sleep(10);
        ::SetLastError(error);
    }
}

}  // namespace

std::optional<FileId> IdentityOf(const fs::path& path) {
    // a device name would open the device itself
    if (isDeviceName(path)) return std::nullopt;
    const Handle file(openForLooking(path, true));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.ok() || !::GetFileInformationByHandle(file.h, &info)) return std::nullopt;
    return idOf(info);
}

Folder::Folder(const fs::path& path) : path_(path.empty() ? fs::path(L".") : path) {}

Folder::~Folder() = default;

bool Folder::ok() const {
    const DWORD attributes = ::GetFileAttributesW(LongPath(path_).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        errno = ENOENT;
        return false;
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

Entry Folder::look(const fs::path& name) const {
    Entry entry;
    // "CON", "nul.txt": the device, in every folder
    if (isDeviceName(name)) {
        entry.kind = Entry::Other;
        return entry;
    }
    HANDLE h = INVALID_HANDLE_VALUE;
    UnlessBusy([&] { return (h = openForLooking(path_ / name, false)) != INVALID_HANDLE_VALUE; });
    const Handle file(h);
    if (!file.ok()) {
        const DWORD error = ::GetLastError();
        if (!isMissing(error)) {
            entry.kind = Entry::Other;
            entry.error = error == ERROR_ACCESS_DENIED ? EACCES : EIO;
        }
        return entry;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(file.h, &info)) {
        entry.kind = Entry::Other;
        entry.error = EIO;
        return entry;
    }
    entry.id = idOf(info);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // symbolic links and junctions lead elsewhere; other reparse points
        // (files kept in the cloud, deduplicated ones) are the file itself
        FILE_ATTRIBUTE_TAG_INFO tag;
        if (::GetFileInformationByHandleEx(file.h, FileAttributeTagInfo, &tag, sizeof tag) &&
            (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT)) {
            entry.kind = Entry::Link;
            return entry;
        }
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || ::GetFileType(file.h) != FILE_TYPE_DISK) {
        entry.kind = Entry::Other;
        return entry;
    }
    entry.kind = Entry::Regular;
    entry.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    return entry;
}

std::FILE* Folder::createNew(const fs::path& name) const {
    // CREATE_NEW: fails on any name that is there, a link too; the C
    // runtime's fopen knows no "x"; _O_BINARY keeps "\n" from becoming "\r\n"
    const int fd = ::_wopen(LongPath(path_ / name).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                            _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* f = ::_fdopen(fd, "wb");
    if (!f) ::_close(fd);
    return f;
}

void Folder::renameOver(const fs::path& from, const fs::path& to, std::error_code& ec) const {
    // rename() refuses an existing target here; this replaces it (a link
    // itself, not its target), and returns only when the move is on the disk
    ec.clear();
    const fs::path source = LongPath(path_ / from), target = LongPath(path_ / to);
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (UnlessBusy([&] { return ::MoveFileExW(source.c_str(), target.c_str(), flags) != 0; })) return;
    DWORD error = ::GetLastError();
    // a junction or a link to a folder is a folder's entry, which no file
    // replaces: the entry goes first (its folder stays as it is)
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) && ::RemoveDirectoryW(target.c_str())) {
        if (::MoveFileExW(source.c_str(), target.c_str(), flags)) return;
        error = ::GetLastError();
    }
    ec.assign(static_cast<int>(error), std::system_category());
}

void Folder::remove(const fs::path& name) const {
    ::DeleteFileW(LongPath(path_ / name).c_str());
}

void Folder::sync() const {
    // MOVEFILE_WRITE_THROUGH did it
}

void SetPermissions(std::FILE*, fs::perms) {
    // a file that is written is no read-only one, and Windows keeps no other bits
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

std::string NetworkName(const std::string& path) {
    const std::wstring wide = PathFromText(path).native();
    if (wide.size() < 3 || wide[1] != L':') return path;
    std::vector<char> buffer(2048);
    DWORD size = DWORD(buffer.size());
    DWORD result = ::WNetGetUniversalNameW(wide.c_str(), UNIVERSAL_NAME_INFO_LEVEL, buffer.data(), &size);
    if (result == ERROR_MORE_DATA) {
        buffer.resize(size);
        result = ::WNetGetUniversalNameW(wide.c_str(), UNIVERSAL_NAME_INFO_LEVEL, buffer.data(), &size);
    }
    // a local drive, no network, a drive that is not connected: the path as it is
    if (result != NO_ERROR) return path;
    const auto* info = reinterpret_cast<const UNIVERSAL_NAME_INFOW*>(buffer.data());
    if (!info->lpUniversalName) return path;
    const std::u8string utf8 = fs::path(info->lpUniversalName).u8string();
    return std::string(utf8.begin(), utf8.end());
}

fs::path ProgramFile() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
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

#else

std::optional<FileId> IdentityOf(const fs::path& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

Folder::Folder(const fs::path& path)
    : fd_(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

Folder::~Folder() {
    if (fd_ >= 0) ::close(fd_);
}

bool Folder::ok() const {
    return fd_ >= 0;
}

Entry Folder::look(const fs::path& name) const {
    Entry entry;
    struct stat st;
    if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            entry.kind = Entry::Other;
            entry.error = errno;
        }
        return entry;
    }
    entry.id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    entry.perms = static_cast<fs::perms>(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode)) {
        entry.kind = Entry::Link;
    } else if (S_ISREG(st.st_mode)) {
        entry.kind = Entry::Regular;
        // what stands there is no link, so this asks of the file itself
        entry.readOnly = ::faccessat(fd_, name.c_str(), W_OK, 0) != 0 && errno != ENOENT;
        if (entry.readOnly) entry.error = errno;
    } else {
        entry.kind = Entry::Other;
    }
    return entry;
}

std::FILE* Folder::createNew(const fs::path& name) const {
    // O_EXCL with O_NOFOLLOW: never an existing name, never through a link
    const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat st;
    // what was made is a file of ours, or nothing is written
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        ::unlinkat(fd_, name.c_str(), 0);
        errno = EEXIST;
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}

void Folder::renameOver(const fs::path& from, const fs::path& to, std::error_code& ec) const {
    ec.clear();
    if (::renameat(fd_, from.c_str(), fd_, to.c_str()) != 0) ec.assign(errno, std::generic_category());
}

void Folder::remove(const fs::path& name) const {
    ::unlinkat(fd_, name.c_str(), 0);
}

void Folder::sync() const {
    // some file systems cannot sync a folder; the rename is made all the same
    ::fsync(fd_);
}

void SetPermissions(std::FILE* f, fs::perms perms) {
    if (perms != fs::perms::unknown) ::fchmod(::fileno(f), static_cast<mode_t>(perms));
}

bool FlushToDisk(std::FILE* f) {
    return ::fsync(::fileno(f)) == 0;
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

#ifndef _WIN32
std::string NetworkName(const std::string& path) {
    return path;
}
#endif

}  // namespace zelmor::native
