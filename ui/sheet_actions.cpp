/*
 * Turns the form's current coding into a sheet and delivers it as HTML text, as a file or through
 * the print module. sheetContents() reads the form afresh at each call, and the HTML, export and
 * print paths all start from it. exportSheet() only asks for a name and shows a failure;
 * exportSheetTo() does the writing, remembers the folder for the next proposal and reports in the
 * status bar.
 */
#include "ui/sheet_actions.h"

#include "core/native_file.h"
#include "describe/overview.h"
#include "describe/sheet.h"
#include "form/overview_edits.h"
#include "form/window.h"
#include "ui/print_loader.h"
#include "ui/screen_fit.h"
#include "ui/sheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>

namespace zelmor::ui {

namespace {

// The size is passed along, so a null byte inside the text does not end it early.
QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// The window becomes the QObject parent and so deletes this object. The form is held by reference
// and must outlive the calls made here.
SheetActions::SheetActions(QWidget& window, TFormZelmor& form) : QObject(&window), window_(window), form_(form) {}

// Defined here because the header only declares PrintModule, and unique_ptr needs the full type to
// delete it.
SheetActions::~SheetActions() = default;

sheet::Contents SheetActions::sheetContents() const {
    auto trimmed = [](std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        while (!s.empty() && s.front() == ' ') s.erase(0, 1);
        return s;
    };
    sheet::Heading heading;
    // The joining blank is left over when either part is empty: "" and "12" give " 12", trimmed to
    // "12". Two empty parts give an empty module.
    heading.module = trimmed(form_.HostArg2 + " " + form_.HostArg3);
    // a drive letter means nothing on the machine the sheet is read on later
    heading.labelFile = form_.LabelFileFound ? form_.platform().expandNetworkPath(form_.LabelFileName) : std::string();
    heading.date = sheetDate();
    const overview::Overview ov = overview::ofWindow(form_);
    return sheet::contents(heading, ov, overview::changesOfWindow(form_));
}

std::string SheetActions::sheetHtml() const {
    return sheet::html(sheetContents());
}

namespace {

// Letter where the desktop counts in inches as the US does, else A4.
bool letterPaper() {
    // British imperial units are a separate value in QLocale, so a British desktop gets A4.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem;
}

}  // namespace

QString SheetActions::exportSheetTo(const QString& path) {
    // An empty path stands for no label file in use.
    const std::filesystem::path labelFile = form_.LabelFileFound && !form_.LabelFileName.empty()
                                                ? PathFromText(form_.LabelFileName)
                                                : std::filesystem::path();
    const QString failure = fromUtf8(writeSheet(
        sheetContents(), pathFromQt(path), programFiles(form_.platform().programDir(), form_.HistoryFile, labelFile),
        letterPaper()));
    // Leaving before the lines below keeps the remembered folder and the status bar unchanged
    // after a failure.
    if (!failure.isEmpty()) return failure;
    // Kept absolute, so that a relative name still points to the same folder if the working
    // directory changes.
    sheetDir_ = QFileInfo(path).absolutePath();
    // the status bar says where the record went
    form_.StatusBar1->setPanelText(0, (tr("Sheet written: ") + QDir::toNativeSeparators(path)).toStdString());
    return {};
}

QString SheetActions::proposedSheetPath() const {
    const std::string module = form_.HostArg2 + " " + form_.HostArg3;
    QString folder = sheetDir_;
    // The remembered folder may have been removed since the last export, so it is checked each
    // time. The documents folder comes next, then the home folder; sheetDir_ itself stays as it
    // is.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return QDir(folder).filePath(fromUtf8(sheet::proposedName(module, sheetDay())));
}

void SheetActions::exportSheet() {
    QString selected;
    // Qt's own dialog, which is fitted to the screen like every window here;
    // a link chosen stays the name chosen (and is refused), not its target
    QString path = QFileDialog::getSaveFileName(&window_, tr("Export sheet"), proposedSheetPath(),
                                                tr("PDF (*.pdf);;HTML (*.html)"), &selected,
                                                QFileDialog::DontUseNativeDialog | QFileDialog::DontResolveSymlinks);
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty()) return;
    // Any other ending is kept and added to: with the PDF filter "plan.txt" becomes
    // "plan.txt.pdf", with the HTML filter "plan" becomes "plan.html". The ending matters because
    // writeSheet() picks the format by it.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) &&
        !path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive))
        path += selected.startsWith(QStringLiteral("HTML")) ? QStringLiteral(".html") : QStringLiteral(".pdf");
    const QString failure = exportSheetTo(path);
    if (!failure.isEmpty()) QMessageBox::critical(&window_, tr("Export sheet"), failure);
}

void SheetActions::printSheet() {
    // the print module beside the program, never one found elsewhere; one
    // that failed is tried again, as the user may have put it right
    if (!printModule_ || !printModule_->print())
        printModule_ = std::make_unique<PrintModule>(QCoreApplication::applicationDirPath());
    const PrintFunction print = printModule_->print();
    if (!print) {
        QMessageBox::critical(&window_, tr("Print sheet"),
                              tr("Printing is not available: the print module could not be loaded.\n%1")
                                  .arg(printModule_->failure()));
        return;
    }
    PrintRequest request = sheetPrintRequest(sheetContents(), letterPaper());
    // sheetPrintRequest() supplies what is printed; the dialog's parent, title and fitting to the
    // screen are added here, where the window is known.
    request.parent = &window_;
    request.dialogTitle = tr("Print sheet");
    request.fit = [](QWidget* dialog) { fitOnScreen(dialog); };
    PrintOutcome outcome;
    print(request, outcome);
    const QString said = printedText(outcome);
    // Waiting is shown twice, as the box is gone once closed while the status bar keeps the text.
    // Cancelled leaves the status bar's earlier text alone.
    switch (outcome.kind) {
        case PrintOutcome::Kind::Sent:
            form_.StatusBar1->setPanelText(0, said.toStdString());
            break;
        case PrintOutcome::Kind::Waiting:
            form_.StatusBar1->setPanelText(0, said.toStdString());
            QMessageBox::warning(&window_, tr("Print sheet"), said);
            break;
        case PrintOutcome::Kind::Failed:
            QMessageBox::critical(&window_, tr("Print sheet"), tr("The sheet was not printed.\n%1").arg(said));
            break;
        case PrintOutcome::Kind::Cancelled:
            break;
    }
}

}  // namespace zelmor::ui
