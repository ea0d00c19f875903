/*
 * Tests a coding from reading its text to writing the next one. Coding::Read takes a text and a
 * kind, keeps the text as given and either accepts it or holds a refusal; the "with" methods then
 * build a new coding with one number, byte or run of bits changed. The other tests cover the free
 * functions around it: telling the kind, converting shorthand, splitting and searching label
 * lists, trimming and comparing. Most tests loop over a table and name the row in the failure
 * message.
 */
#include "core/coding.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zelmor {
namespace {

// shortCoding picks the kind the text is read as; it is not worked out from the text here.
struct Row {
    const char* name;
    std::string text;
    bool shortCoding;
    bool returnable;
};

// A long coding ends at forty bytes, which is eighty digits. A short coding has two limits of its
// own: the number goes up to 16777215, and the text has at most nine characters with the plus
// counted. "000000001+" therefore fails on its ten characters although its number is only 1.
TEST(Coding, TellsWhatTheHostCanTake) {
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
        {"nine digits and a plus", "000000001+", true, false},
        {"short coding with a hex letter", "0451A", true, false},
        {"plus alone", "+", true, false},
        {"two pluses", "+12+", true, false},
    };
    for (const Row& row : rows) {
        const Coding c = Coding::Read(row.text, row.shortCoding ? CodingKind::Short : CodingKind::Long);
        EXPECT_EQ(c.valid(), row.returnable) << row.name;
        // A refusal is there exactly when the coding is not valid, so either one can be asked.
        EXPECT_EQ(c.refusal().empty(), row.returnable) << row.name;
        // The text comes back untouched even when refused, letter case and line ends included.
        EXPECT_EQ(c.text(), row.text) << row.name;
    }
}

// Characters are counted from one: the G in "0A1B2C3D05G0" has index 10 and is reported at
// character 11. Faults that belong to no single character, such as an odd digit count, name no
// position.
TEST(Coding, RefusalNamesTheFirstStrayCharacterAndWhereItStands) {
    const struct {
        const char* name;
        std::string text;
        CodingKind kind;
        std::string starts;
    } rows[] = {
        {"letter G in byte pairs", "0A1B2C3D05G0", CodingKind::Long, "'G' at character 11 is no hexadecimal digit"},
        {"hex letter in a short coding", "0451A", CodingKind::Short, "'A' at character 5 is no decimal digit"},
        {"blank", "0A 1B", CodingKind::Long, "a blank at character 3"},
        {"control byte", "0A\x01", CodingKind::Long, "byte 1 at character 3"},
        {"too large", "16777216", CodingKind::Short, "a short coding is a decimal number from 0 to 16777215"},
        {"odd", "0A1", CodingKind::Long, "its digits do not make whole bytes"},
    };
    // rfind with start 0 can only match at the front, so this asks whether the refusal begins with
    // the text; what follows it is left open.
    for (const auto& row : rows)
        EXPECT_EQ(Coding::Read(row.text, row.kind).refusal().rfind(row.starts, 0), 0u)
            << row.name << ": " << Coding::Read(row.text, row.kind).refusal();
}

// The plus counts neither for the number nor for the digits: "04115+" has six characters, five
// digits and the value 4115.
TEST(Coding, ReadsItsKindBytesValueAndForm) {
    const Coding plusBehind = Coding::Read("04115+", CodingKind::Short);
    EXPECT_EQ(plusBehind.shortValue(), 4115u);
    EXPECT_EQ(plusBehind.plus(), Coding::Plus::Back);
    EXPECT_EQ(plusBehind.digitCount(), 5u);
    const Coding plusInFront = Coding::Read("+007", CodingKind::Short);
    EXPECT_EQ(plusInFront.shortValue(), 7u);
    EXPECT_EQ(plusInFront.plus(), Coding::Plus::Front);
    const Coding bytes = Coding::Read("0a1B", CodingKind::Long);
    EXPECT_EQ(bytes.bytes(), (std::vector<std::uint8_t>{0x0A, 0x1B}));
    EXPECT_EQ(bytes.hex(), "0A1B");
    // The coding has two bytes, so index 2 is past its end and gives nothing instead of failing.
    EXPECT_FALSE(bytes.byte(2));
}

// Length alone does not settle the kind: "04115+" has six characters, a long coding's length, and
// is still short because of its plus. From ten characters on the plus no longer helps, so
// "123456789+" is long. "0A1" is short by its three characters although it holds a hex letter.
TEST(Coding, KindOfATextAlone) {
    const struct {
        std::string text;
        CodingKind kind;
    } rows[] = {
        {"04115", CodingKind::Short},   {"04115+", CodingKind::Short}, {"+04115", CodingKind::Short},
        {"0A1B", CodingKind::Long},     {"0A1", CodingKind::Short},    {"0A1B2C3D05", CodingKind::Long},
        {"123456789+", CodingKind::Long}, {"", CodingKind::Long},
    };
    for (const auto& row : rows) EXPECT_EQ(Coding::KindOf(row.text), row.kind) << row.text;
}

// The next coding keeps the form the user gave: digit count, leading zeros
// and "+" in front or behind; more digits only when the value needs them.
TEST(Coding, NextShortCodingKeepsTheWrittenForm) {
    // When the number outgrows the digits, it grows to an odd count: 4097 from "001" becomes
    // "04097", since four characters would read as a long coding. "+0017" has room for four digits
    // and keeps them. 16777215 needs eight digits and so gets nine; a plus would make ten
    // characters, too many for a short coding, and is left off.
    const struct {
        const char* name;
        std::string text;
        std::uint32_t value;
        std::string next;
    } rows[] = {
        {"plus behind", "04115+", 4119, "04119+"},
        {"plus in front", "+04115", 4119, "+04119"},
        {"leading zeros", "007", 3, "003"},
        {"plus in front, grows to an odd count", "+001", 4097, "+04097"},
        {"plus behind, grows to an odd count", "001+", 4097, "04097+"},
        {"no plus, grows to an odd count", "001", 4097, "04097"},
        {"even count kept while it holds", "+0017", 4097, "+4097"},
        {"plus left off at ten characters", "04115+", 16777215, "016777215"},
        {"plus in front left off at ten characters", "+0001", 10000000, "010000000"},
        {"to zero", "40431+", 0, "00000+"},
    };
    for (const auto& row : rows) {
        const Coding next = Coding::Read(row.text, CodingKind::Short).withShortValue(row.value);
        EXPECT_EQ(next.text(), row.next) << row.name;
        EXPECT_TRUE(next.valid()) << row.name;
        EXPECT_EQ(next.shortValue(), row.value) << row.name;
    }
    // Bit 4 is worth 16, and 40431 + 16 = 40447. In the next line bit 12 adds 4096 to 7, and the
    // three digits grow to five.
    EXPECT_EQ(Coding::Read("40431+", CodingKind::Short).withShortBit(4, true).text(), "40447+");
    EXPECT_EQ(Coding::Read("+007", CodingKind::Short).withShortBit(12, true).text(), "+04103");
}

TEST(Coding, NextLongCodingSetsOneByteInUpperCase) {
    // Bytes count from zero, so byte 1 is the third and fourth character. The other digits keep
    // the case they were typed in.
    EXPECT_EQ(Coding::Read("0a1b2c", CodingKind::Long).withByte(1, 0xff).text(), "0aFF2c");
    // A byte past the end changes nothing; it does not lengthen the coding.
    EXPECT_EQ(Coding::Read("0A1B", CodingKind::Long).withByte(2, 1).text(), "0A1B");
    // a text cut short takes the byte it has begun, and becomes a coding again
    EXPECT_EQ(Coding::ReadLong("0A1").withByte(1, 0xc4).text(), "0AC4");
    EXPECT_TRUE(Coding::ReadLong("0A1").withByte(1, 0xc4).valid());
    EXPECT_EQ(Coding::ReadLong("0A1B").byteDigits(1), "1B");
    EXPECT_EQ(Coding::ReadLong("0A1").byteDigits(1), "1");
    EXPECT_EQ(Coding::ReadLong("0A1").byteDigits(2), "");
}

// A field's binary digits from cutFrom on are replaced; the field is written
// back as wide as it is, in upper case, the rest of the text as it was.
TEST(Coding, NextLongCodingSetsBitsOfAField) {
    // start and count are in hex digits of the text, cutFrom in binary digits from the top of the
    // field. In the first row the field is "1b", 00011011; its digit 7, the last, becomes 0, which
    // gives 00011010, "1A". In the second, eight ones from digit 4 turn 0a1b into 0FFB. The last
    // row fails because two bits from digit 7 would need nine where the field has eight.
    const struct {
        const char* name;
        std::string text;
        std::size_t start, count, cutFrom;
        std::string bits;
        std::string next;  // empty: no next coding
    } rows[] = {
        {"one bit of a byte", "0a1b", 2, 2, 7, "0", "0a1A"},
        {"across two bytes", "0a1b2c", 0, 4, 4, "11111111", "0FFB2c"},
        {"three bytes from their top", "000000", 0, 6, 0, "1", "800000"},
        {"four bytes, low bit", "00000000", 0, 8, 31, "1", "00000001"},
        {"field past the end", "0a1b", 2, 4, 0, "1", ""},
        {"more bits than the field", "0a1b", 0, 2, 7, "11", ""},
    };
    for (const auto& row : rows) {
        const NextCoding next = Coding::ReadLong(row.text).withBits(row.start, row.count, row.cutFrom, row.bits);
        // The coding is reached only after the result has tested true, since a refused change
        // holds none.
        EXPECT_EQ(next ? next.coding->text() : std::string(), row.next) << row.name;
        // A reason is given exactly when there is no next coding.
        EXPECT_EQ(next.why.empty(), bool(next)) << row.name;
    }
    // Fields of hex digits belong to long codings; a short one refuses them.
    EXPECT_FALSE(Coding::Read("04115", CodingKind::Short).withBits(0, 2, 0, "1"));
}

TEST(Coding, NextShortCodingFromItsDigitBoxes) {
    const Coding now = Coding::Read("+007", CodingKind::Short);
    // The boxes are read highest first, one for each of the 24 bits: four ones at the end make 15.
    // Digit count and plus are taken from the coding the call is made on.
    EXPECT_EQ(now.withShortBits("000000000000000000001111").coding->text(), "+015");
    EXPECT_FALSE(now.withShortBits("00000000000000000000111"));
    EXPECT_FALSE(now.withShortBits("00000000000000000000112"));
    // Still the old digits: the change gives a new coding and leaves this one as it was.
    EXPECT_EQ(now.digits(), "007");
    EXPECT_EQ(Coding::Read("04115+", CodingKind::Short).digits(), "04115");
}

// How a written form names its kind, and what its last character asks.
TEST(CodingTables, KindByLengthAndShorthand) {
    // The index is the length. Below three characters there is no kind; then odd lengths up to
    // nine are short and even ones long, and from ten on it is long either way.
    const std::optional<CodingKind> kinds[] = {std::nullopt,      std::nullopt,      std::nullopt,
                                               CodingKind::Short, CodingKind::Long,  CodingKind::Short,
                                               CodingKind::Long,  CodingKind::Short, CodingKind::Long,
                                               CodingKind::Short, CodingKind::Long,  CodingKind::Long};
    for (std::size_t n = 0; n < std::size(kinds); ++n) EXPECT_EQ(KindByLength(n), kinds[n]) << n;
    EXPECT_EQ(ShorthandOf("12345+"), Shorthand::Plus);
    // Letter case matters here: a small d asks for decimal, while the capital D in "1FD" is one
    // more hex digit.
    EXPECT_EQ(ShorthandOf("1Fd"), Shorthand::Decimal);
    EXPECT_EQ(ShorthandOf("31h"), Shorthand::Hex);
    EXPECT_EQ(ShorthandOf("+12345"), Shorthand::None);
    EXPECT_EQ(ShorthandOf("1FD"), Shorthand::None);
    EXPECT_EQ(ShorthandOf(""), Shorthand::None);
}

TEST(CodingTables, ShorthandConversions) {
    EXPECT_EQ(DecimalOfHexDigits("1F"), "31");
    EXPECT_EQ(DecimalOfHexDigits("FFFFFF"), "16777215");
    // Too large and unreadable are told apart: 1000000 is 16777216, one above the limit, and gives
    // no value, while a character that is no digit throws.
    EXPECT_EQ(DecimalOfHexDigits("1000000"), std::nullopt);
    EXPECT_THROW(DecimalOfHexDigits("1G"), ConversionError);
    // typed sets the width to fill with zeros, and the width may still go up by one: two becomes
    // three and seven becomes eight, while six and eight stay.
    const struct {
        std::string decimal;
        std::size_t typed;
        std::string form;
    } forms[] = {{"31", 2, "031"}, {"31", 6, "000031"}, {"1234567", 7, "01234567"}, {"16777215", 8, "16777215"}};
    for (const auto& row : forms) EXPECT_EQ(DecimalShorthandForm(row.decimal, row.typed), row.form) << row.decimal;
    EXPECT_EQ(HexOfDecimalDigits("31"), "1F");
    EXPECT_EQ(HexOfDecimalDigits("031"), "1F");   // "01F": the "0" that makes three digits is left off
    // With four digits the leading zeros stay, unlike in the three-digit case above.
    EXPECT_EQ(HexOfDecimalDigits("0031"), "001F");
    EXPECT_THROW(HexOfDecimalDigits("1F"), ConversionError);
}

// A single digit is a whole value, so "7" is 7. Empty, too long or not hexadecimal gives no value
// rather than an exception.
TEST(ReadByteDigits, OneOrTwoHexadecimalDigits) {
    EXPECT_EQ(ReadByteDigits("c4"), 0xC4);
    EXPECT_EQ(ReadByteDigits("7"), 7);
    EXPECT_EQ(ReadByteDigits(""), std::nullopt);
    EXPECT_EQ(ReadByteDigits("123"), std::nullopt);
    EXPECT_EQ(ReadByteDigits("1g"), std::nullopt);
}

// The entry of a weight by its own number, after the one found last.
TEST(ShortListEntry, FindsTheEntryOfAWeight) {
    ShortLabelTable list{};
    list[1] = "+1 One";
    list[3] = "+4 Four";
    list[4] = "+4 Four again";
    list[5] = "+16";  // no blank: no weight of its own
    EXPECT_EQ(ShortListEntry(list, 4), 3);
    // The third argument is the entry found last and the search goes on behind it, so a caller can
    // walk through entries that share a weight: 3 first, then 4.
    EXPECT_EQ(ShortListEntry(list, 4, 3), 4);
    EXPECT_EQ(ShortListEntry(list, 1, 1), std::nullopt);
    EXPECT_EQ(ShortListEntry(list, 16), std::nullopt);
    EXPECT_EQ(ShortListEntry(list, 2), std::nullopt);
}

TEST(Coding, SameAsIgnoresLetterCaseButNotKindOrForm) {
    EXPECT_TRUE(Coding::Read("0a1b", CodingKind::Long).sameAs(Coding::Read("0A1B", CodingKind::Long)));
    // Both stand for 4115, but the plus makes them different codings; the next line differs in
    // kind alone.
    EXPECT_FALSE(Coding::Read("04115", CodingKind::Short).sameAs(Coding::Read("04115+", CodingKind::Short)));
    EXPECT_FALSE(Coding::Read("04115", CodingKind::Short).sameAs(Coding::Read("04115", CodingKind::Long)));
}

TEST(ShortListLine, OneReadingOfWeightAndText) {
    // Without a usable weight the text behind the blank is still given, so a label is not lost to
    // a bad number. With no blank both parts are missing, even though "+4096" looks like a weight.
    // Ten digits are refused as a weight although the number would fit the type.
    const struct {
        const char* name;
        std::string line;
        std::optional<std::int64_t> weight;
        std::string text;
    } rows[] = {
        {"weight and text", "+4096 Trailer hitch", 4096, "Trailer hitch"},
        {"no blank", "+4096", std::nullopt, ""},
        {"no number", "+ Light", std::nullopt, "Light"},
        {"letters", "+40x6 Light", std::nullopt, "Light"},
        {"ten digits", "+1234567890 Light", std::nullopt, "Light"},
    };
    for (const auto& row : rows) {
        const ShortListLine line = SplitShortListLine(row.line);
        EXPECT_EQ(line.weight(), row.weight) << row.name;
        EXPECT_EQ(line.text, row.text) << row.name;
    }
}

TEST(IsOverlongShortCoding, DigitsWithAPlusFromTenCharacters) {
    // True needs one plus at either end, decimal digits everywhere else and at least ten
    // characters with the plus counted. "+12345678" has nine and is not overlong; "123456789+" has
    // ten and is.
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
    // Line ends and tabs count as blanks at either end. A blank inside stays, and reading the text
    // as a coding then refuses it with its position.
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

// Compares bare texts, with no kind to go by, unlike sameAs. A plus still makes a difference.
TEST(SameCoding, LetterCaseIsNoDifference) {
    EXPECT_TRUE(SameCoding("0a1b", "0A1B"));
    EXPECT_FALSE(SameCoding("0A1B", "0A1C"));
    EXPECT_FALSE(SameCoding("0A1B", "0A1B+"));
}

}  // namespace
}  // namespace zelmor
