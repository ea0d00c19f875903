#include "ui/print_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zelmor::ui {

namespace {

using Entry = void (*)();

QString text(const char* source) {
    return QCoreApplication::translate("PrintModule", source);
}

#ifdef _WIN32
// a full path: Windows looks in no other folder for the module itself, and
// for its own libraries first in the module's folder
void* openLibrary(const QString& path, QString& error) {
    const QString native = QDir::toNativeSeparators(path);
    HMODULE module = LoadLibraryExW(reinterpret_cast<LPCWSTR>(native.utf16()), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) {
        const DWORD code = GetLastError();
        wchar_t* message = nullptr;
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<LPWSTR>(&message), 0, nullptr);
        error = message ? QString::fromWCharArray(message).trimmed() : QStringLiteral("error %1").arg(code);
        LocalFree(message);
        // the system's text has a place for the file's name ("Bad EXE format for %1.")
        error.replace(QStringLiteral("%1"), native);
    }
    return module;
}
Entry entry(void* library, const char* name) {
    return reinterpret_cast<Entry>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void closeLibrary(void* library) {
    FreeLibrary(static_cast<HMODULE>(library));
}
#else
// a path with a '/' in it: dlopen looks nowhere else
void* openLibrary(const QString& path, QString& error) {
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        error = reason ? QString::fromLocal8Bit(reason) : QString();
    }
    return library;
}
Entry entry(void* library, const char* name) {
    return reinterpret_cast<Entry>(dlsym(library, name));
}
void closeLibrary(void* library) {
    dlclose(library);
}
#endif

}  // namespace

PrintModule::PrintModule(const QString& folder) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kPrintModuleFile));
    const QString shown = QDir::toNativeSeparators(path);
    // Looked at before anything opens it. A link is refused whatever it
    // leads to: the module is a file of the program's folder, as the
    // program folder is packed, not one found elsewhere.
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction()) {
        failure_ = text("%1 is a link, not the module itself.").arg(shown);
        return;
    }
    if (!info.exists()) {
        failure_ = text("%1 is not there.").arg(shown);
        return;
    }
    if (!info.isFile()) {
        failure_ = text("%1 is not a regular file.").arg(shown);
        return;
    }
    QString error;
    void* library = openLibrary(path, error);
    if (!library) {
        failure_ = error.isEmpty() ? text("%1 cannot be loaded.").arg(shown) : error;
        return;
    }
    const auto version = reinterpret_cast<PrintVersionFunction>(entry(library, kPrintVersionEntry));
    const auto print = reinterpret_cast<PrintFunction>(entry(library, kPrintEntry));
    if (!version) {
        failure_ = text("%1 gives no version: it is not a print module of this program.").arg(shown);
    } else if (const int found = version(); found != kPrintModuleVersion) {
        failure_ = text("%1 is version %2 of the print module; this program needs version %3.")
                       .arg(shown)
                       .arg(found)
                       .arg(kPrintModuleVersion);
    } else if (!print) {
        failure_ = text("%1 has no print entry.").arg(shown);
    } else {
        // kept loaded until the program ends: Qt's print support, once
        // loaded, is not unloaded under its own objects
        print_ = print;
        return;
    }
    closeLibrary(library);
}

}  // namespace zelmor::ui
