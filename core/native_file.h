#pragma once
// The few file calls whose form differs between POSIX and Windows, for the
// safe file writing in file_io.cpp. Each sets errno (or the error code) the
// way the caller reports it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace zelmor {

// A path from the program's text, which is UTF-8 (as the window and the
// scenarios give names, and as path::string() gives them back on Windows).
// Windows' standard library would read a narrow name byte for byte instead;
// a name that is no UTF-8 still is.
std::filesystem::path PathFromText(const std::string& text);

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

}  // namespace zelmor::native
