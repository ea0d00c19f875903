#pragma once
// `zelmor --history`: the recorded returns without a window, as text, JSON
// or CSV. It only reads: a missing history file is not made. Its arguments
// are read in cli/history_command.h.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace zelmor {

enum class HistoryFormat { Text, Json, Csv };

struct HistoryListing {
    std::optional<std::string> module;  // as the window names it, blanks and all
    HistoryFormat format = HistoryFormat::Text;
};

// Prints the returns recorded in the history file of the program directory's
// Zelmor.ini, newest first (also when none is recorded: a notice on err for
// a history that is turned off or not made yet). Throws std::runtime_error
// for a file that is no history or a history file Zelmor.ini may not name.
void PrintHistory(const HistoryListing& listing, const std::filesystem::path& programDir, std::ostream& out,
                  std::ostream& err);

// One CSV cell: a text a spreadsheet would run as a formula (beginning with
// =, +, -, @, a tab or a CR) gets a leading apostrophe, then RFC 4180 quoting.
std::string CsvCell(const std::string& text);

}  // namespace zelmor
