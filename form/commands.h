#pragma once
// The editor's commands in one table: an id (the menu item's name), its
// caption, the keys that run it, the menu it sits in, when it can be chosen,
// where its keys work and what they do in words, and the handler. The form's
// menu items and the window's menu bar are made from it, FormKeyDown and the
// window run its keys from it, and the help text and the user guide's key list are
// written from it: a command is added in one row, its handler and its test.
#include <string>
#include <string_view>
#include <vector>

namespace zelmor {

class MenuItem;
class TFormZelmor;

struct KeyStroke {
    enum class Shift { Any, Without, With };
    int key = 0;  // virtual key code; 0 for none
    bool ctrl = false;
    Shift shift = Shift::Any;  // only Ctrl matters, unless a key says so
};

// The menus of the menu bar, in the bar's order. The bar holds menus only:
// nothing runs at a touch of the bar itself.
enum class Menu { None, File, Edit, View, Help };

// Where a command sits: its menu, its place there counted from 1, and
// whether a line parts it from the items above.
struct MenuPlace {
    Menu menu = Menu::None;
    int place = 0;
    bool separated = false;
};

// When a menu item can be chosen. Null: always. Checked after every user
// step; an item the predicate refuses shows greyed and does nothing.
using Applies = bool (*)(const TFormZelmor&);

struct Command {
    const char* id = "";               // the menu item's name, or the handler's; "" for a key a control handles itself
    const char* caption = "";          // the menu's caption, "&" before its letter
    std::vector<KeyStroke> strokes{};  // the keys FormKeyDown runs it by
    // As help and the user guide write them: "Ctrl+Y or Ctrl+Shift+Z". A command
    // the window runs takes these as its shortcut.
    const char* keys = "";
    const char* where = "";  // "the window", "a byte box", "the coding map"
    const char* what = "";   // "": the key list leaves it out
    MenuPlace menu{};
    Applies enabled = nullptr;
    // Hidden until an event offers it (a changed coding offers Restore, a
    // short coding Copy); the handlers that offer it show it. The menu bar
    // keeps it in its menu, greyed, until then.
    bool hiddenAtStart = false;
    // Start-up gives the menu item its caption (the window's first items);
    // any other takes it when it is made.
    bool captionAtStartUp = false;
    // It opens a dialog: a window runs its key once the key press is done, so
    // that the dialog gets the keys that follow (run within the press, an X
    // server's dialog missed the first of them).
    bool opensDialog = false;
    // Its keys reach the window from the overview, the map and the review too.
    bool everyWindow = false;
    // Run by FormKeyDown or a click on the form's menu item. Null for a
    // command of the window's (ui/ holds its handler by the id) and where a
    // control or a view acts on the key itself (Tab, Space, the map's arrows).
    void (*run)(TFormZelmor&) = nullptr;
    // Whether the window, not the form, runs it: a menu command with no
    // handler here.
    bool windowRuns() const { return !run && menu.menu != Menu::None; }
};

const std::vector<Command>& Commands();
// The rows of the table, made once for Commands() (command_table.cpp, beside
// the handlers they name).
std::vector<Command> CommandTable();
// The command FormKeyDown runs for a key; null for none.
const Command* CommandForKey(int key, bool ctrl, bool shift);
// The command of an id; null for none.
const Command* CommandById(std::string_view id);
// The key list as the help text shows it, one "keys (where): what" a line.
std::string KeyHelpLines();
// The key list as the user guide's table, with its header: "| key | where | what it does |".
std::string KeyTableMarkdown();

// One entry of the menu bar, in the bar's order: a menu, then its items.
struct MenuEntry {
    const char* id = "";
    const char* caption = "";
    const char* in = "";               // the id of the menu it drops down from; "" for the bar
    const Command* command = nullptr;  // null for a menu
    bool formMade = false;             // the form holds a menu item of it
};
const std::vector<MenuEntry>& MenuBar();

// A menu item's text as the menu shows it: the caption, then a tab and the
// keys that run the command (a caption that names its keys keeps its own).
std::string MenuText(const std::string& caption, const Command* command);

// How the menu bar shows one of the form's menu items: its text with its
// keys; an item the window offers only when it applies stays in its menu,
// greyed while it does not, so that the menus keep their shape.
struct MenuItemLook {
    std::string text;
    bool visible = true;
    bool enabled = true;
};
MenuItemLook MenuLook(const MenuItem& item);

// Menu items enabled as their commands' predicates say now.
void ShowCommandStates(TFormZelmor& form);

}  // namespace zelmor
