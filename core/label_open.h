#pragma once
// A label file the user opens by hand, by the window's open command or a
// companion command: the name check and the opening, with the texts both say.
#include "core/line_source.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zelmor {

// A long coding's labels come from a file whose name ends in .lbl or .xpl
// (either case); from the name's last "." on, so ".lbl" alone is one too.
bool IsLabelFileName(const std::string& name);

// The file opened, or nothing and `refusal` says why: that it cannot be
// opened, and where it can tell, the reason (UTF-16 text, a pipe, a device,
// a file too large).
std::unique_ptr<LineSource> OpenLabelFileByHand(const std::filesystem::path& path, std::string& refusal);

}  // namespace zelmor
