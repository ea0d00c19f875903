#pragma once
// `zelmor --history`: the recorded returns without a window, as text, JSON
// or CSV. It only reads: a missing history file is not made.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace zelmor {

// The arguments (without the program name) ask for --history before a "--".
bool IsHistoryCommand(const std::vector<std::string>& args);

// Prints the returns recorded in the history file of the program directory's
// Zelmor.ini; returns the exit status: 0 printed (also when none is
// recorded), 2 bad input (usage, a file that is no history), said on err.
int RunHistoryCommand(const std::vector<std::string>& args, const std::filesystem::path& programDir,
                      std::ostream& out, std::ostream& err);

std::string HistoryHelpText();

// One CSV cell: a text a spreadsheet would run as a formula (beginning with
// =, +, -, @, a tab or a CR) gets a leading apostrophe, then RFC 4180 quoting.
std::string CsvCell(const std::string& text);

}  // namespace zelmor
