#include "core/settings.h"
#include "tests/unit/links.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
  protected:
    fs::path ini() const { return dir_ / "Zelmor.ini"; }
    void write(const std::string& bytes) const { std::ofstream(ini(), std::ios::binary) << bytes; }
    std::string read() const {
        std::ifstream in(ini(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    ScratchDir scratch_{"zelmor-settings"};
    fs::path dir_ = scratch_.path();
};

struct LastDirRow {
    const char* name;
    std::string written;
    std::string readBack;
};

// A folder name with a line end would start a new line in the file, and
// that line would read as a key of its own.
TEST_F(SettingsFile, LastDirWithLineEndKeepsTheOldValue) {
    const LastDirRow rows[] = {
        {"plain folder", "/home/user/labels/", "/home/user/labels/"},
        {"blanks and equals", "/a b=c; d/", "/a b=c; d/"},
        {"CR LF injects a key", "/a\r\nScreen-x=999/", "/old/"},
        {"lone LF", "/a\nOEM-dir=../x/", "/old/"},
        {"lone CR", "/a\rb/", "/old/"},
        {"other control character", "/a\x1A\x1B\x7F/", "/old/"},
        {"tab inside", "/a\tb/", "/a\tb/"},
    };
    for (const LastDirRow& row : rows) {
        SCOPED_TRACE(row.name);
        write("[Software]\r\nScreen-x=5\r\nLast-dir=/old/\r\n");
        Settings settings(ini());
        settings.writeString("Software", "Last-dir", row.written);
        settings.save();
        const Settings reread(ini());
        EXPECT_EQ(reread.readString("Software", "Last-dir", "missing"), row.readBack);
        EXPECT_EQ(reread.readInteger("Software", "Screen-x", 0), 5);
        EXPECT_EQ(reread.readString("Software", "OEM-dir", "missing"), "missing");
    }
}

// A settings file that is a link (to a file shared with another user, or
// to any file of theirs) is never written through; the link and its file
// stay as they were and the save says why.
TEST_F(SettingsFile, ALinkIsNotWrittenThrough) {
    const std::filesystem::path shared = ini().parent_path() / "shared.ini";
    std::ofstream(shared, std::ios::binary) << "[Software]\r\nScreen-x=5\r\n";
    if (!MakeSymlink("shared.ini", ini())) GTEST_SKIP() << "the system makes no symbolic link here";
    Settings settings(ini());
    EXPECT_EQ(settings.readInteger("Software", "Screen-x", 0), 5);
    settings.writeInteger("Software", "Screen-x", 7);
    try {
        settings.save();
        ADD_FAILURE() << "written through the link";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write " + ini().string() +
                                             ": it is a symbolic link, and files are not written through links");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(ini()));
    std::ifstream in(shared, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Software]\r\nScreen-x=5\r\n");
}

TEST_F(SettingsFile, OtherSectionsAndCommentsStay) {
    write("; kept\r\n[Other]\r\nk=v\r\n\r\n[Software]\r\nScreen-x=5\r\n");
    Settings settings(ini());
    settings.writeInteger("Software", "Screen-x", 7);
    settings.save();
    const Settings reread(ini());
    EXPECT_EQ(reread.readString("Other", "k", "missing"), "v");
    EXPECT_EQ(reread.readInteger("Software", "Screen-x", 0), 7);
    EXPECT_NE(read().find("; kept\r\n"), std::string::npos);
}

// A section line without its "]" is no section: the file is changed only
// where the editor's own key goes, and all it held before stays byte for byte.
TEST_F(SettingsFile, BrokenSectionLineStaysAsItWas) {
    const std::string broken = "[SoScreen-x=1\r\nScreen-x=2\r\nscreen-X=x\r\neen-X=x\r\n";
    write(broken);
    Settings settings(ini());
    settings.writeInteger("Software", "Screen-x", 7);
    settings.save();
    EXPECT_EQ(read(), broken + "[Software]\r\nScreen-x=7\r\n");
}

struct KeepRow {
    const char* name;
    std::string before;
    std::string after;  // once Screen-x is 7 and Last-dir /new/
};

// A settings file shared with other tools keeps every byte that is not the
// editor's own keys' values.
TEST_F(SettingsFile, OnlyTheEditorsValuesChange) {
    const KeepRow rows[] = {
        {"byte-order mark, spacing, comments",
         "\xEF\xBB\xBF; top\r\n[ Host Section ]\r\nname with spaces  =  4\r\n# moved?\r\n[Software]\r\n"
         "Screen-x = 150 ; left\r\nLast-dir=/old/\r\n; ends the section\r\n",
         "\xEF\xBB\xBF; top\r\n[ Host Section ]\r\nname with spaces  =  4\r\n# moved?\r\n[Software]\r\n"
         "Screen-x = 7 ; left\r\nLast-dir=/new/\r\n; ends the section\r\n"},
        {"sections differing in case and lines without =",
         "[Other]\nk=v\n[other]\nk=w\nno equals here\n[SOFTWARE]\nscreen-x=1\n\n[Last]\nz=1",
         "[Other]\nk=v\n[other]\nk=w\nno equals here\n[SOFTWARE]\nscreen-x=7\nLast-dir=/new/\n\n[Last]\nz=1"},
        {"no Software section, last line without its end", "[Other]\r\nk=v",
         "[Other]\r\nk=v\r\n[Software]\r\nScreen-x=7\r\nLast-dir=/new/\r\n"},
        {"repeated key: the first takes the value, the others go", "[Software]\r\nScreen-x=1\r\nScreen-x=2\r\n",
         "[Software]\r\nScreen-x=7\r\nLast-dir=/new/\r\n"},
        {"new file", "", "[Software]\r\nScreen-x=7\r\nLast-dir=/new/\r\n"},
        // found by the settings fuzzer: a repeated key removed after a lone CR took the blank line with it
        {"repeated key after a lone CR", "[Software]\rLast-dir=\rLast-dir=\n\nt",
         "[Software]\rLast-dir=/new/\n\nt\rScreen-x=7\r"},
        // found by the settings fuzzer: a byte-order mark alone got a line end of its own
        {"a byte-order mark alone", "\xEF\xBB\xBF", "\xEF\xBB\xBF[Software]\r\nScreen-x=7\r\nLast-dir=/new/\r\n"},
        // found by the settings fuzzer: an added key's lone CR joined the blank line's LF
        {"lone CR line ends before a blank LF line", "[Software]\rScreen-x=1\r\n\n",
         "[Software]\rScreen-x=7\r\nLast-dir=/new/\r\n\n"},
    };
    for (const KeepRow& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(ini());
        if (!row.before.empty()) write(row.before);
        Settings settings(ini());
        settings.writeInteger("Software", "Screen-x", 7);
        settings.writeString("Software", "Last-dir", "/new/");
        settings.save();
        EXPECT_EQ(read(), row.after);
    }
}

struct NumberRow {
    const char* name;
    std::string value;
    int read;
};

// As the platform's own INI reader: the value's leading number counts.
TEST_F(SettingsFile, IntegersAreTheLeadingNumber) {
    const NumberRow rows[] = {
        {"plain", "150", 150},
        {"with a comment after it", "150 ; left", 150},
        {"hexadecimal", "0x96", 150},
        {"dollar hexadecimal", "$96", 150},
        {"negative", "-5", -5},
        {"no number", "left", 200},
        {"bare x is no hexadecimal", "x96", 200},
        {"a comment right after it", "150;left", 150},
        {"letters joined to the number", "-50x", 200},
        {"hexadecimal with a stray letter", "0x96g", 200},
        {"out of range", "99999999999999999999", 200},
    };
    for (const NumberRow& row : rows) {
        SCOPED_TRACE(row.name);
        write("[Software]\r\nScreen-x = " + row.value + "\r\n");
        EXPECT_EQ(Settings(ini()).readInteger("Software", "Screen-x", 200), row.read);
    }
}

// Read and written back with the values it holds, a file is not touched.
TEST_F(SettingsFile, UnchangedValuesLeaveTheFileAlone) {
    const std::string text = "[software]\r\nSCREEN-X = 0150 ; left\r\nScreen-y=$96\r\nLast-dir = /a b/\r\n";
    write(text);
    Settings settings(ini());
    settings.writeInteger("Software", "Screen-x", settings.readInteger("Software", "Screen-x", 0));
    settings.writeInteger("Software", "Screen-y", settings.readInteger("Software", "Screen-y", 0));
    settings.writeString("Software", "Last-dir", settings.readString("Software", "Last-dir", ""));
    settings.save();
    EXPECT_EQ(read(), text);
}

struct RoundTripRow {
    const char* name;
    std::string before;
    std::string after;  // once the values read are written back and Screen-x moves by 10
};

// Read, written back and moved as the close does: a value that reads as no
// number is replaced whole, so nothing of it stays beside the new number;
// a lone CR ends the line (as the platform's reader takes it too), and what
// follows it stays as a line of its own.
TEST_F(SettingsFile, AValueThatIsNoNumberIsReplacedWhole) {
    const RoundTripRow rows[] = {
        // found by the settings fuzzer: "-57x" was written, the "x" kept beside the new number
        {"letters joined to the number, then a lone CR", "[Software]\r\nScreen-x=-50x\re\r\nScreen-y=5\r\n",
         "[Software]\r\nScreen-x=210\re\r\nScreen-y=5\r\n"},
        {"a comment after blanks stays", "[Software]\r\nScreen-x=150 ; left\r\nScreen-y=5\r\n",
         "[Software]\r\nScreen-x=160 ; left\r\nScreen-y=5\r\n"},
        {"a sign alone", "[Software]\nScreen-x=-\nScreen-y=5\n", "[Software]\nScreen-x=210\nScreen-y=5\n"},
    };
    for (const RoundTripRow& row : rows) {
        SCOPED_TRACE(row.name);
        write(row.before);
        Settings settings(ini());
        const int x = settings.readInteger("Software", "Screen-x", 200);
        settings.writeInteger("Software", "Screen-x", x);
        settings.writeInteger("Software", "Screen-y", settings.readInteger("Software", "Screen-y", 320));
        settings.writeInteger("Software", "Screen-x", x + 10);
        settings.save();
        EXPECT_EQ(read(), row.after);
        EXPECT_EQ(Settings(ini()).readInteger("Software", "Screen-x", 0), x + 10);
    }
}

// A file that cannot be read whole is not replaced by the defaults.
TEST_F(SettingsFile, UnreadableFileIsNotWritten) {
    write("[Other]\r\nk=v\r\n[Software]\r\nLast-dir=/kept/\r\n");
    fs::permissions(ini(), fs::perms::owner_write);
    Settings settings(ini());
    if (std::ifstream(ini()).good()) GTEST_SKIP() << "running with the power to read any file";
    settings.writeInteger("Software", "Screen-x", 7);
    EXPECT_THROW(settings.save(), std::runtime_error);
    fs::permissions(ini(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read(), "[Other]\r\nk=v\r\n[Software]\r\nLast-dir=/kept/\r\n");
}

// Larger than any settings file of ours: read as missing, left as it is.
TEST_F(SettingsFile, HugeFileIsNotWritten) {
    const std::string huge = "[Software]\r\nLast-dir=/kept/\r\n" + std::string(2 << 20, ';');
    write(huge);
    Settings settings(ini());
    EXPECT_EQ(settings.readString("Software", "Last-dir", "none"), "none");
    settings.writeInteger("Software", "Screen-x", 7);
    EXPECT_THROW(settings.save(), std::runtime_error);
    EXPECT_EQ(read(), huge);
}

TEST_F(SettingsFile, BinaryFileReadsEmptyAndIsLeftAlone) {
    const std::string utf16("\xff\xfe[\0S\0]\0\r\0\n\0", 12);
    write(utf16);
    Settings settings(ini());
    EXPECT_EQ(settings.readInteger("S", "x", 4), 4);
    settings.writeInteger("Software", "Screen-x", 7);
    EXPECT_THROW(settings.save(), std::runtime_error);
    EXPECT_EQ(read(), utf16);
}

}  // namespace
}  // namespace zelmor
