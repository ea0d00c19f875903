#pragma once
// Finding label files the way the host names them. Names may use "\" or "/"
// between folders, and label folders are copied from file systems that ignore
// letter case, so a name matches whatever the case of its folders and file.
#include <filesystem>
#include <optional>
#include <string>

namespace zelmor {

// The existing regular file that `relative` (e.g. "Labels\OEM\Name.xpl") names
// under `base`, or nothing. A name that is absolute or climbs out with ".."
// names nothing, so host input cannot reach files outside `base`.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& base, const std::string& relative);

}  // namespace zelmor
