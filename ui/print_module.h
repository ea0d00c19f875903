#pragma once
// Printing lives in a module of its own beside the program: Qt's print
// support and the print server's library (CUPS) are loaded when the user
// prints, not at every start of the editor. The program checks the module's
// version, resolves kPrintEntry in it and calls it with a request.
#include <QByteArray>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace zelmor::ui {

struct PrintRequest {
    // the window: the print dialog chooses the printer; null: no dialog, the
    // sheet goes to `queue`, or to the default queue when it is empty
    QWidget* parent = nullptr;
    QString queue;
    QString jobTitle;     // names the module and the coding
    QString dialogTitle;  // "Print sheet"
    bool letter = false;  // US Letter, else A4
    // the sheet as the bytes of a PDF file on Letter or A4 pages: what the
    // print server is handed (CUPS)
    std::function<QByteArray(bool letter)> pdf;
    // draws the pages on the printer as it is set up (Windows' printing);
    // false when the printer would not begin a page
    std::function<bool(QPagedPaintDevice&)> paint;
    // keeps a window wholly on the screen (ui/screen_fit.h)
    std::function<void(QWidget*)> fit;
};

struct PrintOutcome {
    enum class Kind {
        Sent,       // the queue took the job
        Waiting,    // it took the job, but the queue is stopped: message says so
        Cancelled,  // the user closed the dialog
        Failed,     // nothing was printed: message says why
    };
    Kind kind = Kind::Failed;
    QString queue;    // the queue the job went to, or was meant for
    int job = 0;      // the print server's job number, 0 when it gives none
    QString message;  // Waiting and Failed: in the user's words, naming the queue
};

// Prints as the request asks and says how it went.
using PrintFunction = void (*)(const PrintRequest& request, PrintOutcome& outcome);

// The module's file in the program's folder, by this name only (ui/print_loader.h).
#ifdef _WIN32
inline constexpr const char* kPrintModuleFile = "zelmor-print.dll";
#else
inline constexpr const char* kPrintModuleFile = "libzelmor-print.so";
#endif
inline constexpr const char* kPrintEntry = "zelmor_print";

// The module answers kPrintVersionEntry with the version it was built as;
// the program calls kPrintEntry only when it is its own. Raise it whenever
// PrintRequest, PrintOutcome or PrintFunction changes, so that a module built
// against the old layout is refused rather than called.
inline constexpr int kPrintModuleVersion = 2;
using PrintVersionFunction = int (*)();
inline constexpr const char* kPrintVersionEntry = "zelmor_print_version";

}  // namespace zelmor::ui
