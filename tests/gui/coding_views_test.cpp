// The views of the whole coding in the real window: Ctrl+L opens the
// overview, its search filters by option text, activating a row selects the
// byte, ticking an option edits the coding through the model, the map's click
// selects a byte, the review shows the changes and the sheet is written.
#include "form/commands.h"
#include "form/window.h"
#include "form/overview_edits.h"
#include "form/keys.h"
#include "ui/coding_map.h"
#include "ui/coding_views.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "ui/print_module.h"
#include "ui/qt_platform.h"
#include "ui/sheet_actions.h"
#include "ui/theme.h"
#include "tests/unit/links.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QBrush>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeView>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

using namespace zelmor;

namespace {
// Six bytes, two hex digits each, so byte 0 is 00 and byte 1 is 10. The expected values in the
// tests are worked out from this string: choosing "Region Asia" turns byte 1 from 10 to 20, and
// byte 0 starts with its bits clear so that "Heater on" can go from off to on.
const std::string kReceived = "001005210000";
}

class CodingViewsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void ctrlLOpensTheOverview();
    void everyMenuCommandHasItsItem();
    void searchShowsOnlyMatchesAndTheirBytes();
    void activatingAMatchSelectsItsByte();
    void tickingAnOptionEditsThroughTheModel();
    void mapClickSelectsTheByte();
    void reviewShowsTheChanges();
    void reviewFollowsUndoAndReturnsWhatItShows();
    void reviewKeptBetweenEventsReadsAsTheWholeCoding();
    void sheetIsWrittenAsHtmlAndPdf();
    void exportDialogProposesModuleAndDate();
    void printWithoutItsModuleSaysWhy();
    void overviewRowsReadOnADarkPalette();

  private:
    ui::OverviewWindow* openOverview();
    // the rows the search matched that show, by row number
    std::vector<std::size_t> visibleHits(ui::OverviewWindow* ov) const;
    // Goes through the model and not the painted tree, so a test sees what any view of the model
    // would be given for that role.
    static QVariant data(ui::OverviewWindow* ov, std::size_t row, int column, int role = Qt::DisplayRole) {
        return ov->model()->data(ov->model()->indexOf(row, column), role);
    }
    static QString text(ui::OverviewWindow* ov, std::size_t row, int column) {
        return data(ov, row, column).toString();
    }
    static Qt::CheckState checkState(ui::OverviewWindow* ov, std::size_t row) {
        return static_cast<Qt::CheckState>(data(ov, row, 0, Qt::CheckStateRole).toInt());
    }
    // Takes the route of a tick in the tree, setData with the check role. The result is dropped,
    // so callers look at the coding or at checkState() to learn what the edit did.
    static void setChecked(ui::OverviewWindow* ov, std::size_t row, bool on) {
        ov->model()->setData(ov->model()->indexOf(row), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // Only for a row that has a parent. The tests step from an option to its field, and from the
    // field to its byte.
    static std::size_t parentOf(ui::OverviewWindow* ov, std::size_t row) {
        return static_cast<std::size_t>(ov->shown().rows[row].parent);
    }

    // Declared in order of dependence: members are destroyed in reverse, so the window goes before
    // the form, the form before the platform, and the folder last. cleanup() keeps the same order.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ui::QtPlatform> platform_;
    std::unique_ptr<TFormZelmor> form_;
    std::unique_ptr<ui::MainWindow> window_;
    // Texts the platform was asked to show, collected by the sink set in init(); a test that
    // expects no message checks that this is empty.
    std::vector<std::string> messages_;
};

void CodingViewsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    const std::filesystem::path root(dir_->path().toStdString());
    std::filesystem::create_directories(root / "Labels");
    std::filesystem::copy_file(
        std::filesystem::path(ZELMOR_SOURCE_DIR) / "samples/Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl",
        root / "Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl");
    messages_.clear();
    platform_ = std::make_unique<ui::QtPlatform>(root);
    platform_->setMessageSink([this](const ui::ShownMessage& m) { messages_.push_back(m.text.toStdString()); });
    platform_->setDialogAnswerer([](const FileDialogRequest&) { return std::optional<std::string>(); });
    form_ = makeForm(*platform_);
    window_ = std::make_unique<ui::MainWindow>(*form_, *platform_);
    platform_->setWindow(window_.get());
    window_->start({kReceived, "PN12345", "CONTROLLER-UNIT-A"});
    QVERIFY(form_->LabelFileFound);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void CodingViewsTest::cleanup() {
    window_.reset();
    form_.reset();
    platform_.reset();
    dir_.reset();
}

// Ends the run with qFatal because QVERIFY returns without a value and so can't be used in a
// function that returns one.
ui::OverviewWindow* CodingViewsTest::openOverview() {
    window_->views()->showOverview();
    ui::OverviewWindow* ov = window_->views()->overviewWindow();
    if (!ov) qFatal("no overview");
    return ov;
}

// Tells matches from context by the bold font in column 1: the byte and field rows that show only
// to give a match its place are not bold. On the way it checks each row's hidden state in the tree
// against isShown().
std::vector<std::size_t> CodingViewsTest::visibleHits(ui::OverviewWindow* ov) const {
    std::vector<std::size_t> hits;
    for (std::size_t i = 0; i < ov->shown().rows.size(); ++i) {
        const QModelIndex index = ov->model()->indexOf(i);
        const bool hidden = ov->tree()->isRowHidden(index.row(), index.parent());
        if (hidden != !ov->isShown(i)) qFatal("the tree and the search disagree on row %zu", i);
        if (!hidden && data(ov, i, 1, Qt::FontRole).value<QFont>().bold()) hits.push_back(i);
    }
    return hits;
}

void CodingViewsTest::ctrlLOpensTheOverview() {
    QVERIFY(!window_->views()->overviewWindow());  // built when first shown
    // The key is sent to the control that has the focus, as a user's would be, so the shortcut has
    // to work from there.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);
    ui::OverviewWindow* ov = window_->views()->overviewWindow();
    QVERIFY(ov);
    QVERIFY(ov->isVisible());
    // the key reached no control of the form: the coding is as received
    QCOMPARE(form_->Edit2->text(), kReceived);
}

// The menu bar holds an item for every entry of the command table, in its
// menu; the window's own commands have a handler each, so none is greyed.
void CodingViewsTest::everyMenuCommandHasItsItem() {
    for (const MenuEntry& e : MenuBar()) {
        QAction* action = window_->findChild<QAction*>(QString::fromUtf8(e.id));
        QVERIFY2(action, e.id);
        QVERIFY2(action->shortcut().isEmpty(), e.id);
        if (*e.in) {
            QAction* menu = window_->findChild<QAction*>(QString::fromUtf8(e.in));
            QVERIFY2(menu && menu->menu() && menu->menu()->actions().contains(action), e.id);
        }
        if (!e.command || !e.command->windowRuns()) continue;
        QVERIFY2(action->isEnabled(), e.id);
        QVERIFY2(action->text().startsWith(QString::fromUtf8(e.command->caption)), e.id);
    }
}

void CodingViewsTest::searchShowsOnlyMatchesAndTheirBytes() {
    ui::OverviewWindow* ov = openOverview();
    QTest::keyClicks(ov->searchBox(), "Region Asia");
    const auto hits = visibleHits(ov);
    QCOMPARE(hits.size(), std::size_t{1});
    QCOMPARE(text(ov, hits[0], 0), QStringLiteral("20"));
    QCOMPARE(text(ov, hits[0], 1), QStringLiteral("Region Asia"));
    QCOMPARE(checkState(ov, hits[0]), Qt::Unchecked);
    // its field and byte show, and the field's current value
    const std::size_t field = parentOf(ov, hits[0]);
    QVERIFY(ov->isShown(field));
    QCOMPARE(text(ov, field, 2), QStringLiteral("10 \"Region America\""));
    QCOMPARE(text(ov, parentOf(ov, field), 0), QStringLiteral("Byte 1"));
    QTreeView* tree = ov->tree();
    // Without a parent index, rowCount() counts top-level rows, which are the bytes: twelve hex
    // digits give 6.
    const int bytes = ov->model()->rowCount();
    QCOMPARE(bytes, 6);
    int shownBytes = 0;
    for (int i = 0; i < bytes; ++i) shownBytes += !tree->isRowHidden(i, {});
    QCOMPARE(shownBytes, 1);
    // cleared, every byte shows again
    ov->searchBox()->clear();
    for (int i = 0; i < bytes; ++i) QVERIFY(!tree->isRowHidden(i, {}));
}

void CodingViewsTest::activatingAMatchSelectsItsByte() {
    ui::OverviewWindow* ov = openOverview();
    QTest::keyClicks(ov->searchBox(), "Region Asia");
    QTest::keyClick(ov->searchBox(), Qt::Key_Return);  // to the first match
    // The current index may lie in another column, so the option text is read from column 1 of the
    // same row.
    QCOMPARE(ov->tree()->currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("Region Asia"));
    QTest::keyClick(ov->tree(), Qt::Key_Return);
    // SelectedByte counts from 1, the byte labels from 0.
    QCOMPARE(int(form_->SelectedByte), 2);  // byte 1
    QCOMPARE(form_->Edit2->text(), kReceived);
    QVERIFY(messages_.empty());
}

void CodingViewsTest::tickingAnOptionEditsThroughTheModel() {
    ui::OverviewWindow* ov = openOverview();
    QTest::keyClicks(ov->searchBox(), "Region Asia");
    std::size_t asia = visibleHits(ov).at(0);
    setChecked(ov, asia, true);
    // Only byte 1 changes, from 10 to 20; the other five bytes stay as received.
    QCOMPARE(form_->Edit2->text(), std::string("002005210000"));
    // the overview follows the model: the option is chosen, its field marked changed
    asia = visibleHits(ov).at(0);
    QCOMPARE(checkState(ov, asia), Qt::Checked);
    QCOMPARE(text(ov, parentOf(ov, asia), 4), QStringLiteral("changed"));
    // clearing a chosen option chooses nothing else: the check comes back
    setChecked(ov, asia, false);
    QCOMPARE(form_->Edit2->text(), std::string("002005210000"));
    QCOMPARE(checkState(ov, visibleHits(ov).at(0)), Qt::Checked);
}

void CodingViewsTest::mapClickSelectsTheByte() {
    window_->views()->showMap();
    ui::CodingMap* map = window_->views()->map();
    QVERIFY(map);
    QCOMPARE(map->bytes().size(), std::size_t{6});
    // Walks down the middle of the map to the first y that byteAt() gives to byte 3, then steps 2
    // pixels further in, off the row's edge. A default QPoint is null and stands for "not found";
    // a found point has y of at least 2, so it can't be mistaken for one.
    QPoint third;
    for (int y = 0; y < map->height() && third.isNull(); ++y)
        if (map->byteAt(QPoint(map->width() / 2, y)) == 3) third = QPoint(map->width() / 2, y + 2);
    QVERIFY(!third.isNull());
    QTest::mouseClick(map, Qt::LeftButton, {}, third);
    QCOMPARE(int(form_->SelectedByte), 4);
}

void CodingViewsTest::reviewShowsTheChanges() {
    window_->views()->reviewChanges();
    // This pointer is used again after the dialog is closed and the review reopened, so the test
    // depends on the dialog and its text box being kept and refilled.
    auto* text = window_->views()->reviewDialog()->findChild<QPlainTextEdit*>();
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("No changes")));
    window_->views()->reviewDialog()->close();
    ui::OverviewWindow* ov = openOverview();
    QTest::keyClicks(ov->searchBox(), "Heater on");
    setChecked(ov, visibleHits(ov).at(0), true);
    window_->views()->reviewChanges();
    QVERIFY2(text->toPlainText().contains(QStringLiteral("byte 0 bit 0 \"Heater on\": off -> on")),
             qPrintable(text->toPlainText()));
}

// The review keeps its reading between events and reads again only the bytes
// an edit touched, and changes its text where it differs: after every one of
// many random edits it says what a reading of the whole coding says.
void CodingViewsTest::reviewKeptBetweenEventsReadsAsTheWholeCoding() {
    window_->views()->reviewChanges();
    auto* text = window_->views()->reviewDialog()->findChild<QPlainTextEdit*>();
    std::mt19937 random(35);
    for (int step = 0; step < 300; ++step) {
        const unsigned pick = random() % 10;
        if (pick < 6) {
            const std::string byte = "E_Byte" + std::to_string(random() % 6);
            const std::string bit = "CB" + std::to_string(random() % 8);
            window_->runUserEvent([&] { form_->userClick(byte); });
            if (form_->control(bit)->visible()) window_->runUserEvent([&] { form_->userClick(bit); });
        } else if (pick < 8) {
            window_->runUserEvent([&] { form_->userKey(keys::Z, true); });
        } else {
            window_->runUserEvent([&] { form_->userKey(keys::Y, true); });
        }
        const std::string changes = overview::changesOfWindow(*form_);
        const QString shown = text->toPlainText();
        if (changes.empty()) {
            QVERIFY2(shown.startsWith(QStringLiteral("No changes")), qPrintable(shown));
            continue;
        }
        QCOMPARE(shown, QStringLiteral("Received: %1\nNow:      %2\n\n%3")
                            .arg(QString::fromStdString(form_->InitialCoding),
                                 QString::fromStdString(form_->Edit2->text()), QString::fromStdString(changes)));
    }
}

// Open while the coding changes, the review follows every change, and its
// button returns the coding it shows.
void CodingViewsTest::reviewFollowsUndoAndReturnsWhatItShows() {
    // The byte is selected first because the CB boxes act on the bits of the selected byte. Byte 0
    // then goes from 00 to 01 with CB0 and to 03 with CB1.
    window_->runUserEvent([&] { form_->userClick("E_Byte0"); });
    window_->runUserEvent([&] { form_->userClick("CB0"); });
    window_->runUserEvent([&] { form_->userClick("CB1"); });
    window_->views()->reviewChanges();
    auto* text = window_->views()->reviewDialog()->findChild<QPlainTextEdit*>();
    QVERIFY2(text->toPlainText().contains(QStringLiteral("bit 1")), qPrintable(text->toPlainText()));
    // Two undos take byte 0 from 03 through 01 to 00, and the redo brings back 01. The review must
    // therefore no longer list bit 1, though it did when it was opened.
    window_->runUserEvent([&] { form_->userKey(keys::Z, true); });
    window_->runUserEvent([&] { form_->userKey(keys::Z, true); });
    window_->runUserEvent([&] { form_->userKey(keys::Y, true); });
    const QString now = QString::fromStdString(form_->Edit2->text());
    QVERIFY2(text->toPlainText().contains(QStringLiteral("Now:      ") + now), qPrintable(text->toPlainText()));
    QVERIFY2(!text->toPlainText().contains(QStringLiteral("bit 1")), qPrintable(text->toPlainText()));
    // Finding any button shows that the dialog has one; the loop then picks the right one by its
    // text.
    auto* returnButton = window_->views()->reviewDialog()->findChild<QPushButton*>();
    QVERIFY(returnButton);
    for (QPushButton* b : window_->views()->reviewDialog()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Return the coding")) returnButton = b;
    returnButton->click();
    // The returned coding lands in the folder the platform was given as its root. Its first line
    // is the coding, and trimmed() drops the line ending.
    QFile returned(dir_->filePath(QStringLiteral("from-rpk.txt")));
    QVERIFY(returned.open(QIODevice::ReadOnly));
    QCOMPARE(returned.readLine().trimmed(), now.toUtf8());
}

void CodingViewsTest::sheetIsWrittenAsHtmlAndPdf() {
    const QString html = dir_->filePath(QStringLiteral("sheet.html"));
    const QString pdf = dir_->filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(window_->sheets()->exportSheetTo(html), QString());
    QCOMPARE(window_->sheets()->exportSheetTo(pdf), QString());
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    QVERIFY(text.contains("<th>Module</th><td>PN12345 CONTROLLER-UNIT-A</td>"));
    QVERIFY(text.contains("PN12345-CONTROLLER-UNIT-A-6Byte.xpl"));
    QVERIFY(text.contains("<code>001005210000</code>"));
    QFile doc(pdf);
    QVERIFY(doc.open(QIODevice::ReadOnly));
    QVERIFY(doc.read(5) == "%PDF-");
    // the status bar says where it went, and the next export proposes that folder
    QCOMPARE(QString::fromStdString(form_->StatusBar1->panelText(0)),
             QStringLiteral("Sheet written: ") + QDir::toNativeSeparators(pdf));
    const QString proposed = window_->sheets()->proposedSheetPath();
    QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(pdf).absolutePath());
    QVERIFY2(QFileInfo(proposed).fileName().startsWith(QStringLiteral("PN12345-CONTROLLER-UNIT-A-20")) &&
                 proposed.endsWith(QStringLiteral(".pdf")),
             qPrintable(proposed));
    // a folder that does not exist: the reason, and no file
    QVERIFY(!window_->sheets()->exportSheetTo(dir_->filePath(QStringLiteral("none/sheet.pdf"))).isEmpty());
    // the label file itself (or a link to it): refused, and the file is kept
    const QString labels = QString::fromStdString(form_->LabelFileName);
    // a real link: QFile::link makes a shortcut on Windows, which is a plain file
    const std::filesystem::path root(dir_->path().toStdString());
    if (MakeSymlink(form_->LabelFileName, root / "to-labels.pdf")) {
        const QString refused = window_->sheets()->exportSheetTo(dir_->filePath(QStringLiteral("to-labels.pdf")));
        QVERIFY2(refused.contains(QStringLiteral("it leads to the label file")), qPrintable(refused));
    }
    QFile kept(labels);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().startsWith("; Sample label file"));
    // a second name of the program folder's settings file: refused by identity
    std::ofstream(root / "Zelmor.ini", std::ios::binary) << "[Software]\r\n";
    std::filesystem::create_hard_link(root / "Zelmor.ini", root / "settings.pdf");
    const QString own = window_->sheets()->exportSheetTo(dir_->filePath(QStringLiteral("settings.pdf")));
    QVERIFY2(own.contains(QStringLiteral("it is the settings file")), qPrintable(own));
    QFile settings(dir_->filePath(QStringLiteral("Zelmor.ini")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("[Software]\r\n"));
}

// File > Export sheet opens its dialog on MODULE-DATE.pdf in the folder a
// sheet was last written to; cancelled, nothing is written and the status
// bar is left alone. ZELMOR_SHEET_DIALOG_SHOT=FILE.png keeps the dialog as
// shown, and the window after an export as FILE-window.png.
void CodingViewsTest::exportDialogProposesModuleAndDate() {
    const QString first = dir_->filePath(QStringLiteral("first.pdf"));
    QCOMPARE(window_->sheets()->exportSheetTo(first), QString());
    const QString shot = qEnvironmentVariable("ZELMOR_SHEET_DIALOG_SHOT");
    if (!shot.isEmpty()) {
        QString windowShot = shot;
        if (windowShot.endsWith(QStringLiteral(".png"))) windowShot.chop(4);
        QVERIFY(window_->grab().save(windowShot + QStringLiteral("-window.png")));
    }
    QStringList proposed;
    QTimer::singleShot(300, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        proposed = dialog->selectedFiles();
        if (!shot.isEmpty()) dialog->grab().save(shot);
        dialog->reject();
    });
    window_->sheets()->exportSheet();
    QCOMPARE(proposed.size(), 1);
    QCOMPARE(QFileInfo(proposed.first()).absolutePath(), QFileInfo(first).absolutePath());
    QCOMPARE(QFileInfo(proposed.first()).fileName(), QStringLiteral("PN12345-CONTROLLER-UNIT-A-") +
                                                         QDate::currentDate().toString(Qt::ISODate) +
                                                         QStringLiteral(".pdf"));
    QVERIFY(!QFileInfo::exists(proposed.first()));
    QCOMPARE(QString::fromStdString(form_->StatusBar1->panelText(0)),
             QStringLiteral("Sheet written: ") + QDir::toNativeSeparators(first));
}

// No print module beside this test program: File > Print says so in its
// message box, with the reason naming the file it looked for.
void CodingViewsTest::printWithoutItsModuleSaysWhy() {
    const QString module =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(ui::kPrintModuleFile));
    // the Windows build puts its programs beside their DLLs, this one too
    if (QFileInfo::exists(module)) QSKIP("the print module lies beside this test program");
    QString said;
    QTimer::singleShot(300, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        said = box->text();
        box->reject();
    });
    window_->sheets()->printSheet();
    QCOMPARE(said, QStringLiteral("Printing is not available: the print module could not be loaded.\n") +
                       QDir::toNativeSeparators(module) + QStringLiteral(" is not there."));
}

// A changed row's tint and an override's red follow the palette: on a dark
// one the row's text still reads.
void CodingViewsTest::overviewRowsReadOnADarkPalette() {
    ui::OverviewWindow* ov = openOverview();
    QTest::keyClicks(ov->searchBox(), "Heater on");
    setChecked(ov, visibleHits(ov).at(0), true);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    ov->setPalette(dark);
    const QColor text = ov->tree()->palette().color(QPalette::Text);
    bool sawChanged = false, sawOverride = false;
    for (std::size_t i = 0; i < ov->shown().rows.size(); ++i) {
        // A row with no tint of its own gives an empty brush, whose style is NoBrush. Its text
        // then lies on the palette's base, so that is the colour to measure against.
        const QBrush back = data(ov, i, 1, Qt::BackgroundRole).value<QBrush>();
        const QColor fill = back.style() == Qt::NoBrush ? dark.color(QPalette::Base) : back.color();
        if (ov->shown().rows[i].changed) {
            sawChanged = true;
            // Row text is held to a fixed ratio of 4.5, while the override's red below is held to
            // the theme's kMinContrast.
            QVERIFY2(ui::contrastRatio(text, fill) >= 4.5, qPrintable(fill.name()));
        }
        if (ov->shown().rows[i].override) {
            sawOverride = true;
            const QColor red = data(ov, i, 1, Qt::ForegroundRole).value<QBrush>().color();
            QVERIFY2(ui::contrastRatio(red, fill) >= ui::kMinContrast, qPrintable(red.name()));
        }
    }
    // Without these two checks the loop would pass on an overview that had no changed row or no
    // override to measure.
    QVERIFY(sawChanged);
    QVERIFY(sawOverride);
}

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests.
QTEST_MAIN(CodingViewsTest)
#include "coding_views_test.moc"
