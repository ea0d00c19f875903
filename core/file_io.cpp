#include "core/file_io.h"

#include "core/native_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void cannotWrite(const fs::path& path, const std::string& reason) {
    throw std::runtime_error("Cannot write " + path.string() + ": " + reason);
}

}  // namespace

void WriteFileAtomic(const fs::path& path, const std::string& bytes) {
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
    native::RenameOver(temp, path, ec);
    if (ec) {
        DeleteFileQuietly(temp);
        cannotWrite(path, ec.message());
    }
}

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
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
