// The print module is loaded from the program's folder by its exact name
// only, from a regular file of this program's version; every other case
// says why it was not loaded, and none waits (a pipe of that name).
#include "ui/print_loader.h"

#include <QtTest>

#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace zelmor::ui;

class PrintLoaderTest : public QObject {
    Q_OBJECT

  private slots:
    // first: no other slot has loaded the module yet
    void printSupportComesWithTheModule();
    void saysWhenNoPrintServerAnswers();
    void loadsOnlyItsOwnModule_data();
    void loadsOnlyItsOwnModule();
};

namespace {

const QString kName = QString::fromLatin1(kPrintModuleFile);

// what the folder holds under the module's name, or beside it
enum class Layout { Nothing, StrayNames, Pipe, Folder, Link, NotALibrary, OtherVersion, Module };

void layOut(const QString& folder, Layout layout) {
    const QString module = QDir(folder).filePath(kName);
    const QString real = QStringLiteral(ZELMOR_PRINT_MODULE);
    switch (layout) {
        case Layout::Nothing:
            break;
        case Layout::StrayNames:
            // names a search would try; none is the module's own
            for (const char* name : {"zelmor-print", "zelmor-print.so", "libzelmor-print.so.so", "libzelmor-print"})
                QVERIFY(QFile::copy(real, QDir(folder).filePath(QString::fromLatin1(name))));
            break;
        case Layout::Pipe:
#ifndef _WIN32
            QCOMPARE(mkfifo(QFile::encodeName(module).constData(), 0600), 0);
#endif
            break;
        case Layout::Folder:
            QVERIFY(QDir(folder).mkdir(kName));
            break;
        case Layout::Link:
            QVERIFY(QFile::link(real, module));
            break;
        case Layout::NotALibrary: {
            QFile file(module);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a library\n");
            break;
        }
        case Layout::OtherVersion:
            QVERIFY(QFile::copy(QStringLiteral(ZELMOR_OTHER_PRINT_MODULE), module));
            break;
        case Layout::Module:
            QVERIFY(QFile::copy(real, module));
            break;
    }
}

}  // namespace

namespace {

// Qt's print support, and on Linux the print server's library, are in the process
bool printingLoaded() {
#ifdef _WIN32
    return GetModuleHandleW(L"Qt6PrintSupport.dll") != nullptr;
#else
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = maps.readAll();
    return all.contains("libQt6PrintSupport") && all.contains("libcups");
#endif
}

bool anyPrintingLoaded() {
#ifdef _WIN32
    return printingLoaded();
#else
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return true;
    const QByteArray all = maps.readAll();
    return all.contains("libQt6PrintSupport") || all.contains("libcups");
#endif
}

QString moduleFolder() {
    return QFileInfo(QStringLiteral(ZELMOR_PRINT_MODULE)).absolutePath();
}

}  // namespace

// The program, this test as well, starts without them: they come with the module.
void PrintLoaderTest::printSupportComesWithTheModule() {
    QVERIFY2(!anyPrintingLoaded(), "print support is loaded before the print module");
    const PrintModule module(moduleFolder());
    QVERIFY2(module.print(), qPrintable(module.failure()));
    QVERIFY2(printingLoaded(), "the print module brought no print support");
}

// No print server where CUPS_SERVER points: the command and the window say
// so, and the window opens no dialog to choose among no printers. On
// Windows a printer it does not list is never printed to (under Wine, whose
// printers come from CUPS, there is none: the test points it nowhere too).
void PrintLoaderTest::saysWhenNoPrintServerAnswers() {
#ifdef _WIN32
    const PrintModule module(moduleFolder());
    QVERIFY2(module.print(), qPrintable(module.failure()));
    PrintRequest request;
    request.queue = QStringLiteral("zelmor-no-such-printer");
    request.paint = [](QPagedPaintDevice&) { return true; };
    PrintOutcome outcome;
    module.print()(request, outcome);
    QCOMPARE(int(outcome.kind), int(PrintOutcome::Kind::Failed));
    QVERIFY2(outcome.message == QStringLiteral("No printer is set up on this computer.") ||
                 outcome.message.startsWith(QStringLiteral("There is no printer zelmor-no-such-printer on this computer")),
             qPrintable(outcome.message));
#else
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("no-server.sock"));
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    const PrintModule module(moduleFolder());
    QVERIFY2(module.print(), qPrintable(module.failure()));
    QWidget window;
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), &window}) {
        PrintRequest request;
        request.parent = parent;
        request.queue = QStringLiteral("zelmor-pdf");
        request.jobTitle = QStringLiteral("Coding sheet PN12345 0310");
        request.pdf = [](bool) { return QByteArray("%PDF-1.4\n"); };
        PrintOutcome outcome;
        module.print()(request, outcome);
        QCOMPARE(int(outcome.kind), int(PrintOutcome::Kind::Failed));
        QVERIFY2(outcome.message.startsWith(QStringLiteral("No print server answers at ") + socket),
                 qPrintable(outcome.message));
    }
    qunsetenv("CUPS_SERVER");
#endif
}

void PrintLoaderTest::loadsOnlyItsOwnModule_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("failure");  // a part of the reason; empty: loaded
    QTest::newRow("missing") << int(Layout::Nothing) << QStringLiteral(" is not there.");
    QTest::newRow("only other names") << int(Layout::StrayNames) << QStringLiteral(" is not there.");
    QTest::newRow("a pipe") << int(Layout::Pipe) << QStringLiteral(" is not a regular file.");
    QTest::newRow("a folder") << int(Layout::Folder) << QStringLiteral(" is not a regular file.");
    QTest::newRow("a link to the module") << int(Layout::Link) << QStringLiteral(" is a link, not the module itself.");
    // the loader's own reason, which names the file
    QTest::newRow("not a library") << int(Layout::NotALibrary) << QString(QDir::separator()) + kName;
    QTest::newRow("another version")
        << int(Layout::OtherVersion)
        << QStringLiteral(" is version %1 of the print module; this program needs version %2.")
               .arg(kPrintModuleVersion + 1)
               .arg(kPrintModuleVersion);
    QTest::newRow("the module") << int(Layout::Module) << QString();
}

void PrintLoaderTest::loadsOnlyItsOwnModule() {
    QFETCH(int, layout);
    QFETCH(QString, failure);
#ifdef _WIN32
    // no named pipe can lie in a folder there, and QFile::link makes a
    // shortcut, which is a plain file
    if (layout == int(Layout::Pipe) || layout == int(Layout::Link)) QSKIP("no pipe or link of this kind on Windows");
#endif
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    layOut(folder.path(), static_cast<Layout>(layout));
    const PrintModule module(folder.path());
    if (failure.isEmpty()) {
        QVERIFY2(module.print(), qPrintable(module.failure()));
        QVERIFY(module.failure().isEmpty());
    } else {
        QVERIFY(!module.print());
        QVERIFY2(module.failure().contains(failure), qPrintable(module.failure()));
    }
}

QTEST_MAIN(PrintLoaderTest)
#include "print_loader_test.moc"
