// Label files too big for a scenario file: a line of a megabyte, a file of
// several megabytes. The editor reads them, says what went wrong in a message
// a user can read, and keeps working.
#include "form/window.h"
#include "form/headless_platform.h"
#include "core/line_source.h"
#include "core/text.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = 1024 * 1024;
// What a message box can show and a user can still read.
constexpr std::size_t kReadableMessage = 1000;

class BadLabelFile : public ::testing::Test {
  protected:
    static fs::path withLabels(const fs::path& dir) {
        fs::create_directories(dir / "Labels");
        return dir;
    }

    void label(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / "Labels" / name, std::ios::binary) << bytes;
    }
    // Started by a host whose label file is Labels/temp.xpl.
    TFormZelmor& startWith(const std::string& bytes) {
        label("temp.xpl", bytes);
        form_.start({"0A1B2C", "PN1", "UNIT"});
        return form_;
    }
    TFormZelmor& openByHand(const std::string& bytes) {
        label("open.xpl", bytes);
        form_.start({});
        form_.userType("Edit2", "0A1B2C");
        platform_.queueDialogAnswer("Labels/open.xpl");
        form_.userClick("Button2");
        return form_;
    }
    std::vector<std::string> messages() { return platform_.takeMessages(); }

    ScratchDir scratch_{"zelmor-bad-input"};
    fs::path dir_ = withLabels(scratch_.path());
    HeadlessPlatform platform_{dir_};
    std::unique_ptr<TFormZelmor> formOwner_ = makeForm(platform_);
    TFormZelmor& form_ = *formOwner_;
};

void expectReadable(const std::vector<std::string>& messages) {
    for (const std::string& m : messages) {
        EXPECT_LE(m.size(), kReadableMessage) << m.substr(0, 100);
        EXPECT_EQ(m.find('\0'), std::string::npos);
    }
}

TEST_F(BadLabelFile, MegabyteBitTextIsKeptToTheBound) {
    TFormZelmor& f = startWith("; header\r\nLC,00,0," + std::string(kMegabyte, 'A') + "\r\nLC,00,1,Fan\r\n;\r\n");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.ByteLabels[0].Text[0].size(), kMaxLabelTextBytes);
    EXPECT_EQ(f.Label12->text(), "Fan");
}

TEST_F(BadLabelFile, MegabyteCommentIsPassedOver) {
    TFormZelmor& f = startWith("; header\r\n;" + std::string(kMegabyte, 'x') + "\r\nLC,00,1,Fan\r\n;\r\n");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.Label12->text(), "Fan");
}

TEST_F(BadLabelFile, MegabyteNumberAtStartupGivesAShortMessage) {
    TFormZelmor& f = startWith("; header\r\nLC,00,1,Fan\r\nLC,00,0-7," + std::string(kMegabyte, '9') + ",Big\r\n;\r\n");
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind(" Line: ", 0), 0u) << shown[0].substr(0, 100);
    expectReadable(shown);
    EXPECT_EQ(f.Label12->text(), "Fan");
    EXPECT_EQ(f.Edit2->text(), "0A1B2C");
}

TEST_F(BadLabelFile, MegabyteLineInHandAtStartupGivesAShortMessage) {
    TFormZelmor& f = startWith("; header\r\nLC,00,1,Fan\r\nLC,0A,0," + std::string(kMegabyte, 'A') + "\r\n;\r\n");
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind(" Line: 0,AAAA", 0), 0u) << shown[0].substr(0, 100);
    expectReadable(shown);
    EXPECT_EQ(f.Label12->text(), "Fan");
}

TEST_F(BadLabelFile, MegabyteNumberByHandGivesAShortMessage) {
    TFormZelmor& f = openByHand("LC,00,1,Fan\r\nLC,00,0-7," + std::string(kMegabyte, '9') + ",Big\r\n;\r\n");
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("is not a valid integer value"), std::string::npos) << shown[0].substr(0, 100);
    expectReadable(shown);
    EXPECT_EQ(f.Edit2->text(), "0A1B2C");
}

TEST_F(BadLabelFile, BinaryFileByHandGivesAReadableMessage) {
    openByHand(std::string("LC,\0\0,0,x\r\nLC,00,0~\0\xff,00,y\r\n;\r\n", 28));
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("is not a valid integer value"), std::string::npos);
    expectReadable(shown);
}

// Eight megabytes of field lines for one byte: only 53 fit, the rest are
// passed over, and the window goes on.
TEST_F(BadLabelFile, SeveralMegabytesOfFieldLines) {
    std::string bytes = "; header\r\n";
    while (bytes.size() < 8 * kMegabyte) bytes += "LC,00,0~1,01,One option of many for byte zero\r\n";
    bytes += ";\r\n";
    TFormZelmor& f = startWith(bytes);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.ByteLabels[0].Text[60], "01,One option of many for byte zero");
    f.userClick("E_Byte0");
    EXPECT_EQ(f.ComboBox1->count(), 53);
    f.userClose();
    EXPECT_TRUE(f.closed());
}

// Blank lines ahead of the section: whether only blanks remain must not be
// asked of the whole rest of the file again for every line.
TEST_F(BadLabelFile, ManyBlankLinesBeforeTheSection) {
    std::string bytes = "; header\r\n";
    for (int i = 0; i < 400000; ++i) bytes += " \r\n";
    bytes += "LC,00,1,Fan\r\nLC,00,2,Light\r\n;\r\n";
    TFormZelmor& f = startWith(bytes);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.Label12->text(), "Fan");
}

}  // namespace
}  // namespace zelmor
