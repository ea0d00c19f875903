// The window reached by the keyboard and named for a screen reader: the
// map's arrows, Enter and Space edit through the window's user events and
// Ctrl+Z undoes them there; Ctrl+Z works in the overview; Enter presses a
// focused button; closing a view gives the keyboard back to the window;
// every control carries the form's name for it; a window is placed wholly on
// the screen.
#include "form/window.h"
#include "ui/coding_map.h"
#include "ui/coding_views.h"
#include "ui/focus_ring.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "ui/qt_platform.h"
#include "ui/screen_fit.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace zelmor;

// Qt Test calls init() before and cleanup() after each test, and for each data row, so every test
// starts from the coding 001005210000 with an empty undo past of its own. The tests act on the
// widgets and then read the form's Edit2, which shows whether an edit really reached the form.
class ReachTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void mapArrowsEnterAndSpaceEditAndCtrlZUndoes();
    void spaceOnAFieldsBitGoesThroughTheBinaryView();
    void ctrlZInTheOverviewUndoesItsTick();
    void enterPressesTheFocusedButton();
    void spaceOpensAListAndEnterChooses();
    void closingAViewActivatesTheWindow();
    void controlsCarryTheirNames();
    void mapBitsAreChecksForAScreenReader();
    void focusFrameFollowsTheFocus();
    void placedWhollyOnTheArea_data();
    void placedWhollyOnTheArea();

  private:
    void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

    // Declared in the order of use: the platform works in the folder, the form is made on the
    // platform, and the window refers to both. Members are destroyed in reverse, so this order
    // must stay.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ui::QtPlatform> platform_;
    std::unique_ptr<TFormZelmor> form_;
    std::unique_ptr<ui::MainWindow> window_;
};

// Builds a complete program in a temporary folder that holds one label file. A failed check here
// makes Qt Test skip the test itself.
void ReachTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    const std::filesystem::path root(dir_->path().toStdString());
    std::filesystem::create_directories(root / "Labels");
    std::filesystem::copy_file(
        std::filesystem::path(ZELMOR_SOURCE_DIR) / "samples/Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl",
        root / "Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl");
    platform_ = std::make_unique<ui::QtPlatform>(root);
    // Messages are dropped and each file dialog is answered with no file, so no test waits for a
    // person.
    platform_->setMessageSink([](const ui::ShownMessage&) {});
    platform_->setDialogAnswerer([](const FileDialogRequest&) { return std::optional<std::string>(); });
    form_ = makeForm(*platform_);
    window_ = std::make_unique<ui::MainWindow>(*form_, *platform_);
    platform_->setWindow(window_.get());
    // The six bytes are 00 10 05 21 00 00, counted from 0. The expected codings in the tests below
    // all derive from them.
    window_->start({"001005210000", "PN12345", "CONTROLLER-UNIT-A"});
    // The field and bit names that the tests look for need this label file; without it they would
    // fail later with less clear reasons.
    QVERIFY(form_->LabelFileFound);
    // Qt gives the keyboard focus only to a widget in the active window, so the focus tests depend
    // on this wait.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// Takes things down in the reverse order of init(): the window before the form and platform it
// refers to, and the folder last.
void ReachTest::cleanup() {
    window_.reset();
    form_.reset();
    platform_.reset();
    dir_.reset();
}

// as a real press travels: to the focused widget of the active window
void ReachTest::press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(target, key, mods);
    // Runs the events the key press has posted, so that the caller can check the result at once.
    QCoreApplication::processEvents();
}

// Walks through one editing session in order; each step starts from the cell and coding that the
// step before left.
void ReachTest::mapArrowsEnterAndSpaceEditAndCtrlZUndoes() {
    window_->views()->showMap();
    ui::CodingMap* map = window_->views()->map();
    QVERIFY(map);
    QVERIFY(QTest::qWaitForWindowActive(window_->views()->mapWindow()));
    // the map has the keyboard at once
    QTRY_COMPARE(QApplication::focusWidget(), map);
    map->setCurrentCell(0, 7);
    press(map, Qt::Key_Down);
    press(map, Qt::Key_Down);
    QCOMPARE(map->currentRow(), 2);
    press(map, Qt::Key_Return);
    // SelectedByte counts from 1 while the map's rows count from 0: row 2 gives 3.
    QCOMPARE(int(form_->SelectedByte), 3);
    press(map, Qt::Key_Up);
    press(map, Qt::Key_Up);
    // Bit 7 is at the left and bit 0 at the right, so End goes to bit 0, Left raises the number to
    // 1 and Right brings it back to 0.
    press(map, Qt::Key_End);
    QCOMPARE(map->currentBit(), 0);
    press(map, Qt::Key_Left);
    QCOMPARE(map->currentBit(), 1);
    press(map, Qt::Key_Right);
    // Space on byte 0 bit 0, "Heater on": its bit box clicked
    press(map, Qt::Key_Space);
    // Setting bit 0 turns byte 0 from 00 into 01; the other five bytes stay.
    QCOMPARE(form_->Edit2->text(), std::string("011005210000"));
    QCOMPARE(int(form_->SelectedByte), 1);
    QCOMPARE(map->bytes().at(0).value, std::uint8_t{1});
    // undone from the map's own window
    press(map, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("001005210000"));
    // Redo must bring back the same edit, also from the map's window.
    press(map, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("011005210000"));
    // Escape closes the map, and the window has the keyboard again
    press(map, Qt::Key_Escape);
    QTRY_VERIFY(!window_->views()->mapWindow()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void ReachTest::spaceOnAFieldsBitGoesThroughTheBinaryView() {
    window_->views()->showMap();
    ui::CodingMap* map = window_->views()->map();
    QVERIFY(QTest::qWaitForWindowActive(window_->views()->mapWindow()));
    // byte 1 bit 4 lies in the field "Region" (bits 4-7): 10 becomes 00
    map->setCurrentCell(1, 4);
    press(map, Qt::Key_Space);
    QCOMPARE(form_->Edit2->text(), std::string("000005210000"));
    press(map, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("001005210000"));
}

void ReachTest::ctrlZInTheOverviewUndoesItsTick() {
    window_->views()->showOverview();
    ui::OverviewWindow* ov = window_->views()->overviewWindow();
    QVERIFY(QTest::qWaitForWindowActive(ov));
    QTest::keyClicks(ov->searchBox(), "Heater on");
    // Starts as the row count, which is no valid row, so it also serves as "not found" for the
    // check after the loop.
    std::size_t hit = ov->shown().rows.size();
    for (std::size_t row = 0; row < ov->shown().rows.size(); ++row)
        if (ov->isShown(row) && ov->shown().rows[row].label == "Heater on") hit = row;
    QVERIFY(hit < ov->shown().rows.size());
    // Ticks through the model with the check state role, the way an item view does when its box is
    // clicked.
    ov->model()->setData(ov->model()->indexOf(hit), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(form_->Edit2->text(), std::string("011005210000"));
    // The typing went to the search box. A line edit uses Ctrl+Z for its own text, so the key is
    // tried from the tree.
    ov->tree()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ov->tree()));
    press(ov->tree(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->Edit2->text(), std::string("001005210000"));
    // The undo changes the form; the overview's row must follow it and lose its tick.
    QCOMPARE(ov->model()->data(ov->model()->indexOf(hit), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void ReachTest::enterPressesTheFocusedButton() {
    QWidget* button = window_->widget("SendAS");
    QVERIFY(button && button->isVisible());
    // Changes the coding first, so that the file written by the button can be told from one with
    // the starting value.
    window_->runUserEvent([&] { form_->userClick("CB0"); });
    button->setFocus(Qt::TabFocusReason);
    // The form keeps its own idea of the focused control, which must follow the focus of the Qt
    // widget.
    QCOMPARE(form_->focused(), form_->SendAS);
    press(button, Qt::Key_Return);
    QFile returned(dir_->path() + "/from-rpk.txt");
    QVERIFY(returned.open(QIODevice::ReadOnly));
    // The file must begin with the edited coding, 01 in byte 0, and a CR LF line end.
    QVERIFY(returned.readAll().startsWith("011005210000\r\n"));
}

// Up and Down move between the controls, so a list opens with Space (or
// F4); in its popup the arrows choose and Enter takes the option.
void ReachTest::spaceOpensAListAndEnterChooses() {
    // Selects byte 1, whose field "Region" then appears in one of the three lists. The loop finds
    // it by its accessible name, so the test does not depend on which list it is.
    window_->runUserEvent([&] { form_->userClick("E_Byte1"); });
    QComboBox* region = nullptr;
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"})
        if (window_->widget(name)->accessibleName().endsWith(QStringLiteral("Region")))
            region = qobject_cast<QComboBox*>(window_->widget(name));
    QVERIFY(region);
    const int before = region->currentIndex();
    region->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(region));
    press(region, Qt::Key_Space);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* popup = QApplication::activePopupWidget();
    // Keys must go to the list inside the popup when that has the focus; the popup itself is the
    // fallback.
    QWidget* list = popup->focusWidget() ? popup->focusWidget() : popup;
    // Moves to a neighbour that exists: with 4 options, index 1 goes down to 2, while index 3 is
    // the last and goes up to 2.
    press(list, before + 1 < region->count() ? Qt::Key_Down : Qt::Key_Up);
    press(list, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(region->currentIndex() != before);
    // Compares only for a difference, as the new value depends on the option next to the starting
    // one.
    QVERIFY(form_->Edit2->text() != std::string("001005210000"));
}

// Nothing here activates the main window after the close, so the window must get the keyboard back
// by the closing itself.
void ReachTest::closingAViewActivatesTheWindow() {
    window_->views()->showOverview();
    ui::OverviewWindow* ov = window_->views()->overviewWindow();
    QVERIFY(QTest::qWaitForWindowActive(ov));
    ov->close();
    QVERIFY(!ov->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void ReachTest::controlsCarryTheirNames() {
    window_->runUserEvent([&] { form_->userClick("E_Byte1"); });
    QCOMPARE(window_->widget("Edit2")->accessibleName(), QStringLiteral("Coding"));
    QCOMPARE(window_->widget("Edit2")->accessibleDescription(), QStringLiteral("Long coding of 6 bytes"));
    // The name is put together from the byte's number, its hex value and its states; byte 0 below
    // is neither selected nor changed, so it ends after the value.
    QCOMPARE(window_->widget("E_Byte1")->accessibleName(), QStringLiteral("Byte 1, 10, selected"));
    QCOMPARE(window_->widget("E_Byte0")->accessibleName(), QStringLiteral("Byte 0, 00"));
    QCOMPARE(window_->widget("Edit3")->accessibleName(), QStringLiteral("Binary view of Byte 1"));
    bool region = false;
    for (const char* list : {"ComboBox1", "ComboBox2", "ComboBox3"})
        region = region || window_->widget(list)->accessibleName() == QStringLiteral("Byte 1 bits 4-7 Region");
    QVERIFY(region);
    window_->runUserEvent([&] { form_->userClick("E_Byte0"); });
    // Bit 3 has the value 8, so byte 0 goes from 00 to 08. Both the bit and its byte must then say
    // "changed".
    window_->runUserEvent([&] { form_->userClick("CB3"); });
    QCOMPARE(window_->widget("CB3")->accessibleName(), QStringLiteral("Bit 3 Mirror fold, changed"));
    QCOMPARE(window_->widget("E_Byte0")->accessibleName(), QStringLiteral("Byte 0, 08, selected, changed"));
    // every control that takes the focus and shows has a name
    for (const auto& c : form_->controls()) {
        QWidget* w = window_->widget(c->name());
        // Leaves out controls without a widget, hidden ones and those that cannot take the focus,
        // since the keyboard does not reach them.
        if (!w || !w->isVisible() || w->focusPolicy() == Qt::NoFocus) continue;
        QVERIFY2(!w->accessibleName().isEmpty(), c->name().c_str());
    }
}

// The accessible tree has two levels: six rows for the six bytes, and eight bits in each. Children
// follow the order on the screen, so child n of a row is bit 7 - n.
void ReachTest::mapBitsAreChecksForAScreenReader() {
    window_->views()->showMap();
    ui::CodingMap* map = window_->views()->map();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(map);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Coding map"));
    QCOMPARE(iface->childCount(), 6);
    QAccessibleInterface* row = iface->child(0);
    QVERIFY(row);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Byte 0, 00, 00000000"));
    QCOMPARE(row->childCount(), 8);
    QAccessibleInterface* bit7 = row->child(0);
    QCOMPARE(bit7->role(), QAccessible::CheckBox);
    QVERIFY(bit7->text(QAccessible::Name).startsWith(QStringLiteral("Bit 7")));
    QVERIFY(bit7->state().checkable);
    // A screen reader moves both down and up the tree, so the index and the parent must lead back
    // to where child() started.
    QCOMPARE(row->indexOfChild(bit7), 0);
    QCOMPARE(bit7->parent(), row);
    QAccessibleInterface* set = iface->child(1)->child(3);  // byte 1 = 10: bit 4 set
    QVERIFY(set->text(QAccessible::Name).startsWith(QStringLiteral("Bit 4")));
    QVERIFY(set->state().checked);
}

// The frame is checked on a bit box, then on the coding field, to show that it moves and does not
// stay on its first target.
void ReachTest::focusFrameFollowsTheFocus() {
    QWidget* bit = window_->widget("CB0");
    bit->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(ui::FocusRing::target(), bit);
    QWidget* coding = window_->widget("Edit2");
    coding->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(ui::FocusRing::target(), coding);
    // in a splitter (the file dialog's) the frame is no pane of its own
    QWidget dialog;
    // QSplitter makes a pane of a widget that becomes its child. A focus frame parented to it
    // would raise the count from 2 to 3 and shift the layout.
    auto* splitter = new QSplitter(&dialog);
    auto* left = new QLineEdit(splitter);
    new QLineEdit(splitter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    left->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(ui::FocusRing::target(), static_cast<QWidget*>(left));
    QCOMPARE(splitter->count(), 2);
}

// Each row gives the window's outer rectangle, the usable area and the rectangle expected from
// placedOn().
void ReachTest::placedWhollyOnTheArea_data() {
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    const QRect small(0, 0, 1024, 600);
    QTest::newRow("fits and stays") << QRect(100, 50, 400, 300) << small << QRect(100, 50, 400, 300);
    // 900 + 400 = 1300 passes the right edge at 1024, so x becomes 1024 - 400 = 624; y and the
    // size stay.
    QTest::newRow("off the right edge") << QRect(900, 50, 400, 300) << small << QRect(624, 50, 400, 300);
    QTest::newRow("above the top") << QRect(10, -40, 400, 300) << small << QRect(10, 0, 400, 300);
    // Moving alone cannot help here, so the size is cut to the area as well, and the window starts
    // at its corner.
    QTest::newRow("larger than the area") << QRect(300, 200, 1640, 1120) << small << QRect(0, 0, 1024, 600);
    // The area starts at y 30, so the top is held there and not at 0.
    QTest::newRow("area below a panel") << QRect(0, 0, 400, 300) << QRect(0, 30, 1024, 570) << QRect(0, 30, 400, 300);
    // The area need not start at 0: this one spans x from 1920 to 3200, and the window ends at
    // 2800, so nothing moves.
    QTest::newRow("second screen") << QRect(2000, 100, 800, 600) << QRect(1920, 0, 1280, 1024)
                                   << QRect(2000, 100, 800, 600);
}

void ReachTest::placedWhollyOnTheArea() {
    QFETCH(QRect, outer);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    QCOMPARE(ui::placedOn(outer, area), placed);
}

QTEST_MAIN(ReachTest)
#include "reach_test.moc"
