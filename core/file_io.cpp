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

bool WriteFileAtomic(const fs::path& path, const std::string& bytes, AtLink atLink) {
    const native::Folder folder(path.parent_path());
    if (!folder.ok()) cannotWrite(path, std::strerror(errno));
    const fs::path name = path.filename();
    const native::Entry old = folder.look(name);
    // a pipe or device would be replaced by a plain file, a folder cannot be
    if (old.kind == native::Entry::Other)
        cannotWrite(path, old.error ? std::strerror(old.error) : "it is not a regular file");
    if (old.kind == native::Entry::Link && atLink == AtLink::Refuse)
        cannotWrite(path, "it is a symbolic link, and files are not written through links");
    // A file the user or host made read-only stays as it is.
    if (old.kind == native::Entry::Regular && old.readOnly)
        cannotWrite(path, std::strerror(old.error ? old.error : EACCES));
    // a fresh name beside the target, never an existing file
    std::random_device rd;
    fs::path temp;
    std::FILE* f = nullptr;
    for (int attempt = 0; !f && attempt < 8; ++attempt) {
        temp = name;
        temp += ".tmp" + std::to_string(rd() % 1000000);
        f = folder.createNew(temp);
        if (!f && errno != EEXIST) break;
    }
    if (!f) cannotWrite(path, std::strerror(errno));
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // on disk before the rename, so a crash cannot leave the new name on an empty file
    written = written && std::fflush(f) == 0 && native::FlushToDisk(f);
    const int err = errno;
    // the new file keeps the old one's permissions (a private 0600 file stays private)
    if (written && old.kind == native::Entry::Regular) native::SetPermissions(f, old.perms);
    const bool closedOk = std::fclose(f) == 0;
    if (!written || !closedOk) {
        folder.remove(temp);
        cannotWrite(path, std::strerror(err ? err : EIO));
    }
    std::error_code ec;
    // the name itself is replaced, whatever stands there now: a link put
    // there since is replaced too, never followed
    folder.renameOver(temp, name, ec);
    if (ec) {
        folder.remove(temp);
        cannotWrite(path, ec.message());
    }
    folder.sync();
    return old.kind == native::Entry::Link;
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
