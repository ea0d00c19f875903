#pragma once
// The coding sheet of the window's coding: exported to a PDF or HTML file the
// user names, or printed through the print module beside the program.
#include "describe/sheet.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QWidget;

namespace zelmor {
class TFormZelmor;
}

namespace zelmor::ui {

class PrintModule;

class SheetActions : public QObject {
    Q_OBJECT
  public:
    SheetActions(QWidget& window, TFormZelmor& form);
    ~SheetActions() override;

    void exportSheet();
    void printSheet();
    // Writes the sheet of the window's coding (PDF by a .pdf name, else
    // HTML) and says so in the status bar; the reason when it cannot, and
    // then the old file is as it was.
    QString exportSheetTo(const QString& path);

    // The sheet of the window's coding, and its HTML page.
    sheet::Contents sheetContents() const;
    std::string sheetHtml() const;
    // What the export dialog proposes: MODULE-DATE.pdf in the folder a sheet
    // was last written to in this run (at first the documents folder).
    QString proposedSheetPath() const;

  private:
    QWidget& window_;
    TFormZelmor& form_;
    std::unique_ptr<PrintModule> printModule_;  // loaded when the user first prints
    // the folder the sheet was last written to, where the next export starts
    QString sheetDir_;
};

}  // namespace zelmor::ui
