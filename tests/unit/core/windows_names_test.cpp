// Names Windows takes for devices, and folders deeper than its old 260
// characters: both reach label files on every system (the tables run under
// Wine in make test-windows).
#include "core/label_paths.h"
#include "core/line_source.h"
#include "core/native_file.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

struct DeviceCase {
    const char* name;
    std::string file, device;
};

class DeviceNames : public testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceNames, AreKnownByName) {
    EXPECT_EQ(WindowsDeviceName(GetParam().file), GetParam().device);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DeviceNames,
    testing::Values(DeviceCase{"con", "CON", "CON"}, DeviceCase{"nul_xpl", "NUL.xpl", "NUL"},
                    DeviceCase{"lower_case", "com1.lbl", "COM1"}, DeviceCase{"mixed_case", "Lpt1.XPL", "LPT1"},
                    DeviceCase{"aux_two_dots", "aux.tar.gz", "AUX"}, DeviceCase{"prn", "prn", "PRN"},
                    DeviceCase{"com9", "COM9.xpl", "COM9"}, DeviceCase{"blank_before_dot", "CON .xpl", "CON"},
                    DeviceCase{"colon", "con:", "CON"}, DeviceCase{"in_folder", "Labels\\CON.xpl", "CON"},
                    DeviceCase{"in_posix_folder", "Labels/OEM/nul.lbl", "NUL"},
                    DeviceCase{"superscript", "COM\xC2\xB9.xpl", "COM\xC2\xB9"},
                    DeviceCase{"conin", "CONIN$", "CONIN$"},
                    // names that only look alike
                    DeviceCase{"com0", "COM0.xpl", ""}, DeviceCase{"com10", "COM10.xpl", ""},
                    DeviceCase{"longer", "CONSOLE.xpl", ""}, DeviceCase{"prefix", "xNUL.xpl", ""},
                    DeviceCase{"folder_only", "CON\\unit.xpl", ""}, DeviceCase{"empty", "", ""},
                    DeviceCase{"dot_first", ".nul", ""}, DeviceCase{"lpt", "LPT.xpl", ""}),
    [](const testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

TEST(DeviceNames, RefusalSaysWhy) {
    EXPECT_EQ(DeviceNameRefusal("Labels/COM1.lbl"), "COM1 is the name of a device on Windows, not of a file");
    EXPECT_EQ(DeviceNameRefusal("Labels/unit.lbl"), "");
}

// Refused before anything is opened: on Windows opening COM1 waits for the
// port and NUL reads as an empty file.
TEST(DeviceNames, LabelFileRefusedByName) {
    ScratchDir dir;
    for (const char* name : {"COM1.lbl", "NUL.xpl", "con.xpl", "Aux.lbl"}) {
        try {
            LineSource::fromFile(dir.path() / name);
            ADD_FAILURE() << name << " was opened";
        } catch (const LabelFileRefused& e) {
            EXPECT_NE(std::string(e.what()).find("is the name of a device on Windows, not of a file"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(DeviceNames, NameNothingUnderTheLabelFolder) {
    ScratchDir dir;
    fs::create_directories(dir.path() / "Labels");
    // on Windows this writes to the device, elsewhere to a file of that name
    std::ofstream(dir.path() / "Labels" / "unit.xpl") << "LC,00,0,Heater\n";
    EXPECT_TRUE(ResolveUnder(dir.path(), "Labels\\unit.xpl"));
    EXPECT_FALSE(ResolveUnder(dir.path(), "Labels\\NUL.xpl"));
    EXPECT_FALSE(ResolveUnder(dir.path(), "Labels\\com1.lbl"));
    EXPECT_FALSE(ResolveUnder(dir.path(), "CON\\unit.xpl"));
}

// A Labels folder deeper than 260 characters: the lookup finds its files,
// whatever their letter case, and they are read.
TEST(LongPaths, LabelFilesFoundAndRead) {
    ScratchDir dir;
    fs::path program = dir.path();
    for (int i = 0; i < 10; ++i) program /= "a-folder-name-of-some-length-" + std::to_string(i);
    const fs::path labels = program / "Labels" / "OEM";
    ASSERT_GT(labels.native().size(), 300u);
    std::error_code ec;
    fs::create_directories(native::LongPath(labels), ec);
    ASSERT_FALSE(ec) << ec.message();
    {
        std::ofstream out(native::LongPath(labels / "PN1-Unit.xpl"), std::ios::binary);
        out << "; deep\r\nLC,00,0,Heater\r\n";
        ASSERT_TRUE(out.good());
    }
    const auto folder = ResolveFolderUnder(program, "Labels");
    ASSERT_TRUE(folder);
    const auto found = ResolveUnder(*folder, "oem\\PN1-UNIT.XPL");
    ASSERT_TRUE(found);
    LineSource file = LineSource::fromFile(*found);
    EXPECT_EQ(file.readLine(), "; deep");
    EXPECT_EQ(file.readLine(), "LC,00,0,Heater");
}

TEST(LongPaths, ShortPathsStayAsTheyAre) {
    EXPECT_EQ(native::LongPath(fs::path("Labels") / "x.xpl"), fs::path("Labels") / "x.xpl");
}

// Only a mapped network drive's letter is replaced: a local or a made-up
// drive, a relative or a UNC name stay byte for byte (Windows asks the
// network provider, which knows none of these).
TEST(NetworkNames, PathsOnNoNetworkDriveStayAsTheyAre) {
    for (const char* path : {"C:\\Zelmor\\Labels\\PN12345.xpl", "Q:\\nothing\\here.lbl", "Labels/a.xpl",
                             "\\\\server\\share\\a.xpl", "/usr/share/a.xpl", "", "C:"})
        EXPECT_EQ(native::NetworkName(path), path);
}

}  // namespace
}  // namespace zelmor
