/*
 * Tells whether a key edits text and turns key names into codes. The lookup and the list of names
 * read the same table, so an entry added there is both accepted and listed.
 */
#include "form/keys.h"

#include <utility>

namespace zelmor::keys {

namespace {

constexpr std::pair<std::string_view, int> kNamed[] = {
    {"Enter", Enter}, {"Escape", Escape}, {"PageUp", PageUp}, {"PageDown", PageDown}, {"Up", Up},
    {"Down", Down},   {"Insert", Insert}, {"F1", F1},         {"Tab", Tab},           {"Space", Space},
    {"Left", Left},   {"Right", Right},
};

}  // namespace

// Letters count by their capital codes only: 'a' is 97, which lies in the number pad's range of 96
// to 105 and is read as a pad digit.
bool Types(int key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= NumPad0 && key <= NumPad0 + 9) ||
           key == Backspace || key == Delete;
}

std::optional<int> Named(std::string_view name) {
    for (const auto& [n, code] : kNamed)
        if (n == name) return code;
    return std::nullopt;
}

std::string NameList() {
    std::string list;
    for (const auto& [n, code] : kNamed) (list += list.empty() ? "" : ", ") += n;
    return list;
}

}  // namespace zelmor::keys
