// A host-given label file name looked up under a Labels folder that holds
// links of every kind: links that loop (a -> ., A -> .), links that stay
// inside, and links that lead out (.., /, a file outside). Whatever the name,
// what is found is a regular file inside the resolved Labels folder, and a
// name of many looping parts is looked up in time linear in its length
// (libFuzzer's -timeout stops a lookup that doubles with every part).
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/label_paths.h"
#include "fuzz_support.h"

using namespace zelmor;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxInput = 512;

struct Tree {
    fs::path labels;  // resolved
};

const Tree& tree() {
    static const Tree made = [] {
        const fs::path base = fuzz::scratchDir() / "lookup";
        const fs::path labels = base / "Labels";
        std::error_code ec;
        fs::remove_all(base, ec);
        fs::create_directories(labels / "sub");
        fs::create_directories(labels / "Sub2");
        fuzz::writeFile(base / "secret.xpl", "LC,00,0,outside\r\n");
        fuzz::writeFile(labels / "PN1-A.xpl", "LC,00,0,inside\r\n");
        fuzz::writeFile(labels / "sub" / "PN2.xpl", "LC,00,0,inside\r\n");
        fuzz::writeFile(labels / "Sub2" / "x.lbl", "+1 inside\r\n");
        fs::create_directory_symlink(".", labels / "a");
        fs::create_directory_symlink(".", labels / "A");
        fs::create_directory_symlink("..", labels / "up");
        fs::create_directory_symlink("/", labels / "root");
        fs::create_directory_symlink("../sub", labels / "sub" / "back");
        fs::create_symlink("../secret.xpl", labels / "out.xpl");
        fs::create_symlink("PN1-A.xpl", labels / "in.xpl");
        return Tree{fs::canonical(labels)};
    }();
    return made;
}

bool inside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    if (ec) return false;
    auto f = folder.begin();
    auto p = real.begin();
    for (; f != folder.end(); ++f, ++p)
        if (p == real.end() || *p != *f) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (name.find('\0') != std::string::npos) return 0;
    const Tree& t = tree();

    if (const auto found = ResolveUnder(t.labels, name)) {
        FUZZ_CHECK(inside(*found, t.labels), "found outside Labels: " + found->string() + " for " + fuzz::shown(name));
        std::error_code ec;
        FUZZ_CHECK(fs::is_regular_file(*found, ec), "not a regular file: " + found->string());
    }
    if (const auto folder = ResolveFolderUnder(t.labels, name)) {
        FUZZ_CHECK(inside(*folder, t.labels),
                   "folder outside Labels: " + folder->string() + " for " + fuzz::shown(name));
    }
    return 0;
}
