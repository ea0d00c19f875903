#pragma once
// The window's commands in one table: the menu item that offers one (by the
// form's name), its caption, the keys that run it, where they work and what
// they do in words, and the handler. The menus take their captions from it,
// FormKeyDown runs its keys from it, and the help text and README's key list
// are written from it, so a key is added or changed in one place.
#include <string>
#include <vector>

namespace zelmor {

class TFormZelmor;

struct KeyStroke {
    enum class Shift { Any, Without, With };
    int key = 0;  // virtual key code; 0 for none
    bool ctrl = false;
    Shift shift = Shift::Any;  // only Ctrl matters, unless a key says so
};

struct Command {
    const char* item = "";     // the menu item's name; "" for a key alone
    const char* caption = "";  // the menu's caption, "&" before its letter
    std::vector<KeyStroke> strokes{};
    const char* keys = "";   // as help and README write them: "Ctrl+Y or Ctrl+Shift+Z"
    const char* where = "";  // "the window", "a byte box", "the coding map"
    const char* what = "";
    // Run by FormKeyDown or a click on the item; null where a control or a
    // view acts on the key itself (Tab, Space, the map's arrows).
    // (Whether an item can be clicked now is its MenuItem's enabled state,
    // which the history sets for Undo and Redo.)
    void (TFormZelmor::*run)() = nullptr;
};

const std::vector<Command>& Commands();
// The command FormKeyDown runs for a key; null for none.
const Command* CommandForKey(int key, bool ctrl, bool shift);
// The command of a menu item; null for none.
const Command* CommandOfItem(const std::string& item);
// The key list as the help text shows it, one "keys (where): what" a line.
std::string KeyHelpLines();
// The key list as README's table, with its header: "| key | where | what it does |".
std::string KeyTableMarkdown();

}  // namespace zelmor
