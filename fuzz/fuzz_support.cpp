/*
 * Stops the process with a printed reason when a check fails, and gives targets files to work on.
 * Trouble making the scratch directory or writing a file ends in the same abort as a broken
 * invariant.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace zelmor::fuzz {

namespace fs = std::filesystem;

void fail(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "\n%s:%d: invariant failed: %s\n", file, line, what.c_str());
    std::fflush(stderr);
    std::abort();
}

namespace {

fs::path makeScratchDir() {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                        : fs::temp_directory_path();
    std::string pattern = (base / "zelmor-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) fail(__FILE__, __LINE__, "cannot make a scratch directory under " + base.string());
    // Static because the exit handler captures nothing, and built before the handler is registered
    // so that it is destroyed only after the handler has run.
    static const fs::path made = pattern;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(made, ignored);
    });
    return made;
}

}  // namespace

const fs::path& scratchDir() {
    static const fs::path dir = makeScratchDir();
    return dir;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    // An error here is dropped: the stream then fails to open and the check below reports it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail(__FILE__, __LINE__, "cannot write " + path.string());
}

std::string shown(const std::string& bytes) {
    std::string out;
    // Unsigned, so byte 0xE9 prints as \xE9 instead of a sign-extended value.
    for (unsigned char c : bytes) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace zelmor::fuzz
