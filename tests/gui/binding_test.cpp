// The widgets mirror the form model and pass the user's input back to it.
// Every handler the window would run is replaced by a counter, so these
// tests see only what the binding does, whatever the editor's rules are.
#include "form/commands.h"
#include "form/window.h"
#include "form/keys.h"
#include "form/headless_platform.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/text_codec.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <map>
#include <memory>
#include <stdexcept>

using namespace zelmor;

// Drives real Qt widgets and the form model against each other, checking that a change on either
// side reaches the other once. Around each test, init makes a fresh platform and cleanup tears
// everything down. In between, a test calls build for the form and its window, then usually
// stubHandlers, then showWindow, in that order, because stubbing needs the form and showing clears
// the counts. Tests that leave out stubHandlers run the form's own handlers. Messages collect in
// shown_ and handler runs in calls_, which count reads back by name.
class BindingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void checkBoxClickTogglesModelOnce();
    void checkBoxIsNoWiderThanItsBox();
    void typingReachesModelOneChangePerKey();
    void fullByteBoxTakesNoMoreTyping();
    void modelTextShowsWithoutRunningHandlersAgain();
    void modelPropertiesShowInWidgets();
    void comboItemsFollowModelWithoutSelecting();
    void comboChoiceReachesModel();
    void wheelOverUnfocusedListChoosesNothing();
    void pageDownReachesKeyHandlerOnce();
    void keyThatMovedTheFocusIsSpent();
    void keysTakeTheDriversWayIn();
    void modelFocusMovesWidgetFocusWithoutRerunningHandlers();
    void userFocusReachesModel();
    void clickIntoValueBoxSelectsItWhole();
    void clicksOnByteBoxAndLabelRunTheirClick();
    void buttonAndMenuClicksReachModel();
    void returnSelectsTheWholeCoding();
    void failingHandlerIsRecordedNotShown();
    void clientWidthResizesWindowAndUserResizeReachesModel();
    void closingAsksModelAndModelCloseClosesWindow();
    void timerTicksReachModel();
    void widgetsAgreeWithModelAfterASequence();
    void selectedByteStaysFramedWhenFocusLeaves();
    void windowHasAnIcon();
    void controlShownUnderTheStillPointerHasTheMouse();

  private:
    void build();
    void stubHandlers();
    void showWindow();
    // Looks up with find because the method is const and operator[] would insert. A handler that
    // never ran reads as 0, and so does a name no counter uses, so a check for 0 depends on the
    // exact spelling "Control.event".
    int count(const std::string& what) const {
        auto it = calls_.find(what);
        return it == calls_.end() ? 0 : it->second;
    }
    // Returns a widget of the wanted type or ends the whole program. qobject_cast passes null
    // through, so a missing widget and one of another type both stop at qFatal. QVERIFY could not
    // be used here, as it returns without a value.
    template <class W>
    W* w(const std::string& name) const {
        auto* widget = qobject_cast<W*>(window_->widget(name));
        if (!widget) qFatal("no widget of that type for %s", name.c_str());
        return widget;
    }
    // Must run with a form and a window built. Its checks return from this helper and not from the
    // calling test, so a failure is recorded while the test's next steps still run.
    void checkAgreement();
    // the widest window the screen has room for
    int roomOnScreen() const {
        const ScreenArea area = platform_->availableArea(window_->x(), window_->y());
        return area.width - platform_->frameWidth();
    }

    // These four are declared in the order they depend on each other, directory first and window
    // last, so that even without cleanup they would be destroyed in reverse.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ui::QtPlatform> platform_;
    std::unique_ptr<TFormZelmor> form_;
    std::unique_ptr<ui::MainWindow> window_;
    // Filled by the sink set in init, in the order the messages were raised. The sink captures
    // this, so the platform must not report anything once the test object is gone.
    std::vector<ui::ShownMessage> shown_;
    std::map<std::string, int> calls_;
};

// Sets up the directory and the platform but no form, so a test decides when the window comes into
// being. Both callbacks are in place before build, so a message raised while the form or window is
// constructed is recorded too.
void BindingTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    shown_.clear();
    calls_.clear();
    platform_ = std::make_unique<ui::QtPlatform>(std::filesystem::path(dir_->path().toStdString()));
    platform_->setMessageSink([this](const ui::ShownMessage& m) { shown_.push_back(m); });
    // An empty optional stands for a dialog the user left without a file, so no test waits for a
    // real file dialog.
    platform_->setDialogAnswerer([](const FileDialogRequest&) { return std::optional<std::string>(); });
}

// The window keeps working on the form and the platform it is given, so both must exist first and
// outlive it. The platform gets a plain pointer to the window, while ownership stays in window_.
void BindingTest::build() {
    form_ = makeForm(*platform_);
    window_ = std::make_unique<ui::MainWindow>(*form_, *platform_);
    platform_->setWindow(window_.get());
}

// Releases in reverse order of use: the window goes before the form it mirrors, and the platform
// before the directory it was given. The test object lives through all tests, so without these
// resets the old window would still be there when the next init replaces the platform.
void BindingTest::cleanup() {
    window_.reset();
    form_.reset();
    platform_.reset();
    dir_.reset();
}

// Each handler becomes a counter named after its control and event.
void BindingTest::stubHandlers() {
    // The name is captured by value, since the counter outlives this loop. Operator[] starts a new
    // name at 0, so the first run gives 1.
    auto counter = [this](std::string what) { return [this, what] { ++calls_[what]; }; };
    for (const auto& owned : form_->controls()) {
        Control* c = owned.get();
        const std::string& n = c->name();
        // Click, enter, exit and mouse move are replaced just where the form had set a handler. A
        // control without one stays without one, which matters to labels that let clicks through.
        // The change, select and timer handlers below are set by kind, whether or not one was
        // there.
        if (c->onClick) c->onClick = counter(n + ".click");
        if (c->onEnter) c->onEnter = counter(n + ".enter");
        if (c->onExit) c->onExit = counter(n + ".exit");
        if (c->onMouseMove) c->onMouseMove = counter(n + ".mousemove");
        if (c->kind() == Kind::EditBox) static_cast<EditBox*>(c)->onChange = counter(n + ".change");
        if (c->kind() == Kind::ComboBox) static_cast<ComboBox*>(c)->onSelect = counter(n + ".select");
        if (c->kind() == Kind::Timer) static_cast<TimerControl*>(c)->onTimer = counter(n + ".timer");
    }
}

// Focus checks need an active window, because Qt reports no focus widget for the application while
// none of its windows is active. Call it after stubHandlers, or the form's own enter handler runs
// as the window shows.
void BindingTest::showWindow() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // showing gave the first box the focus; the counts start after that
    calls_.clear();
}

void BindingTest::checkBoxClickTogglesModelOnce() {
    build();
    stubHandlers();
    showWindow();
    auto* box = w<QCheckBox>("CB3");
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(form_->CB[3]->checked(), true);
    QCOMPARE(box->isChecked(), true);
    QCOMPARE(count("CB3.click"), 1);
    QCOMPARE(form_->focused(), form_->CB[3]);
    // The click brings the focus along, so one press gives one enter and one click. The second
    // click below finds the box already focused and adds a click but no enter.
    QCOMPARE(count("CB3.enter"), 1);

    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(form_->CB[3]->checked(), false);
    QCOMPARE(box->isChecked(), false);
    QCOMPARE(count("CB3.click"), 2);
    QCOMPARE(count("CB3.enter"), 1);
}

void BindingTest::checkBoxIsNoWiderThanItsBox() {
    build();
    auto* box = w<QCheckBox>("CB0");
    QCOMPARE(box->width(), box->sizeHint().width());
    // The size hint is read again after the text change, so the width has to fit the hint as it
    // stands then. The position must still be the model's left edge.
    form_->CB[0]->setText("A much longer text");
    QCOMPARE(box->width(), box->sizeHint().width());
    QCOMPARE(box->x(), form_->CB[0]->left());
}

void BindingTest::typingReachesModelOneChangePerKey() {
    build();
    stubHandlers();
    showWindow();
    auto* edit = w<QLineEdit>("Edit2");
    edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(form_->focused(), form_->Edit2);
    QTest::keyClicks(edit, "0A1B");
    QCOMPARE(form_->Edit2->text(), std::string("0A1B"));
    QCOMPARE(edit->text(), QString("0A1B"));
    // Four keys give the texts 0, 0A, 0A1 and 0A1B, hence four changes. A count of eight would
    // mean that the model's update came back through the widget as a second change.
    QCOMPARE(count("Edit2.change"), 4);

    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(form_->Edit2->text(), std::string("0A1"));
    QCOMPARE(count("Edit2.change"), 5);
}

void BindingTest::fullByteBoxTakesNoMoreTyping() {
    build();
    stubHandlers();
    showWindow();
    auto* edit = w<QLineEdit>("E_Byte0");
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(edit, "ABC");
    QCOMPARE(form_->E_Byte[0]->text(), std::string("AB"));
    QCOMPARE(edit->text(), QString("AB"));
    QCOMPARE(count("E_Byte0.change"), 2);  // A, AB; the C was refused before the model saw it

    // With the whole text selected, a typed digit replaces it, so the full box accepts the 7
    // although it refused the C.
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    QCOMPARE(form_->E_Byte[0]->text(), std::string("7"));
}

void BindingTest::modelTextShowsWithoutRunningHandlersAgain() {
    build();
    stubHandlers();
    showWindow();
    auto* edit = w<QLineEdit>("Edit2");
    // Qt emits textEdited for typing but not for setText, so this spy stays at 0 as long as the
    // text comes from the model.
    QSignalSpy edited(edit, &QLineEdit::textEdited);
    Control* focusBefore = form_->focused();
    form_->Edit2->setText("0A1B2C");  // as a handler would
    QCOMPARE(edit->text(), QString("0A1B2C"));
    // Gives anything the widget may have queued the chance to arrive before the counts are read.
    // Without it, a late echo would go unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(count("Edit2.change"), 1);  // the model's own habit, nothing from the widget
    QCOMPARE(edited.count(), 0);
    QCOMPARE(form_->focused(), focusBefore);

    form_->CB[5]->setChecked(true);
    QCOMPARE(w<QCheckBox>("CB5")->isChecked(), true);
    // Setting the box from the model runs its click handler once. A widget that reported the new
    // state back as a user's click would make it 2.
    QCOMPARE(count("CB5.click"), 1);

    // the cursor stays where the user left it when the model repeats the text
    edit->setFocus(Qt::MouseFocusReason);
    // QLineEdit's setText puts the cursor at the end, here position 6. Staying at 2 shows that an
    // unchanged text is not written to the widget again.
    edit->setCursorPosition(2);
    form_->Edit2->setText("0A1B2C");
    QCOMPARE(edit->cursorPosition(), 2);
}

// Walks through the properties by setting them on the model and reading the widget straight
// afterwards, with no event processing in between. The binding therefore has to apply each of them
// at once. The handlers are not stubbed here.
void BindingTest::modelPropertiesShowInWidgets() {
    build();
    showWindow();
    auto* byte = w<QLineEdit>("E_Byte4");
    QCOMPARE(byte->palette().color(QPalette::Text), QColor(0x00, 0xFF, 0x00));
    QCOMPARE(byte->palette().color(QPalette::Base), QColor(Qt::black));
    form_->E_Byte[4]->setFontColor(colors::Yellow);
    QCOMPARE(byte->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
    form_->E_Byte[4]->setReadOnly(true);
    QVERIFY(byte->isReadOnly());

    auto* label = w<QLabel>("Label11");
    form_->Label11->setFontColor(colors::OverrideRed);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(227, 26, 15));
    // a label file's bytes in Windows-1252
    form_->Label11->setText(
        "Gr\xF6\xDF"
        "e \x80");
    QCOMPARE(label->text(), QString::fromUtf8("Größe €"));
    // The same word in UTF-8, where ö and ß take two bytes each, must show as it did from the
    // single-byte form above. The literal is split before the e because a hex escape takes in all
    // hex digits that follow, and e is one.
    form_->Label11->setText(
        "Gr\xC3\xB6\xC3\x9F"
        "e");
    QCOMPARE(label->text(), QString::fromUtf8("Größe"));
    form_->Label11->setFontSize(12);
    QCOMPARE(label->font().pointSize(), 12);
    form_->Label11->setTop(140);
    form_->Label11->setLeft(30);
    form_->Label11->setHeight(17);
    // Left, top and height were set above. The width was not, so it is taken from the model rather
    // than written as a number.
    QCOMPARE(label->geometry(), QRect(30, 140, form_->Label11->width(), 17));
    form_->Label11->setHint("Why");
    QCOMPARE(label->toolTip(), QString("Why"));

    form_->E_Byte[35]->setVisible(true);
    // isHidden tells whether the widget itself was hidden, whatever its parents do, while
    // isVisible also needs visible parents.
    QVERIFY(!w<QLineEdit>("E_Byte35")->isHidden());
    form_->Label22->setVisible(false);
    QVERIFY(w<QLabel>("Label22")->isHidden());

    form_->Copy1->setVisible(true);
    form_->Copy1->setText("&Copy");
    QVERIFY(window_->action("Copy1")->isVisible());
    QCOMPARE(window_->action("Copy1")->text(), QString("&Copy"));
    // The ampersand in the text marks a menu mnemonic. It must not turn into a shortcut of the
    // action, which would take the key away from the window's own key handling.
    QVERIFY(window_->action("Copy1")->shortcut().isEmpty());

    form_->StatusBar1->setPanelText(0, "Ready");
    form_->StatusBar1->setPanelText(1, "3 bytes");
    form_->StatusBar1->setPanel0Width(300);
    QCOMPARE(window_->statusPanel(0)->text(), QString("Ready"));
    QCOMPARE(window_->statusPanel(1)->text(), QString("3 bytes"));
    QCOMPARE(window_->statusPanel(0)->width(), 300);

    form_->setCaption("Ver.1 - Zelmor");
    QCOMPARE(window_->windowTitle(), QString("Ver.1 - Zelmor"));

    form_->RichEdit1->setText("Help\nlines");
    form_->RichEdit1->setVisible(true);
    auto* help = w<QTextBrowser>("RichEdit1");
    QCOMPARE(help->toPlainText(), QString("Help\nlines"));
    QVERIFY(help->isVisible());
}

void BindingTest::comboItemsFollowModelWithoutSelecting() {
    build();
    stubHandlers();
    showWindow();
    auto* combo = w<QComboBox>("ComboBox2");
    form_->ComboBox2->setVisible(true);
    form_->ComboBox2->addItem("00 Off");
    form_->ComboBox2->addItem("01 On");
    form_->ComboBox2->addItem("02 Auto");
    QCOMPARE(combo->count(), 3);
    // Qt selects the first item by itself when a list that is empty gets one, so the binding has
    // to put the index back to -1. The same holds after clear, where one new item must again leave
    // nothing selected.
    QCOMPARE(combo->currentIndex(), -1);
    form_->ComboBox2->setItemIndex(2);
    QCOMPARE(combo->currentIndex(), 2);
    form_->ComboBox2->clear();
    QCOMPARE(combo->count(), 0);
    form_->ComboBox2->addItem("03 Other");
    QCOMPARE(combo->itemText(0), QString("03 Other"));
    QCOMPARE(combo->currentIndex(), -1);
    // Adding, clearing and setting the index all came from the model, so the select handler, which
    // stands for a user's choice, has not run.
    QCOMPARE(count("ComboBox2.select"), 0);
}

void BindingTest::comboChoiceReachesModel() {
    build();
    stubHandlers();
    showWindow();
    std::vector<int> pressed;
    // Replaces the window's key handler by a recorder. Returning false says the key was not used,
    // so it goes on to the list, and the test can check both that the handler saw it and that the
    // list acted on it.
    window_->keyDown = [&](int key, bool, bool, bool) {
        pressed.push_back(key);
        return false;
    };
    auto* combo = w<QComboBox>("ComboBox1");
    form_->ComboBox1->setVisible(true);
    form_->ComboBox1->addItem("00 Off");
    form_->ComboBox1->addItem("01 On");
    combo->setFocus(Qt::MouseFocusReason);
    QCOMPARE(form_->focused(), form_->ComboBox1);
    QTest::keyClick(combo, Qt::Key_Down);  // a closed list picks the next item
    // The list starts at -1, so the first Down gives item 0 and the second gives item 1, with one
    // select for each step.
    QCOMPARE(form_->ComboBox1->itemIndex(), 0);
    QCOMPARE(count("ComboBox1.select"), 1);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(form_->ComboBox1->itemIndex(), 1);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(count("ComboBox1.select"), 2);
    QCOMPARE(pressed, (std::vector<int>{keys::Down, keys::Down}));
}

// Scrolling past a list must not recode the module.
void BindingTest::wheelOverUnfocusedListChoosesNothing() {
    build();
    stubHandlers();
    showWindow();
    auto* combo = w<QComboBox>("ComboBox1");
    form_->ComboBox1->setVisible(true);
    form_->ComboBox1->addItem("00 Off");
    form_->ComboBox1->addItem("01 On");
    // Starts on the first item so that a step down has somewhere to go. With no second item, the
    // index would stay put even if the list did take the wheel.
    form_->ComboBox1->setItemIndex(0);
    QVERIFY(!combo->hasFocus());
    const QPointF at = combo->rect().center();
    // An angle of -120 is one notch towards the user, which would move a list that takes the wheel
    // from item 0 to item 1. The event is sent straight to the list, as Qt does for the widget
    // under the pointer, focused or not.
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(form_->ComboBox1->itemIndex(), 0);
    QCOMPARE(count("ComboBox1.select"), 0);
    QVERIFY(!combo->hasFocus());
}

void BindingTest::pageDownReachesKeyHandlerOnce() {
    build();
    stubHandlers();
    showWindow();
    std::vector<std::pair<int, bool>> pressed;
    // Records the key together with the Ctrl state and lets it pass. A key event that is not
    // accepted climbs from the focus widget to its parents, so one press could be seen several
    // times, and the size check below demands a single entry.
    window_->keyDown = [&](int key, bool ctrl, bool, bool) {
        pressed.emplace_back(key, ctrl);
        return false;
    };
    auto* edit = w<QLineEdit>("E_Byte0");
    edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), edit);

    // through the window, as a real press travels: window, focus widget, parents
    QTest::keyClick(window_->windowHandle(), Qt::Key_PageDown);
    QCOMPARE(pressed.size(), std::size_t(1));
    QCOMPARE(pressed[0], std::make_pair(keys::PageDown, false));

    pressed.clear();
    QTest::keyClick(window_->windowHandle(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Insert);
    QTest::keyClick(window_->windowHandle(), Qt::Key_PageUp);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Down);
    QTest::keyClick(window_->windowHandle(), Qt::Key_C);
    // Ctrl itself is a key press too, as on the host's desktop
    const std::vector<std::pair<int, bool>> expected = {
        {17, true},           {keys::Up, true},      {keys::F1, false},     {keys::Escape, false},
        {keys::Enter, false}, {keys::Insert, false}, {keys::PageUp, false}, {keys::Down, false},
        {'C', false}};
    // Eight presses make nine entries because Ctrl with Up counts as two. The letter is recorded
    // by its key code 'C', while the box receives the typed character c, since Shift was not held.
    QCOMPARE(pressed, expected);
    // the key went on to the box
    QCOMPARE(edit->text(), QString("c"));
    QCOMPARE(form_->E_Byte[0]->text(), std::string("c"));
}

void BindingTest::keyThatMovedTheFocusIsSpent() {
    build();
    stubHandlers();
    showWindow();
    form_->ComboBox1->setVisible(true);
    form_->ComboBox1->addItem("00 Off");
    form_->ComboBox1->addItem("01 On");
    auto* combo = w<QComboBox>("ComboBox1");
    combo->setFocus(Qt::MouseFocusReason);
    // The handler moves the focus but still returns false. The key must count as used all the
    // same: PageDown on a list with nothing selected would otherwise pick an item in ComboBox1, or
    // go on to the newly focused byte box.
    window_->keyDown = [&](int key, bool, bool, bool) {
        if (key == keys::PageDown) form_->takeFocus(form_->E_Byte[1]);
        return false;
    };
    QTest::keyClick(window_->windowHandle(), Qt::Key_PageDown);
    QCOMPARE(QApplication::focusWidget(), window_->widget("E_Byte1"));
    // the list it left did not change its item on the same key
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(count("ComboBox1.select"), 0);
}

// The window's keys enter the form as the driver's `key` does, through
// userKey: the same presses end in the same state, each acted on once.
void BindingTest::keysTakeTheDriversWayIn() {
    // The reference run has a form and a platform of its own and no window, so the two runs share
    // just the directory. Both use the editor's real handlers, because the resulting state is what
    // gets compared.
    HeadlessPlatform headless(std::filesystem::path(dir_->path().toStdString()));
    std::unique_ptr<TFormZelmor> drivenOwner = makeForm(headless);
    TFormZelmor& driven = *drivenOwner;
    driven.start({});
    driven.userType("Edit2", "0A1B2C3D");
    driven.userClick("E_Byte1");
    // The click on E_Byte1 selects byte 2, as SelectedByte counts from 1 while the box names count
    // from 0. PageDown then moves on to byte 3, which is E_Byte2.
    driven.userKey(keys::PageDown, false);
    driven.userFocus("CB0");
    driven.userKey(keys::Space, false);
    driven.userKey(keys::Tab, false);

    build();
    window_->start({});
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* coding = w<QLineEdit>("Edit2");
    coding->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(coding, "0A1B2C3D");
    auto* byte = w<QLineEdit>("E_Byte1");
    QTest::mouseClick(byte, Qt::LeftButton, {}, byte->rect().center());
    QCOMPARE(int(form_->SelectedByte), 2);
    // through the window, as a real press travels: the filter sees it up to three times
    QTest::keyClick(window_->windowHandle(), Qt::Key_PageDown);
    // One press moves the selection from 2 to 3. Acting on each sighting of the key would take it
    // further than that.
    QCOMPARE(int(form_->SelectedByte), 3);
    QCOMPARE(form_->focused(), form_->E_Byte[2]);
    QCOMPARE(QApplication::focusWidget(), window_->widget("E_Byte2"));

    auto* bit = w<QCheckBox>("CB0");
    bit->setFocus(Qt::TabFocusReason);
    QCOMPARE(form_->focused(), form_->CB[0]);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Space);
    // the model clicked the box; the box did not toggle it back
    QCOMPARE(form_->CB[0]->checked(), true);
    QCOMPARE(bit->isChecked(), true);
    // Byte 3 was 2C, and setting its bit 0 makes it 2D while the other bytes stay. Had the box
    // also handled Space itself, the bit would have flipped twice and the text would still read 2C
    // there.
    QCOMPARE(form_->CodingText, std::string("0A1B2D3D"));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);

    QCOMPARE(form_->CodingText, driven.CodingText);
    QCOMPARE(form_->SelectedByte, driven.SelectedByte);
    QVERIFY(form_->focused() && driven.focused());
    QCOMPARE(form_->focused()->name(), driven.focused()->name());
    // Both forms could agree by not moving at all, so this makes sure that Tab really left the bit
    // box.
    QVERIFY(form_->focused() != form_->CB[0]);
    QCOMPARE(QApplication::focusWidget(), window_->widget(form_->focused()->name()));
    QCOMPARE(form_->CB[0]->checked(), driven.CB[0]->checked());
    QCOMPARE(shown_.size(), std::size_t(0));
    // Neither run may raise a message, since a warning on one side would mean that the two went
    // different ways.
    QCOMPARE(headless.takeMessages(), std::vector<std::string>());
}

void BindingTest::modelFocusMovesWidgetFocusWithoutRerunningHandlers() {
    build();
    stubHandlers();
    showWindow();
    // The model moves first and the widget follows. The widget's own focus event then reports the
    // same control back, and the model must take that as no change.
    form_->takeFocus(form_->E_Byte[5]);
    QCoreApplication::processEvents();
    auto* edit = w<QLineEdit>("E_Byte5");
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(form_->focused(), form_->E_Byte[5]);

    form_->takeFocus(form_->Edit2);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), window_->widget("Edit2"));
    // One exit and one enter belong to this single move. An echo from the widget's focus events
    // would double them.
    QCOMPARE(count("E_Byte5.exit"), 1);
    QCOMPARE(count("Edit2.enter"), 1);

    // Edit2 may already have been left once before this point, so the exit is measured against the
    // count so far and not against a fixed number.
    const int exits = count("Edit2.exit");
    form_->moveFocus(true);  // the button right of the coding box comes next
    QCOMPARE(QApplication::focusWidget(), window_->widget("Button2"));
    QCOMPARE(count("Edit2.exit"), exits + 1);
    QCOMPARE(count("Edit2.enter"), 1);
}

void BindingTest::userFocusReachesModel() {
    build();
    stubHandlers();
    showWindow();
    w<QLineEdit>("Edit3")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(form_->focused(), form_->Edit3);
    QTest::keyClick(window_->widget("Edit3"), Qt::Key_Tab);
    // Qt's Tab follows the model's order: after Edit3 come the bit boxes from
    // CB0, the top row
    QCOMPARE(QApplication::focusWidget(), window_->widget("CB0"));
    QCOMPARE(form_->focused(), form_->CB[0]);
    QCOMPARE(count("Edit3.exit"), 1);
    QCOMPARE(count("CB0.enter"), 1);
}

// The model asks for a selection; the widget shows it after the click placed the cursor.
void BindingTest::clickIntoValueBoxSelectsItWhole() {
    build();
    // The form's own handlers stay in place because the selection comes from one of them. It shows
    // up after the click has been dealt with, so the check below retries instead of reading at
    // once.
    showWindow();
    form_->Edit3->setText("00101100");
    auto* edit = w<QLineEdit>("Edit3");
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("00101100"));
}

void BindingTest::clicksOnByteBoxAndLabelRunTheirClick() {
    build();
    stubHandlers();
    showWindow();
    auto* byte = w<QLineEdit>("E_Byte7");
    QTest::mouseClick(byte, Qt::LeftButton, {}, byte->rect().center());
    QCOMPARE(form_->focused(), form_->E_Byte[7]);
    QCOMPARE(count("E_Byte7.click"), 1);

    form_->Label21->setText("Open a list...");
    form_->Label21->setVisible(true);
    auto* label = w<QLabel>("Label21");
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QCOMPARE(count("Label21.click"), 1);
    // Clicking a label runs its handler but must not take the focus, so the byte box clicked
    // before still has it.
    QCOMPARE(form_->focused(), form_->E_Byte[7]);

    // a label without a click handler lets the click through
    QVERIFY(w<QLabel>("Label22")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void BindingTest::buttonAndMenuClicksReachModel() {
    build();
    stubHandlers();
    showWindow();
    QTest::mouseClick(w<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(count("Button2.click"), 1);
    QCOMPARE(form_->focused(), form_->Button2);
    // The menu items are triggered directly, without opening the menu, which is enough to test the
    // way from the action to the model's click.
    window_->action("Help1")->trigger();
    QCOMPARE(count("Help1.click"), 1);
    window_->action("Return1")->trigger();
    QCOMPARE(count("Return1.click"), 1);
}

// What went to the clipboard is what the user sees selected.
void BindingTest::returnSelectsTheWholeCoding() {
    build();
    stubHandlers();
    // Puts one real handler back after the stubbing. Set any earlier, it would be replaced by a
    // counter, and without the stubs other handlers could change the selection too.
    form_->SendAS->onClick = [this] { form_->Button1Click(); };
    showWindow();
    form_->Edit2->setText("0A1B2C");
    auto* coding = w<QLineEdit>("Edit2");
    // Nothing is selected before the click, so the selection found afterwards comes from the
    // handler.
    QCOMPARE(coding->selectedText(), QString());
    QTest::mouseClick(w<QPushButton>("SendAS"), Qt::LeftButton);
    QTRY_COMPARE(coding->selectedText(), QStringLiteral("0A1B2C"));
    QCOMPARE(QString::fromStdString(platform_->clipboard()), QStringLiteral("0A1B2C"));
}

void BindingTest::failingHandlerIsRecordedNotShown() {
    build();
    showWindow();
    // An exception must not pass through Qt's event loop. The binding catches it and hands its
    // text to the platform as an error, which the sink has stored by the time mouseClick returns.
    form_->SendAS->onClick = [] { throw std::runtime_error("'G1' is not a valid integer value"); };
    QTest::mouseClick(w<QPushButton>("SendAS"), Qt::LeftButton);
    QCOMPARE(shown_.size(), std::size_t(1));
    QCOMPARE(shown_[0].kind, ui::ShownMessage::Kind::Error);
    QCOMPARE(shown_[0].text, QString("'G1' is not a valid integer value"));
    platform_->showInformation("About", "Zelmor");
    QCOMPARE(shown_.size(), std::size_t(2));
    QCOMPARE(shown_[1].title, QString("About"));
    // Looks through all top-level widgets, since a message box would be a window of its own. None
    // may be visible, as an open one would block an unattended run.
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<QMessageBox*>(top) || !top->isVisible());
    // The platform keeps its own list besides the sink, and both hold the error and the
    // information.
    QCOMPARE(platform_->messages().size(), std::size_t(2));
}

void BindingTest::clientWidthResizesWindowAndUserResizeReachesModel() {
    build();
    stubHandlers();
    showWindow();
    QCOMPARE(window_->width(), 710);
    form_->setClientWidth(940);
    // no wider than the screen has room for (the offscreen screen is 800 wide)
    QCOMPARE(window_->width(), std::min(940, roomOnScreen()));
    QCoreApplication::processEvents();
    // The window may have been cut down to the screen, but its resize event must not write that
    // smaller width back. The model keeps the 940 it asked for.
    QCOMPARE(form_->clientWidth(), 940);

    // The extra height makes this a real resize even if the window is already 800 wide, as it can
    // be after the cut to the screen. Without a change of size, Qt would send no event and the
    // model would stay at 940.
    window_->resize(800, window_->height() + 20);
    QTRY_COMPARE(form_->clientWidth(), 800);
    // The model's outer size is the client size plus the window frame, so a width of 800 gives 800
    // and the frame's width.
    QCOMPARE(form_->outerWidth(), 800 + platform_->frameWidth());
    QCOMPARE(form_->outerHeight(), window_->height() + platform_->frameHeight());
}

void BindingTest::closingAsksModelAndModelCloseClosesWindow() {
    build();
    showWindow();
    window_->move(150, 260);
    QVERIFY(window_->close());
    QVERIFY(form_->closed());
    QVERIFY(!window_->isVisible());
    // the place the window was moved to reached the model before it closed
    QCOMPARE(form_->left(), window_->frameGeometry().left());
    QCOMPARE(form_->top(), window_->frameGeometry().top());

    // Starts over by hand, because init and cleanup run just once around a test and the second
    // half needs a window that has not been closed.
    cleanup();
    init();
    build();
    showWindow();
    window_->move(170, 280);
    // Here the move is waited for before the form closes, whereas in the first half closing the
    // window had to bring the position up to date by itself.
    QTRY_COMPARE(form_->left(), window_->frameGeometry().left());
    QCOMPARE(form_->top(), window_->frameGeometry().top());
    form_->Close();  // as Escape or the stop file would
    QTRY_VERIFY(!window_->isVisible());
}

void BindingTest::timerTicksReachModel() {
    build();
    stubHandlers();
    QTimer* timer = window_->timer("Timer1");
    QVERIFY(timer);
    QVERIFY(!timer->isActive());  // not before the window shows
    form_->Timer1->setInterval(10);
    form_->Timer1->setEnabled(false);
    // Turned off and on again while the window is still hidden, and the timer runs once it shows,
    // so the model's wish is kept until then.
    form_->Timer1->setEnabled(true);
    QSignalSpy ticks(timer, &QTimer::timeout);
    showWindow();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);
    // More than one tick shows that the timer repeats rather than firing once.
    QTRY_VERIFY(ticks.count() > 1);
    form_->Timer1->setInterval(20);  // a running timer takes its new interval
    QCOMPARE(timer->interval(), 20);
    QVERIFY(timer->isActive());
    form_->Timer1->setEnabled(false);
    QVERIFY(!timer->isActive());
}

void BindingTest::checkAgreement() {
    for (const auto& owned : form_->controls()) {
        const Control* c = owned.get();
        const QString name = QString::fromStdString(c->name());
        const QString text = ui::fromBytes(c->text());
        // Menu items have an action and no widget of their own, so they are checked here and skip
        // the rest of the loop. Comparing with MenuLook means that the window and the form share
        // one rule for how an item looks.
        if (QAction* action = window_->action(c->name())) {
            // an item offered only when it applies is greyed rather than hidden
            const MenuItemLook look = MenuLook(*static_cast<const MenuItem*>(c));
            const Command* command = CommandById(c->name());
            // An item the model hides still shows if its command is marked hiddenAtStart, and
            // isEnabled then tells whether it is greyed. Any other item is shown exactly when the
            // model says so.
            QVERIFY2(look.visible == (c->visible() || (command && command->hiddenAtStart)), qPrintable(name));
            QVERIFY2(action->isVisible() == look.visible, qPrintable(name));
            QVERIFY2(action->isEnabled() == look.enabled, qPrintable(name));
            QVERIFY2(action->text() == ui::fromBytes(look.text), qPrintable(name));
            // The shown text may be longer than the model's, but it has to begin with it.
            QVERIFY2(action->text().startsWith(text), qPrintable(name));
            continue;
        }
        QWidget* widget = window_->widget(c->name());
        // A control with neither an action nor a widget has nothing on screen to compare.
        if (!widget) continue;
        QVERIFY2(widget->isHidden() == !c->visible(), qPrintable(name));
        // The status bar is compared for being hidden or not. Its panels and texts are checked
        // after the loop, and its place is left out.
        if (c->kind() == Kind::StatusBar) continue;
        QVERIFY2(widget->pos() == QPoint(c->left(), c->top()), qPrintable(name));
        // The width is not compared, since a check box takes its own from its size hint and not
        // from the model.
        QVERIFY2(widget->height() == c->height(), qPrintable(name));
        QVERIFY2(widget->font().pointSize() == c->fontSize(), qPrintable(name));
        // The widget's type decides which model type the control is cast to, so the casts hold as
        // long as each kind of control has its matching widget.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QVERIFY2(edit->text() == text, qPrintable(name + ": " + edit->text() + " vs " + text));
            QVERIFY2(edit->isReadOnly() == static_cast<const EditBox*>(c)->readOnly(), qPrintable(name));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            QVERIFY2(label->text() == text, qPrintable(name));
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            QVERIFY2(box->isChecked() == static_cast<const CheckBox*>(c)->checked(), qPrintable(name));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const auto* model = static_cast<const ComboBox*>(c);
            QVERIFY2(combo->count() == model->count(), qPrintable(name));
            QVERIFY2(combo->currentIndex() == model->itemIndex(), qPrintable(name));
        }
    }
    const auto* bar = form_->StatusBar1;
    QCOMPARE(window_->statusPanel(0)->text(), ui::fromBytes(bar->panelText(0)));
    QCOMPARE(window_->statusPanel(1)->text(), ui::fromBytes(bar->panelText(1)));
    QCOMPARE(window_->windowTitle(), ui::fromBytes(form_->caption()));
    // Uses the same cut to the screen as the resize test, so a form that asks for more than the
    // screen has still agrees.
    QCOMPARE(window_->width(), std::min(form_->clientWidth(), roomOnScreen()));
    // A widget that cannot be seen cannot hold the focus, so the comparison is made just when the
    // focused control's widget is visible.
    if (form_->focused() && window_->widget(form_->focused()->name())->isVisible())
        QCOMPARE(QApplication::focusWidget(), window_->widget(form_->focused()->name()));
}

// The editor's own handlers run here; whatever they do, the widgets show it.
void BindingTest::widgetsAgreeWithModelAfterASequence() {
    build();
    window_->start({});
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Checks the state right after the start, so that a later difference can be put down to the
    // step before it.
    checkAgreement();

    auto* coding = w<QLineEdit>("Edit2");
    QTest::mouseClick(coding, Qt::LeftButton, {}, coding->rect().center());
    coding->selectAll();
    QTest::keyClicks(coding, "0A1B2C3D");
    QCOMPARE(form_->Edit2->text(), std::string("0A1B2C3D"));
    checkAgreement();

    auto* byte = w<QLineEdit>("E_Byte2");
    QTest::mouseClick(byte, Qt::LeftButton, {}, byte->rect().center());
    checkAgreement();
    // A point near the left edge, where the box itself is drawn.
    QTest::mouseClick(w<QCheckBox>("CB0"), Qt::LeftButton, {}, QPoint(6, 8));
    checkAgreement();
    QTest::keyClick(window_->windowHandle(), Qt::Key_PageDown);
    checkAgreement();
    QTest::keyClick(window_->windowHandle(), Qt::Key_Down);
    checkAgreement();
    QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
    checkAgreement();
    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    checkAgreement();

    coding->setFocus(Qt::MouseFocusReason);
    coding->selectAll();
    // These 64 digits make 32 bytes, far more than the four typed before, so boxes and texts have
    // to follow a coding that grows with each key.
    QTest::keyClicks(coding, "0A1B2C3D4E5F60718293A4B5C6D7E8F90A1B2C3D4E5F60718293A4B5C6D7E8F9");
    checkAgreement();
    coding->selectAll();
    // Five digits leave half a byte at the end, so the widgets must also agree while the coding is
    // short and incomplete.
    QTest::keyClicks(coding, "12345");
    checkAgreement();
}

// Expands to a main that creates the QApplication and runs the private slots, with init and
// cleanup around each test. It needs just the class declaration, so test bodies may follow it.
QTEST_MAIN(BindingTest)

namespace {

// How many pixels of an image are near a colour.
int pixelsNear(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must be less than 40 away, which lets in slightly blended edge
            // pixels but keeps the colours used here apart. Yellow and lime, for instance, differ
            // by 255 in red.
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

}  // namespace

// One byte box is drawn selected: framed, whatever has the focus, its digits
// in the form's colour; a box selected before is drawn lime again.
void BindingTest::selectedByteStaysFramedWhenFocusLeaves() {
    build();
    window_->start({});
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClicks(w<QLineEdit>("Edit2"), "0A1B2C");
    auto* first = w<QLineEdit>("E_Byte0");
    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    // a bit clicked: the refresh paints byte 0 yellow again, and no byte box is left
    auto* bit = w<QCheckBox>("CB0");
    QTest::mouseClick(bit, Qt::LeftButton, {}, bit->rect().center());
    // Bit 0 turns 0A into 0B, which shows that byte 0 was the selected one before the selection
    // moves on.
    QCOMPARE(form_->Edit2->text(), std::string("0B1B2C"));
    auto* byte = w<QLineEdit>("E_Byte2");
    QTest::mouseClick(byte, Qt::LeftButton, {}, byte->rect().center());
    QCOMPARE(int(form_->SelectedByte), 3);

    const QColor frame(0x1E, 0x90, 0xFF);
    const QColor yellow(0xFF, 0xFF, 0x00);
    const QColor lime(0x00, 0xFF, 0x00);
    // Grabs the whole window and cuts the box out of it, so that anything the window paints on top
    // of the box is in the picture. mapTo gives the box's corner in window coordinates however
    // deep it is nested.
    const auto boxImage = [&](QWidget* box) {
        const QImage shot = window_->grab().toImage();
        return shot.copy(QRect(box->mapTo(window_.get(), QPoint(0, 0)), box->size()));
    };
    QVERIFY(pixelsNear(boxImage(byte), yellow) > 0);
    // The box selected before must have gone back fully: no frame, no yellow, and digits in lime.
    const QImage before = boxImage(first);
    QCOMPARE(pixelsNear(before, frame), 0);
    QCOMPARE(pixelsNear(before, yellow), 0);
    QVERIFY(pixelsNear(before, lime) > 0);

    // the focus leaves the strip: the form paints the digits lime, the frame stays
    QTest::mouseClick(w<QLineEdit>("Edit2"), Qt::LeftButton);
    QVERIFY(form_->focused() != form_->E_Byte[2]);
    // Twice the box's width is what a line one pixel thick along the top and bottom edges comes
    // to, so a few stray blue pixels do not pass for a frame.
    QVERIFY(pixelsNear(boxImage(byte), frame) >= 2 * byte->width());
    QCOMPARE(pixelsNear(boxImage(first), frame), 0);
}

void BindingTest::windowHasAnIcon() {
    build();
    QVERIFY(!window_->windowIcon().isNull());
}

// A control an event shows where the pointer rests gets the mouse (its hover
// look, its tooltip) without the pointer moving, as Qt gives it alone.
void BindingTest::controlShownUnderTheStillPointerHasTheMouse() {
    build();
    stubHandlers();
    showWindow();
    auto* byte = w<QLineEdit>("E_Byte0");
    // Hidden before the pointer moves there, so that the pointer enters the window and not the
    // box, as the two checks below confirm.
    form_->E_Byte[0]->setVisible(false);
    QVERIFY(byte->isHidden());
    QTest::mouseMove(window_.get(), byte->mapTo(window_.get(), byte->rect().center()));
    QTRY_VERIFY(window_->underMouse());
    QVERIFY(!byte->underMouse());
    // The box is shown inside runUserEvent, as it would be by a handler, and the mouse does not
    // move again. The check that follows retries, because the box may get the mouse a little
    // later.
    window_->runUserEvent([&] { form_->E_Byte[0]->setVisible(true); });
    QVERIFY(!byte->isHidden());
    QTRY_VERIFY(byte->underMouse());
}

#include "binding_test.moc"
