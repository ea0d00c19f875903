#pragma once
// The arguments of `zelmor --history`; the listing itself is made in
// store/history_command.h.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace zelmor::cli {

// The arguments (without the program name) ask for --history before a "--".
bool IsHistoryCommand(const std::vector<std::string>& args);

// Prints the returns recorded in the history file of the program directory's
// Zelmor.ini; returns the exit status: 0 printed (also when none is
// recorded), 2 bad input (usage, a file that is no history), said on err.
int RunHistoryCommand(const std::vector<std::string>& args, const std::filesystem::path& programDir, std::ostream& out,
                      std::ostream& err);

std::string HistoryHelpText();

}  // namespace zelmor::cli
