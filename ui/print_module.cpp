#include "ui/print_module.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

extern "C" Q_DECL_EXPORT bool zelmor_print(const zelmor::ui::PrintRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(request.letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, request.parent);
    dialog.setWindowTitle(request.title);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (request.paint) request.paint(printer);
    return true;
}

extern "C" Q_DECL_EXPORT int zelmor_print_version() {
    return zelmor::ui::kPrintModuleVersion;
}

// the entries' types as the program calls them
static_assert(std::is_same_v<decltype(&zelmor_print), zelmor::ui::PrintFunction>);
static_assert(std::is_same_v<decltype(&zelmor_print_version), zelmor::ui::PrintVersionFunction>);
