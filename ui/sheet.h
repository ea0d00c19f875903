#pragma once
// The coding sheet on paper: the contents describe/ lays out, drawn page by
// page (a header on every page, rows kept whole, text wrapped at blanks)
// into a PDF or onto a printer, or written as HTML.
#include "describe/sheet.h"
#include "ui/print_module.h"

#include <QString>

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace zelmor::ui {

// Draws the sheet on the pages of the device as they are set up (size,
// margins); returns the number of pages, 0 when the device will not begin.
int paintSheet(const sheet::Contents& contents, QPagedPaintDevice& device);

// What the print module needs to print the sheet: its job title (the module
// and the coding), its PDF and its pages.
PrintRequest sheetPrintRequest(const sheet::Contents& contents, bool letter);
// How printing went, as the status bar or the command says it; empty when
// the user cancelled.
QString printedText(const PrintOutcome& outcome);

// The sheet as the bytes of a PDF file (PDF/A-1b) on A4 or Letter pages.
std::string sheetPdf(const sheet::Contents& contents, bool letter);

// Writes the sheet to a .pdf (else HTML) file by its name, whole or not at
// all (sheet::writeFile); the message when it cannot, an empty text when
// written.
std::string writeSheet(const sheet::Contents& contents, const std::filesystem::path& path,
                       const sheet::ProgramFiles& own, bool letter);

// The program's own files for sheet::writeFile: those of the program folder
// and the running program, the history file and the label file in use.
sheet::ProgramFiles programFiles(const std::filesystem::path& programDir, const std::filesystem::path& historyFile,
                                 const std::filesystem::path& labelFile);

// zelmor --sheet ...: needs a QGuiApplication; returns the exit status.
int runSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The date the sheet is printed on, and the day alone ("2026-12-16").
std::string sheetDate();
std::string sheetDay();

// A path from a name Qt gives, as the file system spells it.
std::filesystem::path pathFromQt(const QString& name);

}  // namespace zelmor::ui
