#pragma once
// Small file operations with the editor's failure rules.
#include <filesystem>
#include <string>

namespace zelmor {

// What a write does with a symbolic link (or a Windows junction) at the
// file's name. Nothing is ever written through one: in a shared folder a
// link may lead to any file of the user's, the label file or the history.
enum class AtLink {
    Refuse,   // "it is a symbolic link": the link and its target stay
    Replace,  // the link itself is replaced by the file, its target untouched
};

// Writes the whole file or nothing: the bytes go to a new temporary file in
// the same folder, which then takes the file's name in one step. Throws
// std::runtime_error with a message for the user naming the file when it
// cannot be written; the old file is then untouched. An existing file keeps
// its permissions; one that is no regular file (a pipe, a device, a folder)
// is refused, and nothing that stands at the name is ever opened. True when
// a link was replaced.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& bytes, AtLink atLink = AtLink::Refuse);

// Temporary files of WriteFileAtomic for `path` that a killed program left
// behind ("from-rpk.txt.tmp123456", older than a minute) are deleted.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// Reads a whole regular file of at most maxBytes; false when it cannot be
// read, is none (a pipe, a device) or is larger.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::size_t maxBytes = 1 << 20);

// Deletes a file if it is there; failures are ignored.
void DeleteFileQuietly(const std::filesystem::path& path);

bool IsRegularFile(const std::filesystem::path& path);

}  // namespace zelmor
