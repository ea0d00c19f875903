#pragma once
// `zelmor --history`: the recorded returns without a window, as text, JSON,
// CSV or XLSX. It only reads the history: a missing history file is not
// made. Its arguments are read in cli/history_command.h.
#include "store/history_export.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace zelmor {

struct HistoryListing {
    std::optional<std::string> module;  // as the window names it, blanks and all
    HistoryFormat format = HistoryFormat::Text;
    // Set: takes the bytes of the listing's file (XLSX, or the format's
    // text) instead of the output stream, and writes them.
    std::function<void(const std::string& bytes)> save;
};

// Prints the returns recorded in the history file of the program directory's
// Zelmor.ini, newest first (also when none is recorded: a notice on err for
// a history that is turned off or not made yet), or as a file's bytes handed
// to `save`. Throws std::runtime_error for a file that is no history, a
// history file Zelmor.ini may not name or an output that cannot be made.
void PrintHistory(const HistoryListing& listing, const std::filesystem::path& programDir, std::ostream& out,
                  std::ostream& err);

}  // namespace zelmor
