#pragma once
// The coding sheet for the workshop record: the module, the label file, the
// date, the coding (and the received coding with every change from it), the
// map, and every labelled bit and field with its value. Its contents are
// laid out here once; the page is written from them as HTML, and the window
// and the --sheet command draw the same contents onto PDF pages.
#include "describe/overview.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelmor::sheet {

struct Heading {
    std::string module;     // the module's identification, "" when unknown
    std::string labelFile;  // "" when none is open
    std::string date;       // as it is to be printed
};

// One bit of the map as the legend names it.
enum class Fill { Set, Clear, Unlabelled, Changed };
struct MapCell {
    bool set = false;
    Fill fill = Fill::Clear;
    bool named = false;     // a label or a field: drawn bold
    bool override = false;  // drawn with a red frame
};
// A cell's text: its digit, and "*" after it when it differs from the
// received coding, so the orange means something on a black-and-white print.
std::string cellText(const MapCell& cell);
struct MapRow {
    std::string name;  // "0", or for a short coding "23-16"
    std::string hex;   // "0B"
    MapCell bits[8];   // bit 7 first
};

// One line of the table of bits and fields.
struct TableRow {
    bool byte = false;               // a byte's own line, above its bits and fields
    std::vector<std::string> cells;  // as many as Contents::columns
};

// Everything the sheet shows, as printable UTF-8: control characters are '?'
// as the other companion commands print them, and text that is no UTF-8 is
// read as the window reads label bytes.
struct Contents {
    Heading heading;
    bool isShort = false;
    std::string codingName;  // "Coding" or "Short coding"
    std::string coding;
    bool hasReceived = false;
    std::string received;
    std::vector<std::string> changes;  // one line per change, as --diff prints it
    std::string mapFirstColumn;        // "Byte" or "Bits"
    std::vector<MapRow> map;
    std::string legend;
    std::string rowsTitle;             // "Bits and fields" or "Options"
    std::vector<std::string> columns;  // empty when there is no coding to show
    std::vector<TableRow> rows;
};

// changes is what --diff prints for the received and the current coding.
Contents contents(const Heading& heading, const overview::Overview& ov, const std::string& changes);

// The sheet as a complete HTML page (UTF-8).
std::string html(const Contents& contents);
std::string html(const Heading& heading, const overview::Overview& ov, const std::string& changes);

// "<", ">", "&" and quotes as HTML entities.
std::string escaped(const std::string& text);
// A text as the sheet prints it: UTF-8 (other bytes read as the window reads
// label bytes), control characters but the tab as '?'.
std::string printable(const std::string& text);

// The file name the window proposes: "MODULE-DATE.pdf" with the characters a
// file name cannot hold as '-' ("coding-DATE.pdf" without a module).
std::string proposedName(const std::string& module, const std::string& day);

// The program's own files, which a sheet never takes the place of; empty
// paths name none. From the program folder: the exchange file from-rpk.txt
// and the settings file Zelmor.ini.
struct ProgramFiles {
    std::filesystem::path labelFile;    // the label file in use
    std::filesystem::path programDir;
    std::filesystem::path programFile;  // the running program
    std::filesystem::path historyFile;  // with its -wal, -shm and -journal files
};

// Writes a sheet's bytes whole or not at all, as the exchange file is
// written: nothing is replaced when a write or flush fails. Refused with the
// reason: an output that is no regular file (a folder, a pipe, a device), a
// symbolic link (never written through), and one that is one of the
// program's own files by identity, whatever path or second name reaches it.
// Throws std::runtime_error "Cannot write OUT: reason".
void writeFile(const std::filesystem::path& output, const std::string& bytes, const ProgramFiles& own);

// ---- zelmor --sheet CODING --labels FILE [--received CODING] [--module TEXT] [--paper a4|letter]
//      -o OUT.pdf|OUT.html | --print [QUEUE]
// (its arguments are read in cli/sheet_command.h)

struct Command {
    std::string coding, labels, output, module;
    std::optional<std::string> received;
    bool print = false;   // to a print queue instead of a file
    std::string queue;    // with print: the queue's name; empty: the default queue
    bool pdf = false;     // OUT.pdf; else OUT.html
    bool letter = false;  // US Letter pages; else A4
    bool help = false;
};

// The contents for a command: the coding shown with the label file as the
// window shows it when the file is opened by hand. Throws
// companion::InputError for a coding that cannot be read or a label file that
// cannot be (naming its line when a line fails).
Contents contentsFor(const Command& command, const std::string& date);
// The same as an HTML page.
std::string pageFor(const Command& command, const std::string& date);

}  // namespace zelmor::sheet
