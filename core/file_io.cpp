#include "core/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <unistd.h>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void cannotWrite(const fs::path& path, const std::string& reason) {
    throw std::runtime_error("Cannot write " + path.string() + ": " + reason);
}

}  // namespace

void WriteFileAtomic(const fs::path& path, const std::string& bytes) {
    // A file the user or host made read-only stays as it is.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) cannotWrite(path, std::strerror(errno));
    // a fresh name beside the target, never an existing file
    std::random_device rd;
    fs::path temp;
    std::FILE* f = nullptr;
    for (int attempt = 0; !f && attempt < 8; ++attempt) {
        temp = path;
        temp += ".tmp" + std::to_string(rd() % 1000000);
        f = std::fopen(temp.c_str(), "wbx");
        if (!f && errno != EEXIST) break;
    }
    if (!f) cannotWrite(path, std::strerror(errno));
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // on disk before the rename, so a crash cannot leave the new name on an empty file
    written = written && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    const int err = errno;
    const bool closedOk = std::fclose(f) == 0;
    if (!written || !closedOk) {
        std::remove(temp.c_str());
        cannotWrite(path, std::strerror(err ? err : EIO));
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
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
