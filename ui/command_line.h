#pragma once
// The program's command line: the host's positional arguments and a few
// options of our own, which all begin with "--".
#include <optional>
#include <string>
#include <vector>

namespace zelmor::ui {

struct CommandLine {
    std::vector<std::string> hostArgs;  // at most four, as the host passes them
    bool help = false;
    bool version = false;
    std::optional<std::string> screenshot;  // PNG to render the started window into
    std::string error;                      // not empty: the line cannot be used
};

// args without the program name
CommandLine parseCommandLine(const std::vector<std::string>& args);

std::string usageText();
// What --version prints: "zelmor 1.0.6.24" and a line end.
std::string versionText();

}  // namespace zelmor::ui
