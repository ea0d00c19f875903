#pragma once
// Printing lives in a module of its own beside the program: Qt's print
// support is loaded when the user prints, not at every start of the editor.
// The program resolves kPrintEntry in the module and calls it with a request.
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

// The module's name without the system's prefix and suffix, as QLibrary takes it.
inline constexpr const char* kPrintModule = "zelmor-print";
inline constexpr const char* kPrintEntry = "zelmor_print";

}  // namespace zelmor::ui
