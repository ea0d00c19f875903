#pragma once
// The few file calls whose form differs between POSIX and Windows, for the
// safe file writing in file_io.cpp. Each sets errno (or the error code) the
// way the caller reports it.
#include <cstdio>
#include <filesystem>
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

// The file is there and may not be written (read-only); errno tells why.
bool ExistsButReadOnly(const std::filesystem::path& path);

// A new file opened for writing bytes as they are; nullptr with errno
// EEXIST when the name is taken, never an existing file.
std::FILE* CreateNewFile(const std::filesystem::path& path);

// Flushes what was written through to the disk; false with errno set.
bool FlushToDisk(std::FILE* f);

// Puts `from` in the place of `to` in one step, replacing a file there.
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec);

// The path as the system's calls take it at any length: on Windows an
// absolute path of 240 characters or more gets the "\\?\" prefix (past
// 260 characters the calls fail without it); elsewhere the path itself.
std::filesystem::path LongPath(const std::filesystem::path& path);

// The names of the entries of a folder ("." and ".." left out); nothing when
// it cannot be listed. On Windows the C runtime's listing fails for folders
// past 260 characters, so the system's own calls list it.
std::vector<std::string> FolderNames(const std::filesystem::path& folder);

}  // namespace zelmor::native
