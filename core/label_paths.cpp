#include "core/label_paths.h"

#include "core/native_file.h"
#include "core/text.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

// Deeper names are no label files a host sends; the bound keeps a crafted
// name from walking the disk for long.
constexpr std::size_t kMaxParts = 32;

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
#ifdef _WIN32
    const std::vector<std::string> names = native::FolderNames(at);
    return std::find(names.begin(), names.end(), part) != names.end();
#else
    std::error_code ec;
    return fs::exists(fs::symlink_status(at / part, ec));
#endif
}

// `inner` (resolved) is `outer` (resolved) or lies below it.
bool liesInside(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty() && std::next(o) == outer.end()) break;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

// A case-insensitive walk from the resolved `root` down the parts of a name.
// Symbolic links are followed only while they stay inside `root`, and a
// folder reached a second time by the same part (two spellings linked to
// one folder) is not searched again, so the walk costs at most one listing
// per folder and part, never one per combination of spellings.
class Walk {
  public:
    Walk(fs::path root, std::vector<std::string> parts, bool wantFolder)
        : root_(std::move(root)), parts_(std::move(parts)), wantFolder_(wantFolder) {}

    std::optional<fs::path> from(const fs::path& at, std::size_t next) {
        std::error_code ec;
        const fs::path resolved = fs::weakly_canonical(at, ec);
        if (ec || !liesInside(resolved, root_)) return std::nullopt;
        // past 260 characters Windows finds nothing without the long form
        const fs::path longer = native::LongPath(resolved);
        if (next == parts_.size()) {
            const bool fits = wantFolder_ ? fs::is_directory(longer, ec) : fs::is_regular_file(longer, ec);
            if (fits) return at;
            return std::nullopt;
        }
        if (!tried_.insert({resolved.string(), next}).second) return std::nullopt;
        if (!fs::is_directory(longer, ec)) return std::nullopt;

        const std::string& part = parts_[next];
        const fs::path exact = at / PathFromText(part);
        if (holdsAsSpelled(at, part))
            if (auto found = from(exact, next + 1)) return found;

        const std::string wanted = LowerAscii(part);
        std::vector<fs::path> others;
        for (const std::string& name : native::FolderNames(resolved))
            if (name != part && LowerAscii(name) == wanted) others.push_back(at / PathFromText(name));
        std::sort(others.begin(), others.end());
        for (const fs::path& other : others)
            if (auto found = from(other, next + 1)) return found;
        return std::nullopt;
    }

  private:
    fs::path root_;
    std::vector<std::string> parts_;
    bool wantFolder_;
    std::set<std::pair<std::string, std::size_t>> tried_;
};

std::optional<fs::path> resolve(const fs::path& base, const std::string& relative, bool wantFolder) {
    if (isAbsolute(relative)) return std::nullopt;
    auto parts = components(relative);
    if (!parts || parts->empty() || parts->size() > kMaxParts) return std::nullopt;
    // a device's name is no file in any folder (on Windows it would open the device)
    for (const std::string& part : *parts)
        if (!WindowsDeviceName(part).empty()) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(base, ec);
    if (ec) return std::nullopt;
    return Walk(root, std::move(*parts), wantFolder).from(base, 0);
}

}  // namespace

bool IsNameInside(const std::string& name) {
    return !isAbsolute(name) && components(name).has_value();
}

std::optional<fs::path> ResolveUnder(const fs::path& base, const std::string& relative) {
    return resolve(base, relative, false);
}

std::optional<fs::path> ResolveFolderUnder(const fs::path& base, const std::string& relative) {
    return resolve(base, relative, true);
}

}  // namespace zelmor
