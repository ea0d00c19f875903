/*
 * Checks the text helpers byte by byte: hex digits, UTF-8 and UTF-16 detection, JSON and colour
 * output, and the cutting and masking of text for labels, messages and terminals. Each test runs a
 * table of named rows through one function, and a failure prints the row's name. Many inputs sit
 * right at a limit, such as the character next to a valid range or a multi-byte character across a
 * length bound. Bytes are written as escapes, so the results don't depend on the encoding of the
 * source.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zelmor {
namespace {

TEST(HexDigitValue, ReadsEitherCaseAndRejectsTheRest) {
    struct Row {
        const char* name;
        char c;
        int expected;
    };
    // The rejected characters are mostly the direct neighbours of the three digit ranges, where a
    // comparison that is off by one would show. 0xE1 is 'a' (0x61) with the top bit set, so code
    // that drops that bit would wrongly read it as 10.
    const Row rows[] = {
        {"zero", '0', 0},     {"nine", '9', 9},     {"lower a", 'a', 10},      {"upper F", 'F', 15},
        {"after f", 'g', -1}, {"after F", 'G', -1}, {"before 0", '/', -1},     {"after 9", ':', -1},
        {"blank", ' ', -1},   {"NUL", '\0', -1},    {"high byte", '\xC0', -1}, {"before a", '`', -1},
        {"before A", '@', -1}, {"high byte as a", '\xE1', -1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(HexDigitValue(row.c), row.expected) << row.name;
        EXPECT_EQ(IsHexDigit(row.c), row.expected >= 0) << row.name;
    }
    // Going from value to character and back has to return the same value for all sixteen digits.
    for (unsigned v = 0; v < 16; ++v) EXPECT_EQ(HexDigitValue(HexDigitChar(v)), static_cast<int>(v));
    EXPECT_EQ(HexDigitChar(0x1B), 'B');  // only the low four bits
}

TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
    struct Row {
        const char* name;
        std::string text;
        bool valid;
    };
    // Some literals are split before an "e" because a hex escape takes every hex digit that
    // follows it, so "\x9Fe" would be one escape. The invalid rows decode to values UTF-8 forbids:
    // E0 80 AF is a slash (0x2F) spread over three bytes, ED A0 80 is U+D800, and F4 90 80 80 is
    // U+110000, one past the last code point.
    const Row rows[] = {
        {"empty", "", true},
        {"ASCII", "Heater on", true},
        {"two bytes",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"overlong NUL", "\xC0\x80", false},
        {"overlong slash", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut at the end", "ab\xC3", false},
        {"lone continuation", "\x80", false},
        {"Windows-1252 text",
         "Gr\xF6\xDF"
         "e",
         false},
    };
    for (const Row& row : rows) EXPECT_EQ(IsValidUtf8(row.text), row.valid) << row.name;
}

TEST(JsonString, QuotesAndEscapes) {
    struct Row {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Row rows[] = {
        {"empty", "", R"("")"},
        {"plain", "Fan", R"("Fan")"},
        {"quote and backslash", R"(a"b\c)", R"("a\"b\\c")"},
        {"line end and tab", "a\r\n\t", R"("a\u000D\u000A\u0009")"},
        {"DEL", "\x7F", R"("\u007F")"},
        {"UTF-8 stays",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         "\"Gr\xC3\xB6\xC3\x9F"
         "e\""},
        {"single-byte text as Latin-1",
         "Gr\xF6\xDF"
         "e",
         R"("Gr\u00F6\u00DFe")"},
        {"overlong NUL is no UTF-8", "\xC0\x80", R"("\u00C0\u0080")"},
    };
    for (const Row& row : rows) EXPECT_EQ(JsonString(row.text), row.expected) << row.name;
}

TEST(ColorText, WritesHashAndSixUpperCaseDigits) {
    struct Row {
        const char* name;
        std::uint32_t rgb;
        const char* expected;
    };
    const Row rows[] = {
        {"black", 0x000000, "#000000"},
        {"lime", 0x00FF00, "#00FF00"},
        {"override red", 0xE31A0F, "#E31A0F"},
        {"bits above the colour are dropped", 0xFF0000FF, "#0000FF"},
    };
    for (const Row& row : rows) EXPECT_EQ(ColorText(row.rgb), row.expected) << row.name;
}

// The expected length is the bound, moved back to the start of a character that would be split.
// With bound - 1 letters and then C3 A9, a cut at the bound would fall between the two bytes, so
// both go and bound - 1 bytes are kept. In the last row each byte looks like a UTF-8 continuation,
// and the step back ends after three.
TEST(BoundedLabelText, CutsLongTextsBetweenCharacters) {
    struct Row {
        const char* name;
        std::string text;
        std::size_t kept;
        bool shortened;
    };
    const std::size_t bound = kMaxLabelTextBytes;
    const Row rows[] = {
        {"empty", "", 0, false},
        {"at the bound kept whole", std::string(bound, 'x'), bound, false},
        {"one byte over", std::string(bound + 1, 'x'), bound, true},
        {"two-byte character across the bound left out whole", std::string(bound - 1, 'x') + "\xC3\xA9x", bound - 1,
         true},
        {"three-byte character ending at the bound kept", std::string(bound - 3, 'x') + "\xE2\x82\xACx", bound, true},
        {"four-byte character across the bound left out whole", std::string(bound - 2, 'x') + "\xF0\x9F\x98\x80",
         bound - 2, true},
        {"Windows-1252 text is cut at most three bytes early", std::string(bound + 10, '\x93'), bound - 3, true},
    };
    for (const Row& row : rows) {
        // Reset for each row, because the function sets the flag but does not clear it. One flag
        // can therefore collect the outcome of several calls.
        bool shortened = false;
        const std::string_view kept = BoundedLabelText(row.text, shortened);
        EXPECT_EQ(kept, std::string_view(row.text).substr(0, row.kept)) << row.name;
        EXPECT_EQ(shortened, row.shortened) << row.name;
    }
    bool stays = true;
    BoundedLabelText("short", stays);
    EXPECT_TRUE(stays) << "a short text leaves the flag alone";
}

// ASCII text in UTF-16 has its NULs at odd offsets when little-endian and at even offsets when
// big-endian. NULs on both sides, a single one in a longer text, or one lone pair without a mark
// are not enough to count as UTF-16.
TEST(LooksLikeUtf16, TellsUtf16FromSingleByteAndBinaryFiles) {
    struct Row {
        const char* name;
        std::string bytes;
        bool utf16;
    };
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL, where a plain literal would end the string.
    // Literals are split before a digit because "\00" would be read as one octal escape.
    const Row rows[] = {
        {"empty", "", false},
        {"plain label file", "; labels\r\nLC,00,0,Heater\r\n", false},
        {"Windows-1252 text",
         "LC,00,0,Gr\xF6\xDF"
         "e\r\n",
         false},
        {"UTF-8 with its mark", "\xEF\xBB\xBFLC,00,0,x\r\n", false},
        {"little-endian mark", "\xFF\xFE"s, true},
        {"big-endian mark", "\xFE\xFF;\0"s, true},
        {"little-endian without mark",
         "L\0C\0,\0"
         "0\0"
         "0\0,\0"s,
         true},
        {"big-endian without mark",
         "\0L\0C\0,\0"
         "0\0"
         "0\0,"s,
         true},
        {"little-endian, a few characters past Latin-1",
         "L\0\xAC\x20"
         "C\0\x22\x20,\0"
         "0\0"s,
         true},
        {"binary with NULs on both sides", "\0\xFF\xFE\x01\r\nLC,00,0,Kept\r\n\0\0"s, false},
        {"one NUL in a text", "LC,00,1~\0\xFF,00,x\r\n"s, false},
        {"one character only", "L\0"s, false},
    };
    for (const Row& row : rows) EXPECT_EQ(LooksLikeUtf16(row.bytes), row.utf16) << row.name;
}

// The limit counts the kept bytes and not the dots: 300 nines with a limit of 200 give 203 bytes.
// With a limit of 4 the second three-byte character doesn't fit, so three bytes and the dots
// remain.
TEST(TextForMessage, CutsBetweenCharactersAndHidesControls) {
    struct Row {
        const char* name;
        std::string text;
        std::size_t maxBytes;
        std::string expected;
    };
    const std::string fullwidth = "\xEF\xBC\x90\xEF\xBC\xA1";  // "0A" in fullwidth
    const Row rows[] = {
        {"short text whole", "0A1B", 200, "0A1B"},
        {"control characters as ?", "a\x1B[2Jb\x07\x7F", 200, "a?[2Jb??"},
        {"tab kept", "a\tb", 200, "a\tb"},
        {"fullwidth kept whole", fullwidth, 200, fullwidth},
        {"cut before a character that does not fit", fullwidth, 4, "\xEF\xBC\x90..."},
        {"cut at a character's end", fullwidth, 3, "\xEF\xBC\x90..."},
        {"long text to the bound", std::string(300, '9'), 200, std::string(200, '9') + "..."},
    };
    for (const Row& row : rows) EXPECT_EQ(TextForMessage(row.text, row.maxBytes), row.expected) << row.name;
}

// What a terminal would act on becomes '?'; text, and what is kept, stays.
TEST(WithoutControls, ShowsEveryControlAsAQuestionMark) {
    struct Row {
        const char* name;
        std::string text;
        std::string kept;
        std::string expected;
    };
    // The explicit length of 10 keeps the NUL and the "c" after it. A C1 control written as two
    // UTF-8 bytes gives one '?', not two. The 82 inside E2 82 AC stays, although alone it would
    // fall in the C1 range, because it belongs to a valid character.
    const Row rows[] = {
        {"ESC, BEL, DEL, NUL", std::string("a\x1B[2Jb\x07\x7F\0c", 10), "\t", "a?[2Jb???c"},
        {"line ends only where kept", "a\r\nb\tc", "\t", "a??b\tc"},
        {"line end and tab kept", "a\nb\tc", "\t\n", "a\nb\tc"},
        {"C1 as UTF-8: CSI, OSC, NEL", "x\xC2\x9B" "1m\xC2\x9D\xC2\x85y", "\t", "x?1m??y"},
        {"C1 as single bytes", "x\x9B" "1m\x80y", "\t", "x?1m?y"},
        {"letters beyond ASCII kept", "\xC2\xA0\xC3\xB6\xE2\x82\xAC\xF6", "\t", "\xC2\xA0\xC3\xB6\xE2\x82\xAC\xF6"},
    };
    for (const Row& row : rows) EXPECT_EQ(WithoutControls(row.text, row.kept), row.expected) << row.name;
}

}  // namespace
}  // namespace zelmor
