/*
 * Feeds short coding lists, given as text in memory, to the list reader and compares the label
 * table, the reported statuses and the return value. The helper read runs the reader and gathers
 * the statuses, while dump turns the filled table slots into text that one comparison can check.
 * The table belongs to the caller and is filled in place, so a test can read a second list into it
 * or look at it after an exception.
 */
#include "core/short_coding_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/label_tables.h"
#include "core/line_source.h"
#include "core/text.h"

namespace zelmor {
namespace {

// Ends in a blank because the reader puts the file's remark straight after it, as in "No + in
// line. remark".
const std::string kNoPlus = "No + in line. ";

// One line per filled index:  13:+4096 Bit 12
std::string dump(const ShortLabelTable& labels) {
    std::string out;
    // A single-bit weight 2^n sits at index n + 1: weight 1 at 1, 4096 (2^12) at 13 and 8388608
    // (2^23) at 24. Empty slots are skipped, so an entry stored at a wrong index shows up in the
    // comparison.
    for (int k = 0; k < kShortLabelCount; ++k)
        if (!labels[k].empty()) out += std::to_string(k) + ":" + labels[k] + "\n";
    return out;
}

struct Result {
    bool readToEnd;
    std::vector<std::string> statuses;
};

// The table is not cleared here, so entries from an earlier call stay unless the new list
// overwrites them. When the reader throws, the collected statuses are lost with the result, but
// what was already stored in the table remains.
Result read(const std::string& file, ShortLabelTable& labels) {
    Result result;
    LineSource source(file);
    result.readToEnd = ReadShortCodingList(
        source, labels, [&](const std::string& text) { result.statuses.push_back(text); }, kNoPlus);
    return result;
}

struct Row {
    const char* name;
    std::string file;
    std::string labels;
    std::vector<std::string> statuses;
    bool readToEnd;
};

TEST(ShortListReader, ReadsLists) {
    const Row rows[] = {
        {"header remark shown, list from the second line",
         ";Radio;v2\r\n+1 First\r\n+8388608 Bit 23\r\n",
         "1:+1 First\n24:+8388608 Bit 23\n",
         {"Radio;v2"},
         true},
        {"weight 3 stores nothing, 4096 goes to 13", "+3 Three\r\n+4096 Bit 12\r\n", "13:+4096 Bit 12\n", {}, true},
        {"+ line without blank keeps the weight before and overwrites",
         "+1 First\r\n+Second\r\n",
         "1:+Second\n",
         {},
         true},
        {"empty line ends the list", "+1 First\r\n\r\n+2 Second\r\n", "1:+1 First\n", {}, true},
        {"line without + stops and reports with the remark",
         ";remark\r\n+1 First\r\nabc\r\n+2 Second\r\n",
         "1:+1 First\n",
         {"remark", kNoPlus + "remark"},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh table for each row, or labels of the row before would appear in the dump.
        ShortLabelTable labels;
        const Result result = read(row.file, labels);
        EXPECT_EQ(dump(labels), row.labels);
        EXPECT_EQ(result.statuses, row.statuses);
        EXPECT_EQ(result.readToEnd, row.readToEnd);
    }
}

// Index 1 is not named by the second list and keeps its old text; index 2 is overwritten.
TEST(ShortListReader, SecondListKeepsEntriesItDoesNotName) {
    ShortLabelTable labels;
    read("+1 Old one\r\n+2 Old two\r\n", labels);
    read("+2 New two\r\n", labels);
    EXPECT_EQ(dump(labels), "1:+1 Old one\n2:+2 New two\n");
}

TEST(ShortListReader, WeightThatIsNoNumberThrows) {
    struct ErrorRow {
        const char* name;
        std::string file;
        std::string message;
    };
    const ErrorRow rows[] = {
        {"letters for a weight", "+1 First\r\n+two Second\r\n", "'two' is not a valid integer value"},
        {"blank right after the first character, even without +", "+1 First\r\na b\r\n",
         "'' is not a valid integer value"},
        // the first character is never part of the number, a blank neither
        {"blank as the first character", "+1 First\r\n +4\r\n", "'' is not a valid integer value"},
        {"blank as the first character, with a text", "+1 First\r\n +4 Light\r\n", "'' is not a valid integer value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ShortLabelTable labels;
        try {
            read(row.file, labels);
            ADD_FAILURE() << "no ConversionError";
        } catch (const ConversionError& error) {
            EXPECT_EQ(std::string(error.what()), row.message);
        }
        // The line before the bad one was already stored, and the exception does not undo it.
        EXPECT_EQ(dump(labels), "1:+1 First\n");
    }
}

TEST(ShortListReader, KeepsLabelsAndRemarkToTheBound) {
    // Has to be longer than kMaxLabelTextBytes, or nothing would be cut and the flag would stay
    // false.
    const std::string longText(5000, 'b');
    LineSource source(";" + longText + "\r\n+1 " + longText + "\r\n+2 Second\r\n");
    ShortLabelTable labels;
    std::vector<std::string> statuses;
    bool shortened = false;
    EXPECT_TRUE(ReadShortCodingList(
        source, labels, [&](const std::string& text) { statuses.push_back(text); }, kNoPlus, &shortened));
    EXPECT_TRUE(shortened);
    // The bound counts the whole stored line, so "+1 " uses three of its bytes. The remark below
    // is cut without its semicolon and has the full bound for its text.
    EXPECT_EQ(labels[1], ("+1 " + longText).substr(0, kMaxLabelTextBytes));
    EXPECT_EQ(labels[2], "+2 Second");
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], longText.substr(0, kMaxLabelTextBytes));

    LineSource plain("+1 First\r\n");
    // A new flag that starts false, so the check shows that a list of short lines does not set it.
    bool plainShortened = false;
    ReadShortCodingList(
        plain, labels, [](const std::string&) {}, kNoPlus, &plainShortened);
    EXPECT_FALSE(plainShortened);
}

}  // namespace
}  // namespace zelmor
