#include "cli/companion.h"
#include "cli/sheet_command.h"
#include "form/window.h"
#include "ui/command_line.h"
#include "ui/display_setup.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/sheet.h"
#include "ui/theme.h"
#ifdef _WIN32
#include "ui/windows_startup.h"
#endif
#ifdef ZELMOR_WITH_STORE
#include "cli/history_command.h"
#include "form/overview_edits.h"
#include "store/sqlite_return_store.h"
#endif

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool displayAvailable() {
#ifdef _WIN32
    return true;  // Windows always has its desktop
#else
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

#ifndef _WIN32
// Without XDG_RUNTIME_DIR (a terminal without a desktop session, CI, a
// container) Qt falls back to TMPDIR/runtime-USER and says so on the error
// stream of every command that starts it. The same folder is named here
// first, made with mode 0700 when it is missing, and only when it is a real
// folder of this user that no one else may enter; anything else is left to
// Qt, which says what is wrong with it.
void nameRuntimeFolder() {
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = tmp && *tmp ? tmp : "/tmp";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const uid_t uid = ::geteuid();
    const passwd* user = ::getpwuid(uid);
    dir += "/runtime-" + (user && user->pw_name ? std::string(user->pw_name) : std::to_string(uid));
    ::mkdir(dir.c_str(), 0700);  // fails harmlessly when it is there
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 07777) != 0700)
        return;
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}
#endif

int renderScreenshot(zelmor::ui::MainWindow& window, const std::string& file) {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
    }
    const QString path = QString::fromLocal8Bit(file.c_str());
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "zelmor: cannot write %s\n", file.c_str());
        return 1;
    }
    std::printf("%s\n", file.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    zelmor::ui::attachParentConsole();
#endif
    // explain, diff and lint need no window
    if (const std::vector<std::string> args(argv + 1, argv + argc); zelmor::cli::IsCompanionCommand(args))
        return zelmor::cli::RunCompanion(args, std::cout, std::cerr);
#ifdef ZELMOR_WITH_STORE
    // the history of returns, read without a window from the program's folder
    if (const std::vector<std::string> args(argv + 1, argv + argc); zelmor::cli::IsHistoryCommand(args)) {
#ifdef _WIN32
        const std::filesystem::path exe = zelmor::ui::programFile();
#else
        std::error_code ec;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) exe = std::filesystem::absolute(argv[0], ec);
#endif
        return zelmor::cli::RunHistoryCommand(args, exe.parent_path(), std::cout, std::cerr);
    }
#endif
    // the sheet needs Qt's fonts and page layout, but no screen
    if (const std::vector<std::string> args(argv + 1, argv + argc); zelmor::cli::IsSheetCommand(args)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifndef _WIN32
        nameRuntimeFolder();
#endif
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        return zelmor::ui::runSheetCommand(args, std::cout, std::cerr);
    }
    zelmor::ui::CommandLine line = zelmor::ui::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::fprintf(stderr, "zelmor: %s\n\n%s", line.error.c_str(), zelmor::ui::usageText().c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(zelmor::ui::usageText().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs(zelmor::ui::versionText().c_str(), stdout);
        return 0;
    }

    const bool headless = !displayAvailable();
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!line.screenshot)
            std::fprintf(stderr, "zelmor: no display, running offscreen; --screenshot FILE renders the window\n");
    }
    // Qt gets the program's name only: it would take the host's arguments that
    // look like its own options (-platform, -style, -reverse ...) for itself.
    // What Qt needs comes from the environment (QT_QPA_PLATFORM ...).
#ifndef _WIN32
    nameRuntimeFolder();
#endif
    int qtArgc = 1;
    zelmor::ui::setUpDisplayConnection();
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("zelmor"));
#ifdef _WIN32
    zelmor::ui::useBundledFonts();
#endif
    zelmor::ui::applyDesktopStyle();

    zelmor::ui::QtPlatform platform;
    if (line.screenshot) {
        // a picture is taken without anyone to answer a box or a dialog
        platform.setMessageSink([](const zelmor::ui::ShownMessage& message) {
            std::fprintf(stderr, "zelmor: %s\n", qPrintable(message.text));
        });
        platform.setDialogAnswerer([](const zelmor::FileDialogRequest&) { return std::optional<std::string>(); });
    }
    std::unique_ptr<zelmor::TFormZelmor> formOwner = zelmor::makeForm(platform);
    zelmor::TFormZelmor& form = *formOwner;
#ifdef ZELMOR_WITH_STORE
    // every return is remembered in the history file next to the program
    form.OpenReturnStore = zelmor::SqliteReturnStore::opener();
    form.ChangesForHistory = [](const zelmor::TFormZelmor& f) { return zelmor::overview::changesOfWindow(f); };
#endif
    platform.setBoxCloser([&form] { return form.StopRequested(); });
    zelmor::ui::MainWindow window(form, platform);
    platform.setWindow(&window);

    window.start(line.hostArgs);
    if (form.closed()) {
        if (!line.screenshot) return 0;
        std::fprintf(stderr, "zelmor: the window closed during start-up; no screenshot\n");
        return 1;
    }
    if (line.screenshot) return renderScreenshot(window, *line.screenshot);
    return QApplication::exec();
}
