#include "describe/sheet.h"

#include "describe/description.h"
#include "core/text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace zelmor::sheet {

using overview::Overview;
using overview::Row;
using overview::RowKind;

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

namespace {

// The map's cells: the colours the window's map uses, with the digit in the
// cell so a black-and-white print and the text layer still read.
constexpr const char* kSet = "#2b5797";
constexpr const char* kClear = "#ffffff";
constexpr const char* kUnlabelled = "#e6e6e6";
constexpr const char* kChanged = "#f0a30a";

void mapTable(std::ostream& out, const Overview& ov) {
    const std::vector<overview::MapByte> bytes = overview::map(ov);
    out << "<table class=\"map\" cellspacing=\"1\" cellpadding=\"3\" border=\"0\">\n<tr><th>"
        << (ov.isShort ? "Bits" : "Byte") << "</th><th>Hex</th>";
    for (int bit = 7; bit >= 0; --bit) out << "<th>" << bit << "</th>";
    out << "</tr>\n";
    for (const overview::MapByte& m : bytes) {
        const std::uint8_t changed = m.changedBits();
        std::uint8_t inField = 0;
        for (const auto& [low, high] : m.fields)
            for (int b = low; b <= high; ++b) inField = static_cast<std::uint8_t>(inField | (1u << b));
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", m.value);
        out << "<tr><td>";
        if (ov.isShort)
            out << 23 - 8 * m.byte << "-" << 16 - 8 * m.byte;
        else
            out << m.byte;
        out << "</td><td><tt>" << hex << "</tt></td>";
        for (int bit = 7; bit >= 0; --bit) {
            const auto mask = static_cast<std::uint8_t>(1u << bit);
            const bool set = m.value & mask;
            const bool named = (m.labelled | inField) & mask;
            const char* colour = changed & mask ? kChanged : set ? kSet : named ? kClear : kUnlabelled;
            const char* ink = set && !(changed & mask) ? "#ffffff" : m.overrides & mask ? "#e31a0f" : "#000000";
            out << "<td align=\"center\" bgcolor=\"" << colour << "\"><font color=\"" << ink << "\">"
                << (named ? "<b>" : "") << (set ? '1' : '0') << (named ? "</b>" : "") << "</font></td>";
        }
        out << "</tr>\n";
    }
    out << "</table>\n<p class=\"legend\">Blue: set. White: clear, labelled. Grey: clear, no label. Orange: differs "
           "from the received coding. Bold digits carry a label or belong to a field; red digits are "
           "overrides.</p>\n";
}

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

void rowTable(std::ostream& out, const Overview& ov) {
    out << "<table class=\"rows\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">\n<tr>"
        << (ov.isShort ? "" : "<th width=\"6%\">Byte</th>") << "<th width=\"12%\">Bits</th><th>Label</th>"
        << "<th width=\"22%\">Value</th>"
        << (ov.hasReceived ? "<th width=\"22%\">Received</th><th width=\"9%\">Changed</th>" : "") << "</tr>\n";
    for (const Row& row : ov.rows) {
        // a field lists its chosen option in its own value; the others are left out
        if (row.kind == RowKind::Option) continue;
        if (row.kind == RowKind::Byte) {
            out << "<tr class=\"byte\"><td><b>" << row.byte << "</b></td><td></td><td>" << escaped(row.label)
                << "</td><td><tt>" << escaped(row.current) << "</tt></td>";
            if (ov.hasReceived)
                out << "<td><tt>" << escaped(row.received) << "</tt></td><td>" << (row.changed ? "changed" : "")
                    << "</td>";
            out << "</tr>\n";
            continue;
        }
        std::string label = row.label;
        if (row.kind == RowKind::Field) label = "";
        out << "<tr>" << (ov.isShort ? "" : "<td></td>") << "<td>" << escaped(rowName(row)) << "</td><td>"
            << escaped(label) << "</td><td>" << escaped(row.current) << "</td>";
        if (ov.hasReceived)
            out << "<td>" << escaped(row.received) << "</td><td>" << (row.changed ? "changed" : "") << "</td>";
        out << "</tr>\n";
    }
    out << "</table>\n";
}

}  // namespace

std::string html(const Heading& heading, const Overview& ov, const std::string& changes) {
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>Coding sheet "
        << escaped(heading.module.empty() ? ov.coding : heading.module) << "</title>\n"
        << "<style>\nbody { font-family: 'DejaVu Sans', sans-serif; font-size: 10pt; }\n"
           "h1 { font-size: 16pt; } h2 { font-size: 12pt; margin-top: 14pt; }\n"
           "table.rows { border-collapse: collapse; } th { text-align: left; }\n"
           "tt, pre { font-family: 'DejaVu Sans Mono', monospace; }\n"
           "p.legend { font-size: 8pt; }\n</style></head>\n<body>\n"
        << "<h1>Coding sheet</h1>\n<table class=\"heading\" cellpadding=\"2\">\n";
    auto line = [&out](const std::string& name, const std::string& value, bool mono) {
        out << "<tr><td><b>" << name << "</b></td><td>" << (mono ? "<tt>" : "") << escaped(value)
            << (mono ? "</tt>" : "") << "</td></tr>\n";
    };
    line("Module", heading.module.empty() ? "not given" : heading.module, false);
    line("Label file", heading.labelFile.empty() ? "none" : heading.labelFile, false);
    line("Date", heading.date, false);
    line(ov.isShort ? "Short coding" : "Coding", ov.coding, true);
    if (ov.hasReceived) line("Received coding", ov.received, true);
    out << "</table>\n";
    if (ov.hasReceived) {
        out << "<h2>Changes from the received coding</h2>\n";
        if (changes.empty())
            out << "<p>None: the coding is the one received.</p>\n";
        else
            out << "<pre>" << escaped(changes) << "</pre>\n";
    }
    out << "<h2>Map</h2>\n";
    mapTable(out, ov);
    out << "<h2>" << (ov.isShort ? "Options" : "Bits and fields") << "</h2>\n";
    if (ov.rows.empty())
        out << "<p>No coding to show.</p>\n";
    else
        rowTable(out, ov);
    out << "</body></html>\n";
    return out.str();
}

}  // namespace zelmor::sheet

namespace zelmor::sheet {

bool IsSheetCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;  // what follows is the host's
        if (arg == "--sheet") return true;
    }
    return false;
}

Command parseCommand(const std::vector<std::string>& args) {
    using companion::UsageError;
    Command c;
    bool coding = false, labels = false, output = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--sheet") {
            if (coding) throw UsageError("--sheet takes one coding");
            c.coding = value();
            coding = true;
        } else if (arg == "--labels") {
            c.labels = value();
            labels = true;
        } else if (arg == "--received") {
            c.received = value();
        } else if (arg == "--module") {
            c.module = value();
        } else if (arg == "-o" || arg == "--output") {
            c.output = value();
            output = true;
        } else if (arg == "--help" || arg == "-h") {
            c.help = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg + " for --sheet");
        } else {
            throw UsageError("--sheet takes one coding, not also " + arg);
        }
    }
    if (c.help) return c;
    if (!labels) throw UsageError("--sheet needs --labels FILE");
    if (!output) throw UsageError("--sheet needs -o OUT.pdf or -o OUT.html");
    const std::size_t dot = c.output.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : UpperAscii(c.output.substr(dot));
    if (ext != ".PDF" && ext != ".HTML" && ext != ".HTM")
        throw UsageError("-o names a .pdf or .html file, not " + c.output);
    c.pdf = ext == ".PDF";
    return c;
}

std::string pageFor(const Command& c, const std::string& date) {
    namespace fs = std::filesystem;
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
            received.reset();
        } else {
            before = companion::describe(*c.received, c.labels);
            changes = overview::changesText(*before, now);
        }
    }
    overview::Overview ov;
    if (now.isShort) {
        const ShortLabelTable list = ReadLabelsByHand(c.labels, true, c.labels).shortList;
        ov = overview::buildShort(coding, received ? &*received : nullptr, &list);
    } else {
        ov = overview::build(now, before ? &*before : nullptr);
    }
    return html({c.module, fs::absolute(c.labels).lexically_normal().string(), date}, ov, changes);
}

std::string HelpText() {
    return "Writing a file:\n"
           "  zelmor --sheet CODING --labels FILE [--received CODING] [--module TEXT]\n"
           "         -o OUT.pdf|OUT.html\n"
           "      The coding sheet for the workshop record: module, label file, date, the\n"
           "      coding (with --received, that coding and every change from it), the map\n"
           "      of its bits and every labelled bit and field with its value, as PDF or\n"
           "      HTML by the name of OUT. Exit status 0 when written, 2 for bad input or\n"
           "      a file that cannot be written.\n";
}

}  // namespace zelmor::sheet
