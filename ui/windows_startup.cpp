/*
 * Finds the running executable, joins stdout and stderr to the parent process's console, and makes
 * a bundled font the application's default.
 */
#include "ui/windows_startup.h"

#include "core/native_file.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include <windows.h>

#include <cstdio>
#include <string>

namespace zelmor::ui {

namespace {

// A missing handle counts as not redirected, and so does a console, whose type is FILE_TYPE_CHAR.
bool redirected(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    if (h == nullptr || h == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(h);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

}  // namespace

std::filesystem::path programFile() {
    return native::ProgramFile();
}

void attachParentConsole() {
    const bool out = redirected(STD_OUTPUT_HANDLE);
    const bool err = redirected(STD_ERROR_HANDLE);
    if (out && err) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;  // started from the desktop: no console
    // With only stdout sent to a file, out is true and err false: stdout keeps the file and stderr
    // alone is reopened.
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

void useBundledFonts() {
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    QString family;
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        // Other files are registered too, but only this one can set the default family.
        if (id >= 0 && family.isEmpty() && file == QStringLiteral("DejaVuSans.ttf"))
            family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    if (family.isEmpty()) return;  // the system's own font then
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
}

}  // namespace zelmor::ui
