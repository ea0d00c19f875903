// The sheet's contents, its text, the name the window proposes and the
// writing of its file.
#include "describe/sheet.h"

#include "core/native_file.h"
#include "describe/companion_view.h"
#include "tests/unit/links.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

const std::string kUnit = std::string(ZELMOR_SOURCE_DIR) + "/samples/Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl";

// Takes the path from codings to sheet contents that the tests below share. Mind the argument
// order: build() wants the present description first, changesText() the earlier one. Swapped, "off
// -> on" would read the other way round.
sheet::Contents sampleContents(const std::string& coding, const std::string& received,
                               const std::string& module = "PN12345 CONTROLLER-UNIT-A") {
    const CodingDescription now = companion::describe(coding, kUnit);
    const CodingDescription before = companion::describe(received, kUnit);
    return sheet::contents({module, "Labels/PN12345.xpl", "2026-12-16"}, overview::build(now, &before),
                           overview::changesText(before, now));
}

// Names only the label file and leaves the other program files empty, for tests in which those
// play no part.
sheet::ProgramFiles withLabels(const fs::path& labelFile) {
    sheet::ProgramFiles own;
    own.labelFile = labelFile;
    return own;
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened yields an empty
// string, so comparing with non-empty text also proves that the file exists.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PrintableCase {
    const char* name;
    std::string in, out;
};

class Printable : public testing::TestWithParam<PrintableCase> {};

TEST_P(Printable, ShowsControlsAsQuestionMarks) {
    EXPECT_EQ(sheet::printable(GetParam().in), GetParam().out);
}

// Marks are counted per character, not per byte: CR LF gives two, while the two bytes C2 85, one
// control character in UTF-8, give one. The "nul" case passes its length because a plain literal
// would end at the zero byte. Bytes FC DF are no valid UTF-8, so they are taken as Windows-1252
// and come out as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Sheet, Printable,
    testing::Values(PrintableCase{"plain", "Heater on", "Heater on"},
                    PrintableCase{"escape", "PN\x1b[31m red", "PN?[31m red"},
                    PrintableCase{"bell_and_delete", "a\ab\x7f", "a?b?"}, PrintableCase{"line_end", "a\r\nb", "a??b"},
                    PrintableCase{"tab_kept", "a\tb", "a\tb"}, PrintableCase{"nul", std::string("a\0b", 3), "a?b"},
                    // label bytes that are no UTF-8 read as the window reads them
                    PrintableCase{"windows_1252", "Gr\xfc\xdf", "Gr\xc3\xbc\xc3\x9f"},
                    PrintableCase{"utf8_kept", "Gr\xc3\xbc\xc3\x9f", "Gr\xc3\xbc\xc3\x9f"},
                    PrintableCase{"c1_control", "a\xc2\x85z", "a?z"}),
    [](const testing::TestParamInfo<PrintableCase>& info) { return std::string(info.param.name); });

// Sends an escape sequence in through the module name and then scans the finished page, so a
// control byte arriving by another way, such as a label, fails here too. Line feeds and tabs are
// allowed.
TEST(Sheet, ControlBytesOfModuleAndLabelsReachNoPage) {
    const sheet::Contents c = sampleContents("031005210580", "001005210000", "PN\x1b]0;title\a X");
    EXPECT_EQ(c.heading.module, "PN?]0;title? X");
    const std::string page = sheet::html(c);
    for (char ch : page) {
        // Where char is signed, a UTF-8 byte of 0x80 or more would be negative and pass for a
        // control byte below 0x20.
        const auto u = static_cast<unsigned char>(ch);
        EXPECT_FALSE((u < 0x20 && ch != '\n' && ch != '\t') || u == 0x7f) << "control byte " << int(u);
    }
}

TEST(Sheet, OverrideBitsAreMarkedSetOrClear) {
    // byte 0 bit 7 and byte 2 bit 3 are override bits; 0x83 sets bit 7
    const sheet::Contents c = sampleContents("831005210580", "001005210000");
    ASSERT_EQ(c.map.size(), 6u);
    // The cells run as the bits are written, highest first: bit n is at index 7 - n. So bit 7 is
    // bits[0], and bit 3 of byte 2 is bits[4].
    const sheet::MapCell& bit7 = c.map[0].bits[0];
    EXPECT_TRUE(bit7.set);
    EXPECT_TRUE(bit7.override);
    EXPECT_EQ(bit7.fill, sheet::Fill::Changed);
    // Byte 2 is 05, binary 0000 0101, so bit 3 is clear: the override mark must not depend on the
    // bit being set.
    const sheet::MapCell& byte2bit3 = c.map[2].bits[4];
    EXPECT_FALSE(byte2bit3.set);
    EXPECT_TRUE(byte2bit3.override);
    EXPECT_FALSE(c.map[0].bits[1].override);
    // Bit 7 of byte 0 goes from 0 to 1, so one cell carries all three classes, and the star stands
    // for the change, not for the override.
    EXPECT_NE(sheet::html(c).find("<td class=\"changed named override\">1*</td>"), std::string::npos);
    EXPECT_NE(c.legend.find("red frame marks an override bit"), std::string::npos);
}

// Printed in black and white the map keeps what its colours say: a changed
// bit carries a "*"; on paper every table repeats its heads on each page and
// the colours are printed, not left out.
TEST(Sheet, APrintKeepsWhatTheColoursSay) {
    const sheet::Contents c = sampleContents("031005210580", "001005210000");
    ASSERT_EQ(c.map.size(), 6u);
    EXPECT_EQ(sheet::cellText(c.map[0].bits[7]), "1*");  // byte 0 bit 0: off -> on
    EXPECT_EQ(sheet::cellText(c.map[0].bits[0]), "0");   // bit 7 as received
    EXPECT_EQ(sheet::cellText(c.map[1].bits[3]), "1");   // byte 1 bit 4 set as received
    EXPECT_NE(c.legend.find("Orange, * after the digit: differs"), std::string::npos);
    const std::string page = sheet::html(c);
    std::size_t tables = 0, heads = 0;
    // The search is for "<table" without the closing bracket, so a table with attributes counts
    // too. Stepping one past each find keeps the loop from finding the same place for ever.
    for (std::size_t at = 0; (at = page.find("<table", at)) != std::string::npos; ++at) ++tables;
    for (std::size_t at = 0; (at = page.find("<thead>", at)) != std::string::npos; ++at) ++heads;
    EXPECT_EQ(tables, 3u);
    EXPECT_EQ(heads, tables);
    EXPECT_NE(page.find("@media print"), std::string::npos);
    EXPECT_NE(page.find("print-color-adjust: exact"), std::string::npos);
}

// The changes arrive as one text and are split into lines; a line feed left in an entry would show
// a wrong split.
TEST(Sheet, ChangesAreOneLineEach) {
    const sheet::Contents c = sampleContents("031005210580", "001005210000");
    ASSERT_FALSE(c.changes.empty());
    EXPECT_EQ(c.changes[0], "byte 0 bit 0 \"Heater on\": off -> on");
    for (const std::string& line : c.changes) EXPECT_EQ(line.find('\n'), std::string::npos);
}

struct NameCase {
    const char* name;
    std::string module, out;
};

class ProposedName : public testing::TestWithParam<NameCase> {};

TEST_P(ProposedName, IsModuleAndDay) {
    EXPECT_EQ(sheet::proposedName(GetParam().module, "2026-12-16"), GetParam().out);
}

// Characters that Windows forbids in file names become "-", as do blanks between words. What would
// leave a stray dash or dot at either end goes: "..PN." and "PN" plus a control byte both give
// "PN" before the day. A module of nothing but blanks falls back to "coding", like an empty one.
INSTANTIATE_TEST_SUITE_P(
    Sheet, ProposedName,
    testing::Values(NameCase{"module", "PN12345 CONTROLLER-UNIT-A", "PN12345-CONTROLLER-UNIT-A-2026-12-16.pdf"},
                    NameCase{"none", "", "coding-2026-12-16.pdf"}, NameCase{"blanks", "  ", "coding-2026-12-16.pdf"},
                    NameCase{"separators", "A/B\\C:D*E?F\"G<H>I|J", "A-B-C-D-E-F-G-H-I-J-2026-12-16.pdf"},
                    NameCase{"control", "PN\x1b", "PN-2026-12-16.pdf"}, NameCase{"dots", "..PN.", "PN-2026-12-16.pdf"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// ---- the file

TEST(SheetFile, IsWrittenAndReplaced) {
    ScratchDir dir;
    const fs::path out = dir.path() / "s.html";
    sheet::writeFile(out, "one", withLabels(kUnit));
    sheet::writeFile(out, "two", withLabels(kUnit));
    EXPECT_EQ(readAll(out), "two");
}

// The path is given both as target and as label file. The message is checked as well as the throw,
// since a write that failed for some other reason would throw too; the last check shows that
// refusal comes before the file is truncated.
TEST(SheetFile, TheLabelFileIsRefused) {
    ScratchDir dir;
    const fs::path labels = dir.path() / "l.xpl";
    std::ofstream(labels, std::ios::binary) << "LC,00,0,Heater on\n";
    try {
        sheet::writeFile(labels, "sheet", withLabels(labels));
        FAIL() << "the label file was written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("it is the label file"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readAll(labels), "LC,00,0,Heater on\n");
}

// The folder bears the name of a plausible sheet, so only its kind can give it away. It must still
// be a folder afterwards, not removed to make room.
TEST(SheetFile, AFolderIsRefused) {
    ScratchDir dir;
    fs::create_directory(dir.path() / "s.pdf");
    try {
        sheet::writeFile(dir.path() / "s.pdf", "sheet", withLabels(kUnit));
        FAIL() << "a folder was written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("it is not a regular file"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "s.pdf"));
}

// The program's own files are known by identity, not by name: a second name
// (a hard link), a path through "..", a link to one. Each is refused naming
// the file, and every file stays as it was; links are never written through.
TEST(SheetFile, TheProgramsOwnFilesAreRefusedWhateverNameReachesThem) {
    ScratchDir dir;
    const fs::path prog = dir.path() / "prog";
    fs::create_directories(prog / "Labels");
    fs::create_directories(dir.path() / "out/sub");
    // The exchange and settings files have no entry here, yet the rows below expect them to be
    // recognised: they have to be found through programDir.
    sheet::ProgramFiles own;
    own.programDir = prog;
    own.labelFile = prog / "Labels/l.xpl";
    own.programFile = prog / "zelmor.exe";
    own.historyFile = prog / "Zelmor-history.sqlite";
    const char* files[] = {"Labels/l.xpl", "zelmor.exe", "from-rpk.txt", "Zelmor.ini", "Zelmor-history.sqlite",
                           "Zelmor-history.sqlite-wal"};
    // Each file holds its own name as content, so one comparison per file shows later whether it
    // was overwritten or swapped.
    for (const char* name : files) std::ofstream(prog / name, std::ios::binary) << name;
    struct Row {
        const char* name;
        const char* of;  // the program's file it reaches
        // Hard gives the file a second name, Dots reaches it by a roundabout path, Link makes a
        // symbolic link to it. The first two are the file itself ("it is"), a link only "leads to"
        // it.
        enum { Hard, Dots, Link } how;
        const char* reason;
    };
    const Row rows[] = {
        {"a second name of the exchange file", "from-rpk.txt", Row::Hard, "it is the exchange file "},
        {"a second name of the settings file", "Zelmor.ini", Row::Hard, "it is the settings file "},
        {"a second name of the program", "zelmor.exe", Row::Hard, "it is the program "},
        {"a second name of the history", "Zelmor-history.sqlite", Row::Hard, "it is the history file "},
        {"the label file through ..", "Labels/l.xpl", Row::Dots, "it is the label file "},
        {"the settings file through ..", "Zelmor.ini", Row::Dots, "it is the settings file "},
        {"a link to the exchange file", "from-rpk.txt", Row::Link, "it leads to the exchange file "},
        {"a link to the history's journal", "Zelmor-history.sqlite-wal", Row::Link,
         "it leads to a journal file of the history "},
        {"a link to the label file", "Labels/l.xpl", Row::Link, "it leads to the label file "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = prog / row.of;
        fs::path out = dir.path() / "out/s.pdf";
        // The rows share one output name, and making a link fails if the name is taken. Removing
        // it drops the previous row's link only; the program's file stays.
        fs::remove(out);
        std::error_code ec;
        if (row.how == Row::Hard) fs::create_hard_link(file, out, ec);
        // Making symbolic links may be denied, on Windows for instance, so such a row is skipped
        // with a note instead of failing the test.
        if (row.how == Row::Link && !MakeSymlink(file, out)) {
            std::cout << "skipped, the system made no symbolic link: " << row.name << "\n";
            continue;
        }
        // Climbs from out/sub to the scratch folder and down into prog. The folder out/sub was
        // created above because POSIX systems resolve ".." only through folders that exist.
        if (row.how == Row::Dots) out = dir.path() / "out/sub/../../prog" / row.of;
        ASSERT_FALSE(ec) << ec.message();
        try {
            sheet::writeFile(out, "sheet", own);
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error& e) {
            // The whole message is compared: it gives the output path as the caller wrote it, dots
            // included, then the program's file by its plain path.
            EXPECT_EQ(std::string(e.what()), "Cannot write " + out.string() + ": " + row.reason + file.string());
        }
        // Checks the full set after each row, so damage to a file other than the row's own is
        // caught, and at the row that did it.
        for (const char* name : files) EXPECT_EQ(readAll(prog / name), name) << name;
    }
    // a link to any other file is refused too, and so is one that leads nowhere
    std::ofstream(dir.path() / "out/other.pdf") << "other";
    // The targets are relative and so resolve from the link's own folder, out. Nothing named
    // nowhere.pdf exists: a write through that link would create it, which the check after the
    // loop would notice.
    for (const char* target : {"other.pdf", "nowhere.pdf"}) {
        const fs::path out = dir.path() / "out" / (std::string("to-") + target);
        if (!MakeSymlink(target, out)) continue;
        try {
            sheet::writeFile(out, "sheet", own);
            ADD_FAILURE() << "written through a link to " << target;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot write " + out.string() + ": it is a symbolic link, and files are not written through links");
        }
    }
    EXPECT_EQ(readAll(dir.path() / "out/other.pdf"), "other");
    EXPECT_FALSE(fs::exists(dir.path() / "out/nowhere.pdf"));
    // a new file of a name of its own is written
    sheet::writeFile(dir.path() / "out/new.pdf", "sheet", own);
    // Shows that the refusals do not go too far: with the same program files set, an ordinary new
    // name still gets its sheet.
    EXPECT_EQ(readAll(dir.path() / "out/new.pdf"), "sheet");
}

}  // namespace
}  // namespace zelmor
