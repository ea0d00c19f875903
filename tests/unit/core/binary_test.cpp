/*
 * Pins how numbers become binary and hex digits, how such text is read back, and how a byte number
 * picks a piece of a coding. Most cases are rows of a table, and SCOPED_TRACE adds the row's name
 * to a failure. The read-back tests feed a writer's output to its reader, so they catch the two
 * drifting apart in digit order or width.
 */
#include "core/binary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zelmor {
namespace {

std::string ones(std::size_t n) {
    return std::string(n, '1');
}
std::string zeros(std::size_t n) {
    return std::string(n, '0');
}

// The actual text is computed while the table is built, so a conversion that throws ends the test
// before SCOPED_TRACE can name a row.
struct TextRow {
    const char* name;
    std::string actual;
    std::string expected;
};

// A value wider than its field loses its high bits: 259 is 0x103, its low byte is 0x03, so the
// digits are 00000011.
TEST(ToBin, WritesEveryBitHighestFirst) {
    const TextRow rows[] = {
        {"byte zero", ByteToBin(0), zeros(8)},
        {"byte all ones", ByteToBin(255), ones(8)},
        {"byte of a wider value keeps the low 8 bits", ByteToBin(259), "00000011"},
        {"byte with mixed bits", ByteToBin(0x2C), "00101100"},
        {"word keeps leading zeros", WordToBin(5), zeros(13) + "101"},
        {"word of a wider value keeps the low 16 bits", WordToBin(0x1ABCD), "1010101111001101"},
        {"24 bits maximum", Int24ToBin(16777215), ones(24)},
        {"24 bits top bit", Int24ToBin(0x800000), "1" + zeros(23)},
        {"32 bits maximum", DwordToBin(4294967295), ones(32)},
        {"32 bits one", DwordToBin(1), zeros(31) + "1"},
        {"32 bits top bit", DwordToBin(0x80000000), "1" + zeros(31)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(ToBin, OutOfRangeValuesStillGiveTheFullWidth) {
    EXPECT_EQ(Int24ToBin(0xFFFFFFFF).size(), 24u);
    EXPECT_EQ(DwordToBin(-1).size(), 32u);
    EXPECT_EQ(DwordToBin(0x1'0000'0000).size(), 32u);
}

// The first digit weighs most, and a character other than 1 still uses up its position: "1 21"
// reads as 1001, which is 9. Of the 40 digits the first 32 give 2^31 + 1 = 2147483649; the eight
// ones behind them change nothing.
TEST(BinToInt, ReadsAtMostTheFirst32Digits) {
    struct Row {
        const char* name;
        std::string text;
        std::int64_t expected;
    };
    const Row rows[] = {
        {"empty", "", 0},
        {"three digits", "101", 5},
        {"a letter takes its bit position", "1x1", 5},
        {"blank and 2 count as zero", "1 21", 9},
        {"digits past the 32nd are ignored", zeros(32) + "11", 0},
        {"32 ones stay positive", ones(32), 4294967295},
        {"40 digits give their first 32", "1" + zeros(30) + "1" + ones(8), 2147483649},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BinToInt(row.text), row.expected);
    }
}

TEST(BinToInt, ReadsBackEveryByteAndWord) {
    // ASSERT_EQ leaves the test at the first mismatch; EXPECT_EQ could report thousands of
    // failures for one fault.
    for (std::uint64_t x = 0; x <= 0xFF; ++x) ASSERT_EQ(BinToInt(ByteToBin(x)), static_cast<std::int64_t>(x)) << x;
    for (std::uint64_t x = 0; x <= 0xFFFF; ++x) ASSERT_EQ(BinToInt(WordToBin(x)), static_cast<std::int64_t>(x)) << x;
}

// The values sit on both sides of each field's top bit, where a signed 32-bit step would turn
// 0x80000000 negative.
TEST(BinToInt, ReadsBackWiderFieldsAcrossTheirRange) {
    for (std::uint32_t x : {0u, 1u, 0x7FFFFFu, 0x800000u, 0xA5A5A5u, 16777215u})
        EXPECT_EQ(BinToInt(Int24ToBin(x)), x) << x;
    for (std::int64_t x : {0LL, 1LL, 0x7FFFFFFFLL, 0x80000000LL, 0xDEADBEEFLL, 4294967295LL})
        EXPECT_EQ(BinToInt(DwordToBin(x)), x) << x;
}

// Bytes count from 1 and take two characters each, so byte 2 starts at offset 2. Byte 3 of "0A1B"
// would start at offset 4, the end of the text, and gives an empty window, not an exception.
TEST(CodingWindow, CutsDigitsFromTheByteOn) {
    struct Row {
        const char* name;
        std::string coding;
        int byteNumber;
        int digits;
        std::string expected;
    };
    const Row rows[] = {
        {"first byte", "0A1B2C", 1, 2, "0A"},
        {"two bytes from the second", "0A1B2C", 2, 4, "1B2C"},
        {"eight digits", "0A1B2C3D4E", 2, 8, "1B2C3D4E"},
        {"cut short at the end of the text", "0A1B", 2, 4, "1B"},
        {"start past the end is empty", "0A1B", 3, 2, ""},
        {"start before the text counts as its first character", "0A1B", 0, 2, "0A"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CodingWindow(row.coding, row.byteNumber, row.digits), row.expected);
    }
}

TEST(HexToValue, ReadsHexDigitsOfEitherCase) {
    struct Row {
        const char* name;
        std::string text;
        std::int64_t expected;
    };
    const Row rows[] = {
        {"one byte", "0A", 10},
        {"mixed case", "1b2C", 0x1B2C},
        {"six digits", "FFFFFF", 16777215},
        {"eight lower-case f stay positive", "ffffffff", 4294967295},
        {"sixteen digits", "7FFFFFFFFFFFFFFF", 0x7FFFFFFFFFFFFFFF},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HexToValue(row.text), row.expected);
    }
}

// The reader neither trims nor skips prefixes. The empty row shows the two functions together: a
// window past the coding is empty, and reading it throws. Seventeen digits fail on size, as 1 and
// sixteen zeros is 2^64.
TEST(HexToValue, RejectsAnythingButHexDigits) {
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"empty window past the coding", CodingWindow("0A1B", 3, 2)},
        {"leading blank", " 1"},
        {"trailing blank", "1 "},
        {"dollar prefix", "$1"},
        {"0x prefix", "0x1"},
        {"sign", "-1"},
        {"not a hex letter", "1G"},
        {"seventeen digits", "1" + zeros(16)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(HexToValue(row.text), ConversionError);
    }
}

TEST(HexToValue, FailureNamesTheText) {
    try {
        HexToValue("1G");
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "1G was accepted";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1G' is not a valid integer value");
    }
}

// The width is a minimum, never a cut: 300 is 12C and keeps its three digits at width 1.
TEST(ValueToHex, PadsUpperCaseDigitsToTheWidth) {
    const TextRow rows[] = {
        {"padded to width", ValueToHex(10, 2), "0A"},        {"longer than the width", ValueToHex(300, 1), "12C"},
        {"zero at width 0", ValueToHex(0, 0), "0"},          {"shortest form at width 0", ValueToHex(255, 0), "FF"},
        {"six-digit field", ValueToHex(0xABC, 6), "000ABC"}, {"32 bits maximum", ValueToHex(4294967295, 8), "FFFFFFFF"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(ValueToHex, ReadsBackEveryByte) {
    for (std::uint64_t x = 0; x <= 0xFF; ++x)
        ASSERT_EQ(HexToValue(ValueToHex(x, 2)), static_cast<std::int64_t>(x)) << x;
}

}  // namespace
}  // namespace zelmor
