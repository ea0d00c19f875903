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
// names nothing, so host input cannot reach files outside `base`. Where several
// spellings of a folder or file match, the exact one is tried first, then the
// others in name order. Symbolic links are followed while they stay inside
// `base`: the file found always lies inside the resolved `base`.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& base, const std::string& relative);
// The same for an existing folder.
std::optional<std::filesystem::path> ResolveFolderUnder(const std::filesystem::path& base, const std::string& relative);

// Whether a host-given name stays inside the folder it is put after: it is not
// absolute ("\x", "/x", "C:x") and has no ".." among its parts.
bool IsNameInside(const std::string& name);

}  // namespace zelmor
