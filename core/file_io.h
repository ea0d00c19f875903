#pragma once
// Small file operations with the editor's failure rules.
#include <filesystem>
#include <string>

namespace zelmor {

// Writes the whole file or nothing: the bytes go to a temporary file in the
// same directory, which then replaces the old file. Throws std::runtime_error
// with a message for the user when the file cannot be written; the old file
// is then untouched.
void WriteFileAtomic(const std::filesystem::path& path, const std::string& bytes);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// Deletes a file if it is there; failures are ignored.
void DeleteFileQuietly(const std::filesystem::path& path);

bool IsRegularFile(const std::filesystem::path& path);

}  // namespace zelmor
