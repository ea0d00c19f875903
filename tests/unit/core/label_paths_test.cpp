/*
 * Checks how Windows-style relative names are looked up below a folder, using real files, and how
 * a name is judged inside from its text alone. The fixture lays out a program folder in a scratch
 * directory; a table row fills it, asks ResolveUnder for a name and compares the path found,
 * written relative to that folder. Further tests add symbolic links to see that a link cannot lead
 * the lookup out of the folder it was given, and are skipped on Windows. Rows whose files differ
 * only in case are left out where the file system cannot hold both.
 */
#include "core/label_paths.h"
#include "tests/unit/scratch_dir.h"

#include "core/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

class LabelPaths : public ::testing::Test {
  protected:
    // ResolvesNames probes this folder for case before it lays out any file, so it has to exist
    // from the start.
    void SetUp() override { fs::create_directories(base_ / "Program"); }

    // Files and folders below the program folder; a name ending in "/" is a folder.
    void make(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const fs::path path = program() / name;
            // back() needs at least one character, so a row must not list an empty name.
            if (name.back() == '/') {
                fs::create_directories(path);
            } else {
                // An output stream creates the file but not the folders above it, so these come
                // first.
                fs::create_directories(path.parent_path());
                // The temporary stream is closed at the end of the statement, so the file is
                // complete before a lookup runs.
                std::ofstream(path) << "Header\r\n";
            }
        }
    }
    fs::path program() const { return base_ / "Program"; }

    // What `relative` names, relative to the program folder; "" for nothing.
    std::string resolve(const std::string& relative) const {
        const auto found = ResolveUnder(program(), relative);
        // lexically_relative compares the paths as text and asks nothing of the disk, so the
        // spelling ResolveUnder returned stays visible: "Labels/Oem/Name.xpl" is not taken for
        // "Labels/OEM/Name.xpl". If the program folder itself were found, the result would be ".",
        // not the "" that stands for nothing.
        return found ? found->lexically_relative(program()).generic_string() : std::string();
    }

    // Must stay declared before base_: members are initialised in this order, and base_ takes its
    // path from here.
    ScratchDir scratch_{"zelmor-label-paths"};
    fs::path base_ = scratch_.path();
};

// Whether the files spell one folder or file name in two ways, which a file
// system that ignores case (Windows') cannot hold.
bool spellsANameTwice(const std::vector<std::string>& files) {
    std::map<std::string, std::string> spelling;  // lower case -> as written
    for (const std::string& file : files)
        for (std::size_t end = file.find('/');; end = file.find('/', end + 1)) {
            // Whole prefixes are compared, not single parts, so equal names in different folders
            // do not clash. "Labels/OEM/" enters "Labels", "Labels/OEM" and "Labels/OEM/";
            // "Labels/oem/Name.xpl" then matches "Labels" and clashes at "Labels/oem".
            const std::string prefix = file.substr(0, end);
            // emplace leaves an existing entry alone, so `at` points to the first spelling met,
            // whether or not this one was added.
            auto [at, added] = spelling.emplace(LowerAscii(prefix), prefix);
            if (!added && at->second != prefix) return true;
            // The for loop has no condition of its own and ends here, after the full name was
            // checked as the last prefix. Going on would add 1 to npos, which wraps to 0 and
            // starts the search over.
            if (end == std::string::npos) break;
        }
    return false;
}

// Asks the file system itself, because case handling depends on the volume and not just on the
// operating system. The folder must exist and be writable.
bool ignoresCase(const fs::path& dir) {
    std::ofstream(dir / "case-probe") << "";
    const bool ignores = fs::exists(dir / "CASE-PROBE");
    fs::remove(dir / "case-probe");
    return ignores;
}

// An empty `found` means that the lookup must return nothing.
struct Row {
    const char* name;
    std::vector<std::string> files;
    std::string relative;
    std::string found;
};

TEST_F(LabelPaths, ResolvesNames) {
    // In "other spellings tried in name order" neither file matches NAME.XPL exactly; "Name.xpl"
    // wins over "name.xpl" because 'N' (0x4E) sorts before 'n' (0x6E). Names with a ".." part are
    // refused even where the path would end inside the folder again.
    const Row rows[] = {
        {"exact name with backslashes", {"Labels/OEM/Name.xpl"}, "Labels\\OEM\\Name.xpl", "Labels/OEM/Name.xpl"},
        {"slashes and backslashes mixed", {"Labels/OEM/Name.xpl"}, "Labels/OEM\\Name.xpl", "Labels/OEM/Name.xpl"},
        {"upper-case name finds mixed-case file",
         {"Labels/Oem/Name.xpl"},
         "LABELS\\OEM\\NAME.XPL",
         "Labels/Oem/Name.xpl"},
        {"lower-case name finds upper-case file",
         {"labels/PN1-UNIT.XPL"},
         "Labels\\pn1-unit.xpl",
         "labels/PN1-UNIT.XPL"},
        {"exact spelling wins over another",
         {"Labels/name.xpl", "Labels/NAME.XPL"},
         "Labels\\NAME.XPL",
         "Labels/NAME.XPL"},
        {"other spellings tried in name order",
         {"Labels/name.xpl", "Labels/Name.xpl"},
         "Labels\\NAME.XPL",
         "Labels/Name.xpl"},
        {"second spelling of a folder holds the file",
         {"Labels/OEM/", "Labels/oem/Name.xpl"},
         "Labels\\OEM\\Name.xpl",
         "Labels/oem/Name.xpl"},
        {"doubled separator and dot part",
         {"Labels/OEM/Name.xpl"},
         "Labels\\\\OEM\\.\\Name.xpl",
         "Labels/OEM/Name.xpl"},
        {"missing file", {"Labels/Other.xpl"}, "Labels\\Name.xpl", ""},
        {"missing folder", {"Labels/Name.xpl"}, "Labels\\OEM\\Name.xpl", ""},
        {"a file used as a folder", {"Labels/Name.xpl"}, "Labels\\Name.xpl\\x", ""},
        {"a folder is no file", {"Labels/OEM/"}, "Labels\\OEM", ""},
        {"ending in a separator names a folder", {"Labels/OEM/"}, "Labels\\", ""},
        {"empty name", {"Labels/"}, "", ""},
        {"dot dot that climbs out", {"top.xpl"}, "Labels\\..\\top.xpl", ""},
        {"dot dot that would come back", {"Labels/Name.xpl"}, "Labels\\..\\Labels\\Name.xpl", ""},
        {"dot dot with slashes", {"top.xpl"}, "Labels/../top.xpl", ""},
        {"leading backslash", {"Labels/Name.xpl"}, "\\Labels\\Name.xpl", ""},
        {"leading slash", {"Labels/Name.xpl"}, "/Labels/Name.xpl", ""},
        {"drive letter", {"C:/Labels/Name.xpl"}, "C:\\Labels\\Name.xpl", ""},
        {"dots inside a name are no climb", {"Labels/a..b.xpl"}, "Labels\\a..b.xpl", "Labels/a..b.xpl"},
    };
    const bool oneSpellingOnly = ignoresCase(program());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // such a row cannot be laid out here; the others still check the lookup
        if (oneSpellingOnly && spellsANameTwice(row.files)) continue;
        // Clears what the row before left behind, which could otherwise answer this row's name.
        fs::remove_all(program());
        fs::create_directories(program());
        make(row.files);
        EXPECT_EQ(resolve(row.relative), row.found);
    }
}

TEST_F(LabelPaths, NothingOutsideTheProgramFolder) {
    // a file right beside the program folder
    std::ofstream(base_ / "outside.xpl") << "Header\r\n";
    EXPECT_FALSE(ResolveUnder(program(), "..\\outside.xpl"));
    // When the right side is an absolute path, operator/ drops the left side, so a plain join with
    // the program folder would give the outside file itself.
    EXPECT_FALSE(ResolveUnder(program(), (base_ / "outside.xpl").string()));
}

// Folder links inside the searched folder: those that stay inside work, those
// that lead out name nothing, whatever the spelling.
TEST_F(LabelPaths, SymbolicLinksStayInside) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so nothing below runs on Windows, though it still has to
    // compile.
    GTEST_SKIP() << "MinGW's standard library makes no symbolic links on Windows";
#endif
    make({"Labels/OEM/Name.xpl", "secret.txt", "Outside/Other.xpl"});
    const fs::path labels = program() / "Labels";
    // A relative link target counts from the folder that holds the link, so this one leads to
    // Labels/OEM.
    fs::create_directory_symlink("OEM", labels / "Alias");
    fs::create_directory_symlink("/", labels / "rootlink");
    // The target lies in the program folder but beside Labels. The searches below start at Labels,
    // so that folder is the border and this link crosses it.
    fs::create_directory_symlink(program() / "Outside", labels / "out");
    fs::create_symlink(program() / "secret.txt", labels / "secret.xpl");
    fs::create_symlink("OEM/Name.xpl", labels / "Same.xpl");
    struct LinkRow {
        const char* name;
        std::string relative;
        bool found;
    };
    const LinkRow rows[] = {
        {"folder link inside", "Alias\\Name.xpl", true},
        {"folder link inside, other case", "ALIAS\\NAME.XPL", true},
        {"file link inside", "Same.xpl", true},
        {"folder link to the root", "rootlink\\etc\\passwd", false},
        {"folder link to the root, other case", "ROOTLINK/ETC/PASSWD", false},
        {"folder link beside the folder", "out\\Other.xpl", false},
        {"file link out of the folder", "secret.xpl", false},
    };
    for (const LinkRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ResolveUnder(labels, row.relative).has_value(), row.found);
    }
    EXPECT_TRUE(ResolveFolderUnder(program(), "LABELS"));
    // The link does lead to an existing folder; it is refused because that folder is not below
    // Labels.
    EXPECT_FALSE(ResolveFolderUnder(labels, "rootlink"));
}

// Two spellings linked to the same folder: each part of the name could take
// either, but the folder is searched once per part, so a long name that
// matches nothing finishes at once instead of trying every combination.
TEST_F(LabelPaths, LinkedSpellingsAreSearchedOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "MinGW's standard library makes no symbolic links on Windows";
#endif
    make({"Labels/Name.xpl"});
    const fs::path labels = program() / "Labels";
    // Both links lead back to Labels itself, so any number of "a" parts still ends in the same
    // folder.
    fs::create_directory_symlink(".", labels / "a");
    fs::create_directory_symlink(".", labels / "A");
    std::string name;
    // 30 parts with two spellings each would make 2^30, about a billion, combinations. The name
    // ends in a separator, so a file name can be appended directly.
    for (int i = 0; i < 30; ++i) name += "a\\";
    EXPECT_FALSE(ResolveUnder(labels, name + "missing.xpl"));
    EXPECT_TRUE(ResolveUnder(labels, name + "NAME.XPL"));
    // a name deeper than any label folder is refused outright
    EXPECT_FALSE(ResolveUnder(labels, name + name + "Name.xpl"));
}

// IsNameInside gets no folder, so it judges the text alone. An empty name counts as inside here,
// whereas ResolveUnder finds nothing for it.
TEST(LabelNames, InsideTheirFolder) {
    struct NameRow {
        const char* name;
        std::string text;
        bool inside;
    };
    const NameRow rows[] = {
        {"plain file name", "PN1-UNIT-3Byte.xpl", true},
        {"folder and file", "ABC\\NAME.XPL", true},
        {"empty", "", true},
        {"dots inside a name", "A..B.XPL", true},
        {"dot dot with slash", "../NAME.XPL", false},
        {"dot dot with backslash", "ABC\\..\\..\\NAME.XPL", false},
        {"dot dot alone", "..", false},
        {"leading slash", "/TMP/NAME.XPL", false},
        {"leading backslash", "\\NAME.XPL", false},
        {"drive letter", "C:NAME.XPL", false},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsNameInside(row.text), row.inside);
    }
}

}  // namespace
}  // namespace zelmor
