#pragma once
// The few file calls whose form differs between POSIX and Windows, for the
// safe file writing in file_io.cpp. Each sets errno (or the error code) the
// way the caller reports it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace zelmor {

// A path from the program's text, which is UTF-8 (as the window and the
// scenarios give names, and as path::string() gives them back on Windows).
// Windows' standard library would read a narrow name byte for byte instead;
// a name that is no UTF-8 still is.
std::filesystem::path PathFromText(const std::string& text);

// The Windows device a file name stands for, whatever folder is in front
// ("CON", "nul.txt", "Com1.xpl", "LPT1 .lbl" all do): "CON", "NUL" ...; ""
// when none. Windows opens the device for such a name in every folder (a
// console waits for typing for ever), and label folders move between
// systems, so a label file of such a name is refused everywhere.
std::string WindowsDeviceName(const std::string& name);
// "CON is the name of a device on Windows, not of a file", or "" for a name
// that is no device.
std::string DeviceNameRefusal(const std::string& name);

}  // namespace zelmor

namespace zelmor::native {

// Which file a name stands for: two names (hard links, links, paths through
// "..") of one file have the same. POSIX: device and inode; Windows: the
// volume's serial number and the file index.
struct FileId {
    std::uint64_t volume = 0, index = 0;
    bool operator==(const FileId&) const = default;
};

// The identity of the file a path names, links followed; nothing when no
// file is there.
std::optional<FileId> IdentityOf(const std::filesystem::path& path);

// What stands at a name in a folder, looked at without following a link.
struct Entry {
    // Link: a symbolic link (on Windows also a junction), dangling or not.
    // Other: a folder, a pipe, a device (on Windows also a device name).
    enum Kind { Missing, Regular, Link, Other } kind = Missing;
    FileId id;              // of the entry itself (a link's own, not its target's)
    bool readOnly = false;  // a regular file the user may not write
    std::filesystem::perms perms = std::filesystem::perms::unknown;
    int error = 0;          // why it could not be looked at (Other) or may not be written (readOnly)
};

// A folder held open while a file in it is replaced: every step names the
// same folder, whatever its path comes to name meanwhile, and no step ever
// opens or follows what stands at the file's own name.
class Folder {
  public:
    // ok() tells whether it could be opened; errno is set when not.
    explicit Folder(const std::filesystem::path& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool ok() const;
    Entry look(const std::filesystem::path& name) const;
    // A new regular file opened for writing bytes as they are; nullptr with
    // errno EEXIST when the name is taken by anything, a dangling link too.
    std::FILE* createNew(const std::filesystem::path& name) const;
    // Puts `from` in the place of `to` in one step; a link at `to` is
    // replaced itself, its target untouched.
    void renameOver(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) const;
    void remove(const std::filesystem::path& name) const;
    // The folder's entries on the disk (a rename survives a power cut).
    void sync() const;

  private:
#ifdef _WIN32
    std::filesystem::path path_;
#else
    int fd_ = -1;
#endif
};

// The permissions of a file just written take those of the file it replaces.
void SetPermissions(std::FILE* f, std::filesystem::perms perms);

// Flushes what was written through to the disk; false with errno set.
bool FlushToDisk(std::FILE* f);

// The path as the system's calls take it at any length: on Windows an
// absolute path of 240 characters or more gets the "\\?\" prefix (past
// 260 characters the calls fail without it); elsewhere the path itself.
std::filesystem::path LongPath(const std::filesystem::path& path);

// The names of the entries of a folder ("." and ".." left out); nothing when
// it cannot be listed. On Windows the C runtime's listing fails for folders
// past 260 characters, so the system's own calls list it.
std::vector<std::string> FolderNames(const std::filesystem::path& folder);

// The path with the letter of a mapped network drive replaced by the drive's
// network name ("Z:\\Labels\\a.xpl" -> "\\\\server\\share\\Labels\\a.xpl"), as
// a sheet or a caption names the file for readers on other machines; the
// path as it is when it is on no network drive, and on other systems.
std::string NetworkName(const std::string& path);

#ifdef _WIN32
// The running program's own file, as Windows knows it: argv[0] may be a bare
// name when the program was found along PATH.
std::filesystem::path ProgramFile();
#endif

}  // namespace zelmor::native
