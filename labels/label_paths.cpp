/*
 * Finds an existing regular file below a base folder from a relative name. The name is first split
 * into plain parts, and one that is rooted, has a drive letter or holds ".." is turned down before
 * the disk is touched. The walk then goes down from the base one part at a time, each step looking
 * only in the folder the step before settled on.
 */
#include "labels/label_paths.h"

#include <vector>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Empty parts and "." drop out: "Labels\.\OEM//Name.xpl" gives Labels, OEM, Name.xpl.
std::optional<std::vector<std::string>> components(const std::string& relative) {
    if (relative.empty() || relative[0] == '\\' || relative[0] == '/') return std::nullopt;
    if (relative.size() >= 2 && relative[1] == ':') return std::nullopt;  // a drive letter
    std::vector<std::string> parts;
    std::string part;
    for (char c : relative) {
        if (c == '\\' || c == '/') {
            if (part == "..") return std::nullopt;
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // a name that ends in a separator names a folder
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    parts.push_back(part);
    return parts;
}

}  // namespace

std::optional<fs::path> ResolveUnder(const fs::path& base, const std::string& relative) {
    auto parts = components(relative);
    if (!parts || parts->empty()) return std::nullopt;
    fs::path at = base;
    std::error_code ec;
    for (const std::string& part : *parts) {
        fs::path exact = at / part;
        if (fs::exists(exact, ec)) {
            at = exact;
            continue;
        }
        const std::string wanted = lower(part);
        bool found = false;
        // Reached only when no entry has the exact spelling; of several that differ in case, the
        // first the listing yields wins.
        for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
            if (lower(it->path().filename().string()) == wanted) {
                at = it->path();
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    if (!fs::is_regular_file(at, ec)) return std::nullopt;
    return at;
}

}  // namespace zelmor
