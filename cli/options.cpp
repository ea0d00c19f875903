#include "cli/options.h"

#include "core/text.h"

#include <algorithm>

namespace zelmor::cli {

namespace {

std::string said(const Door& door, const std::string& text) {
    return door.quote ? door.quote(text) : text;
}

// A message of the table with "%" (or "%1" and "%2") filled in.
std::string filled(std::string_view pattern, const std::string& first, const std::string& second = {}) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
        } else if (i + 1 < pattern.size() && pattern[i + 1] == '2') {
            out += second;
            ++i;
        } else {
            out += first;
            if (i + 1 < pattern.size() && pattern[i + 1] == '1') ++i;
        }
    }
    return out;
}

std::vector<std::string> split(std::string_view text, char at) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find(at, from);
        parts.emplace_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) return parts;
        from = end + 1;
    }
}

// "text or json", "text, json or csv"
std::string listed(const std::vector<std::string>& choices) {
    std::string out;
    for (std::size_t k = 0; k < choices.size(); ++k)
        out += (k == 0 ? "" : k + 1 == choices.size() ? " or " : ", ") + choices[k];
    return out;
}

const Option* named(const Door& door, std::string_view arg) {
    for (const Option& o : door.options)
        if (o.name == arg || (!o.alias.empty() && o.alias == arg)) return &o;
    return nullptr;
}

// A name or an alias of the table is always an option ("-h" too where
// other "-x" are operands).
bool isOption(const Door& door, const std::string& arg, bool endMarker) {
    if (named(door, arg)) return true;
    if (door.dashes == Dashes::Dash) return arg.size() > 1 && arg[0] == '-';
    return arg.rfind("--", 0) == 0 && (arg.size() > 2 || endMarker);
}

void check(const Door& door, const Option& o, const std::string& value) {
    if (!o.notEmpty.empty() && value.empty())
        throw UsageError(std::string(o.name) + " needs " + std::string(o.notEmpty));
    if (!o.choice) return;
    const std::vector<std::string> choices = split(o.argument, '|');
    const std::string compared = o.anyCase ? UpperAscii(value) : value;
    for (const std::string& c : choices)
        if ((o.anyCase ? UpperAscii(c) : c) == compared) return;
    throw UsageError(std::string(o.name) + " is " + listed(choices) + ", not " + said(door, compared));
}

}  // namespace

const Given* Parsed::last(std::string_view name) const {
    for (auto g = given.rbegin(); g != given.rend(); ++g)
        if (g->option->name == name) return &*g;
    return nullptr;
}

const Given* Parsed::command() const {
    for (const Given& g : given)
        if (g.option->command) return &g;
    return nullptr;
}

Parsed Parse(const Door& door, const std::vector<std::string>& args) {
    Parsed p;
    const bool endMarker = named(door, "--") != nullptr;
    bool ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (ended || !isOption(door, arg, endMarker)) {
            if (!door.operand.empty()) throw UsageError(filled(door.operand, said(door, arg)));
            p.operands.push_back(arg);
            continue;
        }
        if (endMarker && arg == "--") {
            ended = true;
            continue;
        }
        Given g;
        g.spelled = arg;
        g.option = named(door, arg);
        bool valued = false;
        if (!g.option) {
            for (const Option& o : door.options) {
                if (o.joined && arg.size() > o.name.size() + 1 && arg.compare(0, o.name.size(), o.name) == 0 &&
                    arg[o.name.size()] == '=') {
                    g.option = &o;
                    g.spelled = o.name;
                    g.value = arg.substr(o.name.size() + 1);
                    valued = true;
                }
            }
        }
        if (!g.option) throw UsageError(filled(door.unknown, said(door, arg)));
        const Option& o = *g.option;
        if (o.command) {
            if (const Given* first = p.command(); first && !o.again.empty())
                throw UsageError(filled(o.again, first->spelled, arg));
        }
        // a value that may be left out is not taken from the next option
        const bool leftOut = o.mayOmit && !valued && (i + 1 >= args.size() || isOption(door, args[i + 1], endMarker));
        if (!o.argument.empty() && !valued && !leftOut) {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs " + std::string(o.needs));
            g.value = args[++i];
            valued = true;
        }
        if (valued || o.argument.empty()) check(door, o, g.value);
        g.valued = valued;
        p.given.push_back(std::move(g));
        if (o.stops) break;
    }
    return p;
}

bool Asks(const Door& door, const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;  // what follows is the host's
        if (const Option* o = named(door, arg); o && o->command) return true;
    }
    return false;
}

std::string HelpText(const Door& door) {
    std::string text(door.heading);
    switch (door.layout) {
        case HelpLayout::List: {
            // names and values in one column, as wide as the widest and two blanks
            std::size_t width = 0;
            auto head = [](const Option& o) {
                return std::string(o.name) + (o.argument.empty() ? "" : " " + std::string(o.argument));
            };
            for (const Option& o : door.options)
                if (!o.help.empty()) width = std::max(width, head(o).size());
            text += "Options:\n";
            for (const Option& o : door.options) {
                if (o.help.empty()) continue;
                const std::string h = head(o);
                text += "  " + h + std::string(width + 2 - h.size(), ' ') + std::string(o.help) + "\n";
            }
            break;
        }
        case HelpLayout::Commands:
            for (const Option& o : door.options) {
                if (!o.command) continue;
                std::string synopsis = std::string(door.program) + " " + std::string(o.name);
                if (!o.argument.empty()) synopsis += " " + std::string(o.argument);
                const std::vector<std::string> usage = split(o.usage, '\n');
                if (!o.usage.empty()) synopsis += " " + usage[0];
                text += "  " + synopsis + "\n";
                // a synopsis that goes on lines up under the command
                for (std::size_t k = 1; k < usage.size(); ++k)
                    text += std::string(3 + door.program.size(), ' ') + usage[k] + "\n";
                for (const std::string& line : split(o.help, '\n')) text += "      " + line + "\n";
            }
            break;
        case HelpLayout::Synopsis:
            text = "usage: " + std::string(door.program);
            for (const Option& o : door.options)
                if (!o.argument.empty()) text += " [" + std::string(o.name) + " " + std::string(o.argument) + "]";
            text += " " + std::string(door.operands) + "\n" + std::string(door.heading);
            break;
    }
    return text + std::string(door.footer);
}

}  // namespace zelmor::cli
