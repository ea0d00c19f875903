#pragma once
// Printing lives in a module of its own beside the program: Qt's print
// support is loaded when the user prints, not at every start of the editor.
// The program checks the module's version, resolves kPrintEntry in it and
// calls it with a request.
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace zelmor::ui {

struct PrintRequest {
    QWidget* parent = nullptr;
    QString title;
    bool letter = false;  // US Letter, else A4
    // draws the pages on the printer the user chose
    std::function<void(QPagedPaintDevice&)> paint;
};

// Shows the print dialog and prints when the user accepts: true then.
using PrintFunction = bool (*)(const PrintRequest& request);

// The module's file in the program's folder, by this name only (ui/print_loader.h).
#ifdef _WIN32
inline constexpr const char* kPrintModuleFile = "zelmor-print.dll";
#else
inline constexpr const char* kPrintModuleFile = "libzelmor-print.so";
#endif
inline constexpr const char* kPrintEntry = "zelmor_print";

// The module answers kPrintVersionEntry with the version it was built as;
// the program calls kPrintEntry only when it is its own. Raise it whenever
// PrintRequest or PrintFunction changes, so that a module built against the
// old layout is refused rather than called.
inline constexpr int kPrintModuleVersion = 1;
using PrintVersionFunction = int (*)();
inline constexpr const char* kPrintVersionEntry = "zelmor_print_version";

}  // namespace zelmor::ui
