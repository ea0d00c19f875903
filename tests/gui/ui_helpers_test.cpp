// Text decoding, file filters, key codes and the command line of the Qt program.
#include "form/window.h"
#include "form/headless_platform.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/text_codec.h"

#include <QtTest>

using namespace zelmor;

// The conversions are tested through tables, one row for each case, and the command line and
// version by direct calls. None of the slots opens a window.
class UiHelpersTest : public QObject {
    Q_OBJECT

  private slots:
    void decodesBytes_data();
    void decodesBytes();
    void encodesTypedText_data();
    void encodesTypedText();
    void convertsFileFilters_data();
    void convertsFileFilters();
    void mapsKeys_data();
    void mapsKeys();
    void parsesCommandLine();
    void rejectsBadOptions();
    void versionTextIsTheCaptionsVersion();
};

void UiHelpersTest::decodesBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Heater on") << QString("Heater on");
    // QString's comparison treats a null and an empty string as equal, so this row does not tell
    // which of them comes back.
    QTest::newRow("empty") << QByteArray() << QString();
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: "\x9Fe" would be one escape, too large for a char.
    QTest::newRow("utf-8") << QByteArray(
                                  "Gr\xC3\xB6\xC3\x9F"
                                  "e")
                           << QString::fromUtf8("Größe");
    // The byte F6 cannot occur in UTF-8, so the text is read as single bytes: F6 is ö and DF is ß.
    QTest::newRow("latin-1 letters") << QByteArray(
                                            "Gr\xF6\xDF"
                                            "e")
                                     << QString::fromUtf8("Größe");
    // These bytes tell Windows-1252 from Latin-1, where 80, 93 and 94 are control characters
    // instead of the euro sign and the curly quotes.
    QTest::newRow("1252 euro and quotes") << QByteArray("\x80 \x93x\x94") << QString::fromUtf8("€ “x”");
    QTest::newRow("1252 unassigned 0x81 stays") << QByteArray(
                                                       "a\x81"
                                                       "b")
                                                << QString::fromUtf8("a\u0081b");
    // C3 opens a two-byte UTF-8 character, but "(" cannot continue one. The bytes are then read as
    // Windows-1252, where C3 is Ã, and nothing is dropped.
    QTest::newRow("broken utf-8 falls back") << QByteArray("\xC3(") << QString::fromUtf8("Ã(");
}

void UiHelpersTest::decodesBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(ui::fromBytes(bytes.toStdString()), text);
}

void UiHelpersTest::encodesTypedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("hex digits") << QString("0A1B") << QByteArray("0A1B");
    QTest::newRow("latin-1") << QString::fromUtf8("é") << QByteArray("\xE9");
    QTest::newRow("euro") << QString::fromUtf8("€") << QByteArray("\x80");
    QTest::newRow("not in 1252") << QString::fromUtf8("Ω") << QByteArray("?");
    // The character takes two QChars, a surrogate pair, so the text is four units long. The pair
    // has to be taken together to give three bytes and not four.
    QTest::newRow("outside the BMP is one ?") << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b");
}

void UiHelpersTest::encodesTypedText() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(ui::toBytes(text)), bytes);
}

void UiHelpersTest::convertsFileFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // Descriptions and patterns alternate between the bars. The semicolons inside a pattern list
    // become blanks, and ";;" parts the filters for Qt.
    QTest::newRow("two filters") << "Labels|*.xpl;*.lbl|All files|*"
                                 << "Labels (*.xpl *.lbl);;All files (*)";
    // The parentheses of the description are replaced by the patterns that really apply: *.XPL
    // comes from the list after the bar, and *.lbl, named only in the description, is gone.
    QTest::newRow("description with its own patterns") << "Label files (*.xpl *.lbl)|*.xpl;*.XPL|All files (*)|*"
                                                       << "Label files (*.xpl *.XPL);;All files (*)";
    QTest::newRow("one filter") << "Text|*.txt"
                                << "Text (*.txt)";
    QTest::newRow("description without patterns is dropped") << "Lonely"
                                                             << "";
}

void UiHelpersTest::convertsFileFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(ui::qtFileFilter(filter.toStdString()), qt);
}

// The expected numbers are Windows virtual-key codes. Function keys count up from F1, so F12 is
// 112 + 11 = 123. The keypad modifier moves a digit to another range: 7 is 48 + 7 = 55 on the main
// keys and 96 + 7 = 103 on the keypad. A key without a code gives 0.
void UiHelpersTest::mapsKeys_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 0 << 33;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << 34;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 38;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << 45;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 123;
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << 65;
    QTest::newRow("digit") << int(Qt::Key_7) << 0 << 55;
    QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103;
    QTest::newRow("Backtab is Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 9;
    QTest::newRow("unknown") << int(Qt::Key_Paste) << 0 << 0;
}

void UiHelpersTest::mapsKeys() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QCOMPARE(ui::MainWindow::keyCode(qtKey, Qt::KeyboardModifiers(modifiers)), code);
}

void UiHelpersTest::parsesCommandLine() {
    // Five arguments go in and four come out: the fifth is dropped without an error, while the
    // empty third one keeps its place, so the later ones do not move up.
    auto line = ui::parseCommandLine({"X0A1B", "PN1", "", "file.xpl", "extra"});
    QVERIFY(line.error.empty());
    QCOMPARE(line.hostArgs, (std::vector<std::string>{"X0A1B", "PN1", "", "file.xpl"}));
    QVERIFY(!line.help && !line.version && !line.screenshot);

    line = ui::parseCommandLine({"--screenshot", "/tmp/a.png", "0A"});
    QCOMPARE(line.screenshot.value(), std::string("/tmp/a.png"));
    QCOMPARE(line.hostArgs, std::vector<std::string>{"0A"});
    line = ui::parseCommandLine({"--screenshot=b.png"});
    QCOMPARE(line.screenshot.value(), std::string("b.png"));
    QVERIFY(ui::parseCommandLine({"--help"}).help);
    QVERIFY(ui::parseCommandLine({"0A", "--version"}).version);
    // After "--" an option is an ordinary argument, and the "--" itself is not handed on.
    line = ui::parseCommandLine({"--", "--help"});
    QVERIFY(!line.help);
    QCOMPARE(line.hostArgs, std::vector<std::string>{"--help"});
    QCOMPARE(ui::parseCommandLine({"-"}).hostArgs, std::vector<std::string>{"-"});
}

void UiHelpersTest::rejectsBadOptions() {
    QVERIFY(!ui::parseCommandLine({"--bogus"}).error.empty());
    QVERIFY(!ui::parseCommandLine({"--screenshot"}).error.empty());
    // quoted on the terminal with its control characters shown, not acted on
    QCOMPARE(ui::parseCommandLine({"--x\x1B]0;t\x07\xC2\x9B"}).error, std::string("unknown option --x?]0;t??"));
}

// The number stands in the printed text and in the form's caption prefix, so a new version has to
// be changed in both expectations.
void UiHelpersTest::versionTextIsTheCaptionsVersion() {
    QCOMPARE(ui::versionText(), std::string("zelmor 1.0.6.24\n"));
    // The braces matter: with round brackets around std::filesystem::path() this line would
    // declare a function. The platform is declared before the form and so is destroyed after it.
    HeadlessPlatform platform{std::filesystem::path()};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    const TFormZelmor& form = *formOwner;
    QCOMPARE(form.VersionPrefix, std::string("Ver.1.0.6.24 - "));
}

QTEST_MAIN(UiHelpersTest)
#include "ui_helpers_test.moc"
