#include "core/file_io.h"

#include "core/native_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <fstream>
#include <random>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void cannotWrite(const fs::path& path, const std::string& reason) {
    throw std::runtime_error("Cannot write " + path.string() + ": " + reason);
}

// A symbolic link is written through: the file it names is replaced, so a
// file shared through the link goes on being the one in use.
fs::path writeTarget(const fs::path& given) {
    std::error_code ec;
    if (!fs::is_symlink(given, ec)) return given;
    const fs::path target = fs::weakly_canonical(given, ec);
    return ec ? given : target;
}

// Our temporary names: the file's name, ".tmp" and up to six digits.
bool isOurTemporary(const std::string& name, const std::string& of) {
    const std::string prefix = of + ".tmp";
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

}  // namespace

void WriteFileAtomic(const fs::path& given, const std::string& bytes) {
    const fs::path path = writeTarget(given);
    std::error_code status;
    const fs::file_status old = fs::status(path, status);
    // a pipe or device would be replaced by a plain file, a folder cannot be
    if (fs::exists(old) && !fs::is_regular_file(old)) cannotWrite(given, "it is not a regular file");
    // A file the user or host made read-only stays as it is.
    if (native::ExistsButReadOnly(path)) cannotWrite(path, std::strerror(errno));
    // a fresh name beside the target, never an existing file
    std::random_device rd;
    fs::path temp;
    std::FILE* f = nullptr;
    for (int attempt = 0; !f && attempt < 8; ++attempt) {
        temp = path;
        temp += ".tmp" + std::to_string(rd() % 1000000);
        f = native::CreateNewFile(temp);
        if (!f && errno != EEXIST) break;
    }
    if (!f) cannotWrite(path, std::strerror(errno));
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // on disk before the rename, so a crash cannot leave the new name on an empty file
    written = written && std::fflush(f) == 0 && native::FlushToDisk(f);
    const int err = errno;
    const bool closedOk = std::fclose(f) == 0;
    if (!written || !closedOk) {
        DeleteFileQuietly(temp);
        cannotWrite(path, std::strerror(err ? err : EIO));
    }
    std::error_code ec;
    // the new file keeps the old one's permissions (a private 0600 file stays private)
    if (fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
    native::RenameOver(temp, path, ec);
    if (ec) {
        DeleteFileQuietly(temp);
        cannotWrite(path, ec.message());
    }
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    const auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && bytes.size() <= maxBytes;
}

void RemoveStaleTemporaries(const fs::path& path) {
    std::error_code ec;
    const std::string of = path.filename().string();
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (!isOurTemporary(it->path().filename().string(), of) || !it->is_regular_file(ignored)) continue;
        // a write of another window may be under way; its file is new
        const auto written = it->last_write_time(ignored);
        if (!ignored && now - written > std::chrono::minutes(1)) fs::remove(it->path(), ignored);
    }
}

void DeleteFileQuietly(const fs::path& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace zelmor
