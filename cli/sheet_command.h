#pragma once
// The arguments of `zelmor --sheet`; the sheet itself is made in
// describe/sheet.h and drawn in ui/.
#include "describe/sheet.h"

#include <string>
#include <vector>

namespace zelmor::cli {

// The arguments (without the program name) ask for --sheet before a "--".
bool IsSheetCommand(const std::vector<std::string>& args);

// Throws cli::UsageError for arguments that make no sheet command.
sheet::Command ParseSheetCommand(const std::vector<std::string>& args);

std::string SheetHelpText();

}  // namespace zelmor::cli
