/*
 * Checks ReadLongCodingSection, which reads the "LC," lines of a label file into a table of slots
 * per byte, in its start-up and by-hand variants, and LineSource, which hands it the lines. read()
 * runs the reader over a file given as a string and dump() writes the table as text, so a row can
 * state its expected result in a few readable lines. The error test works without read(), since it
 * needs the table after the exception. Further tests cover the trace, the bound on text length,
 * and the line ends, look-ahead and Ctrl-Z of LineSource. A table has to go through
 * ClearByteLabels before a reading, because dump() takes -1 and empty text as unused.
 */
#include "core/long_coding_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/label_tables.h"
#include "core/line_source.h"
#include "core/text.h"
#include "tests/unit/scratch_dir.h"

namespace zelmor {
namespace {

// One line per used slot: byte[slot], the pairs and numbers that are set, the text.
//   05[9] 1:0-1 v:2 'Slow'
std::string dump(const ByteLabelTable& table) {
    std::string out;
    for (int byte = 0; byte < kByteRecords; ++byte) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const FieldEntry& e = table[byte].Entry[slot];
            const std::string& text = table[byte].Text[slot];
            std::string fields;
            // A pair is left out only if both ends are -1, so one that was filled halfway still
            // shows up in a comparison.
            auto pair = [&](const char* which, int low, int high) {
                if (low != -1 || high != -1)
                    fields += std::string(" ") + which + std::to_string(low) + "-" + std::to_string(high);
            };
            pair("1:", e.Field1Low, e.Field1High);
            pair("2:", e.Field2Low, e.Field2High);
            pair("3:", e.Field3Low, e.Field3High);
            if (e.Value != -1) fields += " v:" + std::to_string(e.Value);
            if (e.OverrideBit != -1) fields += " o:" + std::to_string(e.OverrideBit);
            // A slot that has numbers but no text is still printed; only one with neither is
            // skipped.
            if (text.empty() && fields.empty()) continue;
            char head[16];
            // snprintf cuts to the size of the buffer, so larger numbers would shorten the head
            // and not write past it.
            std::snprintf(head, sizeof head, "%02d[%d]", byte, slot);
            out += head + fields + " '" + text + "'\n";
        }
    }
    return out;
}

// Starts from a newly cleared table each time, so nothing carries over from one variant to the
// other. A LabelReadError passes through to the caller and the table is then lost.
std::string read(const std::string& file, ReaderVariant variant) {
    ByteLabelTable table;
    ClearByteLabels(table);
    LineSource source(file);
    ReadLongCodingSection(source, table, variant);
    return dump(table);
}

// `startup` and `byHand` hold the text dump() is expected to return; an empty string means that no
// slot may be used.
struct Row {
    const char* name;
    std::string file;
    std::string startup;
    std::optional<std::string> byHand = std::nullopt;  // none: as the start-up variant
};

// The character after the byte number decides the slot for plain lines: 0 to 7 go to the slot of
// that number and X to slot 30. Lines with a bit range or "=" fill slots from 8 on instead: "4~7"
// is an option line, "0-1" a numeric line with a value, and "3=" an override line.
TEST(LongCodingReader, ReadsLabelFiles) {
    // Most files begin with "Header" because the start-up variant drops the first line unseen;
    // with it both variants begin at the same label line. Worked example: "LC,05,4~7,0,Off" takes
    // slot 8 of byte 5 and keeps "0,Off" as its text. "LC,05,0-1,2,Slow" then takes slot 9, where
    // 2 becomes the value and only "Slow" stays as text. The count goes on while the byte stays
    // the same and starts again at 8 when it changes, so a later return to byte 5 overwrites its
    // slot 8 and leaves the higher ones.
    const Row rows[] = {
        {"first line dropped by start-up only", "LC,00,0,Zero\r\nLC,00,1,One\r\n;end\r\n", "00[1] '1,One'\n",
         "00[0] '0,Zero'\n00[1] '1,One'\n"},
        {"SC, before LC,: by hand reads nothing", "Header\r\nSC,list\r\nLC,00,0,Zero\r\n;end\r\n", "00[0] '0,Zero'\n",
         ""},
        {"bit and byte lines keep their prefix, text commas and blanks",
         "Header\r\nLC,02,3,Seat, heated \r\n;comment\r\nLC,02,X,Note\r\nLC,40,7,Last byte\r\n;end\r\n",
         "02[3] '3,Seat, heated '\n02[30] 'X,Note'\n40[7] '7,Last byte'\n"},
        {"lower-case x, digit 9 and byte 41 store nothing",
         "Header\r\nLC,00,x,Lower\r\nLC,00,9,Nine\r\nLC,41,0,Far\r\nLC,00,0,Zero\r\n;end\r\n", "00[0] '0,Zero'\n"},
        {"bit line as last line of the file not stored", "Header\r\nLC,00,0,Zero\r\nLC,00,1,One\r\n",
         "00[0] '0,Zero'\n"},
        {"bit line before an empty line not stored, nothing after it read",
         "Header\r\nLC,00,0,Zero\r\nLC,00,1,One\r\n\r\nLC,00,2,Two\r\n;end\r\n", "00[0] '0,Zero'\n"},
        {"Ctrl-Z ends the file",
         "Header\r\nLC,00,0,Zero\r\nLC,00,1,One\r\n\x1A"
         "LC,00,2,Two\r\nLC,00,3,Three\r\n",
         "00[0] '0,Zero'\n"},
        {"first line of a block at the end stored by neither", "Header\r\nLC,00,0,Zero\r\nLC,05,0-1,2,Slow\r\n\r\n",
         "00[0] '0,Zero'\n"},
        {"last numeric line at the end stored by hand only", "Header\r\nLC,05,0-1,2,Slow\r\nLC,05,0-1,3,Fast\r\n",
         "05[8] 1:0-1 v:2 'Slow'\n", "05[8] 1:0-1 v:2 'Slow'\n05[9] 1:0-1 v:3 'Fast'\n"},
        {"last numeric line before an empty line stored by hand only",
         "Header\r\nLC,05,0-1,2,Slow\r\nLC,05,0-1,3,Fast\r\n\r\nLC,00,0,Zero\r\n;end\r\n", "05[8] 1:0-1 v:2 'Slow'\n",
         "05[8] 1:0-1 v:2 'Slow'\n05[9] 1:0-1 v:3 'Fast'\n"},
        {"option then numeric of byte 5 number on: slots 8, 9, 10",
         "Header\r\nLC,05,4~7,0,Off\r\nLC,05,0-1,2,Slow\r\nLC,05,0-1,3,Fast\r\nLC,00,0,Zero\r\n;end\r\n",
         "00[0] '0,Zero'\n05[8] 1:4-7 '0,Off'\n05[9] 1:0-1 v:2 'Slow'\n05[10] 1:0-1 v:3 'Fast'\n"},
        {"options 0~1, 2~3, 4~7 fill pairs 1, 2, 3; comments between",
         "Header\r\nLC,03,0~1,0,A off\r\n;comment\r\nLC,03,0~1,1,A on\r\nLC,03,2~3,0,B off\r\n"
         "LC,03,2~3,1,B on\r\nLC,03,4~7,0,C\r\nLC,03,4~7,1,D\r\n;end\r\n",
         "03[8] 1:0-1 '0,A off'\n03[9] 1:0-1 '1,A on'\n03[10] 2:2-3 '0,B off'\n03[11] 2:2-3 '1,B on'\n"
         "03[12] 3:4-7 '0,C'\n03[13] 3:4-7 '1,D'\n"},
        {"byte 5, then 6, then 5 again restarts at slot 8 and overwrites",
         "Header\r\nLC,05,0~1,0,A\r\nLC,05,0~1,1,B\r\nLC,05,0~1,2,C\r\nLC,06,0~1,0,D\r\nLC,05,2~3,0,New\r\n;end\r\n",
         "05[8] 1:2-3 '0,New'\n05[9] 1:0-1 '1,B'\n05[10] 1:0-1 '2,C'\n06[8] 1:0-1 '0,D'\n"},
        {"override in the next slot, the part after = unread",
         "Header\r\nLC,05,0~1,0,Off\r\nLC,05,3=1,Text\r\n;end\r\n", "05[8] 1:0-1 '0,Off'\n05[9] o:3 'Text'\n"},
        {"override block runs over bytes", "Header\r\nLC,05,3=,A\r\nLC,06,2=,B\r\nLC,06,4=1,C\r\n;end\r\n",
         "05[8] o:3 'A'\n06[8] o:2 'B'\n06[9] o:4 'C'\n"},
        {"= in place but no override line: passed over, the block's slots go on",
         "Header\r\nLC,05,3=,A\r\nLC,05,4=x\r\nLC,05,5=,C\r\n;end\r\n", "05[8] o:3 'A'\n05[9] o:5 'C'\n"},
        {"= in place but no override line after a change of byte: its rest ends the section",
         "Header\r\nLC,05,3=,A\r\nLC,06,4=x\r\nLC,06,5=,C\r\n;end\r\n", "05[8] o:3 'A'\n"},
        {"short line ends an override block at start-up only", "Header\r\nLC,05,3=,A\r\nx\r\nLC,05,4=,B\r\n;end\r\n",
         "05[8] o:3 'A'\n", "05[8] o:3 'A'\n05[9] o:4 'B'\n"},
        {"by hand passes over other lines after a comment",
         "Header\r\nLC,00,0,Zero\r\n;comment\r\nremark\r\nLC,00,1,One\r\n;end\r\n", "00[0] '0,Zero'\n",
         "00[0] '0,Zero'\n00[1] '1,One'\n"},
        {"field lines of byte 41 change no other byte",
         "Header\r\nLC,05,0~1,0,A\r\nLC,41,0~1,0,Far\r\nLC,41,0-1,2,Far\r\nLC,41,3=,Far\r\nLC,06,0~1,0,B\r\n;end\r\n",
         "05[8] 1:0-1 '0,A'\n06[8] 1:0-1 '0,B'\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(read(row.file, ReaderVariant::Startup), row.startup) << "start-up";
        // A row without a by-hand text expects the same table from both variants.
        EXPECT_EQ(read(row.file, ReaderVariant::ByHand), row.byHand.value_or(row.startup)) << "by hand";
    }
}

TEST(LongCodingReader, SlotBeyond60ChangesNoOtherByte) {
    // 54 options of byte 5 want slots 8 to 61
    std::string file = "Header\r\n";
    // Built along with the file, so that each option line and the slot it should land in come from
    // the same `i`.
    std::string expected;
    for (int i = 0; i < 54; ++i) {
        const std::string text = std::to_string(i) + ",Option";
        file += "LC,05,0~1," + text + "\r\n";
        // i = 52 lands in slot 60, the last one expected. i = 53 would need slot 61 and must leave
        // no trace.
        if (i < 53) expected += "05[" + std::to_string(8 + i) + "] 1:0-1 '" + text + "'\n";
    }
    // The line for byte 6 shows two things: the surplus option did not spill into the next byte's
    // record, and the reading goes on after it with slot 8.
    file += "LC,06,0~1,0,Next\r\n;end\r\n";
    expected += "06[8] 1:0-1 '0,Next'\n";
    EXPECT_EQ(read(file, ReaderVariant::Startup), expected);
}

// `lineInHand` is what remains of the line when the reader stops, so it depends on how many parts
// were already cut off. `kept` is the table at that moment, in the form of dump().
struct ErrorRow {
    const char* name;
    std::string file;
    std::string message;
    std::string lineInHand;
    int lineNumber;
    std::string kept;
};

TEST(LongCodingReaderErrors, StopWithTheLineInHand) {
    // The rows fix the order of steps within a line. For "LC,05,0-1,12" the bit pair and the text
    // "12" are stored before the missing number is converted, so slot 8 stays filled. For
    // "LC,05,a~7,0,Off" the low bit fails first and nothing is stored. An override block reads the
    // byte number from a line it has not yet cut, which is why the whole "LC,0B,2=,B" is in hand
    // there.
    const ErrorRow rows[] = {
        {"byte number 0A: the remainder, earlier lines kept", "Header\r\nLC,00,0,Zero\r\nLC,0A,1,One\r\n;end\r\n",
         "'0A' is not a valid integer value", "1,One", 3, "00[0] '0,Zero'\n"},
        {"numeric line with nothing after its number", "Header\r\nLC,05,0-1,12\r\n;end\r\n",
         "'' is not a valid integer value", "12", 2, "05[8] 1:0-1 '12'\n"},
        {"numeric number not decimal: only the text after it", "Header\r\nLC,05,0-1,ab,Fast\r\n;end\r\n",
         "'ab' is not a valid integer value", "Fast", 2, "05[8] 1:0-1 'Fast'\n"},
        {"option low bit not a number", "Header\r\nLC,05,a~7,0,Off\r\n;end\r\n", "'a' is not a valid integer value",
         "a~7,0,Off", 2, ""},
        {"override block meets byte 0B: the whole line", "Header\r\nLC,05,3=,A\r\nLC,0B,2=,B\r\n;end\r\n",
         "'0B' is not a valid integer value", "LC,0B,2=,B", 3, "05[8] o:3 'A'\n"},
    };
    for (const auto& row : rows) {
        for (ReaderVariant variant : {ReaderVariant::Startup, ReaderVariant::ByHand}) {
            SCOPED_TRACE(std::string(row.name) + (variant == ReaderVariant::Startup ? ", start-up" : ", by hand"));
            // Declared outside the try block, so that what was read before the error can still be
            // compared after it.
            ByteLabelTable table;
            ClearByteLabels(table);
            LineSource source(row.file);
            try {
                ReadLongCodingSection(source, table, variant);
                // ADD_FAILURE records the failure and goes on, so the table is compared even when
                // no error came.
                ADD_FAILURE() << "no LabelReadError";
            } catch (const LabelReadError& error) {
                EXPECT_EQ(std::string(error.what()), row.message);
                EXPECT_EQ(error.lineInHand, row.lineInHand);
                EXPECT_EQ(error.lineNumber, row.lineNumber);
            }
            EXPECT_EQ(dump(table), row.kept);
        }
    }
}

// Keeps the events in the order they arrive, so a test can compare the whole sequence at once and
// not just single lines.
struct Recorder : ReaderTrace {
    std::vector<std::pair<int, ReaderEvent>> seen;
    void lineSeen(int lineNumber, ReaderEvent event) override { seen.emplace_back(lineNumber, event); }
};

TEST(LongCodingReader, TraceNamesEachLine) {
    LineSource source("Header\r\nLC,00,0,Zero\r\n;comment\r\nLC,41,X,Far\r\nLC,05,0~1,0,Off\r\n;end\r\n");
    ByteLabelTable table;
    ClearByteLabels(table);
    Recorder trace;
    ReadLongCodingSection(source, table, ReaderVariant::Startup, &trace);
    const std::vector<std::pair<int, ReaderEvent>> expected = {
        {2, ReaderEvent::BitLine},   {3, ReaderEvent::Comment},    {4, ReaderEvent::PassedOver},
        {5, ReaderEvent::FieldLine}, {6, ReaderEvent::SectionEnd},
    };
    EXPECT_EQ(trace.seen, expected);
}

// A line of many megabytes must not be kept whole: each kind of line keeps its
// text to the bound, and the caller learns once that something was cut.
TEST(LongCodingReader, KeepsLabelTextsToTheBound) {
    // `textBytes` counts only the filler after `head`; `keptBytes` is the expected size of the
    // stored text, including any prefix that is stored with it.
    struct BoundRow {
        const char* name;
        std::string head;  // the line up to its text
        std::size_t textBytes;
        std::size_t keptBytes;
        bool shortened;
    };
    // A bit line is stored with its digit and comma, so "3," plus kMaxLabelTextBytes - 2 filler
    // bytes fill the bound exactly. One byte more would be cut. Numeric and override lines store
    // only the text after their numbers, so there the filler alone reaches the bound.
    const BoundRow rows[] = {
        {"bit line at the bound kept whole", "LC,05,3,", kMaxLabelTextBytes - 2, kMaxLabelTextBytes, false},
        {"bit line over the bound", "LC,05,3,", 3000, kMaxLabelTextBytes, true},
        {"byte line over the bound", "LC,05,X,", 3000, kMaxLabelTextBytes, true},
        {"option line over the bound", "LC,05,4~7,2,", 3000, kMaxLabelTextBytes, true},
        {"numeric line over the bound", "LC,05,0-3,25,", 3000, kMaxLabelTextBytes, true},
        {"override line over the bound", "LC,05,3=1,", 3000, kMaxLabelTextBytes, true},
    };
    for (const BoundRow& row : rows) {
        for (ReaderVariant variant : {ReaderVariant::Startup, ReaderVariant::ByHand}) {
            const std::string line = row.head + std::string(row.textBytes, 'a');
            LineSource source("Header\r\n" + line + "\r\nLC,00,0,Zero\r\nLC,00,1,One\r\n;end\r\n");
            ByteLabelTable table;
            ClearByteLabels(table);
            // Starts as false, so the row that fits the bound also shows that the reader does not
            // set it without need.
            bool shortened = false;
            ReadLongCodingSection(source, table, variant, nullptr, &shortened);
            std::string longest;
            // Searching all slots of byte 5 spares the row a slot number: the lines land in slot
            // 3, in slot 30 or in slot 8.
            for (const auto& text : table[5].Text)
                if (text.size() > longest.size()) longest = text;
            EXPECT_EQ(longest.size(), row.keptBytes) << row.name;
            // Position 3 lies beyond a stored prefix such as "3," or "X,". From there on only
            // filler may follow, so a cut leaves no mark in the text.
            EXPECT_EQ(longest.find_first_not_of('a', 3), std::string::npos) << row.name;
            EXPECT_EQ(shortened, row.shortened) << row.name;
            EXPECT_EQ(table[0].Text[0], "0,Zero") << row.name << ": the next line is read as before";
        }
    }
    // a reading that stops at a bad line still says what it kept shortened
    LineSource source("Header\r\nLC,05,3," + std::string(3000, 'a') + "\r\nLC,0x,0,Bad\r\n;end\r\n");
    ByteLabelTable table;
    ClearByteLabels(table);
    bool shortened = false;
    EXPECT_THROW(ReadLongCodingSection(source, table, ReaderVariant::Startup, nullptr, &shortened), LabelReadError);
    EXPECT_TRUE(shortened);
}

TEST(LineSource, SplitsLinesAtEveryKindOfLineEnd) {
    LineSource source("crlf\r\ncr\rlf\n\r\nlast");
    // The text holds five lines; the last two entries come from reading past the end, which gives
    // empty strings and no error.
    const std::vector<std::string> expected = {"crlf", "cr", "lf", "", "last", "", ""};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < expected.size(); ++i) lines.push_back(source.readLine());
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(source.eof());
    // Seven reads but five lines: reading past the end does not count on.
    EXPECT_EQ(source.lineNumber(), 5);
}

TEST(LineSource, LooksAhead) {
    // The two questions differ for a line of blanks: blankAhead is true only if the next line has
    // no characters at all or nothing follows, while onlyBlanksRemain looks through blanks, tabs
    // and line ends up to the end of the file.
    struct LookRow {
        const char* name;
        std::string bytes;
        bool blankAhead;
        bool onlyBlanksRemain;
    };
    // each after reading the first line
    const LookRow rows[] = {
        {"next line has text", "a\r\nb\r\n", false, false},
        {"next line empty", "a\r\n\r\nb\r\n", true, false},
        {"next line lone LF", "a\r\n\nb", true, false},
        {"nothing left", "a\r\n", true, true},
        {"blanks, tabs and line ends left", "a\r\n  \t\r\n \r\n", false, true},
        {"Ctrl-Z next",
         "a\r\n\x1A"
         "b\r\n",
         true, true},
        {"blanks, then Ctrl-Z before text",
         "a\r\n \x1A"
         "b\r\n",
         false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LineSource source(row.bytes);
        EXPECT_EQ(source.readLine(), "a");
        EXPECT_EQ(source.blankAhead(), row.blankAhead);
        EXPECT_EQ(source.onlyBlanksRemain(), row.onlyBlanksRemain);
    }
}

TEST(LineSource, CtrlZEndsTheLineAndTheFile) {
    // The literal is split after \x1A because a hex escape takes in every hex digit that follows,
    // and "c" and "d" are such digits.
    LineSource source(
        "ab\x1A"
        "cd\r\nef\r\n");
    EXPECT_EQ(source.readLine(), "ab");
    // True although bytes follow: Ctrl-Z counts as the end of the file, and the text before it is
    // still returned as a line.
    EXPECT_TRUE(source.eof());
    EXPECT_EQ(source.readLine(), "");
    EXPECT_EQ(source.lineNumber(), 1);
}

TEST(LineSource, MissingFileNamesThePath) {
    try {
        LineSource::fromFile("/nonexistent/labels/none.lbl");
        // FAIL returns from the test. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/labels/none.lbl"), std::string::npos);
    }
}

TEST(LineSource, Utf16FileIsRefusedByName) {
    ScratchDir dir;
    const auto path = dir.path() / "utf16.xpl";
    // Byte order mark FF FE, then "LC,00" as little-endian UTF-16: 2 + 5 * 2 = 12 bytes. The
    // length must be given, since the constructor would otherwise stop at the first NUL. The
    // literal is split before each "0" because "\00" would be read as one octal escape.
    std::ofstream(path, std::ios::binary) << std::string(
        "\xFF\xFEL\0C\0,\0"
        "0\0"
        "0\0",
        12);
    try {
        LineSource::fromFile(path);
        FAIL() << "read as single-byte text";
    } catch (const LabelFileNotSingleByte& error) {
        // The message has to name both the file and the reason, so the search text spans the two.
        EXPECT_NE(std::string(error.what()).find("utf16.xpl: it is UTF-16 text"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace zelmor
