#include "core/file_io.h"
#include "core/line_source.h"
#include "tests/unit/links.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zelmor {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("zelmor-file-io-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The message of what `write` throws; "" when it throws nothing.
    template <typename F>
    static std::string failure(F write) {
        try {
            write();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    fs::path dir_;
};

// Nothing is written through a link: in a shared folder a link may lead to
// another user's file, the label file or the history. Refused, the link
// stays and its file is untouched; or (the exchange file, which the host
// owns by name) the link itself is replaced by a file.
TEST_F(FileIo, NeverWritesThroughALink) {
    struct Row {
        const char* name;
        AtLink atLink;
        const char* target;  // what the link names, from the folder; "shared" is a folder
        bool junction;       // a Windows junction to the folder "shared"
    };
    const Row rows[] = {
        {"a link to a file, refused", AtLink::Refuse, "labels.xpl", false},
        {"a link to a file, replaced", AtLink::Replace, "labels.xpl", false},
        {"a dangling link, refused", AtLink::Refuse, "none/nowhere.txt", false},
        {"a dangling link, replaced", AtLink::Replace, "none/nowhere.txt", false},
        {"a link to a folder, replaced", AtLink::Replace, "shared", false},
        {"a junction, refused", AtLink::Refuse, "shared", true},
        {"a junction, replaced", AtLink::Replace, "shared", true},
    };
    const fs::path name = dir_ / "from-rpk.txt";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "shared");
        write(dir_ / "labels.xpl", "LC,00,0,Heater on\r\n");
        write(dir_ / "shared/Zelmor.ini", "[Software]\r\n");
        const bool made = row.junction ? MakeJunction(dir_ / "shared", name) : MakeSymlink(row.target, name);
        if (!made) {
            // Windows' links need developer mode, and Wine makes neither kind
            std::cout << "skipped, the system made no " << (row.junction ? "junction" : "symbolic link") << ": "
                      << row.name << "\n";
            continue;
        }
        if (row.atLink == AtLink::Refuse) {
            EXPECT_EQ(failure([&] { WriteFileAtomic(name, "new"); }),
                      "Cannot write " + name.string() + ": it is a symbolic link, and files are not written through links");
            EXPECT_TRUE(fs::is_symlink(name) || row.junction);
        } else {
            EXPECT_TRUE(WriteFileAtomic(name, "new", AtLink::Replace));
            EXPECT_FALSE(fs::is_symlink(fs::symlink_status(name)));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
            EXPECT_EQ(read(name), "new");
        }
        EXPECT_EQ(read(dir_ / "labels.xpl"), "LC,00,0,Heater on\r\n");
        EXPECT_EQ(read(dir_ / "shared/Zelmor.ini"), "[Software]\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "shared"), {}), 1);
        EXPECT_FALSE(fs::exists(dir_ / "none"));
    }
}

// A link to a pipe is replaced like any link; the pipe is never opened, so
// nothing waits for a reader.
TEST_F(FileIo, ReplacesALinkToAPipeWithoutOpeningIt) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no FIFO among the files of a folder";
#else
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir_ / "from-rpk.txt");
    EXPECT_TRUE(WriteFileAtomic(dir_ / "from-rpk.txt", "new", AtLink::Replace));
    EXPECT_EQ(read(dir_ / "from-rpk.txt"), "new");
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
#endif
}

TEST_F(FileIo, KeepsThePermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no owner, group and other permission bits";
#endif
    write(dir_ / "from-rpk.txt", "old");
    fs::permissions(dir_ / "from-rpk.txt", fs::perms::owner_read | fs::perms::owner_write);
    WriteFileAtomic(dir_ / "from-rpk.txt", "new");
    EXPECT_EQ(read(dir_ / "from-rpk.txt"), "new");
    EXPECT_EQ(fs::status(dir_ / "from-rpk.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A pipe or a folder would be replaced by a plain file (or the rename fails
// with a puzzling reason): refused, naming the file, and left as it is.
TEST_F(FileIo, RefusesWhatIsNoRegularFile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no FIFO among the files of a folder";
#else
    const fs::path fifo = dir_ / "from-rpk.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(failure([&] { WriteFileAtomic(fifo, "x"); }),
              "Cannot write " + fifo.string() + ": it is not a regular file");
    EXPECT_TRUE(fs::is_fifo(fifo));
    fs::create_directory(dir_ / "Zelmor.ini");
    EXPECT_EQ(failure([&] { WriteFileAtomic(dir_ / "Zelmor.ini", "x"); }),
              "Cannot write " + (dir_ / "Zelmor.ini").string() + ": it is not a regular file");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2);
#endif
}

TEST_F(FileIo, RemovesStaleTemporariesOfItsOwnName) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"from-rpk.txt.tmp123456", "from-rpk.txt.tmp7", "from-rpk.txt.tmpx1", "from-rpk.txt",
                             "other.txt.tmp123456", "from-rpk.txt.tmp1234567"}) {
        write(dir_ / name, "x");
        fs::last_write_time(dir_ / name, old);
    }
    // a write of another window under way
    write(dir_ / "from-rpk.txt.tmp42", "x");
    RemoveStaleTemporaries(dir_ / "from-rpk.txt");
    EXPECT_FALSE(fs::exists(dir_ / "from-rpk.txt.tmp123456"));
    EXPECT_FALSE(fs::exists(dir_ / "from-rpk.txt.tmp7"));
    for (const char* kept :
         {"from-rpk.txt.tmpx1", "from-rpk.txt", "other.txt.tmp123456", "from-rpk.txt.tmp1234567", "from-rpk.txt.tmp42"})
        EXPECT_TRUE(fs::exists(dir_ / kept)) << kept;
}

// A pipe would block the reader for ever, /dev/zero never end, a huge file
// fill the memory: refused before a byte is read, with the reason.
TEST_F(FileIo, ReadsOnlyRegularFilesOfBoundedSize) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no FIFO among the files of a folder";
#else
    const fs::path fifo = dir_ / "pipe.xpl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = dir_ / "huge.xpl";
    write(huge, "");
    fs::resize_file(huge, LineSource::kMaxFileBytes + 1);  // sparse, takes no room
    struct Row {
        const char* name;
        fs::path path;
        std::string reason;
    };
    const Row rows[] = {
        {"pipe", fifo, ": it is not a regular file"},
        {"device", "/dev/zero", ": it is not a regular file"},
        {"folder", dir_, ": it is a directory"},
        {"larger than the bound", huge, ": it is larger than 256 MB"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(failure([&] { LineSource::fromFile(row.path); }),
                  "Cannot open label file " + row.path.string() + row.reason);
        std::string bytes;
        EXPECT_FALSE(ReadWholeFile(row.path, bytes));
    }
#endif
}

}  // namespace
}  // namespace zelmor
