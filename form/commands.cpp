#include "form/commands.h"

#include "form/form_model.h"
#include "form/keys.h"
#include "core/texts.h"

#include <algorithm>

namespace zelmor {

// Whether a label file can be opened by hand now (window_commands.cpp).
bool OpensLabelsByHand(const TFormZelmor& form);

namespace {

using S = KeyStroke::Shift;
using F = TFormZelmor;

// The menus of the bar, in its order.
struct MenuOfBar {
    Menu menu;
    const char* id;
    const char* caption;
};
constexpr MenuOfBar kMenus[] = {
    {Menu::File, "FileMenu1", "&File"},
    {Menu::Edit, "EditMenu1", texts::MenuEdit},
    {Menu::View, "ViewMenu1", "&View"},
    {Menu::Help, "HelpMenu1", "&Help"},
};

// The table, in the order of the key list. A handler that is no member of
// the form's is a free function declared here and defined beside the code
// it works with, so a new command needs no other header.
std::vector<Command> makeCommands() {
    return {
        // FormKeyDown's keys
        {.strokes = {{keys::Tab, false}},
         .keys = "Tab, Shift+Tab",
         .where = "the window",
         .what = "the next/previous control: the selected byte's box (one stop for the whole byte strip), its binary "
                 "view, bits, lists and value boxes in reading order, then the coding box and its buttons"},
        {.id = "FocusNext",
         .strokes = {{keys::Down, false}},
         .keys = "Down",
         .where = "the window",
         .what = "the next control, as Tab",
         .run = [](F& f) { behaviour(f).FocusNextControl(); }},
        {.id = "FocusPrevious",
         .strokes = {{keys::Up, false}},
         .keys = "Up",
         .where = "the window",
         .what = "the previous control, as Shift+Tab",
         .run = [](F& f) { behaviour(f).FocusPreviousControl(); }},
        {.keys = "Left, Right",
         .where = "a byte box",
         .what = "the previous/next byte, as Page Up/Down; type two digits over the box to change the byte"},
        {.id = "PreviousByte",
         .caption = "&Previous byte",
         .strokes = {{keys::PageUp, false}},
         .keys = "Page Up",
         .where = "the window",
         .what = "the previous byte",
         .menu = {Menu::View, 6},
         .run = [](F& f) { behaviour(f).SelectPreviousByte(); }},
        {.id = "NextByte",
         .caption = "&Next byte",
         .strokes = {{keys::PageDown, false}},
         .keys = "Page Down",
         .where = "the window",
         .what = "the next byte",
         .menu = {Menu::View, 5, true},
         .run = [](F& f) { behaviour(f).SelectNextByte(); }},
        {.keys = "Space", .where = "a bit box, a button", .what = "switches the bit, presses the button"},
        {.keys = "Space or F4, then Up, Down and Enter",
         .where = "a list",
         .what = "opens it, chooses an option, takes it"},
        {.keys = "Enter", .where = "a button", .what = "presses it"},
        {.id = "Enter",
         .strokes = {{keys::Enter, false}},
         .keys = "Enter",
         .where = "elsewhere in the window",
         .what = "applies the binary view (or the value box being typed into)",
         .run = [](F& f) { behaviour(f).EnterKey(); }},
        {.id = "CopyBinary",
         .caption = "Copy as &binary lines",
         .strokes = {{keys::Insert, false}},
         .keys = "Insert",
         .where = "the window",
         .what = "copies the coding as binary lines",
         .menu = {Menu::Edit, 4},
         .run = [](F& f) { behaviour(f).CopyCodingAsBinary(); }},
        {.id = "FontUp",
         .caption = "&Larger font",
         .strokes = {{keys::Up, true}},
         .keys = "Ctrl+Up",
         .where = "the window",
         .what = "a larger font",
         .menu = {Menu::View, 7, true},
         .run = [](F& f) { behaviour(f).fontsizeUp(); }},
        {.id = "FontDown",
         .caption = "&Smaller font",
         .strokes = {{keys::Down, true}},
         .keys = "Ctrl+Down",
         .where = "the window",
         .what = "a smaller font",
         .menu = {Menu::View, 8},
         .run = [](F& f) { behaviour(f).fontsizeDown(); }},
        {.id = "Help1",
         .caption = texts::MenuHelp,
         .strokes = {{keys::F1, false}},
         .keys = "F1",
         .where = "the window",
         .what = "shows the help and gives it the keyboard: Space and Shift+Space page through it, Home and End go to "
                 "its start and end",
         .menu = {Menu::Help, 1},
         .captionAtStartUp = true,
         .run = [](F& f) { behaviour(f).Help1Click(); }},
        {.id = "Escape",
         .strokes = {{keys::Escape, false}},
         .keys = "Escape",
         .where = "the window",
         .what = "hides the help (the keyboard goes back where it was), else closes the window",
         .run = [](F& f) { behaviour(f).EscapeKey(); }},
        {.id = "Undo1",
         .caption = texts::MenuUndo,
         .strokes = {{keys::Z, true, S::Without}},
         .keys = "Ctrl+Z",
         .where = "every window of the editor (also the overview, map and review)",
         .what = "undoes the last change of the coding",
         .menu = {Menu::Edit, 1},
         .enabled = [](const F& f) { return f.History.canUndo(); },
         .everyWindow = true,
         .run = [](F& f) { behaviour(f).Undo1Click(); }},
        {.id = "Redo1",
         .caption = texts::MenuRedo,
         .strokes = {{keys::Y, true}, {keys::Z, true, S::With}},
         .keys = "Ctrl+Y or Ctrl+Shift+Z",
         .where = "every window of the editor",
         .what = "redoes the change undone last",
         .menu = {Menu::Edit, 2},
         .enabled = [](const F& f) { return f.History.canRedo(); },
         .everyWindow = true,
         .run = [](F& f) { behaviour(f).Redo1Click(); }},
        {.keys = "Alt+F, Alt+E, Alt+V, Alt+H",
         .where = "the window",
         .what = "the File, Edit, View and Help menus; in a menu, an item's underlined letter chooses it"},
        {.id = "OpenLabels1",
         .caption = "&Open labels...",
         .strokes = {{keys::O, true}},
         .keys = "Ctrl+O",
         .where = "the window",
         .what = "opens a label file by hand (in a short coding: a short-coding list), also where no button offers it",
         .menu = {Menu::File, 1},
         .enabled = [](const F& f) { return OpensLabelsByHand(f); },
         .opensDialog = true,
         .run = [](F& f) { behaviour(f).OpenLabelsCommand(); }},
        // the views beside the window (ui/ runs them)
        {.id = "CodingMap1",
         .caption = "Coding &map",
         .keys = "Ctrl+M",
         .where = "the window",
         .what = "the coding map",
         .menu = {Menu::View, 1}},
        {.id = "Overview1",
         .caption = "&Overview",
         .keys = "Ctrl+L",
         .where = "the window, the overview",
         .what = "the overview, its search box",
         .menu = {Menu::View, 2}},
        {.id = "ReviewChanges1",
         .caption = "Review &changes...",
         .keys = "Ctrl+J",
         .where = "the window",
         .what = "the review of the changes from the received coding",
         .menu = {Menu::View, 3}},
        {.keys = "Up, Down, Left, Right",
         .where = "the coding map",
         .what = "the byte above/below, the bit to the left/right (Home, End: bit 7, bit 0)"},
        {.keys = "Enter, Space, Escape",
         .where = "the coding map",
         .what = "selects the byte in the window; switches the bit; closes the map"},
        {.keys = "Enter, Space, Escape",
         .where = "the overview",
         .what = "selects the row's byte; ticks the row's check; closes the overview"},
        // menu items without a key in the list
        {.id = "Backtostandard1",
         .caption = texts::MenuBackToStandard,
         .menu = {Menu::File, 2},
         .hiddenAtStart = true,
         .captionAtStartUp = true,
         .run = [](F& f) { behaviour(f).Backtostandard1Click(); }},
        {.id = "Return1",
         .caption = texts::MenuReturn,
         .menu = {Menu::File, 3},
         .captionAtStartUp = true,
         .run = [](F& f) { f.ReturnCommand(); }},
        {.id = "ExportSheet1", .caption = "&Export sheet...", .menu = {Menu::File, 4, true}},
        {.id = "Print1", .caption = "&Print...", .menu = {Menu::File, 5}},
        {.id = "Exit1",
         .caption = texts::MenuExit,
         .menu = {Menu::File, 6, true},
         .captionAtStartUp = true,
         .run = [](F& f) { behaviour(f).Exit1Click(); }},
        {.id = "Copy1",
         .caption = texts::MenuCopy,
         .menu = {Menu::Edit, 3, true},
         .hiddenAtStart = true,
         .captionAtStartUp = true,
         .run = [](F& f) { f.CopyCommand(); }},
        {.id = "History1",
         .caption = "&History...",
         .keys = "Ctrl+H",
         .where = "the window",
         .what = "the History window: the codings returned before",
         .menu = {Menu::View, 4}},
        {.id = "Zelmor2",
         .caption = texts::MenuAbout,
         .menu = {Menu::Help, 2},
         .captionAtStartUp = true,
         .run = [](F& f) { behaviour(f).Zelmor2Click(); }},
    };
}

bool matches(const KeyStroke& k, int key, bool ctrl, bool shift) {
    if (k.key != key || k.ctrl != ctrl) return false;
    return k.shift == S::Any || (k.shift == S::With) == shift;
}

// The items of one menu, in their places.
std::vector<const Command*> itemsOf(Menu menu) {
    std::vector<const Command*> items;
    for (const Command& c : Commands())
        if (c.menu.menu == menu) items.push_back(&c);
    std::stable_sort(items.begin(), items.end(),
                     [](const Command* a, const Command* b) { return a->menu.place < b->menu.place; });
    return items;
}

std::vector<MenuEntry> makeMenuBar() {
    std::vector<MenuEntry> bar;
    for (const MenuOfBar& m : kMenus) {
        const std::vector<const Command*> items = itemsOf(m.menu);
        // the form holds a menu when it holds one of its items
        const bool formMade =
            std::any_of(items.begin(), items.end(), [](const Command* c) { return !c->windowRuns(); });
        bar.push_back({m.id, m.caption, "", nullptr, formMade});
        for (const Command* c : items) bar.push_back({c->id, c->caption, m.id, c, !c->windowRuns()});
    }
    return bar;
}

}  // namespace

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = makeCommands();
    return commands;
}

const Command* CommandForKey(int key, bool ctrl, bool shift) {
    for (const Command& c : Commands()) {
        if (!c.run) continue;
        for (const KeyStroke& k : c.strokes)
            if (matches(k, key, ctrl, shift)) return &c;
    }
    return nullptr;
}

const Command* CommandById(std::string_view id) {
    for (const Command& c : Commands())
        if (!id.empty() && id == c.id) return &c;
    return nullptr;
}

std::string KeyHelpLines() {
    std::string lines;
    for (const Command& c : Commands()) {
        if (!*c.keys || !*c.what) continue;
        // the window's own keys need no place named
        const std::string where = std::string(c.where) == "the window" ? "" : std::string(" (") + c.where + ")";
        lines += std::string(c.keys) + where + ": " + c.what + "\n";
    }
    return lines;
}

std::string KeyTableMarkdown() {
    std::string table = "| key | where | what it does |\n|---|---|---|\n";
    for (const Command& c : Commands()) {
        if (!*c.keys || !*c.what) continue;
        table += std::string("| ") + c.keys + " | " + c.where + " | " + c.what + " |\n";
    }
    return table;
}

const std::vector<MenuEntry>& MenuBar() {
    static const std::vector<MenuEntry> bar = makeMenuBar();
    return bar;
}

std::string MenuText(const std::string& caption, const Command* command) {
    if (!command || !*command->keys || caption.find('\t') != std::string::npos) return caption;
    return caption + "\t" + command->keys;
}

MenuItemLook MenuLook(const MenuItem& item) {
    const Command* command = CommandById(item.name());
    const bool offered = item.visible();
    if (command && command->hiddenAtStart) return {MenuText(item.text(), command), true, offered && item.enabled()};
    return {MenuText(item.text(), command), offered, item.enabled()};
}

void ShowCommandStates(TFormZelmor& form) {
    for (const Command& c : Commands())
        if (Control* item = c.enabled && c.run ? form.control(c.id) : nullptr; item && item->kind() == Kind::MenuItem)
            static_cast<MenuItem*>(item)->setEnabled(c.enabled(form));
}

}  // namespace zelmor
