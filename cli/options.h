#pragma once
// One option parser for every command-line door. A door lists its options
// in a table; reading the arguments, the messages for arguments that make no
// command and the door's --help text all come from that table.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelmor::cli {

// The exit status of every door for arguments that make no command.
inline constexpr int kUsageStatus = 2;
// The line the window-less commands put under such a message.
inline constexpr std::string_view kHelpHint = "(zelmor --help lists the commands)\n";

// Arguments that make no command; what() is the message, without the
// program's name.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One row of a door's table. In the messages below, % stands for the
// argument as the door quotes it.
struct Option {
    std::string_view name = {};      // "--labels"; "--" is the end of the options
    std::string_view argument = {};  // the value it takes ("FILE"); empty: it takes none
    std::string_view help = {};      // its line in an option list, or a command's paragraph
    std::string_view alias = {};     // a second name ("-h")
    // a command: the synopsis after the name and its value ("--labels FILE
    // [--format text|json]"; a line end continues it on the next line)
    std::string_view usage = {};
    bool command = false;                // names what the door does
    std::string_view again = {};         // a second command: %1 the first, %2 this one; empty: allowed
    std::string_view needs = "a value";  // "--dir needs a directory"
    std::string_view notEmpty = {};      // an empty value: "--module needs " + this
    bool choice = false;                 // the argument lists the values taken: "text|json"
    bool anyCase = false;                // a choice in any letter case, said back in capitals
    bool joined = false;                 // also as --name=VALUE
    bool stops = false;                  // the arguments after it are not read
    bool mayOmit = false;                // the value may be left out: "--print [QUEUE]"
};

// Which arguments are options: Long, those that begin with "--" (a "-x" is
// an operand); Dash, every one that begins with "-" but "-" itself.
enum class Dashes { Long, Dash };

enum class HelpLayout {
    List,      // "Options:" and one aligned line per option
    Commands,  // per command its synopsis and its paragraph
    Synopsis,  // one "usage:" line: the options with a value, then the operands
};

struct Door {
    std::string_view program = {};  // "zelmor"
    std::span<const Option> options = {};
    Dashes dashes = Dashes::Long;
    std::string_view unknown = "unknown option %";
    std::string_view operand = {};                       // not empty: an operand is refused so
    std::string (*quote)(const std::string&) = nullptr;  // how a message shows what was given; as it is when null
    HelpLayout layout = HelpLayout::List;
    std::string_view heading = {};   // the help text before the options
    std::string_view operands = {};  // Synopsis: what follows the options ("FILE.zs|- ...")
    std::string_view footer = {};    // the help text after them
};

struct Given {
    const Option* option = nullptr;
    std::string spelled;  // as typed: "-o" or "--output"
    std::string value;
    bool valued = false;  // a value was given (always, but for a mayOmit option)
};

struct Parsed {
    std::vector<Given> given;  // in the order given
    std::vector<std::string> operands;
    // the last time the option (by its name) was given, or null
    const Given* last(std::string_view name) const;
    bool has(std::string_view name) const { return last(name) != nullptr; }
    // the command given, or null
    const Given* command() const;
};

// Reads the arguments (without the program's name) in order and throws
// UsageError at the first that makes no sense to the door: an unknown
// option, a missing or refused value, a second command, a refused operand.
Parsed Parse(const Door& door, const std::vector<std::string>& args);

// The arguments name one of the door's commands before a "--", after which
// every argument is the host's.
bool Asks(const Door& door, const std::vector<std::string>& args);

std::string HelpText(const Door& door);

}  // namespace zelmor::cli
