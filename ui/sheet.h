#pragma once
// The coding sheet on paper: the page describe/ builds, laid out by Qt's
// rich-text engine into a PDF or onto a printer, or written as HTML.
#include <QString>

#include <iosfwd>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace zelmor::ui {

// Lays the page out on A4 pages of the device.
void renderSheet(const std::string& html, QPagedPaintDevice& device);
// Writes the page to a .pdf or .html file by its name; the reason when it
// cannot, an empty text when written.
QString writeSheet(const std::string& html, const QString& path);

// zelmor --sheet ...: needs a QGuiApplication; returns the exit status.
int runSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The date the sheet is printed on.
std::string sheetDate();

}  // namespace zelmor::ui
