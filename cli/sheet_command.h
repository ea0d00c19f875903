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

// Why a queue's name from the command line is refused, or "" when it may be
// used. The name can choose a queue and nothing else: on CUPS a name as
// lpadmin makes them (printable ASCII, no blank, none of / \ ? ' " # and no
// @ or %, which would lead to another server or change the address), at most
// 127 characters, not beginning with "-" or "."; on Windows any name without
// control characters, which must then be one Windows lists.
std::string QueueNameFault(const std::string& name, bool windows);

}  // namespace zelmor::cli
