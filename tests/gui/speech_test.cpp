// What a screen reader hears of the window beside the focus: a list is
// labelled by its field and its option, a status that changes is said once as
// a notification (what Orca speaks of an object it is not on; the Orca test
// hears it spoken), and an event that changes no status says nothing.
#include "form/window.h"
#include "ui/announcer.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

#include <QAccessible>
#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace zelmor;


// Builds a real main window over a form and platform in a temporary folder, then reads what Qt's
// accessibility interface and the announcer report about it. Both tests start from the state
// init() leaves, with byte 1 of the coding selected and its list on show. They send choices and
// clicks to the form through runUserEvent and compare the resulting texts.
class SpeechTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void listIsLabelledByItsFieldAndOption();
    void statusChangesAreSaidOnce();

  private:
    QComboBox* list() const { return qobject_cast<QComboBox*>(window_->widget("ComboBox1")); }

    // Declared in order of dependence: the platform works in the folder, the form takes the
    // platform, and the window takes both.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ui::QtPlatform> platform_;
    std::unique_ptr<TFormZelmor> form_;
    std::unique_ptr<ui::MainWindow> window_;
};

void SpeechTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    const std::filesystem::path root(dir_->path().toStdString());
    std::filesystem::create_directories(root / "Labels");
    // copy_file creates no parent folders, so Labels must exist first.
    std::filesystem::copy_file(
        std::filesystem::path(ZELMOR_SOURCE_DIR) / "samples/Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl",
        root / "Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl");
    platform_ = std::make_unique<ui::QtPlatform>(root);
    platform_->setMessageSink([](const ui::ShownMessage&) {});
    platform_->setDialogAnswerer([](const FileDialogRequest&) { return std::optional<std::string>(); });
    form_ = makeForm(*platform_);
    window_ = std::make_unique<ui::MainWindow>(*form_, *platform_);
    platform_->setWindow(window_.get());
    window_->start({"0A1B2C3D0580", "PN12345", "CONTROLLER-UNIT-A"});
    QVERIFY(form_->LabelFileFound);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Both tests need this click: ComboBox1 is read and set as the list of byte 1.
    window_->runUserEvent([&] { form_->userClick("E_Byte1"); });
}

void SpeechTest::cleanup() {
    // The window goes first because it was built on references to the form and the platform; the
    // folder goes last.
    window_.reset();
    form_.reset();
    platform_.reset();
    dir_.reset();
}

void SpeechTest::listIsLabelledByItsFieldAndOption() {
    QComboBox* combo = list();
    QVERIFY(combo && combo->isVisible());
    auto labelOf = [combo] {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
        const auto labels = iface->relations(QAccessible::Label);
        // With no label or several, the count itself is returned, so a failed comparison shows for
        // instance "2 labels".
        return labels.size() == 1 ? labels.front().first->text(QAccessible::Name) : QString("%1 labels").arg(labels.size());
    };
    // Byte 1 of 0A1B2C3D0580 is 1B, whose bits 0-1 are 11, hence option 03; choosing index 2 below
    // gives 02.
    QCOMPARE(labelOf(), QStringLiteral("Byte 1 bits 0-1 Language: 03 Language Norwegian"));
    window_->runUserEvent([&] { form_->userChoose("ComboBox1", 2); });
    QCOMPARE(labelOf(), QStringLiteral("Byte 1 bits 0-1 Language: 02 Language French, changed"));
}

void SpeechTest::statusChangesAreSaidOnce() {
    ui::Announcer* announcer = ui::Announcer::of(window_.get());
    // The spy is attached after init(), so it counts nothing said during start-up.
    QSignalSpy said(announcer, &ui::Announcer::said);
    window_->runUserEvent([&] { form_->userChoose("ComboBox1", 2); });
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.back().front().toString(), QStringLiteral("Coding changed from the one received"));
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Coding changed from the one received"));
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    // another byte selected: the status stays, nothing is said
    window_->runUserEvent([&] { form_->userClick("E_Byte3"); });
    QCOMPARE(said.size(), 1);
    window_->runUserEvent([&] { form_->userClick("SendAS"); });
    // The spy is not cleared between steps, so its size is a running total: 1, still 1, then 2.
    QCOMPARE(said.size(), 2);
    QVERIFY2(said.back().front().toString().startsWith(QStringLiteral("Coding returned")),
             qPrintable(said.back().front().toString()));
}

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
