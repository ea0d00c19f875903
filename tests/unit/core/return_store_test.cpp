/*
 * Checks four helpers with fixed inputs and exact results: a digest, the choice of the history
 * file's path, the joining of change lines and the rewriting of a timestamp. Only the path test
 * touches the disk: it rewrites one settings file in a scratch folder for each row, loads it anew
 * and asks for the path. The tests share no state, so they can run in any order.
 */
#include "core/return_store.h"
#include "core/settings.h"
#include "core/sha256.h"
#include "../scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace zelmor {
namespace {

// The million bytes are exactly 15625 blocks of 64, so the padding has to fill a block of its own.
TEST(Sha256Hex, KnownDigests) {
    struct Row {
        std::string input;
        const char* digest;
    } rows[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first padded block
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // A failure prints the length, since the last input would flood the log.
    for (const Row& row : rows) EXPECT_EQ(Sha256Hex(row.input), row.digest) << row.input.size() << " bytes";
}

TEST(HistoryFilePath, FromTheSettings) {
    ScratchDir dir;
    const auto ini = dir.path() / "Zelmor.ini";
    struct Row {
        std::string file;
        std::filesystem::path expected;
        // An empty expected path alone is ambiguous: it stands both for a history switched off and
        // for a refused name. This flag tells the two apart.
        bool refused = false;
    } rows[] = {
        {"", dir.path() / "Zelmor-history.sqlite"},
        {"[Software]\r\nHistory-file=\r\n", {}},
        {"[Software]\r\nHistory-file=other.db\r\n", dir.path() / "other.db"},
        {"[software]\r\nhistory-file=" + (dir.path() / "abs.sqlite").generic_string() + "\r\n",
         dir.path() / "abs.sqlite"},
        // read as the settings file reads a text: quotes, a trailing comment, blanks
        {"[Software]\r\nHistory-file=\"\"\r\n", {}},
        {"[Software]\r\nHistory-file= ; off\r\n", {}},
        {"[Software]\r\nHistory-file=; off\r\n", {}},
        {"[Software]\r\nHistory-file = records.sqlite ; mine\r\n", dir.path() / "records.sqlite"},
        {"[Software]\r\nHistory-file=\"my records.sqlite\" ; mine\r\n", dir.path() / "my records.sqlite"},
        {"[Software]\r\nHistory-file=a;b.sqlite\r\n", dir.path() / "a;b.sqlite"},
        // a name that leads out of the program's folder
        {"[Software]\r\nHistory-file=../escaped.sqlite\r\n", {}, true},
        {"[Software]\r\nHistory-file=records\\..\\..\\escaped.sqlite\r\n", {}, true},
        {"[Software]\r\nHistory-file=" + (dir.path() / ".." / "escaped.sqlite").generic_string() + "\r\n", {}, true},
    };
    for (const Row& row : rows) {
        // The temporary stream closes at the end of this statement, so the row's bytes are on disk
        // before Settings reads them.
        std::ofstream(ini, std::ios::binary | std::ios::trunc) << row.file;
        std::string refused;
        EXPECT_EQ(HistoryFilePath(Settings(ini), dir.path(), &refused), row.expected) << row.file;
        EXPECT_EQ(refused.empty(), !row.refused) << row.file << ": " << refused;
        if (row.refused) {
            EXPECT_NE(refused.find("leads out of the program's folder"), std::string::npos) << refused;
        }
    }
}

// The last case shows that a carriage return and a blank line leave no trace: two line ends in a
// row still give one "; ".
TEST(ChangesOnOneLine, JoinsTheLines) {
    EXPECT_EQ(ChangesOnOneLine(""), "");
    EXPECT_EQ(ChangesOnOneLine("a\n"), "a");
    EXPECT_EQ(ChangesOnOneLine("a\nb\n"), "a; b");
    EXPECT_EQ(ChangesOnOneLine("a\r\n\r\nb"), "a; b");
}

TEST(LocalTimeText, ReadsOnlyTimestamps) {
    EXPECT_EQ(LocalTimeText("not a time"), "not a time");
    // The form is right but there is no month 13, so the text comes back unchanged.
    EXPECT_EQ(LocalTimeText("2026-13-01T00:00:00Z"), "2026-13-01T00:00:00Z");
    // the local zone moves the hours; the form stays
    const std::string local = LocalTimeText("2026-06-15T12:00:00Z");
    ASSERT_EQ(local.size(), 19u);
    // The day is left out because a zone 14 hours ahead turns noon on the 15th into 02:00 on the
    // 16th. The month holds in any zone.
    EXPECT_EQ(local.substr(0, 8), "2026-06-");
    EXPECT_EQ(local[10], ' ');
}

}  // namespace
}  // namespace zelmor
