#pragma once
// The editor's command-line companion: explain a coding, compare two codings
// and check a label file, without a window. Their arguments are read here;
// what they print comes from describe/, which the window shows as well.
#include <iostream>
#include <string>
#include <vector>

namespace zelmor::cli {

// The arguments (without the program name) ask for --explain, --diff or --lint
// before a "--", after which all arguments are the host's.
bool IsCompanionCommand(const std::vector<std::string>& args);

// Runs the command the arguments name; returns the exit status: 0 done
// (--diff: the codings show the same), 1 --diff found differences or --lint
// found a reader failure, 2 bad input (usage, missing label file, unreadable
// coding), reported on err.
int RunCompanion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The --help text of the three commands.
std::string CompanionHelpText();

}  // namespace zelmor::cli
