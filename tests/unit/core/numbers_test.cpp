/*
 * Checks the conversions from text to whole numbers at the edges of 32 and 64 bits. StrToInt and
 * StrToInt64 also take leading blanks and hex prefixes, while DecimalToInt and DecimalToInt64 take
 * just a sign and digits. All four throw ConversionError on a text they refuse; StrToInt64Def
 * returns the caller's fallback instead. The last tests look at the message of that error, which
 * quotes the refused text in a shortened, printable form.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace zelmor {
namespace {

// Kept as 64-bit values, so that one row type serves the tests of both widths.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

struct ValidRow {
    const char* name;
    std::string text;
    std::int64_t expected;
};

struct InvalidRow {
    const char* name;
    std::string text;
};

TEST(StrToInt, ReadsValidTexts) {
    // Decimal texts are checked against the signed range, hex texts only against the width.
    // $FFFFFFFF is 4294967295, fills 32 bits and is read as the bit pattern of -1; a minus sign is
    // applied after that, giving 1. Negating $80000000 would need 2147483648, which does not fit,
    // so the minimum comes back.
    const ValidRow rows[] = {
        {"decimal", "123", 123},
        {"lone zero", "0", 0},
        {"leading blanks", " 5", 5},
        {"plus sign", "+7", 7},
        {"minus sign", "-12", -12},
        {"32-bit maximum", "2147483647", 2147483647},
        {"32-bit minimum", "-2147483648", kInt32Min},
        {"dollar hex", "$7FFFFFFF", 2147483647},
        {"0x hex", "0x64", 100},
        {"0X hex, lower-case digits", "0Xff", 255},
        {"x hex", "x1A", 26},
        {"X hex", "X10", 16},
        {"hex filling 32 bits wraps to negative", "$FFFFFFFF", -1},
        {"hex top bit is the minimum", "$80000000", kInt32Min},
        {"sign negates wrapped hex", "-$FFFFFFFF", 1},
        {"negated hex minimum stays the minimum", "-$80000000", kInt32Min},
        {"hex leading zeros beyond the width", "$000000001", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StrToInt(row.text), row.expected);
    }
}

TEST(StrToInt, RejectsInvalidTexts) {
    // 2147483648 fails in decimal although the same number passes as $80000000. Blanks are
    // accepted only at the very start, neither after a sign nor at the end.
    const InvalidRow rows[] = {
        {"empty", ""},
        {"blanks only", "   "},
        {"one past 32-bit maximum", "2147483648"},
        {"one below 32-bit minimum", "-2147483649"},
        {"hex past 32 bits", "$100000000"},
        {"letters", "abc"},
        {"hex digit without prefix", "1A"},
        {"trailing blank", "5 "},
        {"blank after sign", "- 5"},
        {"sign only", "-"},
        {"prefix only", "$"},
        {"sign after prefix", "$-5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(StrToInt(row.text), ConversionError);
    }
}

TEST(StrToInt64, ReadsAndRejectsAt64BitBounds) {
    const ValidRow valid[] = {
        {"past 32 bits is fine", "2147483648", 2147483648},
        {"64-bit maximum", "9223372036854775807", kInt64Max},
        {"64-bit minimum", "-9223372036854775808", kInt64Min},
        {"hex filling 64 bits wraps to negative", "$FFFFFFFFFFFFFFFF", -1},
        {"negated hex minimum stays the minimum", "-$8000000000000000", kInt64Min},
    };
    for (const auto& row : valid) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StrToInt64(row.text), row.expected);
    }
    const InvalidRow invalid[] = {
        {"one past 64-bit maximum", "9223372036854775808"},
        {"one below 64-bit minimum", "-9223372036854775809"},
        {"hex past 64 bits", "$10000000000000000"},
    };
    for (const auto& row : invalid) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(StrToInt64(row.text), ConversionError);
    }
}

// A leading zero does not mean octal: "07" is 7. Prefixes and leading blanks that StrToInt accepts
// are errors here.
TEST(DecimalToInt, TakesOnlySignAndDecimalDigits) {
    EXPECT_EQ(DecimalToInt("07"), 7);
    EXPECT_EQ(DecimalToInt("+4"), 4);
    EXPECT_EQ(DecimalToInt("-128"), -128);
    EXPECT_EQ(DecimalToInt64("8388608"), 8388608);
    EXPECT_EQ(DecimalToInt64("-9223372036854775808"), INT64_MIN);
    for (const char* text : {"$10", "x1", "0x10", " 3", "3 ", "", "+", "1F", "2147483648"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DecimalToInt(text), ConversionError);
        // The one text that fails for its size alone; it fits 64 bits, so DecimalToInt64 would
        // accept it. The string_view makes this a comparison of characters, since == on two char
        // pointers compares addresses.
        if (std::string_view(text) != "2147483648") {
            EXPECT_THROW(DecimalToInt64(text), ConversionError);
        }
    }
}

TEST(StrToInt64Def, FallsBackInsteadOfFailing) {
    EXPECT_EQ(StrToInt64Def("42", -1), 42);
    EXPECT_EQ(StrToInt64Def("", -1), -1);
    // A text that merely begins with a number also gets the fallback, not the 4.
    EXPECT_EQ(StrToInt64Def("4x", 7), 7);
}

TEST(ConversionError, NamesTheTextInThePlatformWording) {
    try {
        StrToInt("G1");
        FAIL() << "G1 was accepted";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'G1' is not a valid integer value");
    }
}

// The text comes from a label file or the user: a message box shows it
// readable, however long or binary it is.
TEST(ConversionError, QuotesLongAndBinaryTextsReadably) {
    struct Row {
        const char* name;
        std::string text;
        std::string message;
    };
    // 81 characters stay whole, while 1048577 are cut to 200 plus "...". The length 5 carries the
    // NUL into the string; it and \x01 become "?", but the tab stays. In the last row the two
    // bytes of the UTF-8 character are numbers 200 and 201, so the cut moves back to 199.
    const Row rows[] = {
        {"80 characters stay whole", std::string(80, '9') + "x",
         "'" + std::string(80, '9') + "x' is not a valid integer value"},
        {"a megabyte is cut", std::string(1 << 20, '9') + "x",
         "'" + std::string(200, '9') + "...' is not a valid integer value"},
        {"NUL and other controls", std::string("1\0\x01\t2", 5), "'1??\t2' is not a valid integer value"},
        {"UTF-8 not cut inside a character", std::string(199, '9') + "\xC3\xA6" + "x",
         "'" + std::string(199, '9') + "...' is not a valid integer value"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(std::string(ConversionError(row.text).what()), row.message);
    }
}

}  // namespace
}  // namespace zelmor
