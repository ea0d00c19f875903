/*
 * Checks the functions that judge a coding as plain text: whether it can go back to the host,
 * whether a short one has too many characters, what trimming leaves, and when two texts count as
 * the same. Each is called directly on a string, with the kind of coding passed as a flag where it
 * matters.
 */
#include "core/coding_check.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor {
namespace {

struct Row {
    const char* name;
    std::string text;
    bool shortCoding;
    bool returnable;
};

TEST(CodingRefusal, TellsWhatTheHostCanTake) {
    // An empty refusal means the text can be returned. The limits are tested from both sides: 80
    // hex digits make forty bytes and pass, 82 do not; 16777215 is 2^24 - 1 and passes, one more
    // does not. The escape row splits its literal because \x would otherwise take the following 1B
    // as part of the same character.
    const Row rows[] = {
        {"long coding", "0A1B2C3D0580", false, true},
        {"lower case", "0a1b", false, true},
        {"forty bytes", std::string(80, 'F'), false, true},
        {"forty-one bytes", std::string(82, 'F'), false, false},
        {"odd digit count", "0A1B2", false, false},
        {"letter G", "0A1B2G3D0580", false, false},
        {"a plus in byte pairs", "4112+", false, false},
        {"empty", "", false, false},
        {"line end inside", "0A1B\r\n2C", false, false},
        {"escape",
         "0A\x1b"
         "1B",
         false, false},
        {"byte above 127", "0A\xC3\xA9", false, false},
        {"short coding", "04115", true, true},
        {"short coding with plus after", "12345+", true, true},
        {"short coding with plus before", "+1234", true, true},
        {"largest short coding", "16777215", true, true},
        {"short coding one too large", "16777216", true, false},
        {"ten digits", "0000000001", true, false},
        {"short coding with a hex letter", "0451A", true, false},
        {"plus alone", "+", true, false},
        {"two pluses", "+12+", true, false},
    };
    for (const Row& row : rows) EXPECT_EQ(CodingRefusal(row.text, row.shortCoding).empty(), row.returnable) << row.name;
}

// The plus counts towards the ten characters: "123456789+" has ten and is overlong, "+12345678"
// has nine and is not.
TEST(IsOverlongShortCoding, DigitsWithAPlusFromTenCharacters) {
    const struct {
        const char* name;
        std::string text;
        bool overlong;
    } rows[] = {
        {"leading plus, 20 digits", "+99999999999999999999", true},
        {"trailing plus, 9 digits", "123456789+", true},
        {"leading plus, 9 characters", "+12345678", false},
        {"no plus", "99999999999999999999", false},
        {"hex letters", "+0A1B2C3D4E", false},
        {"plus alone and digits inside", "12345+6789", false},
        {"two pluses", "+123456789+", false},
    };
    for (const auto& row : rows) EXPECT_EQ(IsOverlongShortCoding(row.text), row.overlong) << row.name;
}

TEST(TrimBlanks, DropsOnlyWhatSurrounds) {
    const struct {
        const char* name;
        std::string text, expected;
    } rows[] = {
        {"line end after", "0A1B\r\n", "0A1B"},  {"blanks and tab around", " \t0A1B ", "0A1B"},
        {"blank inside kept", "0A 1B", "0A 1B"}, {"only blanks", " \r\n", ""},
        {"nothing to drop", "0A1B", "0A1B"},
    };
    for (const auto& row : rows) EXPECT_EQ(TrimBlanks(row.text), row.expected) << row.name;
}

TEST(SameCoding, LetterCaseIsNoDifference) {
    EXPECT_TRUE(SameCoding("0a1b", "0A1B"));
    EXPECT_FALSE(SameCoding("0A1B", "0A1C"));
    // Only letter case is overlooked; a plus more makes another coding.
    EXPECT_FALSE(SameCoding("0A1B", "0A1B+"));
}

}  // namespace
}  // namespace zelmor
