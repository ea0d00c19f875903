/*
 * Checks the overview of a coding, its search, its map and the sheet made from it, mostly against
 * one sample label file. sampleOverview describes a coding with that file, and the received coding
 * too if one is given, then builds the rows from both descriptions. The table tests look a row up
 * by kind and place, or run a search and compare its hits as text. Short codings do without the
 * label file: their overview is built from a label table filled in by hand. The expected values
 * rest on the two coding strings and the sample file, so a change to one of these moves numbers in
 * several tests at once.
 */
#include "describe/overview.h"
#include "describe/sheet.h"

#include "core/coding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor {
namespace {

using overview::Overview;
using overview::RowKind;

const std::string kSamples = std::string(ZELMOR_SOURCE_DIR) + "/samples/Labels/";
const std::string kUnit = kSamples + "PN12345-CONTROLLER-UNIT-A-6Byte.xpl";

// the sample module: heater and defrost on, region America, one calibration set
const std::string kCoding = "031005210580";
// Against kCoding only bytes 0, 4 and 5 differ: 00 became 03, 00 became 05 and 00 became 80. Bytes
// 1 to 3 are equal and supply the unchanged rows below.
const std::string kReceived = "001005210000";

// A null received coding gives an overview with nothing to compare against. Both descriptions are
// locals and gone on return, so the result must not refer back to them.
Overview sampleOverview(const std::string& coding, const std::string* received) {
    const CodingDescription now = companion::describe(coding, kUnit);
    if (!received) return overview::build(now, nullptr);
    const CodingDescription before = companion::describe(*received, kUnit);
    return overview::build(now, &before);
}

// Turns the marked rows into text in row order, so a failing test prints readable lines instead of
// indexes. The flags are read by row index: there must be at least one for each row.
std::vector<std::string> lines(const Overview& ov, const std::vector<bool>& which) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ov.rows.size(); ++i)
        if (which[i]) out.push_back(overview::describeRow(ov, i));
    return out;
}

// ---- the rows of a long coding against the received one

struct RowCase {
    const char* name;
    RowKind kind;
    // A field that spans two bytes is listed under its first: the calibration field is bits 0-15
    // of byte 4, though it takes in byte 5.
    int byte;
    const char* label;  // the row with this label (or, for a field, these bits)
    const char* current;
    const char* received;
    // For an option this follows the choice, not the code shown: Region America was chosen before
    // and still is, so false; Calibration set A is chosen only now, so true.
    bool changed;
};

class OverviewRows : public testing::TestWithParam<RowCase> {};

TEST_P(OverviewRows, CurrentReceivedAndChanged) {
    const RowCase& c = GetParam();
    const Overview ov = sampleOverview(kCoding, &kReceived);
    ASSERT_TRUE(ov.hasReceived);
    // The label alone does not single out a row, since bytes 0 and 1 both have an empty one; kind
    // and byte must match as well. The scan does not stop at a match, so of two matching rows the
    // last would be compared.
    const overview::Row* found = nullptr;
    for (const overview::Row& row : ov.rows)
        if (row.kind == c.kind && row.byte == c.byte &&
            (c.kind == RowKind::Field ? row.bits == c.label : row.label == c.label))
            found = &row;
    // Has to be an ASSERT: the checks after it read through the pointer.
    ASSERT_NE(found, nullptr) << c.name;
    EXPECT_EQ(found->current, c.current);
    EXPECT_EQ(found->received, c.received);
    EXPECT_EQ(found->changed, c.changed);
}

// The wide field joins two bytes, the first one high: 05 and 80 read as 0580, once 0000. Byte 5
// has its own row too and counts as changed there, 00 to 80. The numeric field shows the raw value
// first, then the scaling: raw 2 times 10 is 20 percent.
INSTANTIATE_TEST_SUITE_P(
    Sample, OverviewRows,
    testing::Values(RowCase{"changed byte", RowKind::Byte, 0, "", "03", "00", true},
                    RowCase{"unchanged byte", RowKind::Byte, 1, "", "10", "10", false},
                    RowCase{"bit turned on", RowKind::Bit, 0, "Heater on", "on", "off", true},
                    RowCase{"bit left off", RowKind::Bit, 0, "Mirror fold", "off", "off", false},
                    RowCase{"override bit", RowKind::Bit, 2, "Locked by the factory", "off", "off", false},
                    RowCase{"field kept", RowKind::Field, 1, "4-7", "10 \"Region America\"", "10 \"Region America\"",
                            false},
                    RowCase{"option chosen now and then", RowKind::Option, 1, "Region America", "10", "chosen", false},
                    RowCase{"option neither", RowKind::Option, 1, "Region Asia", "20", "", false},
                    RowCase{"wide field changed", RowKind::Field, 4, "0-15", "0580 \"Calibration set A\"",
                            "0000 \"Calibration none\"", true},
                    RowCase{"option chosen now", RowKind::Option, 4, "Calibration set A", "0580", "", true},
                    RowCase{"numeric field", RowKind::Number, 3, "Chime volume (percent)", "2 (10 x 2 = 20)",
                            "2 (10 x 2 = 20)", false},
                    RowCase{"byte note as its label", RowKind::Byte, 5,
                            "Low byte of the calibration set: change it through byte 4", "80", "00", true}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so the blanks of
        // the readable names are replaced. Two names that differ only in blank and underscore
        // would collide.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// ---- the search

struct SearchCase {
    const char* name;
    const char* query;
    // In row order, as lines() yields them; empty when nothing may match.
    std::vector<std::string> hits;
};

class OverviewSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(OverviewSearch, FindsLabelAndOptionTexts) {
    const SearchCase& c = GetParam();
    const Overview ov = sampleOverview(kCoding, nullptr);
    const overview::Filtered f = overview::filter(ov, c.query);
    EXPECT_EQ(lines(ov, f.hit), c.hits);
    EXPECT_EQ(f.hits, c.hits.size());
    // what matched shows with the rows it belongs to
    for (std::size_t i = 0; i < ov.rows.size(); ++i) {
        if (!f.hit[i]) continue;
        // A parent is a row index and a negative one ends the chain. The walk goes up to the top,
        // so a hit deep down must bring each row above it into view, not just the nearest.
        for (int p = ov.rows[i].parent; p >= 0; p = ov.rows[static_cast<std::size_t>(p)].parent) {
            EXPECT_TRUE(f.shown[static_cast<std::size_t>(p)]);
        }
    }
}

// The words of a query must meet in one row, in whatever order and letter case. "calibration
// locked" hits bit 7 of byte 5 but not the byte itself, whose note has only the first word. An
// option's code is searched as well (1200). "Region America" hits the option alone, not the field
// whose current value quotes the same text.
INSTANTIATE_TEST_SUITE_P(
    Sample, OverviewSearch,
    testing::Values(SearchCase{"option not chosen",
                               "Region Asia",
                               {"byte 1 field bits 4-7: 20 \"Region Asia\" (now 10 \"Region America\")"}},
                    SearchCase{"letter case and word order",
                               "asia REGION",
                               {"byte 1 field bits 4-7: 20 \"Region Asia\" (now 10 \"Region America\")"}},
                    SearchCase{
                        "chosen option", "Region America", {"byte 1 field bits 4-7: 10 \"Region America\" (chosen)"}},
                    SearchCase{"bit label", "defrost", {"byte 0 bit 1 \"Rear window defrost\": on"}},
                    SearchCase{"option code",
                               "calibration 1200",
                               {"byte 4 field bits 0-15: 1200 \"Calibration set B\" (now 0580 \"Calibration set A\")"}},
                    SearchCase{"byte note and bit", "calibration locked", {"byte 5 bit 7 \"Calibration locked\": on"}},
                    SearchCase{"nothing", "Region Antarctica", {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The search box's hint and its name for a screen reader list the fields.
TEST(OverviewSearch, TheBoxNamesWhatItReads) {
    EXPECT_EQ(overview::searchedFields(true), "labels and options");
    EXPECT_EQ(overview::searchedFields(false), "label or option");
}

// A query of blanks counts as empty. The two results part ways here: every row is shown while the
// hit count stays 0, so "no hits" must not be taken for "nothing to show".
TEST(OverviewSearch, EmptyQueryShowsEverythingAndMarksNothing) {
    const Overview ov = sampleOverview(kCoding, nullptr);
    const overview::Filtered f = overview::filter(ov, "  ");
    EXPECT_EQ(f.hits, 0u);
    EXPECT_EQ(std::count(f.shown.begin(), f.shown.end(), true), static_cast<long>(ov.rows.size()));
}

// Showing spreads downwards as well as up: bit 7 of byte 5 lacks the words searched for, yet it
// appears because its byte matched. It is not a hit, so the first check lists the byte only.
TEST(OverviewSearch, AMatchedByteShowsEverythingBeneathIt) {
    const Overview ov = sampleOverview(kCoding, nullptr);
    const overview::Filtered f = overview::filter(ov, "change it through byte 4");
    ASSERT_EQ(lines(ov, f.hit),
              std::vector<std::string>{"byte 5: 80 \"Low byte of the calibration set: change it through byte 4\""});
    EXPECT_EQ(lines(ov, f.shown),
              (std::vector<std::string>{"byte 5: 80 \"Low byte of the calibration set: change it through byte 4\"",
                                        "byte 5 bit 7 \"Calibration locked\": on"}));
}

// ---- short codings: every option of the list, as checks with weights

TEST(ShortOverview, EveryListOptionAndEveryUnnamedSetBit) {
    // An option's index in the table is its bit number plus one: bit 0 (+1) at 1, bit 4 (+16) at
    // 5, bit 12 (+4096) at 13.
    ShortLabelTable list{};
    list[1] = "+1 Cruise control";
    list[5] = "+16 Heated seats";
    list[13] = "+4096 Trailer hitch";
    const Coding received = Coding::Read("04112", CodingKind::Short);
    // 4096 + 16 + 2 + 1: bit 1 has no line in the list
    const Overview ov = overview::buildShort(Coding::Read("04115", CodingKind::Short), &received, &list);
    // Received was 4112 = 4096 + 16, so of the four set bits only +1 and +2 are new. Bit 1 has no
    // label, which leaves the blank before the colon in "+2 :".
    std::vector<std::string> got;
    for (const overview::Row& row : ov.rows)
        got.push_back(row.bits + " " + row.label + ": " + row.current + (row.changed ? " changed" : ""));
    EXPECT_EQ(got, (std::vector<std::string>{"+1 Cruise control: on changed", "+2 : on changed", "+16 Heated seats: on",
                                             "+4096 Trailer hitch: on"}));
    const overview::Filtered f = overview::filter(ov, "hitch");
    EXPECT_EQ(lines(ov, f.hit), std::vector<std::string>{"bit 12 +4096 \"Trailer hitch\": on"});
}

struct ShortValueCase {
    const char* name;
    const char* coding;
    // No value means that the coding must be reported as invalid.
    std::optional<std::uint32_t> value;
};

class ShortValue : public testing::TestWithParam<ShortValueCase> {};

TEST_P(ShortValue, ReadsDecimalDigitsOnly) {
    const Coding coding = Coding::Read(GetParam().coding, CodingKind::Short);
    // shortValue() is called only once valid() has agreed; an invalid coding becomes nullopt, so
    // one comparison covers both outcomes.
    EXPECT_EQ(coding.valid() ? std::optional<std::uint32_t>(coding.shortValue()) : std::nullopt, GetParam().value);
}

// The limit is 24 bits: 16777215 is 2^24 - 1 and still valid, one more is not. A leading zero does
// not mean octal, 04112 is 4112, and a plus sign may stand before or after the digits.
INSTANTIATE_TEST_SUITE_P(Codings, ShortValue,
                         testing::Values(ShortValueCase{"leading_zeros", "04112", 4112u},
                                         ShortValueCase{"leading_plus", "+7", 7u},
                                         ShortValueCase{"trailing_plus", "04115+", 4115u},
                                         ShortValueCase{"largest", "016777215", 16777215u},
                                         ShortValueCase{"past_24_bits", "016777216", std::nullopt},
                                         ShortValueCase{"hex_letters", "0A1", std::nullopt},
                                         ShortValueCase{"empty", "", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the map

TEST(OverviewMap, BitsLabelsFieldsOverridesAndChanges) {
    // Changed bits are those that differ between the codings: 03 against 00 gives 0x03 in byte 0,
    // 80 against 00 gives 0x80 in byte 5. Fields are pairs of first and last bit inside the one
    // byte, so the field 0-15 ends at bit 7 in byte 4.
    const Overview ov = sampleOverview(kCoding, &kReceived);
    const std::vector<overview::MapByte> map = overview::map(ov);
    ASSERT_EQ(map.size(), 6u);
    EXPECT_EQ(map[0].value, 0x03);
    EXPECT_EQ(map[0].changedBits(), 0x03);
    EXPECT_EQ(map[0].labelled, 0x8B);  // bits 0, 1, 3 and 7
    EXPECT_EQ(map[0].overrides, 0x80);
    EXPECT_EQ(map[1].fields, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {4, 7}}));
    EXPECT_EQ(map[4].fields, (std::vector<std::pair<int, int>>{{0, 7}}));
    EXPECT_EQ(map[5].changedBits(), 0x80);
}

// ---- the sheet

TEST(Sheet, HoldsHeadingCodingChangesMapAndRows) {
    // The changes text is handed in ready made and names just one of the changes; its quotes and
    // arrow show that the page escapes such text.
    const Overview ov = sampleOverview(kCoding, &kReceived);
    const std::string changes = "byte 0 bit 0 \"Heater on\": off -> on\n";
    const std::string page =
        sheet::html({"PN12345 CONTROLLER-UNIT-A", "Labels/PN12345.xpl", "2026-12-16"}, ov, changes);
    for (const std::string& part :
         {std::string("<th>Module</th><td>PN12345 CONTROLLER-UNIT-A</td>"),
          std::string("<th>Label file</th><td>Labels/PN12345.xpl</td>"),
          std::string("<th>Coding</th><td><code>031005210580</code></td>"),
          std::string("<th>Received coding</th><td><code>001005210000</code></td>"),
          std::string("<pre>byte 0 bit 0 &quot;Heater on&quot;: off -&gt; on\n</pre>"), std::string("<h2>Map</h2>"),
          std::string("<td></td><td>bit 0</td><td>Heater on</td><td>on</td><td>off</td><td>changed</td>"),
          std::string("<td></td><td>bits 4-7</td><td></td><td>10 &quot;Region America&quot;</td>")})
        EXPECT_NE(page.find(part), std::string::npos) << part;
    // options not chosen stay off the sheet
    EXPECT_EQ(page.find("Region Asia"), std::string::npos);
}

// The word "Received" may stand nowhere on the page, not only in no heading. An empty module is
// stated as "not given" instead of leaving its cell blank.
TEST(Sheet, WithoutReceivedCodingNoChangesSection) {
    const Overview ov = sampleOverview(kCoding, nullptr);
    const std::string page = sheet::html({"", "", "today"}, ov, "");
    EXPECT_EQ(page.find("Received"), std::string::npos);
    EXPECT_NE(page.find("<th>Module</th><td>not given</td>"), std::string::npos);
}

}  // namespace
}  // namespace zelmor
