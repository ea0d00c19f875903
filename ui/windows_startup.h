#pragma once
// What the program does first on Windows, where it is a windowed program
// (no console of its own) and the system's fonts are not the ones the
// window is laid out for.

#include <filesystem>

namespace zelmor::ui {

// The running program's own file, wherever it was started from (argv[0] is
// what the user typed: a bare name when Windows found it along PATH).
std::filesystem::path programFile();

// The command-line doors (--help, --explain, --history ...) print to the
// console the program was started from: its streams are joined to that
// console unless they already go to a file or a pipe.
void attachParentConsole();

// The fonts shipped in the program's fonts/ folder (the DejaVu families the
// window names), made the application's font. Needs the QApplication.
void useBundledFonts();

}  // namespace zelmor::ui
