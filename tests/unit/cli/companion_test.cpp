/*
 * Runs the companion commands inside the test process and compares what they print, character for
 * character. Most tests are tables: a row gives the arguments, a label file and the expected text,
 * the file is taken from the samples or written to a scratch directory, and its path replaces $F
 * in arguments and expected text before the command runs. The expected exit status is 0 for a
 * plain result, 1 when codings differ or a lint reading fails, and 2 for input that cannot be
 * used. The last tests cover control bytes in label files, work without a temporary folder, and
 * how a companion command is recognised.
 */
#include "cli/companion.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

// The build defines ZELMOR_SOURCE_DIR, and the samples are read where they lie in the source tree.
// Their label texts and line counts are part of the expected output below, so editing a sample
// means editing rows too. kSamples has to stay above the names built from it, since these strings
// are initialised in order.
const std::string kSamples = std::string(ZELMOR_SOURCE_DIR) + "/samples/Labels/";
const std::string kUnit = kSamples + "PN12345-CONTROLLER-UNIT-A-6Byte.xpl";
const std::string kSeat = kSamples + "PN20000-SEAT-MODULE.xpl";
const std::string kShortList = kSamples + "SHORT-CODING-OPTIONS.lbl";

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Each call has its own two streams, so the output of one command cannot show up in the result of
// the next.
Result run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::RunCompanion(args, out, err);
    return {status, out.str(), err.str()};
}

// A fresh directory for label files written by a test, removed afterwards.
class Scratch {
  public:
    Scratch() {
        // a name not taken yet (mkdtemp does this on POSIX only)
        std::random_device rd;
        // create_directory returns false when the directory already exists, so a name is taken
        // only if this call made it. Otherwise the next round tries another random number, up to
        // 100 times.
        for (int attempt = 0; attempt < 100 && dir_.empty(); ++attempt) {
            const fs::path dir = fs::temp_directory_path() / ("zelmor-companion-test-" + std::to_string(rd()));
            if (fs::create_directory(dir)) dir_ = dir;
        }
    }
    // The error_code overload does not throw for a file system error, which a destructor must not
    // do. A directory that cannot be removed is left behind without failing the test.
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::string write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the bytes as the row gives them; in text mode Windows would write
        // \r\r\n for \r\n. The stream is a temporary, closed at the end of this statement, so the
        // file is complete before its path is returned.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    const fs::path& dir() const { return dir_; }

  private:
    fs::path dir_;
};

// The variable the system's temporary folder is taken from.
#ifdef _WIN32
constexpr const char* kTempVariable = "TMP";
void setVariable(const char* name, const std::string& value) {
    _putenv_s(name, value.c_str());
}
void unsetVariable(const char* name) {
    // On Windows an empty value removes the variable.
    _putenv_s(name, "");
}
#else
constexpr const char* kTempVariable = "TMPDIR";
void setVariable(const char* name, const std::string& value) {
    // The 1 lets the new value replace one that is already set.
    setenv(name, value.c_str(), 1);
}
void unsetVariable(const char* name) {
    unsetenv(name);
}
#endif

// In args and expected texts, $F stands for the row's label file; in a JSON
// text, as a JSON string spells it (a Windows path has backslashes).
std::string expand(std::string text, std::string file) {
    // A text counts as JSON when its first character is an opening brace. The path then gets a
    // backslash before each backslash and quote, so C:\a goes in as C:\\a; other texts take the
    // path as it is.
    if (text.rfind('{', 0) == 0) {
        std::string escaped;
        for (char c : file) {
            if (c == '\\' || c == '"') escaped += '\\';
            escaped += c;
        }
        file = escaped;
    }
    // The search goes on behind the inserted path, so a "$F" within the path itself is not
    // replaced again and the loop ends. What follows the mark stays: "$F.missing.xpl" becomes the
    // path with ".missing.xpl" added.
    for (auto at = text.find("$F"); at != std::string::npos; at = text.find("$F", at + file.size()))
        text.replace(at, 2, file);
    return text;
}

// A row's label file: a sample path, or lines written to a scratch file.
struct LabelFile {
    // If this is set, the other two fields are not used, and {kUnit} is enough for a row. An empty
    // string here means that the lines are written to a scratch file. The default name ends in
    // .xpl because --explain refuses a file whose name ends in neither .xpl nor .lbl.
    std::string sample;
    std::string name = "labels.xpl";
    std::string lines = "";

    std::string path(const Scratch& scratch) const { return sample.empty() ? scratch.write(name, lines) : sample; }
};

// Rows are filled by position, so the order of the fields must not change. There is no field for
// the error stream, since check expects it to be empty.
struct Row {
    const char* name;
    std::vector<std::string> args;
    LabelFile labels;
    int status;
    std::string out;
};

// The scratch directory lives until the end of this function, so the label file is there while the
// command runs. EXPECT goes on after a mismatch, so one run shows output, error text and status
// together, with the row's name to tell which row it was.
void check(const Row& row) {
    Scratch scratch;
    const std::string file = row.labels.path(scratch);
    std::vector<std::string> args;
    for (const std::string& arg : row.args) args.push_back(expand(arg, file));
    const Result result = run(args);
    EXPECT_EQ(result.out, expand(row.out, file)) << row.name;
    EXPECT_EQ(result.err, "") << row.name;
    EXPECT_EQ(result.status, row.status) << row.name;
}

// An option's code keeps its bits where they stand in the byte, while a numeric field is shifted
// down first. Byte 25 is 00100101: bits 2-3 give code 04 and bits 4-7 give code 20. Byte 52 is
// 01010010: bits 4-7 give the number 5, and with the factor 10 the result is 50. A 16-bit field
// takes its own byte as the high one, so bytes 05 and 80 read as 0580.
TEST(Companion, Explain) {
    // A short coding is a decimal number of 24 bits, shown with the highest bit first: 39 is 1 + 2
    // + 4 + 32, so bits 0, 1, 2 and 5 are set, and 8388609 is 8388608 + 1, bits 23 and 0. The
    // expected JSON texts begin with a brace, which makes expand escape the path in them. In the
    // Windows-1252 row the byte FC of the file has to come out as a UTF-8 ü.
    const Row rows[] = {
        {"every kind of label: bits, override notes, options, numeric views, a 16-bit field, a byte note",
         {"--explain", "0B250C520580", "--labels", "$F"},
         {kUnit},
         0,
         "byte 0: 0B 00001011\n"
         "  bit 0 \"Heater on\": on\n"
         "  bit 1 \"Rear window defrost\": on\n"
         "  bit 3 \"Mirror fold\": on\n"
         "  bit 7 \"Service mode\": off (override)\n"
         "  override note: \"Set by the workshop tool only\"\n"
         "byte 1: 25 00100101\n"
         "  field bits 0-1: 01 \"Language German\"\n"
         "  field bits 2-3: 04 \"Units imperial\"\n"
         "  field bits 4-7: 20 \"Region Asia\"\n"
         "byte 2: 0C 00001100\n"
         "  bit 3 \"Locked by the factory\": on (override)\n"
         "  override note: \"not to be changed by the user\"\n"
         "  field bits 0-7 \"Idle speed offset (rpm)\": 12 (5 x 12 = 60)\n"
         "byte 3: 52 01010010\n"
         "  field bits 0-1 \"Wiper delay step\": 2 (1 x 2 = 2)\n"
         "  field bits 4-7 \"Chime volume (percent)\": 5 (10 x 5 = 50)\n"
         "  row 1: \"Wiper delay (same bits, second text)\"\n"
         "byte 4: 0580 0000010110000000 (bytes 4-5)\n"
         "  field bits 0-15: 0580 \"Calibration set A\"\n"
         "byte 5: 80 10000000\n"
         "  note: \"Low byte of the calibration set: change it through byte 4\"\n"
         "  bit 7 \"Calibration locked\": on\n"},
        {"a value no option matches, and a byte with no labels",
         {"--explain", "0B250C", "--labels", "$F"},
         {kSeat},
         0,
         "byte 0: 0B 00001011\n"
         "  bit 0 \"Seat heating\": on\n"
         "  bit 1 \"Seat ventilation\": on\n"
         "  bit 2 \"Memory positions\": off\n"
         "  field bits 4-5: 00 \"Lumbar support none\"\n"
         "byte 1: 25 00100101\n"
         "  note: \"Reserved byte: leave at 00\"\n"
         "byte 2: 0C 00001100 (no labels)\n"},
        {"option codes match the field's digits only",
         {"--explain", "30", "--labels", "$F"},
         {kSeat},
         0,
         "byte 0: 30 00110000\n"
         "  bit 0 \"Seat heating\": off\n"
         "  bit 1 \"Seat ventilation\": off\n"
         "  bit 2 \"Memory positions\": off\n"
         "  field bits 4-5: no option for bits 11\n"},
        {"short coding: labelled bits and a bare weight",
         {"--explain", "00039", "--labels", "$F"},
         {kShortList},
         0,
         "short coding 00039: 000000000000000000100111\n"
         "  bit 0: +1 Cruise control\n"
         "  bit 1: +2 Rain sensor\n"
         "  bit 2: +4 Light sensor\n"
         "  bit 5: +32\n"},
        {"short coding ending in +, highest bit",
         {"--explain", "8388609+", "--labels", "$F"},
         {kShortList},
         0,
         "short coding 8388609: 100000000000000000000001\n"
         "  bit 0: +1 Cruise control\n"
         "  bit 23: +8388608 Export version\n"},
        {"short coding with no bit set",
         {"--explain", "00000", "--labels", "$F"},
         {kShortList},
         0,
         "short coding 00000: 000000000000000000000000\n"
         "  no bit set\n"},
        {"json: override and its note",
         {"--explain", "0B", "--labels", "$F", "--format", "json"},
         {kUnit},
         0,
         R"({"coding":"0B","kind":"long","labels":"$F","bytes":[{"byte":0,"bytes":"0","hex":"0B",)"
         R"("binary":"00001011","note":null,"bits":[)"
         R"({"bit":0,"label":"Heater on","set":true,"color":"#0000FF","override":false},)"
         R"({"bit":1,"label":"Rear window defrost","set":true,"color":"#0000FF","override":false},)"
         R"({"bit":3,"label":"Mirror fold","set":true,"color":"#0000FF","override":false},)"
         R"({"bit":7,"label":"Service mode","set":false,"color":"#E31A0F","override":true}],)"
         R"("overrideNote":"Set by the workshop tool only","options":[],"numbers":[],"rows":[]}]})"
         "\n"},
        {"json: numeric view, option list, Windows-1252 text",
         {"--explain", "0C", "--labels", "$F", "--format", "json"},
         {"", "speed.xpl",
          "Header\r\nLC,00,0-3,5,Speed \"km\"\r\nLC,00,4~7,00,Gr\xfcn\r\nLC,00,4~7,10,Blau\r\n;end\r\n"},
         0,
         R"({"coding":"0C","kind":"long","labels":"$F","bytes":[{"byte":0,"bytes":"0","hex":"0C",)"
         R"("binary":"00001100","note":null,"bits":[],"overrideNote":null,)"
         R"("options":[{"field":2,"bits":"4-7","digits":"0000","selected":{"code":"00","text":"Grün"},)"
         R"("items":[{"code":"00","text":"Grün"},{"code":"10","text":"Blau"}]}],)"
         R"("numbers":[{"view":1,"bits":"0-3","label":"Speed \"km\"","factor":5,"value":12,"result":60}],"rows":[]}]})"
         "\n"},
        {"json: short coding",
         {"--explain", "00018", "--labels", "$F", "--format", "json"},
         {kShortList},
         0,
         R"({"coding":"00018","kind":"short","labels":"$F","binary":"000000000000000000010010",)"
         R"("bits":[{"bit":1,"weight":2,"text":"+2 Rain sensor"},{"bit":4,"weight":16,"text":"+16 Heated seats"}]})"
         "\n"},
    };
    for (const Row& row : rows) check(row);
}

// Any difference gives status 1, even one of length alone, where no byte line is printed. In the
// first row 0B becomes 0A, which clears bit 0; 25 becomes 35, so bits 4-7 go from 0010 to 0011, a
// value without an option; and 52 becomes 53, so bits 0-1 go from 2 to 3.
TEST(Companion, Diff) {
    // For short codings the sums tell the bits: 4115 is 4096 + 16 + 2 + 1 and 4135 is 4096 + 32 +
    // 4 + 2 + 1, so bits 2 and 5 go on and bit 4 goes off. A field of bytes 4-5 needs both bytes
    // in both codings; when the new one ends at byte 4, that byte is compared as a bare number.
    const Row rows[] = {
        {"a bit, an option field and a numeric field",
         {"--diff", "0B250C520580", "0A350C530580", "--labels", "$F"},
         {kUnit},
         1,
         "byte 0 bit 0 \"Heater on\": on -> off\n"
         "byte 1 field bits 4-7: 20 \"Region Asia\" -> no option for bits 0011\n"
         "byte 3 field bits 0-1 \"Wiper delay step\": 2 (1 x 2 = 2) -> 3 (1 x 3 = 3)\n"},
        {"a 16-bit field, and the bit of the byte with a note",
         {"--diff", "0B250C520580", "0B250C521200", "--labels", "$F"},
         {kUnit},
         1,
         "byte 4 field bits 0-15: 0580 \"Calibration set A\" -> 1200 \"Calibration set B\"\n"
         "byte 5 bit 7 \"Calibration locked\": on -> off\n"},
        {"an override bit",
         {"--diff", "0B", "8B", "--labels", "$F"},
         {kUnit},
         1,
         "byte 0 bit 7 \"Service mode\": off -> on\n"},
        {"a byte with no labels",
         {"--diff", "0B250C", "0B250D", "--labels", "$F"},
         {kSeat},
         1,
         "byte 2 bit 0: off -> on\n"},
        {"different lengths compared up to the shorter",
         {"--diff", "0B25", "0B2500", "--labels", "$F"},
         {kSeat},
         1,
         "old coding has 2 bytes, new coding 3: compared up to the shorter\n"},
        {"a field reaching past the shorter coding compares its byte alone",
         {"--diff", "0B250C520580", "0B250C5206", "--labels", "$F"},
         {kUnit},
         1,
         "old coding has 6 bytes, new coding 5: compared up to the shorter\nbyte 4: 05 -> 06\n"},
        {"short coding: labelled and bare weights",
         {"--diff", "04115", "04135", "--labels", "$F"},
         {kShortList},
         1,
         "bit 2 \"+4 Light sensor\": off -> on\n"
         "bit 4 \"+16 Heated seats\": on -> off\n"
         "bit 5 \"+32\": off -> on\n"},
        {"short against long",
         {"--diff", "00039", "0B", "--labels", "$F"},
         {kShortList},
         1,
         "old coding is a short coding, new coding a long coding of 1 byte: not compared\n"},
        {"letter case alone is no difference", {"--diff", "0b25", "0B25", "--labels", "$F"}, {kUnit}, 0, ""},
    };
    for (const Row& row : rows) check(row);
}

// Lint reads a file by two sets of rules, start-up and by hand, and reports where they part. A
// different reading is a finding but leaves the status at 0; the row with status 1 is the one in
// which a line makes the reading fail.
TEST(Companion, Lint) {
    const Row rows[] = {
        {"sample file reads the same both ways",
         {"--lint", "$F"},
         {kUnit},
         0,
         "no findings\n"
         "start-up: section lines 2-26, 24 stored\n"
         "by hand: section lines 2-26, 24 stored\n"},
        {"first line a bit line: only by hand stores it",
         {"--lint", "$F"},
         {"", "a.xpl", "LC,00,0,Zero\r\nLC,00,1,One\r\n;end\r\n"},
         0,
         "line 1: read differently: start-up outside the section, by hand bit line\n"
         "line 1: byte 0 slot 0 differs: start-up -, by hand \"0,Zero\"\n"
         "start-up: section lines 2-3, 1 stored\n"
         "by hand: section lines 1-3, 2 stored\n"},
        {"SC, before LC,: by hand reads nothing",
         {"--lint", "$F"},
         {"", "b.xpl", "Header\r\nSC,list\r\nLC,00,0,Zero\r\nLC,00,1,One\r\n;end\r\n\r\nLC,00,2,Two\r\n"},
         0,
         "line 3: read differently: start-up bit line, by hand outside the section\n"
         "line 3: byte 0 slot 0 differs: start-up \"0,Zero\", by hand -\n"
         "line 4: read differently: start-up bit line, by hand outside the section\n"
         "line 4: byte 0 slot 1 differs: start-up \"1,One\", by hand -\n"
         "line 7: after the end of the section (start-up)\n"
         "start-up: section lines 3-5, 2 stored\n"
         "by hand: no long-coding section, the search stopped at line 2\n"},
        {"byte number with a letter fails both",
         {"--lint", "$F"},
         {"", "c.xpl", "Header\r\nLC,00,0,Zero\r\nLC,0A,1,One\r\n;end\r\n"},
         1,
         "line 3: fails (start-up, by hand): '0A' is not a valid integer value; line in hand \" Line: 1,One\"\n"
         "start-up: fails at line 3, 1 stored before\n"
         "by hand: fails at line 3, 1 stored before\n"},
        {"passed over, a line that ends the section, a line after it",
         {"--lint", "$F"},
         {"", "d.xpl", "Header\r\nLC,00,0,Zero\r\nLC,00,9,Nine\r\nJunk\r\nLC,00,1,One\r\n"},
         0,
         "line 3: passed over (start-up, by hand)\n"
         "line 4: ends the section (start-up, by hand)\n"
         "line 5: after the end of the section (start-up, by hand)\n"
         "start-up: section lines 2-4, 1 stored\n"
         "by hand: section lines 2-4, 1 stored\n"},
        {"last line of the file not stored",
         {"--lint", "$F"},
         {"", "e.xpl", "Header\r\nLC,00,0,Zero\r\nLC,00,1,One\r\n"},
         0,
         "line 3: not stored: the section ends at this line (start-up, by hand)\n"
         "start-up: section lines 2-3, 1 stored\n"
         "by hand: section lines 2-3, 1 stored\n"},
        {"numeric line before an empty line: stored by hand only",
         {"--lint", "$F"},
         {"", "f.xpl", "Header\r\nLC,05,0-1,2,Slow\r\nLC,05,2-3,3,Fast\r\n\r\n"},
         0,
         "line 3: read differently: start-up not stored: the section ends at this line, by hand field line\n"
         "line 3: byte 5 slot 9 differs: start-up -, by hand \"Fast\" field 2 bits 2-3 value 3\n"
         "start-up: section lines 2-3, 1 stored\n"
         "by hand: section lines 2-4, 2 stored\n"},
        {"a label text over 1000 bytes is said to be shortened",
         {"--lint", "$F"},
         {"", "long.xpl", "Header\r\nLC,00,0," + std::string(1001, 'x') + "\r\nLC,00,1,Short\r\n;end\r\n"},
         0,
         "no findings\n"
         "start-up: section lines 2-4, 2 stored, label texts longer than 1000 bytes shortened\n"
         "by hand: section lines 2-4, 2 stored, label texts longer than 1000 bytes shortened\n"},
        {"by hand passes over a line after a comment",
         {"--lint", "$F"},
         {"", "g.xpl", "Header\r\nLC,00,0,Zero\r\n;c\r\nother\r\nLC,00,1,One\r\n;end\r\n"},
         0,
         "line 4: read differently: start-up ends the section, by hand passed over\n"
         "line 5: read differently: start-up after the end of the section, by hand bit line\n"
         "line 5: byte 0 slot 1 differs: start-up -, by hand \"1,One\"\n"
         "line 6: after the end of the section (start-up)\n"
         "start-up: section lines 2-4, 1 stored\n"
         "by hand: section lines 2-6, 2 stored\n"},
    };
    for (const Row& row : rows) check(row);
}

// There is no field for status or output, because the loop below expects status 2 and an empty
// output for every row.
struct ErrorRow {
    const char* name;
    std::vector<std::string> args;
    LabelFile labels;
    std::string err;
};

TEST(Companion, BadInputStopsWithStatus2) {
    // This line follows when the command line itself is wrong, such as a missing or empty argument
    // or two commands at once. A bad coding or an unreadable label file is reported without it.
    const std::string usage = "(zelmor --help lists the commands)\n";
    // Characters are counted from 1, so the G of 0B2G is at character 4. The UTF-16 bytes are
    // given with their length, 8, because a string made from the bare literal would stop at the
    // first zero byte; FF FE is the byte order mark. In the last row "coding " and 193 letters
    // make 200 characters before the dots.
    const ErrorRow rows[] = {
        {"bad hex digit in a byte",
         {"--explain", "0B2G", "--labels", "$F"},
         {kUnit},
         "zelmor: coding 0B2G: 'G' at character 4 is no hexadecimal digit: a coding holds 0-9 and A-F only\n"},
        {"bad hex digit in the old coding of a diff",
         {"--diff", "0G", "0B", "--labels", "$F"},
         {kUnit},
         "zelmor: coding 0G: 'G' at character 2 is no hexadecimal digit: a coding holds 0-9 and A-F only\n"},
        {"hex letters in a short coding",
         {"--explain", "1a5", "--labels", "$F"},
         {kUnit},
         "zelmor: coding 1a5: 'a' at character 2 is no decimal digit: a short coding is a decimal number from 0 to "
         "16777215\n"},
        {"odd number of digits",
         {"--explain", "0B250C52058", "--labels", "$F"},
         {kUnit},
         "zelmor: coding 0B250C52058: its digits do not make whole bytes (an odd number of them)\n"},
        {"one digit is no coding",
         {"--explain", "5", "--labels", "$F"},
         {kUnit},
         "zelmor: coding 5: its digits do not make whole bytes (an odd number of them)\n"},
        {"missing label file",
         {"--explain", "0B", "--labels", "$F.missing.xpl"},
         {kUnit},
         "zelmor: $F.missing.xpl: The label file cannot be opened.\n"},
        {"not a label file name",
         {"--explain", "0B", "--labels", "$F"},
         {"", "labels.txt", "LC,00,0,Zero\r\n"},
         "zelmor: $F: This is not a label file: the name must end in .xpl or .lbl.\n"},
        {"label file the by-hand reader cannot read",
         {"--explain", "0B", "--labels", "$F"},
         {"", "bad.xpl", "Header\r\nLC,0A,0,Zero\r\n;end\r\n"},
         "zelmor: $F: line 2: '0A' is not a valid integer value\n"},
        {"long-coding file read as a short-coding list",
         {"--explain", "00039", "--labels", "$F"},
         {kUnit},
         "zelmor: $F (read as a short-coding list): line 2: 'C,00,0,Heater' is not a valid integer value\n"},
        {"short-coding list stopped by a line without +",
         {"--explain", "00039", "--labels", "$F"},
         {"", "list.lbl", ";Remark\r\n+1 One\r\nabc\r\n"},
         "zelmor: $F (read as a short-coding list): Short-coding list stopped at a line without '+'. Remark\n"},
        {"missing file to lint", {"--lint", "$F.missing"}, {kUnit}, "zelmor: Cannot open label file $F.missing\n"},
        // the window's two-line message on one line, its line break a blank
        {"UTF-16 label file",
         {"--explain", "0B", "--labels", "$F"},
         {"", "wide.xpl", std::string("\xFF\xFEL\0C\0,\0", 8)},
         "zelmor: $F: The label file cannot be opened. wide.xpl is UTF-16 text and was not read: label files are "
         "single-byte text.\n"},
        {"diff with one coding",
         {"--diff", "0B", "--labels", "$F"},
         {kUnit},
         "zelmor: --diff needs two codings\n" + usage},
        {"explain without labels", {"--explain", "0B"}, {kUnit}, "zelmor: --explain needs --labels FILE\n" + usage},
        {"json for lint",
         {"--lint", "$F", "--format", "json"},
         {kUnit},
         "zelmor: --format json is for --explain\n" + usage},
        {"two commands", {"--lint", "$F", "--diff"}, {kUnit}, "zelmor: --lint and --diff cannot be combined\n" + usage},
        {"empty label file name",
         {"--explain", "0B", "--labels", ""},
         {kUnit},
         "zelmor: --labels needs a file name, not an empty one\n" + usage},
        {"empty file name to lint",
         {"--lint", ""},
         {kUnit},
         "zelmor: --lint needs a file name, not an empty one\n" + usage},
        {"a coding of thousands of characters is quoted by its start",
         {"--explain", std::string(10000, 'Z'), "--labels", "$F"},
         {kUnit},
         "zelmor: coding " + std::string(193, 'Z') + "...\n"},
    };
    // These are the steps of check with the roles of the streams swapped: the message is compared
    // in full, with $F replaced in it too, and nothing may have been printed before the failure.
    for (const ErrorRow& row : rows) {
        Scratch scratch;
        const std::string file = row.labels.path(scratch);
        std::vector<std::string> args;
        for (const std::string& arg : row.args) args.push_back(expand(arg, file));
        const Result result = run(args);
        EXPECT_EQ(result.err, expand(row.err, file)) << row.name;
        EXPECT_EQ(result.out, "") << row.name;
        EXPECT_EQ(result.status, 2) << row.name;
    }
}

// ESC, BEL, DEL and C1 controls (CSI as UTF-8, OSC from a single-byte file)
// in a label file would reach the terminal and act there, through every
// command and through what is said on the error stream.
TEST(Companion, NoControlBytesReachTheTerminal) {
    Scratch scratch;
    // The literal is split after \x9B because the "1" that follows is a hex digit and would be
    // taken into the escape. The next file splits after \x9D for the same reason.
    const std::string utf8 = scratch.write("utf8.xpl", "LC,00,0,Bell\x07 and \x1B[31mred\x7F \xC2\x9B" "1m\r\n;end\r\n");
    // A lone 9D is not valid UTF-8, so this file is read as single bytes. 9D has no character in
    // Windows-1252 and ends up as the control U+009D, while 85 is the ellipsis, a printable
    // character that must survive.
    const std::string single = scratch.write("single.xpl", "LC,00,0,\x9D" "0;title\x07 \x85\r\n;end\r\n");
    // The control byte stands where the byte number belongs, so it gets into the error message.
    // Two characters are quoted from there, ESC and "[", and they show as "?[".
    const std::string failing = scratch.write("failing.xpl", "LC,00,0,on\r\nLC,\x1B[2J,0,x\r\n;end\r\n");
    // This local type hides the Row used by the tables above, so these rows cannot be given to
    // check. Their files are already written, and their paths stand in the arguments without $F.
    struct Row {
        std::vector<std::string> args;
        std::string shown;  // in what is printed or said
    };
    const Row rows[] = {
        {{"--explain", "01", "--labels", utf8}, "Bell? and ?[31mred? ?1m"},
        {{"--explain", "01", "--format", "json", "--labels", utf8}, "?1m"},
        {{"--diff", "01", "00", "--labels", utf8}, "Bell? and ?[31mred? ?1m"},
        {{"--lint", utf8}, "Bell? and ?[31mred? ?1m"},
        // U+009D from the single-byte set; the ellipsis stays
        {{"--explain", "01", "--labels", single}, "?0;title? \xE2\x80\xA6"},
        {{"--lint", failing}, "'?[' is not a valid integer value"},
        {{"--explain", "01", "--labels", failing}, "'?[' is not a valid integer value"},
    };
    for (const Row& row : rows) {
        const Result result = run(row.args);
        // Both streams are searched because the place differs by command: for the failing file,
        // lint reports the bad number in its output and explain on the error stream.
        const std::string all = result.out + result.err;
        // This shows that the text in question was printed at all. Without it the search for
        // control bytes would also pass on empty output.
        EXPECT_NE(all.find(row.shown), std::string::npos) << row.args[0] << ": " << all;
        // The C1 controls are searched for as whole two-byte UTF-8 characters. A single 9B or 9D
        // may also be the tail of a harmless character.
        for (const char* control : {"\x1B", "\x07", "\x7F", "\xC2\x9B", "\xC2\x9D"})
            EXPECT_EQ(all.find(control), std::string::npos) << row.args[0] << ": " << all;
    }
}

TEST(Companion, WritesNothing) {
    // no temporary folder is made, so none is needed: TMPDIR (TMP) names one that is missing
    Scratch tmp;
    const char* old = getenv(kTempVariable);
    // The value is copied at once because the pointer from getenv may no longer hold after the
    // variable is changed. An empty optional records that the variable was not set, which is not
    // the same as set to an empty text.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // The scratch directory has to exist before this line, since its constructor takes its place
    // from the same variable.
    setVariable(kTempVariable, (tmp.dir() / "missing").string());
    const Result explained = run({"--explain", "0B250C520580", "--labels", kUnit});
    const Result compared = run({"--diff", "00039", "00038", "--labels", kShortList});
    const Result failed = run({"--explain", "0G", "--labels", kUnit});
    // The variable is restored before the results are checked, so tests that run later in this
    // process can make their scratch directories again, whatever the checks below find.
    if (saved)
        setVariable(kTempVariable, *saved);
    else
        unsetVariable(kTempVariable);
    EXPECT_EQ(explained.status, 0);
    // 39 is 32 + 4 + 2 + 1 and 38 is 32 + 4 + 2, so bit 0 alone goes off.
    EXPECT_EQ(compared.out, "bit 0 \"+1 Cruise control\": on -> off\n");
    EXPECT_EQ(failed.status, 2);
    // The missing folder would have been made inside this directory, so finding it empty shows
    // that no command created it.
    EXPECT_TRUE(fs::is_empty(tmp.dir()));
}

TEST(Companion, CommandsAndHelp) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool companion;
    } rows[] = {
        {"host arguments", {"0A1B2C", "PN12345", "CONTROLLER-UNIT-A"}, false},
        {"window options", {"--screenshot", "x.png"}, false},
        {"explain", {"--explain", "0A", "--labels", "f.xpl"}, true},
        {"lint after another argument", {"--format", "text", "--lint", "f.xpl"}, true},
        {"after -- all is the host's", {"--screenshot", "x.png", "--", "0A", "--lint"}, false},
    };
    // The command may come after other arguments, as --lint does after "--format text", but not
    // after "--": there the same word belongs to the host's arguments.
    for (const auto& row : rows) EXPECT_EQ(cli::IsCompanionCommand(row.args), row.companion) << row.name;

    // --lint has no file here, which would be an error without --help. The help is printed
    // instead, on the normal output and with status 0.
    const Result help = run({"--lint", "--help"});
    EXPECT_EQ(help.out, cli::CompanionHelpText());
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"zelmor --explain", "zelmor --diff", "zelmor --lint"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
}

}  // namespace
}  // namespace zelmor
