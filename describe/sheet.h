#pragma once
// The coding sheet for the workshop record: the module, the label file, the
// date, the coding (and the received coding with every change from it), the
// map, and every labelled bit and field with its value, as one HTML page.
// The window prints the same page to PDF.
#include "describe/overview.h"

#include <optional>
#include <string>
#include <vector>

namespace zelmor::sheet {

struct Heading {
    std::string module;     // the module's identification, "" when unknown
    std::string labelFile;  // "" when none is open
    std::string date;       // as it is to be printed
};

// The sheet as a complete HTML page (UTF-8). changes is what --diff prints
// for the received and the current coding.
std::string html(const Heading& heading, const overview::Overview& ov, const std::string& changes);

// "<", ">", "&" and quotes as HTML entities.
std::string escaped(const std::string& text);

// ---- zelmor --sheet CODING --labels FILE [--received CODING] [--module TEXT] -o OUT.pdf|OUT.html

bool IsSheetCommand(const std::vector<std::string>& args);

struct Command {
    std::string coding, labels, output, module;
    std::optional<std::string> received;
    bool pdf = false;  // OUT.pdf; else OUT.html
    bool help = false;
};

// Throws companion::UsageError for arguments that make no sheet command.
Command parseCommand(const std::vector<std::string>& args);

// The page for a command: the coding shown with the label file as the window
// shows it when the file is opened by hand. Throws companion::InputError for a
// coding that cannot be read or a label file that cannot be.
std::string pageFor(const Command& command, const std::string& date);

std::string HelpText();

}  // namespace zelmor::sheet
