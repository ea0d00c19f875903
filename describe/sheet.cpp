/*
 * Lays out a coding as a printable HTML page and writes a finished sheet to disk. The page is made
 * in two steps: contents turns the overview's rows and map into plain text cells, and html puts
 * those cells into tags. Text passes through printable in the first step and through escaped in
 * the second, so a new piece of label or user text needs both. contentsFor and pageFor run the
 * same path from a command's coding and label file. writeFile stands apart: it takes ready bytes
 * and refuses a target that is one of the program's own files.
 */
#include "describe/sheet.h"

#include "describe/description.h"
#include "core/file_io.h"
#include "core/native_file.h"
#include "core/text.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace zelmor::sheet {

namespace fs = std::filesystem;

using overview::Overview;
using overview::Row;
using overview::RowKind;

// Works character by character on the input, so the ampersands it writes itself are not escaped
// again. Single quotes stay as they are; an attribute holding the result must use double quotes.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string printable(const std::string& text) {
    return WithoutControls(LabelBytesToUtf8(text));
}

namespace {

// Byte rows give an empty name because their number goes in a column of its own. Note rows are
// called "override" since the overview makes them from the byte's override note, not from its own
// note.
std::string rowName(const Row& row) {
    switch (row.kind) {
        case RowKind::Bit:
            return "bit " + std::to_string(row.bit);
        case RowKind::Field:
        case RowKind::Number:
            return "bits " + row.bits;
        case RowKind::Note:
            return "override";
        case RowKind::ShortBit:
            return "bit " + std::to_string(row.bit) + " (" + row.bits + ")";
        default:
            return "";
    }
}

}  // namespace

std::string cellText(const MapCell& cell) {
    std::string text = cell.set ? "1" : "0";
    if (cell.fill == Fill::Changed) text += '*';
    return text;
}

namespace {

std::vector<MapRow> mapRows(const Overview& ov) {
    std::vector<MapRow> rows;
    for (const overview::MapByte& m : overview::map(ov)) {
        const std::uint8_t changed = m.changedBits();
        // Spreads the spans into a bit mask: 4 to 7 gives F0 in hexadecimal. map has already
        // trimmed spans to 0..7, so the shift stays inside the byte.
        std::uint8_t inField = 0;
        for (const auto& [low, high] : m.fields)
            for (int b = low; b <= high; ++b) inField = static_cast<std::uint8_t>(inField | (1u << b));
        MapRow row;
        // For a short coding the three rows read 23-16, 15-8 and 7-0.
        row.name = ov.isShort ? std::to_string(23 - 8 * m.byte) + "-" + std::to_string(16 - 8 * m.byte)
                              : std::to_string(m.byte);
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", m.value);
        row.hex = hex;
        for (int bit = 7; bit >= 0; --bit) {
            const auto mask = static_cast<std::uint8_t>(1u << bit);
            MapCell& cell = row.bits[7 - bit];
            cell.set = m.value & mask;
            cell.named = (m.labelled | inField) & mask;
            cell.override = m.overrides & mask;
            // The first match wins: a changed bit hides whether it is set, which its digit still
            // tells, and a set bit hides whether it is named, which html shows in bold. An
            // override is kept outside the fill, so it can go with each of the four.
            cell.fill = changed & mask ? Fill::Changed
                        : cell.set     ? Fill::Set
                        : cell.named   ? Fill::Clear
                                       : Fill::Unlabelled;
        }
        rows.push_back(row);
    }
    return rows;
}

// Drops carriage returns, keeps blank lines in between and keeps a last line that has no newline.
// Empty text gives no lines at all, which html reads as no changes.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

Contents contents(const Heading& heading, const Overview& ov, const std::string& changes) {
    Contents c;
    c.heading = {printable(heading.module), printable(heading.labelFile), printable(heading.date)};
    c.isShort = ov.isShort;
    c.codingName = ov.isShort ? "Short coding" : "Coding";
    c.coding = printable(ov.coding);
    c.hasReceived = ov.hasReceived;
    c.received = printable(ov.received);
    for (const std::string& line : lines(changes)) c.changes.push_back(printable(line));
    c.mapFirstColumn = ov.isShort ? "Bits" : "Byte";
    c.map = mapRows(ov);
    // every colour's meaning also in the cell's text or frame, for a print in black and white
    c.legend =
        "Blue, 1: set. White, 0: clear, labelled. Grey, 0 not bold: clear, no label. Orange, * after the digit: "
        "differs from the received coding. Bold digits carry a label or belong to a field. A thick red frame marks "
        "an override bit.";
    c.rowsTitle = ov.isShort ? "Options" : "Bits and fields";
    // Leaves columns empty, which is how html knows to print a sentence instead of the table.
    if (ov.rows.empty()) return c;
    if (!ov.isShort) c.columns.push_back("Byte");
    for (const char* name : {"Bits", "Label", "Value"}) c.columns.push_back(name);
    if (ov.hasReceived) {
        c.columns.push_back("Received");
        c.columns.push_back("Changed");
    }
    for (const Row& row : ov.rows) {
        // a field lists its chosen option in its own value; the others are left out
        if (row.kind == RowKind::Option) continue;
        TableRow line;
        line.byte = row.kind == RowKind::Byte;
        // The cells must follow the columns named above one for one: the byte cell only for a long
        // coding, the two received cells only with a received coding. Rows beneath a byte get a
        // blank first cell.
        if (!ov.isShort) line.cells.push_back(line.byte ? std::to_string(row.byte) : std::string());
        line.cells.push_back(printable(rowName(row)));
        line.cells.push_back(row.kind == RowKind::Field ? std::string() : printable(row.label));
        line.cells.push_back(printable(row.current));
        if (ov.hasReceived) {
            line.cells.push_back(printable(row.received));
            line.cells.push_back(row.changed ? "changed" : "");
        }
        c.rows.push_back(std::move(line));
    }
    return c;
}

namespace {

// These names must match the td classes in html's style sheet. Fill::Clear takes the default
// branch.
const char* fillClass(Fill fill) {
    switch (fill) {
        case Fill::Set:
            return "set";
        case Fill::Changed:
            return "changed";
        case Fill::Unlabelled:
            return "unlabelled";
        default:
            return "clear";
    }
}

}  // namespace

// Expects text already made printable and escapes it here. Column names, titles and map digits go
// in unescaped, because contents sets them from fixed words and numbers; a column named by outside
// text would need escaped as well.
std::string html(const Contents& c) {
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Coding sheet "
        << escaped(c.heading.module.empty() ? c.coding : c.heading.module) << "</title>\n"
        << "<style>\n"
           "body { font-family: 'DejaVu Sans', sans-serif; font-size: 10pt; }\n"
           "h1 { font-size: 16pt; } h2 { font-size: 12pt; margin-top: 14pt; }\n"
           "th { text-align: left; }\n"
           "table.heading td { white-space: pre-wrap; }\n"
           "table.heading thead th { font-size: 8pt; font-weight: normal; }\n"
           "code, pre { font-family: 'DejaVu Sans Mono', monospace; }\n"
           "pre { white-space: pre-wrap; }\n"
           "table.rows { border-collapse: collapse; width: 100%; }\n"
           "table.rows th, table.rows td { border: 1px solid #808080; padding: 3px; vertical-align: top; }\n"
           "table.rows tr.byte td { font-weight: bold; background: #eeeeee; }\n"
           "table.map { border-spacing: 1px; }\n"
           "table.map td { padding: 3px 6px; text-align: center; border: 3px solid transparent; }\n"
           "table.map td.set { background: #2b5797; color: #ffffff; }\n"
           "table.map td.clear { background: #ffffff; }\n"
           "table.map td.unlabelled { background: #e6e6e6; }\n"
           "table.map td.changed { background: #f0a30a; }\n"
           "table.map td.named { font-weight: bold; }\n"
           "table.map td.override { border-color: #e31a0f; }\n"
           "p.legend { font-size: 8pt; }\n"
           // the map's colours on paper too: browsers leave backgrounds out unless asked
           "* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
           "@media print {\n"
           "  @page { margin: 15mm; }\n"
           "  body { font-size: 9pt; }\n"
           "  thead { display: table-header-group; }\n"
           "  tr, pre, table.heading { break-inside: avoid; page-break-inside: avoid; }\n"
           "  h2 { break-after: avoid; page-break-after: avoid; }\n"
           "}\n"
           "</style>\n</head>\n<body>\n"
        << "<h1>Coding sheet</h1>\n<table class=\"heading\">\n<thead><tr><th>Item</th><th>Value</th></tr></thead>\n"
        << "<tbody>\n";
    // Only the value is escaped, so name must stay a fixed word.
    auto line = [&out](const std::string& name, const std::string& value, bool mono) {
        out << "<tr><th>" << name << "</th><td>" << (mono ? "<code>" : "") << escaped(value) << (mono ? "</code>" : "")
            << "</td></tr>\n";
    };
    line("Module", c.heading.module.empty() ? "not given" : c.heading.module, false);
    line("Label file", c.heading.labelFile.empty() ? "none" : c.heading.labelFile, false);
    line("Date", c.heading.date, false);
    line(c.codingName, c.coding, true);
    if (c.hasReceived) line("Received coding", c.received, true);
    out << "</tbody>\n</table>\n";
    if (c.hasReceived) {
        out << "<h2>Changes from the received coding</h2>\n";
        if (c.changes.empty()) {
            out << "<p>None: the coding is the one received.</p>\n";
        } else {
            out << "<pre>";
            for (const std::string& change : c.changes) out << escaped(change) << "\n";
            out << "</pre>\n";
        }
    }
    // the column heads in <thead>, so a printed table repeats them on every page
    out << "<h2>Map</h2>\n<table class=\"map\">\n<thead><tr><th>" << c.mapFirstColumn << "</th><th>Hex</th>";
    for (int bit = 7; bit >= 0; --bit) out << "<th>" << bit << "</th>";
    out << "</tr></thead>\n<tbody>\n";
    for (const MapRow& row : c.map) {
        out << "<tr><td>" << row.name << "</td><td><code>" << row.hex << "</code></td>";
        for (const MapCell& cell : row.bits) {
            // One fill class sets the background, while named touches only the weight and override
            // only the border colour, so the three combine without overruling each other. Plain
            // cells have a transparent border of the same width, which keeps an override cell from
            // being larger.
            out << "<td class=\"" << fillClass(cell.fill) << (cell.named ? " named" : "")
                << (cell.override ? " override" : "") << "\">" << cellText(cell) << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</tbody>\n</table>\n<p class=\"legend\">" << escaped(c.legend) << "</p>\n";
    out << "<h2>" << c.rowsTitle << "</h2>\n";
    if (c.columns.empty()) {
        out << "<p>No coding to show.</p>\n";
    } else {
        out << "<table class=\"rows\">\n<thead><tr>";
        for (const std::string& column : c.columns) out << "<th>" << column << "</th>";
        out << "</tr></thead>\n<tbody>\n";
        // the byte's own value columns hold hexadecimal digits
        const std::size_t firstValue = c.isShort ? 2 : 3;
        for (const TableRow& row : c.rows) {
            out << (row.byte ? "<tr class=\"byte\">" : "<tr>");
            for (std::size_t i = 0; i < row.cells.size(); ++i) {
                // In a long coding the cells are Byte, Bits, Label, Value, Received, Changed, so
                // places 3 and 4 hold the digits. Without a received coding the row ends at place
                // 3. Rows beneath a byte stay in the normal font, as their values may be words.
                const bool mono = row.byte && i >= firstValue && i < firstValue + 2 && !row.cells[i].empty();
                out << "<td>" << (mono ? "<code>" : "") << escaped(row.cells[i]) << (mono ? "</code>" : "") << "</td>";
            }
            out << "</tr>\n";
        }
        out << "</tbody>\n</table>\n";
    }
    out << "</body>\n</html>\n";
    return out.str();
}

std::string html(const Heading& heading, const Overview& ov, const std::string& changes) {
    return html(contents(heading, ov, changes));
}

std::string proposedName(const std::string& module, const std::string& day) {
    std::string name;
    for (char c : printable(module)) {
        // As a signed char, a UTF-8 byte above 0x7F would be negative and count as a blank below.
        const auto u = static_cast<unsigned char>(c);
        // what Windows and the shells make trouble of, and blanks
        const bool bad = u <= 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
        if (bad) {
            if (!name.empty() && name.back() != '-') name += '-';
        } else {
            name += c;
        }
    }
    while (!name.empty() && (name.back() == '-' || name.back() == '.')) name.pop_back();
    while (!name.empty() && name.front() == '.') name.erase(0, 1);
    if (name.empty()) name = "coding";
    return name + "-" + day + ".pdf";
}

namespace {

struct OwnFile {
    fs::path path;
    std::string role;
};

// Paths left empty are skipped. The folder and the history are tested before names are built on
// them, because an empty folder would yield a bare relative "Zelmor.ini" and an empty history a
// file called "-wal".
std::vector<OwnFile> ownFiles(const ProgramFiles& own) {
    std::vector<OwnFile> files;
    const auto add = [&](const fs::path& path, const char* role) {
        if (!path.empty()) files.push_back({path, role});
    };
    add(own.labelFile, "the label file");
    if (!own.programDir.empty()) {
        add(own.programDir / "from-rpk.txt", "the exchange file");
        add(own.programDir / "Zelmor.ini", "the settings file");
    }
    add(own.programFile, "the program");
    if (!own.historyFile.empty()) {
        add(own.historyFile, "the history file");
        for (const char* journal : {"-wal", "-shm", "-journal"}) {
            fs::path file = own.historyFile;
            // += joins without a separator, so "h.db" gives "h.db-wal" beside the history; / would
            // name a file beneath it.
            file += journal;
            add(file, "a journal file of the history");
        }
    }
    return files;
}

// The same place, for a name where no file is yet.
bool samePlace(const fs::path& a, const fs::path& b) {
    // weakly_canonical resolves the part of a path that exists and tidies the rest, so it works
    // before the file is there. If it fails on either side, the places count as different.
    std::error_code ec, ed;
    const fs::path x = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path y = fs::weakly_canonical(fs::absolute(b, ed), ed);
    return !ec && !ed && x == y;
}

}  // namespace

// Throws before anything is written when output is one of the program's own files, directly or
// through a link. The message says which file by its role and path.
void writeFile(const fs::path& output, const std::string& bytes, const ProgramFiles& own) {
    // by identity (device and inode), not by name: a second name or a path
    // through ".." would put the sheet in the file's place
    const native::Entry at = native::Folder(output.parent_path()).look(output.filename());
    const native::FileId target = at.kind == native::Entry::Link ? native::IdentityOf(output).value_or(native::FileId{})
                                                                 : native::FileId{};
    // A link that leads nowhere leaves target at its default identity; this flag keeps that
    // default from being compared.
    const bool leads = at.kind == native::Entry::Link && native::IdentityOf(output).has_value();
    for (const OwnFile& file : ownFiles(own)) {
        // the file's own entry, and the file it leads to when it is a link
        const native::Entry entry = native::Folder(file.path.parent_path()).look(file.path.filename());
        // Holds what the path leads to, or the entry's own identity when that cannot be found. is
        // accepts either, so both a link and the file behind it are protected. An own file that
        // does not exist matches no identity.
        const native::FileId id = native::IdentityOf(file.path).value_or(entry.id);
        const auto is = [&](const native::FileId& other) {
            return entry.kind != native::Entry::Missing && (entry.id == other || id == other);
        };
        // An existing file is compared by its identity, so a hard link to the label file is caught
        // under another name. A missing target has no identity and is compared by place. A link is
        // judged by what it leads to; other kinds of entry never match here and are left to
        // WriteFileAtomic.
        const bool same = at.kind == native::Entry::Regular ? is(at.id)
                          : at.kind == native::Entry::Missing ? samePlace(output, file.path)
                                                              : leads && is(target);
        if (same)
            throw std::runtime_error("Cannot write " + output.string() + ": " +
                                     (at.kind == native::Entry::Link ? "it leads to " : "it is ") + file.role + " " +
                                     file.path.string());
    }
    WriteFileAtomic(output, bytes, AtLink::Refuse);
}

}  // namespace zelmor::sheet

namespace zelmor::sheet {

// Reads the coding twice over: the description feeds the rows of a long coding, the Coding object
// those of a short one. changes is always made with the received coding first.
Contents contentsFor(const Command& c, const std::string& date) {
    const CodingDescription now = companion::describe(c.coding, c.labels);
    const Coding coding = Coding::Read(c.coding, Coding::KindOf(c.coding));
    std::optional<CodingDescription> before;
    std::optional<Coding> received;
    std::string changes;
    if (c.received) {
        received = Coding::Read(*c.received, Coding::KindOf(*c.received));
        if (received->valid() && received->isShort() != coding.isShort()) {
            // a short coding against byte pairs: said so, not compared bit by bit
            changes = overview::changesText(Interpret(*received, LabelSet{}), now);
            // With before still empty as well, neither builder is given a received coding of the
            // other kind.
            received.reset();
        } else {
            before = companion::describe(*c.received, c.labels);
            changes = overview::changesText(*before, now);
        }
    }
    overview::Overview ov;
    if (now.isShort) {
        // The list lives only in this block, which is enough: buildShort uses the pointer during
        // the call, and the rows keep their own strings.
        const ShortLabelTable list = ReadLabelsByHand(PathFromText(c.labels), true, c.labels).shortList;
        ov = overview::buildShort(coding, received ? &*received : nullptr, &list);
    } else {
        ov = overview::build(now, before ? &*before : nullptr);
    }
    // The error code keeps a failing lookup from throwing; the path is then shown as typed.
    // Otherwise "/a/b/../c.lbl" is shown as "/a/c.lbl", worked out from the text alone without
    // following links.
    std::error_code ec;
    const fs::path labels = fs::absolute(PathFromText(c.labels), ec);
    return contents({c.module, (ec ? PathFromText(c.labels) : labels.lexically_normal()).string(), date}, ov, changes);
}

std::string pageFor(const Command& c, const std::string& date) {
    return html(contentsFor(c, date));
}

}  // namespace zelmor::sheet
