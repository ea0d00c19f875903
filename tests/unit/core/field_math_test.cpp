/*
 * Tests the arithmetic for a field of bits inside a value: masks, sums, digit texts, captions, the
 * two numeric views, the lists and the bytes a field covers. Bit 0 is the lowest bit but the last
 * digit of a binary text, so ranges run opposite to string positions. Much of the testing is about
 * keeping apart a value whose bits stay in place and a field's own value counted from its first
 * bit.
 */
#include "core/field_math.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor {
namespace {

TEST(FieldMath, MasksAndSums) {
    // RangeSum keeps the bits where they are, OwnValue takes as many low bits as the range is
    // wide: for 0x35 and bits 4-7 that is 0x30 against 0x05. The cap limits the sum but not the
    // mask: bits 4-11 give the mask 0x0FF0, and the sum stops at bit 7 with 0x00F0.
    const struct {
        const char* name;
        std::int64_t value;
        int low, high, cap;
        std::uint64_t mask, rangeSum, ownValue;
    } rows[] = {
        {"bit 0 alone", 0xFF, 0, 0, 7, 0x01, 0x01, 0x01},
        {"bit 7 alone", 0xFF, 7, 7, 7, 0x80, 0x80, 0x01},
        {"bits 4-7 of 0x30", 0x30, 4, 7, 7, 0xF0, 0x30, 0x00},
        {"bits 4-7 of 0x35: own value is the low digits", 0x35, 4, 7, 7, 0xF0, 0x30, 0x05},
        {"bits 2-3 of 0x0C", 0x0C, 2, 3, 7, 0x0C, 0x0C, 0x00},
        {"cap cuts a range past bit 7", 0xFFFF, 4, 11, 7, 0x0FF0, 0x00F0, 0xFF},
        {"16-bit field across two bytes", 0x0580, 0, 15, 31, 0xFFFF, 0x0580, 0x0580},
        {"24-bit field", 0x123456, 0, 23, 31, 0xFFFFFF, 0x123456, 0x123456},
        {"32-bit field", 0xF0000001LL, 0, 31, 31, 0xFFFFFFFF, 0xF0000001, 0xF0000001},
        {"field from bit 1 in a word", 0x0006, 1, 2, 31, 0x0006, 0x0006, 0x0002},
        {"negative low counts from bit 0", 0x03, -1, 1, 7, 0x03, 0x03, 0x03},
        {"high below low is empty", 0xFF, 5, 4, 7, 0x00, 0x00, 0x00},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(BitMask(r.low, r.high), r.mask) << r.name;
        EXPECT_EQ(RangeSum(r.value, r.low, r.high, r.cap), r.rangeSum) << r.name;
        EXPECT_EQ(OwnValue(r.value, r.low, r.high, 31), r.ownValue) << r.name;
    }
}

TEST(FieldMath, InsertAndReadDigits) {
    // The value comes with its bits already in place: 0x20, not 2, writes 0010 into bits 4-7. Bits
    // 2-9 of a four-digit text reach only bits 2 and 3, so the length never grows.
    const struct {
        const char* name;
        std::string bits;
        std::uint64_t value;
        int low, high;
        std::string written, digits;
    } rows[] = {
        {"bit 0", "00000000", 1, 0, 0, "00000001", "1"},
        {"bit 7", "00000000", 0x80, 7, 7, "10000000", "1"},
        {"bits 4-7 in place", "00000101", 0x20, 4, 7, "00100101", "0010"},
        {"other bits kept", "11111111", 0x00, 2, 3, "11110011", "00"},
        {"across two bytes", "0000000000000000", 0x0580, 0, 15, "0000010110000000", "0000010110000000"},
        {"digits past the width are left out", "0011", 0xFF, 2, 9, "1111", "11"},
        {"24 digits, top bit", std::string(24, '0'), 0x800000, 23, 23, "1" + std::string(23, '0'), "1"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(WithBits(r.bits, r.value, r.low, r.high), r.written) << r.name;
        // Reads from the expected text, not from what WithBits returned, so a fault in one
        // function does not spoil the check of the other.
        EXPECT_EQ(FieldDigits(r.written, r.low, r.high), r.digits) << r.name;
    }
}

TEST(FieldMath, RangeTexts) {
    // An end of -1 is not set. The caption is empty only when both are unset, while the range text
    // is written in each case.
    const struct {
        const char* name;
        int low, high;
        std::string range, caption;
    } rows[] = {
        {"bits 4-7", 4, 7, "4-7", "Bit 4-7"},
        {"bit 0 alone", 0, 0, "0-0", "Bit 0-0"},
        {"16-bit field", 0, 15, "0-15", "Bit 0-15"},
        {"one end set", -1, 3, "-1-3", "Bit -1-3"},
        {"neither end set: no caption", -1, -1, "-1--1", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(BitRangeText(r.low, r.high), r.range) << r.name;
        EXPECT_EQ(BitCaptionText(r.low, r.high), r.caption) << r.name;
    }
}

TEST(FieldMath, NumericViews) {
    // The first view masks in place, the second cuts digits and reads them as a number: bits 4-7
    // of 0x30 show 0x30 and 3. The cut starts at 7 minus the high bit, whatever the text's length,
    // and not before 0: bits 4-11 would start at -4, so they take eight digits from the first one.
    const struct {
        const char* name;
        std::string binary;
        int low, high;
        std::uint64_t first;
        std::size_t start, width;
        std::uint64_t second;
    } rows[] = {
        {"bits 4-7 of 30", "00110000", 4, 7, 0x30, 0, 4, 3},
        {"bits 0-1 of 52", "01010010", 0, 1, 2, 6, 2, 2},
        {"bit 0", "00000001", 0, 0, 1, 7, 1, 1},
        {"bit 7", "10000000", 7, 7, 0x80, 0, 1, 1},
        {"whole byte", "00001100", 0, 7, 12, 0, 8, 12},
        {"a field past bit 7 cuts from the first digit", "11111111", 4, 11, 0xF0, 0, 8, 0xFF},
        {"no digits to cut", "", 0, 3, 0, 4, 0, 0},
        {"high below low", "11111111", 5, 4, 0, 3, 0, 0},
    };
    for (const auto& r : rows) {
        // std::stoll throws on an empty text, so that row's value is set to 0 here.
        const std::int64_t value = r.binary.empty() ? 0 : std::stoll(r.binary, nullptr, 2);
        EXPECT_EQ(FirstViewValue(value, r.low, r.high), r.first) << r.name;
        EXPECT_EQ(FirstViewValue(value, r.low, r.high),
                  static_cast<std::uint64_t>(value) & FirstViewMask(r.low, r.high))
            << r.name;
        const DigitCut cut = SecondViewCut(r.binary, r.low, r.high);
        EXPECT_EQ(cut.start, r.start) << r.name;
        EXPECT_EQ(cut.width, r.width) << r.name;
        EXPECT_EQ(SecondViewValue(r.binary, r.low, r.high), r.second) << r.name;
        // what the view shows, written back, leaves the digits as they were
        EXPECT_EQ(WithSecondView(r.binary, cut, r.second), r.binary) << r.name;
    }
    // The 5 is padded to the cut's four digits, 0101, before it replaces them.
    EXPECT_EQ(WithSecondView("00000000", SecondViewCut("00000000", 4, 7), 5), "01010000");
}

TEST(FieldMath, ListBits) {
    // Bits normally stay in place, so 0x35 in bits 4-7 shows 0x30. In the view two digits wide,
    // bits 1-2 are renumbered to 0-1. List 2 ends at bit 7 even in a wide view, which leaves 0xF0
    // of 0xFFF0.
    const struct {
        const char* name;
        int list, low, high;
        std::size_t width;
        int lowest, highest;
        std::int64_t value;
        std::uint64_t shown;
    } rows[] = {
        {"list 1 in a byte: bits in place", 1, 4, 7, 8, 4, 7, 0x35, 0x30},
        {"list 2 in a byte", 2, 2, 3, 8, 2, 3, 0x0C, 0x0C},
        {"list 3 bit 0", 3, 0, 0, 8, 0, 0, 0x01, 0x01},
        {"list 1 of a 16-bit field", 1, 0, 15, 16, 0, 15, 0x0580, 0x0580},
        {"list 1 of a 32-bit field", 1, 0, 31, 32, 0, 31, 0xF0000001LL, 0xF0000001},
        {"list 1 in a view narrower than a byte: own value", 1, 1, 2, 2, 0, 1, 0x3, 0x3},
        {"list 2 stops at bit 7 of a wide view", 2, 4, 11, 16, 4, 7, 0xFFF0, 0xF0},
    };
    for (const auto& r : rows) {
        const BitSpan span = ListBits(r.list, r.low, r.high, r.width);
        EXPECT_EQ(span.lowest, r.lowest) << r.name;
        EXPECT_EQ(span.highest, r.highest) << r.name;
        // Uses the computed span, so a wrong span can fail this check too.
        EXPECT_EQ(ListValue(r.value, span), r.shown) << r.name;
    }
}

TEST(FieldMath, ByteSpans) {
    // The 16-bit and 12-bit rows that start above bit 0 begin one byte before n: n = 5 gives 4.
    // Twenty bits from bit 0 reach into a third byte, hence 2-4.
    const struct {
        const char* name;
        int n, width, low, high;
        std::string text;
    } rows[] = {
        {"a byte", 3, 1, 0, 7, "3"},
        {"16-bit field", 4, 16, 0, 15, "4-5"},
        {"16-bit field from bit 1 starts a byte before", 5, 16, 1, 15, "4-5"},
        {"12-bit field from bit 4 names one byte twice", 5, 12, 4, 11, "4-4"},
        {"20-bit field", 2, 20, 0, 19, "2-4"},
        {"23-bit field: its first byte", 2, 23, 0, 22, "2"},
        {"24-bit field", 2, 24, 0, 23, "2-5"},
        {"32-bit field", 0, 32, 0, 31, "0-3"},
    };
    for (const auto& r : rows) EXPECT_EQ(ByteSpanText(FieldByteSpan(r.n, r.width, r.low, r.high)), r.text) << r.name;
}

}  // namespace
}  // namespace zelmor
