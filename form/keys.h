#pragma once
// Virtual key codes the window knows, and the names scenarios and fuzz inputs
// give the keys they press: one list for all of them.
#include <optional>
#include <string>
#include <string_view>

namespace zelmor::keys {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Ctrl = 17;
constexpr int Alt = 18;
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int O = 79;
constexpr int Y = 89;
constexpr int Z = 90;
constexpr int Delete = 46;
constexpr int NumPad0 = 96;  // to NumPad9 = 105
constexpr int F1 = 112;      // to F24 = 135

// Whether the key types a character or takes one back (a digit, a letter,
// Backspace, Delete) in a box that takes typing.
bool Types(int key);

// The code of a key by its name (Enter, PageDown, Tab, ...); none for another name.
std::optional<int> Named(std::string_view name);
// The names, in the order a message lists them: "Enter, Escape, ..., Space".
std::string NameList();

}  // namespace zelmor::keys
