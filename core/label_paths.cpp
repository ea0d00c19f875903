#include "core/label_paths.h"

#include "core/native_file.h"
#include "core/text.h"

#include <algorithm>
#include <vector>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isAbsolute(const std::string& name) {
    if (!name.empty() && isSeparator(name[0])) return true;
    return name.size() >= 2 && name[1] == ':';  // a drive letter
}

// The folder and file names of `relative`; empty and "." parts are left out.
// Nothing when the name climbs out, and none when it ends in a separator
// (it then names a folder).
std::optional<std::vector<std::string>> components(const std::string& relative) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : relative + '\\') {
        if (!isSeparator(c)) {
            part += c;
            continue;
        }
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
    }
    if (!relative.empty() && isSeparator(relative.back())) parts.clear();
    return parts;
}

// Whether `at` holds an entry spelled exactly `part`. Windows' file system
// finds a name in any spelling, which would hide how it is spelled on the disk.
bool holdsAsSpelled(const fs::path& at, const std::string& part) {
    std::error_code ec;
#ifdef _WIN32
    const fs::path wanted = PathFromText(part);
    for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().native() == wanted.native()) return true;
    return false;
#else
    return fs::exists(at / part, ec);
#endif
}

std::optional<fs::path> findFrom(const fs::path& at, const std::vector<std::string>& parts, std::size_t next) {
    std::error_code ec;
    if (next == parts.size()) {
        if (fs::is_regular_file(at, ec)) return at;
        return std::nullopt;
    }
    const std::string& part = parts[next];
    const fs::path exact = at / PathFromText(part);
    if (holdsAsSpelled(at, part))
        if (auto found = findFrom(exact, parts, next + 1)) return found;

    const std::string wanted = LowerAscii(part);
    std::vector<fs::path> others;
    for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != part && LowerAscii(name) == wanted) others.push_back(it->path());
    }
    std::sort(others.begin(), others.end());
    for (const fs::path& other : others)
        if (auto found = findFrom(other, parts, next + 1)) return found;
    return std::nullopt;
}

}  // namespace

bool IsNameInside(const std::string& name) {
    return !isAbsolute(name) && components(name).has_value();
}

std::optional<fs::path> ResolveUnder(const fs::path& base, const std::string& relative) {
    if (isAbsolute(relative)) return std::nullopt;
    auto parts = components(relative);
    if (!parts || parts->empty()) return std::nullopt;
    return findFrom(base, *parts, 0);
}

}  // namespace zelmor
