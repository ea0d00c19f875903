/*
 * Checks how a hex coding is decoded against a label file into bytes, bits, fields and numeric
 * values. The fixture writes kLabels into a fresh temporary directory before each test and removes
 * it afterwards, so tests share no files. Test bodies use describe(), or call DescribeCoding
 * directly when they need another label file. The case tables are worked out from the bits of the
 * coding, with bit 0 the lowest of its byte.
 */
#include "describe/description.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zelmor {
namespace {

namespace fs = std::filesystem;

// A bit label, a two-bit list field, an override bit with its note, and a
// 16-bit field over bytes 1-2.
const char* kLabels =
    "Header\r\n"
    "LC,00,0,Heater\r\n"
    "LC,00,4~5,00,Off\r\n"
    "LC,00,4~5,10,Low\r\n"
    "LC,00,4~5,20,High\r\n"
    "LC,00,7=1,Locked[[workshop only]]\r\n"
    "LC,01,0~15,0000,None\r\n"
    "LC,01,0~15,0580,Set A\r\n"
    ";end\r\n";

class Description : public ::testing::Test {
  protected:
    void SetUp() override {
        // a name not taken yet (mkdtemp does this on POSIX only)
        std::random_device rd;
        // create_directory returns false when the directory already exists, so a taken name leaves
        // dir_ empty and the loop draws another number, up to 100 times.
        for (int attempt = 0; attempt < 100 && dir_.empty(); ++attempt) {
            const fs::path dir = fs::temp_directory_path() / ("zelmor-description-test-" + std::to_string(rd()));
            if (fs::create_directory(dir)) dir_ = dir;
        }
        // A fatal failure in SetUp keeps the test body from running. Without this check an empty
        // dir_ would put labels.xpl in the current directory.
        ASSERT_FALSE(dir_.empty());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it. Binary mode keeps the line endings as written on platforms that
        // translate newlines.
        std::ofstream(dir_ / "labels.xpl", std::ios::binary) << kLabels;
    }
    void TearDown() override {
        // With an error_code the removal reports failure here instead of throwing, so a leftover
        // file doesn't fail the test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    CodingDescription describe(const std::string& coding) const { return DescribeCoding(coding, dir_ / "labels.xpl"); }
    fs::path write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }

  private:
    fs::path dir_;
};

TEST_F(Description, Bits) {
    // 0x91 is 1001 0001, so bits 0, 4 and 7 of byte 0 are set. Bit 4 belongs to the 4~5 list and
    // has no label of its own, hence it is set but not shown.
    const CodingDescription d = describe("91058000");
    ASSERT_EQ(d.bytes.size(), 4u);
    const struct {
        const char* name;
        int byte, bit;
        bool set, shown, override;
        std::string label;
    } rows[] = {
        {"labelled bit set", 0, 0, true, true, false, "Heater"},
        {"unlabelled bit inside the list field", 0, 4, true, false, false, ""},
        {"unlabelled bit outside any field", 0, 1, false, false, false, ""},
        {"override bit set", 0, 7, true, true, true, "Locked"},
        {"bit of a byte without labels", 3, 0, false, false, false, ""},
    };
    for (const auto& r : rows) {
        const BitDescription& bit = d.bytes[static_cast<std::size_t>(r.byte)].bits[static_cast<std::size_t>(r.bit)];
        EXPECT_EQ(bit.bit, r.bit) << r.name;
        EXPECT_EQ(bit.set, r.set) << r.name;
        EXPECT_EQ(bit.shown, r.shown) << r.name;
        EXPECT_EQ(bit.override, r.override) << r.name;
        EXPECT_EQ(bit.label, r.label) << r.name;
    }
    EXPECT_EQ(d.bytes[0].overrideNote, std::optional<std::string>("workshop only"));
    EXPECT_TRUE(d.bytes[3].unlabelled());
    EXPECT_FALSE(d.bytes[0].unlabelled());
}

// A field's value keeps its bits where they stand in the byte, as the option codes do: 0x91 & 0x30
// gives 0x10, the second option, while digits holds bits 5 and 4 alone, "01". The 16-bit field
// takes byte 1 as its high part, so 05 80 reads 0x0580. A value without a matching option, such as
// 0x30, gives chosen -1.
TEST_F(Description, Fields) {
    const struct {
        const char* name;
        std::string coding;
        int byte;
        int low, high;
        std::string span, hex, digits;
        std::uint64_t value;
        int chosen;
    } rows[] = {
        {"two-bit list, an option chosen", "91058000", 0, 4, 5, "0", "91", "01", 0x10, 1},
        {"two-bit list, highest option", "A0000000", 0, 4, 5, "0", "A0", "10", 0x20, 2},
        {"two-bit list, no option for its bits", "30000000", 0, 4, 5, "0", "30", "11", 0x30, -1},
        {"16-bit field over two bytes", "91058000", 1, 0, 15, "1-2", "0580", "0000010110000000", 0x0580, 1},
        {"16-bit field, no option", "91123400", 1, 0, 15, "1-2", "1234", "0001001000110100", 0x1234, -1},
    };
    for (const auto& r : rows) {
        const CodingDescription d = describe(r.coding);
        const ByteDescription& byte = d.bytes[static_cast<std::size_t>(r.byte)];
        EXPECT_EQ(byte.spanText(), r.span) << r.name;
        EXPECT_EQ(byte.hex, r.hex) << r.name;
        ASSERT_EQ(byte.fields.size(), 1u) << r.name;
        const FieldDescription& field = byte.fields[0];
        EXPECT_EQ(field.low, r.low) << r.name;
        EXPECT_EQ(field.high, r.high) << r.name;
        EXPECT_EQ(field.bitsText(), std::to_string(r.low) + "-" + std::to_string(r.high)) << r.name;
        EXPECT_EQ(field.digits, r.digits) << r.name;
        EXPECT_EQ(field.value, r.value) << r.name;
        EXPECT_EQ(field.chosen, r.chosen) << r.name;
        // With chosen at -1 no index equals it, so the loop then requires that no option is
        // marked.
        for (std::size_t n = 0; n < field.options.size(); ++n)
            EXPECT_EQ(field.options[n].chosen, static_cast<int>(n) == r.chosen) << r.name << " option " << n;
    }
    const CodingDescription listed = describe("91058000");
    const FieldDescription& list = listed.bytes[0].fields[0];
    ASSERT_EQ(list.options.size(), 3u);
    EXPECT_EQ(list.options[2].code, "20");
    EXPECT_EQ(list.options[2].text, "High");
}

TEST_F(Description, NumericViewsAndRows) {
    // two numeric views, and a second numeric text whose name goes beside bit row 1
    const fs::path file = write(
        "numbers.xpl", "Header\r\nLC,00,0-3,5,Speed\r\nLC,00,0-1,2,Second text\r\nLC,00,4-7,3,Own value\r\n;end\r\n");
    // 0x35 holds 5 in bits 0-3 and 3 in bits 4-7. The second view uses the 3 itself, not 0x30, so
    // its result is 3 x 3 = 9. "Second text" makes no view, so "Own value" is numbers[1] although
    // it is the third label line.
    const CodingDescription d = DescribeCoding("35", file);
    ASSERT_EQ(d.bytes.size(), 1u);
    const ByteDescription& byte = d.bytes[0];
    ASSERT_EQ(byte.numbers.size(), 2u);
    const struct {
        const char* name;
        int view, low, high;
        std::string label;
        int factor;
        std::uint64_t value, result;
    } rows[] = {
        {"first view: bits in place", 1, 0, 3, "Speed", 5, 5, 25},
        {"second view: own value", 2, 4, 7, "Own value", 3, 3, 9},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& r = rows[i];
        const NumberDescription& n = byte.numbers[i];
        EXPECT_EQ(n.view, r.view) << r.name;
        EXPECT_EQ(n.low, r.low) << r.name;
        EXPECT_EQ(n.high, r.high) << r.name;
        EXPECT_EQ(n.name, r.label) << r.name;
        EXPECT_EQ(n.factor, r.factor) << r.name;
        EXPECT_EQ(n.value, r.value) << r.name;
        EXPECT_EQ(n.result(), r.result) << r.name;
    }
    ASSERT_EQ(byte.rows.size(), 1u);
    EXPECT_EQ(byte.rows[0].row, 1);
    EXPECT_EQ(byte.rows[0].text, "Second text");
}

TEST_F(Description, ChangeMarks) {
    CodingDescription now = describe("21058000");
    // The first argument is marked in place; the second is the received side. 0x21 and 0x91 differ
    // in bits 4, 5 and 7, and the list moves from 0x10 to 0x20, so chosen is 2 and receivedChosen
    // is 1.
    MarkChanges(now, describe("91058000"));
    EXPECT_EQ(now.received, std::optional<std::string>("91058000"));
    const struct {
        const char* name;
        int byte, bit;
        bool set, receivedSet, changed;
    } bits[] = {
        {"override bit cleared", 0, 7, false, true, true}, {"labelled bit kept", 0, 0, true, true, false},
        {"field bit 5 set", 0, 5, true, false, true},      {"field bit 4 cleared", 0, 4, false, true, true},
        {"last byte kept", 3, 0, false, false, false},
    };
    for (const auto& r : bits) {
        const BitDescription& bit = now.bytes[static_cast<std::size_t>(r.byte)].bits[static_cast<std::size_t>(r.bit)];
        EXPECT_EQ(bit.set, r.set) << r.name;
        EXPECT_EQ(bit.receivedSet, r.receivedSet) << r.name;
        EXPECT_EQ(bit.changed, r.changed) << r.name;
    }
    const FieldDescription& list = now.bytes[0].fields[0];
    EXPECT_TRUE(list.changed);
    EXPECT_EQ(list.chosen, 2);
    EXPECT_EQ(list.receivedChosen, 1);
    EXPECT_TRUE(list.options[1].receivedChosen);
    EXPECT_EQ(now.bytes[0].receivedHex, "91");
    EXPECT_TRUE(now.bytes[0].changed);
    EXPECT_FALSE(now.bytes[1].fields[0].changed);
    EXPECT_FALSE(now.bytes[3].changed);
}

TEST_F(Description, BadInput) {
    EXPECT_THROW(describe(""), DescriptionError);
    EXPECT_THROW(describe("0G"), DescriptionError);
    // "0B" is valid hex, so here the error has to come from the label file, while the two calls
    // above have a file and fail on the coding.
    EXPECT_THROW(DescribeCoding("0B", "/nonexistent/labels.xpl"), DescriptionError);
}

}  // namespace
}  // namespace zelmor
