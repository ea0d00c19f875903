/*
 * Turns the command table into lookups by key and id, the menu bar's entries, and the key lists in
 * plain text and Markdown. Commands() builds the table on first use, and MenuBar() derives its
 * entries from it, also once. Both hand out pointers into that stored table, so it has to stay
 * unchanged for as long as callers hold them. MenuText and MenuLook then join a command's keys and
 * its hidden-at-start rule to a menu item's present state.
 */
#include "form/commands.h"

#include "form/controls.h"
#include "core/texts.h"

#include <algorithm>

namespace zelmor {

namespace {

using S = KeyStroke::Shift;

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

// Ctrl has to agree exactly, while Shift counts only where the stroke names it: With needs it
// down, Without needs it up, and Any takes both.
bool matches(const KeyStroke& k, int key, bool ctrl, bool shift) {
    if (k.key != key || k.ctrl != ctrl) return false;
    return k.shift == S::Any || (k.shift == S::With) == shift;
}

// The items of one menu, in their places.
std::vector<const Command*> itemsOf(Menu menu) {
    std::vector<const Command*> items;
    for (const Command& c : Commands())
        if (c.menu.menu == menu) items.push_back(&c);
    // The stable sort keeps items that share a place in the order of their table rows.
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
        // The menu goes in ahead of its items because WindowControls::createMenus looks up each
        // item's parent by id as it makes the item.
        bar.push_back({m.id, m.caption, "", nullptr, formMade});
        for (const Command* c : items) bar.push_back({c->id, c->caption, m.id, c, !c->windowRuns()});
    }
    return bar;
}

}  // namespace

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = CommandTable();
    return commands;
}

const Command* CommandForKey(int key, bool ctrl, bool shift) {
    for (const Command& c : Commands()) {
        // A row without a handler is passed over even if it lists strokes. Among the rest, the
        // first matching row of the table wins.
        if (!c.run) continue;
        for (const KeyStroke& k : c.strokes)
            if (matches(k, key, ctrl, shift)) return &c;
    }
    return nullptr;
}

const Command* CommandById(std::string_view id) {
    // Several rows may carry an empty id, so an empty search must match none of them rather than
    // the first.
    for (const Command& c : Commands())
        if (!id.empty() && id == c.id) return &c;
    return nullptr;
}

std::string KeyHelpLines() {
    std::string lines;
    for (const Command& c : Commands()) {
        // A row needs both its keys and its words to be listed. With keys "Tab" and place "a byte
        // box" the line starts "Tab (a byte box): "; for "the window" it starts "Tab: ".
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
    // The item's name serves as the command id. Where no command has it, the text stays the bare
    // caption.
    const Command* command = CommandById(item.name());
    const bool offered = item.visible();
    // Such an item is reported visible even while hidden on the form; its hidden state comes out
    // as disabled instead.
    if (command && command->hiddenAtStart) return {MenuText(item.text(), command), true, offered && item.enabled()};
    return {MenuText(item.text(), command), offered, item.enabled()};
}


}  // namespace zelmor
