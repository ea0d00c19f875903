#include "core/settings.h"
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

// A section line without its "]" is read up to a "]" lines further on; the
// file it would be saved as reads differently, so the close leaves it alone.
TEST_F(SettingsFile, FileThatWouldReadDifferentlyIsLeftAlone) {
    const std::string broken = "[SoScreen-x=1\r\nScreen-x=2\r\nscreen-X=x\r\neen-X=x\r\n";
    write(broken);
    Settings settings(ini());
    settings.writeInteger("Software", "Screen-x", 7);
    EXPECT_THROW(settings.save(), std::runtime_error);
    EXPECT_EQ(read(), broken);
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
