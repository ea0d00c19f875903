#pragma once
// Small file operations with the editor's failure rules.
#include <filesystem>
#include <string>

namespace zelmor {

// Writes the whole file or nothing: the bytes go to a temporary file in the
// same directory, which then replaces the old file. Throws std::runtime_error
// with a message for the user when the file cannot be written; the old file
// is then untouched. A symbolic link is written through to its file, whose
// permissions stay; an existing file that is no regular file (a pipe, a
// device, a folder) is refused.
void WriteFileAtomic(const std::filesystem::path& path, const std::string& bytes);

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
