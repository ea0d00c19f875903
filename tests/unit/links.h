#pragma once
// Links for the file tests. MinGW's standard library makes no symbolic
// links on Windows, so the system's own call is used there; Wine may make
// none at all, and a test then says so and is skipped.
#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zelmor {

// A symbolic link at `at` naming `target` (as given, relative to the link's
// folder or absolute); false when the system made none.
inline bool MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& at) {
    std::error_code ec;
#ifdef _WIN32
    // 0x2: SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE (developer mode)
    if (!::CreateSymbolicLinkW(at.c_str(), target.c_str(), 0x2)) return false;
    // a call that says yes and makes nothing is no link either
    return std::filesystem::exists(std::filesystem::symlink_status(at, ec)) &&
           (::GetFileAttributesW(at.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    std::filesystem::create_symlink(target, at, ec);
    return !ec;
#endif
}

// A Windows junction (a link to a folder) at `at`, made as users make them;
// false elsewhere and when the system made none.
inline bool MakeJunction([[maybe_unused]] const std::filesystem::path& folder,
                         [[maybe_unused]] const std::filesystem::path& at) {
#ifdef _WIN32
    const std::wstring command = L"cmd /c mklink /J \"" + at.wstring() + L"\" \"" + folder.wstring() + L"\" >NUL 2>NUL";
    if (::_wsystem(command.c_str()) != 0) return false;
    const DWORD attributes = ::GetFileAttributesW(at.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    return false;
#endif
}

}  // namespace zelmor
