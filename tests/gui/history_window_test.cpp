// View > History in the real window: three returns of one module listed with
// their changes, the first put back with "Use this coding" and taken back
// with Ctrl+Z; a damaged history file said in the window; the file deleted
// or replaced while the window is open; an empty file only looked at; a
// long history listed a page at a time; the window by keyboard alone, every
// part named, its listing exported as XLSX and CSV.
// ZELMOR_HISTORY_SHOT=FILE.png saves the History window as it shows them.
#include "form/overview_edits.h"
#include "tests/gui/test_window.h"
#include "ui/history_window.h"
#ifdef ZELMOR_WITH_STORE
#include "store/history_export.h"
#include "store/sqlite_return_store.h"
#endif

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <filesystem>

namespace zelmor {

// Plays a user who returns codings from the main window and then looks at them in the History
// window, with real key presses, clicks and a SQLite file in the test's own directory. Qt Test
// runs init() before and cleanup() after each test slot, so a test starts with a fresh form,
// window and directory. A test first lays out the files it needs, then calls startWindow(), and
// after that returnCoding(), because the window must be running to take a paste. Results are read
// back from the form, from the History window's model and message, and from the file on disk.
class HistoryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void threeReturnsListedFirstPutBackAndUndone();
    void damagedFileIsSaid();
    void fileDeletedOrReplacedWhileOpen();
    void viewingAnEmptyFileLeavesItEmpty();
    void listsAPageAtATime();
    void byKeyboardNamedAndExported();

  private:
    void startWindow(const std::vector<std::string>& args);
    void returnCoding(const std::string& coding);
    // Looks the window up by its object name at each call, so it gives null as long as no History
    // window exists. Tests call it after Ctrl+H or the menu item and check the pointer first.
    ui::HistoryWindow* historyWindow() const { return window_->findChild<ui::HistoryWindow*>("HistoryWindow"); }

    // Owns the form, the main window and the directory. The two raw pointers below only borrow
    // from it and are valid between init() and cleanup().
    std::unique_ptr<test::TestWindow> test_;
    TFormZelmor* form_ = nullptr;
    ui::MainWindow* window_ = nullptr;
};

void HistoryWindowTest::init() {
#ifndef ZELMOR_WITH_STORE
    // A skip in init() also skips the test slot it was to prepare, so the tests need no such check
    // of their own.
    QSKIP("built without the history");
#else
    // The tests depend on these exact bytes: the labels appear in the listed changes, and one test
    // expects the start of the file's SHA-256. "LC,01,1" names byte 1, bit 1.
    test_ = std::make_unique<test::TestWindow>(
        "PN12345-CU-2Byte.xpl", "; module labels\r\nLC,00,0,Heater on\r\nLC,01,1,Mirror fold\r\n; end\r\n");
    QVERIFY(test_->valid());
    form_ = test_->form.get();
    window_ = test_->window.get();
    // The form gets its store and its description of changes through these two hooks. They must be
    // set before a coding is returned, or the return would have no history to go to.
    form_->OpenReturnStore = SqliteReturnStore::opener();
    form_->ChangesForHistory = [](const TFormZelmor& f) { return overview::changesOfWindow(f); };
#endif
}

void HistoryWindowTest::cleanup() {
    // The borrowed pointers are cleared before their owner goes, so none is left pointing at a
    // destroyed object.
    window_ = nullptr;
    form_ = nullptr;
    test_.reset();
}

void HistoryWindowTest::startWindow(const std::vector<std::string>& args) {
    window_->start(args);
    // Later key presses go to the active window, so the test waits for that and doesn't press into
    // a window still opening.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void HistoryWindowTest::returnCoding(const std::string& coding) {
    // The paste goes through the form as a user event; the click on SendAS then does the return.
    // Callers read the status bar right after this, without waiting.
    window_->runUserEvent([&] { form_->userPaste("Edit2", coding); });
    QTest::mouseClick(window_->widget("SendAS"), Qt::LeftButton);
}

void HistoryWindowTest::threeReturnsListedFirstPutBackAndUndone() {
    startWindow({"0A1B", "PN12345", "CU"});
    // From the start coding 0A1B, 0B1B sets bit 0 of byte 0 (0A to 0B), 0B19 also clears bit 1 of
    // byte 1 (1B to 19), and 0A19 puts byte 0 back.
    for (const char* coding : {"0B1B", "0B19", "0A19"}) {
        returnCoding(coding);
        QCOMPARE(form_->StatusBar1->panelText(0), std::string("Coding returned"));
    }
    // Ctrl+H from the coding box
    window_->widget("Edit2")->setFocus();
    // Sent to the window and not to a widget, so that Qt passes the key on to the box that has the
    // focus.
    QTest::keyClick(window_->windowHandle(), Qt::Key_H, Qt::ControlModifier);
    ui::HistoryWindow* history = historyWindow();
    QVERIFY(history);
    QVERIFY(history->isVisible());
    QCOMPARE(history->model().rowCount(), 3);
    auto cell = [&](int row, int column) { return history->model().index(row, column).data().toString(); };
    // Row 0 is the newest return and row 2 the first one made.
    QCOMPARE(cell(0, ui::HistoryModel::Returned), QString("0A19"));
    QCOMPARE(cell(2, ui::HistoryModel::Returned), QString("0B1B"));
    QCOMPARE(cell(2, ui::HistoryModel::Changes), QString("byte 0 bit 0 \"Heater on\": off -> on"));
    // Changes are counted from the coding the window started with, not from the return before:
    // 0B19 against 0A1B gives two changes, against 0B1B it would give just one.
    QCOMPARE(cell(1, ui::HistoryModel::Changes), QString("byte 0 bit 0 \"Heater on\": off -> on; byte 1 bit 1 \"Mirror fold\": on -> off"));
    QCOMPARE(cell(0, ui::HistoryModel::Module), QString("PN12345 CU"));
    // The details are filled although no row has been selected by the test yet.
    QVERIFY(history->details()->toPlainText().contains("Label file PN12345-CU-2Byte.xpl, SHA-256 36ce1c17"));
    // the View menu's item opens the same window
    QAction* item = window_->findChild<QAction*>("History1");
    QVERIFY(item);

    // the other modules only behind the filter
    {
        // A second store on the same file adds a return behind the window's back. The block ends
        // its life before the window reads the file again.
        auto store = SqliteReturnStore::open(form_->HistoryFile);
        ReturnRecord other;
        other.timeUtc = UtcTimestamp();
        other.id1 = "PN20000";
        other.id2 = "SEAT";
        other.returned = "0531";
        store->add(other);
    }
    history->reload();
    // Still three: at scope index 0 the list leaves out the new return, which belongs to another
    // module.
    QCOMPARE(history->model().rowCount(), 3);
    history->scopeBox()->setCurrentIndex(1);
    QCOMPARE(history->model().rowCount(), 4);
    // The other module's return stands last although it was added last, so with all modules listed
    // the window's own module comes first.
    QCOMPARE(cell(3, ui::HistoryModel::Module), QString("PN20000 SEAT"));
    // The filter ignores case and looks in the changes: 0B1B and 0B19 switched "Heater on", while
    // 0A19 differs from the start in "Mirror fold" alone.
    history->filterBox(2)->setText("heater");
    QCOMPARE(history->model().rowCount(), 2);
    // Filters must all match. The SEAT return has no changes recorded, so it fails the "heater"
    // filter still set in the other box.
    history->filterBox(0)->setText("seat");
    QCOMPARE(history->model().rowCount(), 0);
    // Filters and scope go back to their first state, because the steps below count on row 2 being
    // the first return.
    history->filterBox(0)->clear();
    history->filterBox(2)->clear();
    history->scopeBox()->setCurrentIndex(0);

    if (const QByteArray shot = qgetenv("ZELMOR_HISTORY_SHOT"); !shot.isEmpty()) {
        history->resize(960, 420);
        QTest::qWait(50);
        QVERIFY(history->grab().save(QString::fromLocal8Bit(shot), "PNG"));
    }

    // the first return put back: one change, no return
    history->table()->selectRow(2);
    QVERIFY(history->useButton()->isEnabled());
    // Kept to show that using an old coding fills the box but leaves the coding last given to the
    // host as it was.
    const std::string returnedBefore = form_->HostCoding;
    QTest::mouseClick(history->useButton(), Qt::LeftButton);
    QCOMPARE(form_->Edit2->text(), std::string("0B1B"));
    // Checked in the form and in the Qt widget, since the two hold the text separately.
    QCOMPARE(qobject_cast<QLineEdit*>(window_->widget("Edit2"))->text(), QString("0B1B"));
    QCOMPARE(form_->HostCoding, returnedBefore);
    QCOMPARE(history->model().rowCount(), 3);
    // and undone from the main window
    window_->activateWindow();
    // The click left the History window active; Ctrl+Z has to reach the main window instead.
    QVERIFY(QTest::qWaitForWindowActive(window_));
    window_->widget("Edit2")->setFocus();
    QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("0A19"));
}

void HistoryWindowTest::damagedFileIsSaid() {
    // Written before the window starts, under the name the history has, so the program meets it as
    // its own history file.
    QFile file(test_->dir.path() + "/Zelmor-history.sqlite");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("notes, not a history\n");
    file.close();
    startWindow({"0A1B", "PN12345", "CU"});
    returnCoding("0B1B");
    // returned, and the status bar says why it is not in the history
    QCOMPARE(QFile::exists(test_->dir.path() + "/from-rpk.txt"), true);
    QVERIFY(QString::fromStdString(form_->StatusBar1->panelText(0))
                .startsWith("Coding returned; not recorded in the history: History file "));
    window_->findChild<QAction*>("History1")->trigger();
    ui::HistoryWindow* history = historyWindow();
    QVERIFY(history);
    QCOMPARE(history->model().rowCount(), 0);
    // This is SQLite's own wording for a file without its header, passed on in the window's
    // message.
    QVERIFY(history->message().contains("file is not a database"));
    QVERIFY(!history->useButton()->isEnabled());
    QFile back(test_->dir.path() + "/Zelmor-history.sqlite");
    QVERIFY(back.open(QIODevice::ReadOnly));
    // Neither the failed recording nor the look at the history may write to a file that isn't a
    // history.
    QCOMPARE(back.readAll(), QByteArray("notes, not a history\n"));
}

void HistoryWindowTest::fileDeletedOrReplacedWhileOpen() {
#ifdef _WIN32
    QSKIP("Windows lets no file that SQLite holds open be deleted or replaced");
#endif
    const QString path = test_->dir.path() + "/Zelmor-history.sqlite";
    startWindow({"0A1B", "PN12345", "CU"});
    returnCoding("0B1B");
    QCOMPARE(form_->StatusBar1->panelText(0), std::string("Coding returned"));
    window_->findChild<QAction*>("History1")->trigger();
    ui::HistoryWindow* history = historyWindow();
    QVERIFY(history);
    QCOMPARE(history->model().rowCount(), 1);
    // deleted: the next return makes the file again and is in it
    QVERIFY(QFile::remove(path));
    // On systems where an open file can be deleted, a store that kept its old handle would go on
    // writing to the vanished file. The checks below see that the return lands in a new file at
    // the same path.
    returnCoding("0B19");
    QCOMPARE(form_->StatusBar1->panelText(0), std::string("Coding returned"));
    QVERIFY(QFile::exists(path));
    // One, not two: the first return went with the deleted file.
    QCOMPARE(SqliteReturnStore::open(form_->HistoryFile, true)->count(), 1);
    history->reload();
    QCOMPARE(history->model().rowCount(), 1);
    QCOMPARE(history->model().index(0, ui::HistoryModel::Returned).data().toString(), QString("0B19"));
    // replaced by another file: the return is said not to be recorded, and the file stays as it is
    const QString other = test_->dir.path() + "/other.txt";
    QFile notes(other);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("notes, not a history\n");
    notes.close();
    // std::rename replaces an existing target here, which QFile::rename refuses to do.
    QVERIFY(std::rename(other.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0);
    returnCoding("0A19");
    const QString status = QString::fromStdString(form_->StatusBar1->panelText(0));
    QVERIFY2(status.startsWith("Coding returned; not recorded in the history: History file ") &&
                 status.contains("it is no SQLite database"),
             qPrintable(status));
    QFile back(path);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), QByteArray("notes, not a history\n"));
}

void HistoryWindowTest::viewingAnEmptyFileLeavesItEmpty() {
    const QString path = test_->dir.path() + "/Zelmor-history.sqlite";
    QFile empty(path);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    startWindow({"0A1B", "PN12345", "CU"});
    window_->findChild<QAction*>("History1")->trigger();
    ui::HistoryWindow* history = historyWindow();
    QVERIFY(history);
    QCOMPARE(history->model().rowCount(), 0);
    // SQLite takes a file of zero bytes for an empty database, so the window reports no returns
    // and no error.
    QCOMPARE(history->message(), QString("0 returns listed, newest first."));
    history->scopeBox()->setCurrentIndex(1);
    history->filterBox(2)->setText("heater");
    // Creating tables would make the file grow, so size 0 shows that opening, changing scope and
    // filtering only read it.
    QCOMPARE(QFileInfo(path).size(), 0);
    // These are the side files SQLite keeps beside a database for its write-ahead log and rollback
    // journal.
    QVERIFY(!QFile::exists(path + "-wal") && !QFile::exists(path + "-shm") && !QFile::exists(path + "-journal"));
}

void HistoryWindowTest::listsAPageAtATime() {
    {
        auto store = SqliteReturnStore::open(std::filesystem::path(test_->dir.path().toStdString()) / "Zelmor-history.sqlite");
        for (int i = 0; i < 450; ++i) {
            ReturnRecord r;
            // All 450 share one time, so newest first has to be settled by the order of adding;
            // the number in the returned coding shows that order.
            r.timeUtc = "2026-03-01T10:00:00Z";
            r.id1 = "PN12345";
            r.id2 = "CU";
            r.returned = QString::number(i).toStdString();
            store->add(r);
        }
    }
    startWindow({"0A1B", "PN12345", "CU"});
    window_->findChild<QAction*>("History1")->trigger();
    ui::HistoryWindow* history = historyWindow();
    QVERIFY(history);
    const ui::HistoryModel& model = history->model();
    QCOMPARE(model.rowCount(), 200);
    QCOMPARE(model.total(), 450);
    QCOMPARE(history->message(), QString("450 returns, newest first; the first 200 listed, more as the list is scrolled down."));
    QCOMPARE(model.index(0, ui::HistoryModel::Returned).data().toString(), QString("449"));
    // Row 0 holds 449, so row 199, the last of the first page, holds 449 - 199 = 250.
    QCOMPARE(model.index(199, ui::HistoryModel::Returned).data().toString(), QString("250"));
    // scrolled to the end, the view asks for the next page, and then the last
    for (int page = 0; page < 2; ++page) {
        history->table()->scrollToBottom();
        // Gives the view time to take in the new rows, so the next scroll goes to the new end. Two
        // rounds take the list from 200 to 400 and then to 450.
        QTest::qWait(20);
        QCoreApplication::processEvents();
    }
    QCOMPARE(model.rowCount(), 450);
    QCOMPARE(model.index(449, ui::HistoryModel::Returned).data().toString(), QString("0"));
    QCOMPARE(history->message(), QString("450 returns listed, newest first."));
}

// Tab walks the window once round: out of the table at the first press, each
// part with a name a screen reader says; Export is reached so and writes
// the listing as shown.
void HistoryWindowTest::byKeyboardNamedAndExported() {
    startWindow({"0A1B", "PN12345", "CU"});
    for (const char* coding : {"0B1B", "0A19"}) returnCoding(coding);
    window_->widget("Edit2")->setFocus();
    QTest::keyClick(window_->windowHandle(), Qt::Key_H, Qt::ControlModifier);
    ui::HistoryWindow* history = historyWindow();
    QVERIFY(history);
    QVERIFY(QTest::qWaitForWindowActive(history));
    // The walk below starts from the table, so the focus must be there on opening.
    QCOMPARE(QApplication::focusWidget(), history->table());
    // the time with its offset, and in UTC
    const QRegularExpression time(R"(^Returned at \d{4}-\d\d-\d\d \d\d:\d\d:\d\d [+-]\d\d:\d\d \(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\), module PN12345 CU\n)");
    QVERIFY2(time.match(history->details()->toPlainText()).hasMatch(), qPrintable(history->details()->toPlainText()));

    // Nine stops in Tab order, ending at the table where the walk began. Close is left null and
    // recognised by the text on the button.
    const std::vector<QWidget*> round = {history->details(),   history->exportButton(), history->useButton(),
                                         nullptr /* Close */,  history->scopeBox(),     history->filterBox(0),
                                         history->filterBox(1), history->filterBox(2),  history->table()};
    for (QWidget* expected : round) {
        // The key goes to whichever part has the focus now. A table view by default uses Tab to
        // move between cells, so the first press shows that this one lets go of it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        QVERIFY(at);
        if (expected) QCOMPARE(at, expected);
        else QCOMPARE(qobject_cast<QPushButton*>(at)->text(), QString("Close"));
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(at);
        QVERIFY(said);
        QVERIFY2(!said->text(QAccessible::Name).isEmpty(), qPrintable(at->metaObject()->className()));
        QVERIFY2(!said->text(QAccessible::Description).isEmpty(), qPrintable(said->text(QAccessible::Name)));
    }

    // Export by keyboard: the dialog offers XLSX first where this build
    // writes it, and Enter takes the name it proposes
    QStringList offered, proposed;
    form_->LastDir = form_->platform().programDir().string();
    history->exportButton()->setFocus();
    // the dialog is waited for (a slow build shows it late), and given up after 30 s
    QTimer poll;
    int polled = 0;
    // The press on Export returns only once the dialog is closed, so the dialog must be answered
    // from a timer that runs inside its event loop and is started beforehand.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QWidget* focus = QApplication::focusWidget();
        // Enter is pressed only when the dialog shows and one of its own parts has the focus;
        // otherwise the key could land elsewhere.
        if (!dialog || !dialog->isVisible() || !focus || !dialog->isAncestorOf(focus)) {
            // 300 polls at 100 ms make the 30 seconds. Rejecting the dialog lets the key press
            // below return, so the test fails instead of hanging.
            if (++polled > 300) {
                poll.stop();
                if (dialog) dialog->reject();
            }
            return;
        }
        // Stopped before Enter, so the timer can't fire again while the dialog is closing; filters
        // and name are read while it is still open.
        poll.stop();
        offered = dialog->nameFilters();
        proposed = dialog->selectedFiles();
        QTest::keyClick(focus, Qt::Key_Return);
    });
    poll.start(100);
    QTest::keyClick(history->exportButton(), Qt::Key_Space);
    // Still empty if the dialog did not come up in time.
    QVERIFY(!offered.isEmpty());
    // Without the XLSX writer the rest has no workbook to look at, so the test ends here.
    if (!XlsxWritten()) {
        QVERIFY(!offered.first().contains("xlsx"));
        return;
    }
    QCOMPARE(offered.first(), QString("Excel workbook (*.xlsx)"));
    QCOMPARE(proposed.size(), 1);
    const QString workbook = proposed.first();
    QCOMPARE(QFileInfo(workbook).absolutePath(), QFileInfo(QString::fromStdString(form_->LastDir)).absoluteFilePath());
    QVERIFY2(QFileInfo(workbook).fileName().startsWith("Zelmor-history-") && workbook.endsWith(".xlsx"),
             qPrintable(workbook));
    QFile file(workbook);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(history->message()));
    // An XLSX workbook is a ZIP archive, and these four bytes open its first entry.
    QCOMPARE(file.read(4), QByteArray("PK\x03\x04", 4));
    file.close();
    QFile::remove(workbook);
    QCOMPARE(history->message(), QString("2 returns written to %1.").arg(QDir::toNativeSeparators(workbook)));

    // the listing as the filters show it
    history->filterBox(2)->setText("mirror");
    QCOMPARE(history->model().rowCount(), 1);
    const QString csv = QDir(QFileInfo(workbook).absolutePath()).filePath(QStringLiteral("mirror.csv"));
    // exportTo() gives back an empty string on success and the reason otherwise, as the last check
    // of this test shows.
    QCOMPARE(history->exportTo(csv), QString());
    QFile text(csv);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = text.readAll().split('\n');
    QCOMPARE(lines.size(), 3);  // the header, one return, the end
    // The file opens with the UTF-8 byte order mark. The escape \xBF ends before "id" because i is
    // no hex digit; a heading starting with a to f or a digit would be read into it.
    QVERIFY(lines[0].startsWith("\xEF\xBB\xBFid,time,time_local,"));
    // The start coding stands right before the returned one, both in quotes.
    QVERIFY2(lines[1].contains(",\"0A1B\",\"0A19\","), lines[1].constData());
    // never over the history itself
    QVERIFY(history->exportTo(QString::fromStdString(form_->HistoryFile.string())).contains("it is the history file"));
}

}  // namespace zelmor

// Supplies main() with the application object the widgets need. The .moc is included below because
// a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(zelmor::HistoryWindowTest)
#include "history_window_test.moc"
