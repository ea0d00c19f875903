/*
 * Builds the command table on first use and answers from it which command a key press runs, which
 * one a menu item stands for, and how the key list reads as plain lines or as a Markdown table.
 * Both lookups scan from the top and hand out a pointer into the table, so the first fitting entry
 * wins. The two lists print the hand-written key names, not the strokes that are matched, so both
 * parts of an entry have to change together.
 */
#include "form/commands.h"

#include "form/form_model.h"
#include "form/keys.h"
#include "core/texts.h"

namespace zelmor {

namespace {

using S = KeyStroke::Shift;

// The entries are filled by position, in the order of Command's fields, and a field left out at
// the end keeps its default. The Tab entry stops before the handler, so its run is null although
// it has a stroke.
std::vector<Command> makeCommands() {
    using F = TFormZelmor;
    // The order here is the order of the lines in both key lists. Entries with empty key names,
    // such as the plain menu items at the end, appear in neither list.
    return {
        // FormKeyDown's keys
        {"",
         "",
         {{keys::Tab, false}},
         "Tab, Shift+Tab",
         "the window",
         "the next/previous control: the selected byte's box (one stop for the whole byte strip), its binary "
         "view, bits, lists and value boxes in reading order, then the coding box and its buttons"},
        {"", "", {{keys::Down, false}}, "Down", "the window", "the next control, as Tab", &F::FocusNextControl},
        {"",
         "",
         {{keys::Up, false}},
         "Up",
         "the window",
         "the previous control, as Shift+Tab",
         &F::FocusPreviousControl},
        {"",
         "",
         {},
         "Left, Right",
         "a byte box",
         "the previous/next byte, as Page Up/Down; type two digits over the box to change the byte"},
        {"", "", {{keys::PageUp, false}}, "Page Up", "the window", "the previous byte", &F::SelectPreviousByte},
        {"", "", {{keys::PageDown, false}}, "Page Down", "the window", "the next byte", &F::SelectNextByte},
        {"", "", {}, "Space", "a bit box, a button", "switches the bit, presses the button"},
        {"", "", {}, "Space or F4, then Up, Down and Enter", "a list", "opens it, chooses an option, takes it"},
        {"", "", {}, "Enter", "a button", "presses it"},
        {"",
         "",
         {{keys::Enter, false}},
         "Enter",
         "elsewhere in the window",
         "applies the binary view (or the value box being typed into)",
         &F::EnterKey},
        {"",
         "",
         {{keys::Insert, false}},
         "Insert",
         "the window",
         "copies the coding as binary lines",
         &F::CopyCodingAsBinary},
        {"", "", {{keys::Up, true}}, "Ctrl+Up", "the window", "a larger font", &F::fontsizeUp},
        {"", "", {{keys::Down, true}}, "Ctrl+Down", "the window", "a smaller font", &F::fontsizeDown},
        {"Help1", texts::MenuHelp, {{keys::F1, false}}, "F1", "the window", "shows the help", &F::Help1Click},
        {"",
         "",
         {{keys::Escape, false}},
         "Escape",
         "the window",
         "hides the help, else closes the window",
         &F::EscapeKey},
        {"Undo1",
         texts::MenuUndo,
         {{keys::Z, true, S::Without}},
         "Ctrl+Z",
         "every window of the editor (also the overview, map and review)",
         "undoes the last change of the coding",
         &F::Undo1Click},
        {"Redo1",
         texts::MenuRedo,
         {{keys::Y, true}, {keys::Z, true, S::With}},
         "Ctrl+Y or Ctrl+Shift+Z",
         "every window of the editor",
         "redoes the change undone last",
         &F::Redo1Click},
        // the views beside the window (ui/ runs them)
        {"Overview1", "Overview", {}, "Ctrl+L", "the window, the overview", "the overview, its search box"},
        {"",
         "",
         {},
         "Up, Down, Left, Right",
         "the coding map",
         "the byte above/below, the bit to the left/right (Home, End: bit 7, bit 0)"},
        {"", "", {}, "Enter, Space, Escape", "the coding map",
         "selects the byte in the window; switches the bit; closes the map"},
        {"",
         "",
         {},
         "Enter, Space, Escape",
         "the overview",
         "selects the row's byte; ticks the row's check; closes the overview"},
        // menu items without a key
        {"Exit1", texts::MenuExit, {}, "", "", "", &F::Exit1Click},
        {"Backtostandard1", texts::MenuBackToStandard, {}, "", "", "", &F::Backtostandard1Click},
        {"Copy1", texts::MenuCopy, {}, "", "", "", &F::CopyCommand},
        {"Zelmor2", texts::MenuAbout, {}, "", "", "", &F::Zelmor2Click},
        {"Return1", texts::MenuReturn, {}, "", "", "", &F::ReturnCommand},
        {"CodingMap1", "Coding map"},
        {"ReviewChanges1", "Review changes..."},
        {"ExportSheet1", "Export sheet..."},
        {"Print1", "Print..."},
    };
}

// Ctrl must agree exactly, which keeps Up and Ctrl+Up apart. Shift counts only when the stroke
// asks: Ctrl+Shift+Z fails Undo's Without and fits Redo's With, while Ctrl+Shift+Y still runs Redo
// because that stroke is left at Any.
bool matches(const KeyStroke& k, int key, bool ctrl, bool shift) {
    if (k.key != key || k.ctrl != ctrl) return false;
    return k.shift == S::Any || (k.shift == S::With) == shift;
}

}  // namespace

const std::vector<Command>& Commands() {
    // Made once and const from then on, so the pointers the lookups return stay good until the
    // program ends.
    static const std::vector<Command> commands = makeCommands();
    return commands;
}

const Command* CommandForKey(int key, bool ctrl, bool shift) {
    for (const Command& c : Commands()) {
        // An entry without a handler is passed over even when its stroke fits, so Tab gives null
        // here.
        if (!c.run) continue;
        for (const KeyStroke& k : c.strokes)
            if (matches(k, key, ctrl, shift)) return &c;
    }
    return nullptr;
}

// The entry found may have no handler, as with "CodingMap1", so run needs a test before it is
// called. An empty name must be turned away, since it would equal the item of the very first
// entry.
const Command* CommandOfItem(const std::string& item) {
    for (const Command& c : Commands())
        if (!item.empty() && item == c.item) return &c;
    return nullptr;
}

std::string KeyHelpLines() {
    std::string lines;
    for (const Command& c : Commands()) {
        if (!*c.keys) continue;
        // the window's own keys need no place named
        const std::string where = std::string(c.where) == "the window" ? "" : std::string(" (") + c.where + ")";
        // Gives "Page Up: the previous byte" for the window itself and "Enter (a button): presses
        // it" elsewhere. Only the exact place "the window" is dropped; "the window, the overview"
        // stays in its brackets.
        lines += std::string(c.keys) + where + ": " + c.what + "\n";
    }
    return lines;
}

// Unlike the help lines, each row names its place, the window included. The words go in as they
// stand, so a "|" inside an entry would split its cell.
std::string KeyTableMarkdown() {
    std::string table = "| key | where | what it does |\n|---|---|---|\n";
    for (const Command& c : Commands()) {
        if (!*c.keys) continue;
        table += std::string("| ") + c.keys + " | " + c.where + " | " + c.what + " |\n";
    }
    return table;
}

}  // namespace zelmor
