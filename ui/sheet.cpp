#include "ui/sheet.h"

#include "describe/companion_view.h"
#include "describe/sheet.h"

#include <QDateTime>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <ostream>

namespace zelmor::ui {

void renderSheet(const std::string& html, QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    document.setDefaultFont(font);
    document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    document.print(&device);
}

QString writeSheet(const std::string& html, const QString& path) {
    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    // written whole or not at all: a half sheet in the record is worse than none
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (pdf) {
        // the writer ends the file when it goes
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Coding sheet"));
        writer.setCreator(QStringLiteral("zelmor"));
        writer.setResolution(300);
        renderSheet(html, writer);
    } else {
        file.write(html.data(), static_cast<qint64>(html.size()));
    }
    if (!file.commit()) return file.errorString();
    return {};
}

std::string sheetDate() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

int runSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const sheet::Command command = sheet::parseCommand(args);
        if (command.help) {
            out << sheet::HelpText();
            return 0;
        }
        const std::string page = sheet::pageFor(command, sheetDate());
        const QString path = QString::fromLocal8Bit(command.output.c_str());
        const QString failure = writeSheet(page, path);
        if (!failure.isEmpty()) {
            err << "zelmor: cannot write " << command.output << ": " << failure.toStdString() << "\n";
            return 2;
        }
        return 0;
    } catch (const companion::UsageError& e) {
        err << "zelmor: " << e.what() << "\n(zelmor --help lists the commands)\n";
    } catch (const std::exception& e) {
        err << "zelmor: " << e.what() << "\n";
    }
    return 2;
}

}  // namespace zelmor::ui
