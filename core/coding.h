#pragma once
// A coding as a value: read once from the text a door received, it knows its
// kind, its bytes or short value, how the user wrote it, and whether a module
// may take it. Every door builds the next coding from it and writes it back
// in the user's own form; every view reads it instead of reading the text
// again. A module takes a wrong coding without a word, so this is also where
// "can the host take it" is answered.
#include "core/label_tables.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmor {

// 24 option bits.
constexpr std::uint32_t kShortCodingMax = 16777215;
constexpr int kShortCodingBits = 24;
// 40 bytes of two hexadecimal digits.
constexpr std::size_t kLongestCoding = 80;
// From this many characters on a text is read as byte pairs, whatever it holds.
constexpr std::size_t kShortestLongOnlyText = 10;

enum class CodingKind { Long, Short };

// The kind a text's length names when nothing else does: 3, 5, 7 and 9
// characters a short coding, 4, 6 and 8 and from 10 on a long one; 1 and 2
// characters name neither.
std::optional<CodingKind> KindByLength(std::size_t length);

// What a typed text's last character asks of the coding box: "12345+" a
// short coding, "1Fd" the hexadecimal 1F as a decimal short coding, "31h"
// the decimal 31 as hexadecimal byte pairs.
enum class Shorthand { None, Plus, Decimal, Hex };
Shorthand ShorthandOf(const std::string& text);
// "1F" of "1Fd": its value as decimal digits ("31"), nothing when that is
// more than a short coding holds. Digits that are no hexadecimal number
// throw ConversionError naming them.
std::optional<std::string> DecimalOfHexDigits(const std::string& hex);
// The decimal digits a "d" shorthand of `typed` digits (the "d" aside)
// becomes: one "0" in front of fewer than 8 digits, then as many as make
// `typed` digits.
std::string DecimalShorthandForm(std::string decimal, std::size_t typed);
// "31" of "31h": the number in upper-case hexadecimal digits, as many as were
// typed at least; a "0" in front that makes 3, 5 or 7 digits is left off.
// Digits that are no decimal number throw ConversionError naming them.
std::string HexOfDecimalDigits(const std::string& decimal);

// A byte as a byte box or a coding writes it: one or two hexadecimal digits
// of either case, nothing else.
std::optional<std::uint8_t> ReadByteDigits(std::string_view digits);

// The next coding an edit asks for, or why there is none.
struct NextCoding;

class Coding {
  public:
    enum class Plus { None, Front, Back };

    Coding() = default;
    // The text read as a coding of this kind. Nothing is changed in it: the
    // value keeps the text exactly as written.
    static Coding Read(const std::string& text, CodingKind kind);
    static Coding ReadLong(const std::string& text) { return Read(text, CodingKind::Long); }
    // The kind a text names by itself, without a host's coding to follow: a
    // "+" before or after, or 3, 5, 7 or 9 characters, make a short coding.
    static CodingKind KindOf(const std::string& text);
    // A short coding of this value, written with `digits` digits at least.
    static Coding Short(std::uint32_t value, std::size_t digits = 0, Plus plus = Plus::None);

    CodingKind kind() const { return kind_; }
    bool isShort() const { return kind_ == CodingKind::Short; }
    const std::string& text() const { return text_; }

    // A coding a module can take; otherwise refusal() says why, naming the
    // first character no coding of this kind has and where it stands.
    bool valid() const { return refusal_.empty(); }
    const std::string& refusal() const { return refusal_; }

    // Long codings: the bytes (empty unless valid) and their digits in upper case.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    int byteCount() const { return static_cast<int>(bytes_.size()); }
    std::optional<std::uint8_t> byte(int index) const;
    std::string hex() const;
    // The written digits of byte `index` (from 0) whether or not the text is
    // a coding: one where the text ends after its first, none past the end.
    std::string byteDigits(int index) const;
    // `count` written characters from `start` on, fewer where the text ends.
    std::string digitsAt(std::size_t start, std::size_t count) const;
    // The binary digits of the field of `count` hexadecimal digits (2, 4, 6
    // or 8) from `start` on, as wide as the field; nothing when the text
    // ends before it. Digits that are no hexadecimal number throw
    // ConversionError naming them.
    std::optional<std::string> fieldBits(std::size_t start, std::size_t count) const;

    // Short codings: the value (0 unless valid) and its bits.
    std::uint32_t shortValue() const { return shortValue_; }
    bool shortBit(int bit) const { return bit >= 0 && bit < kShortCodingBits && ((shortValue_ >> bit) & 1u); }
    // "04115+": Back; "+04115": Front.
    Plus plus() const { return plus_; }
    // The decimal digits without the "+": "04115+" has 5.
    std::size_t digitCount() const { return digitCount_; }
    // The text without its "+": "04115+" gives "04115". A long coding's is its text.
    std::string digits() const;

    // The next coding, written as this one is. A short coding keeps its digit
    // count, leading zeros and "+"; a value that needs more digits takes the
    // least odd count that holds it, and a "+" that would make it ten
    // characters long (byte pairs then) is left off.
    Coding withShortValue(std::uint32_t value) const;
    Coding withShortBit(int bit, bool on) const;
    // The 24 binary digits of a short coding's digit boxes, highest first.
    NextCoding withShortBits(const std::string& bits) const;

    // The edits of a long coding work on its written digits, whether or not
    // they are a coding yet: a text cut short (an emptied box leaves "1")
    // still takes the byte whose first digit it holds.
    // Byte `index` (from 0) written over in upper case; the same coding when
    // the text does not reach the byte.
    Coding withByte(int index, std::uint8_t value) const;
    // The written digits from `start` on replaced by `digits` (the text
    // grows where they reach past its end); the same when start is past it.
    Coding withDigits(std::size_t start, const std::string& digits) const;
    // The field of `count` hexadecimal digits from `start` on, with its
    // binary digits from `cutFrom` on replaced by `bits`; written back in
    // upper case as wide as the field.
    NextCoding withBits(std::size_t start, std::size_t count, std::size_t cutFrom, const std::string& bits) const;

    // Letter case is no difference between two codings: 0a1b is 0A1B.
    bool sameAs(const Coding& other) const;

  private:
    CodingKind kind_ = CodingKind::Long;
    std::string text_;
    std::string refusal_ = "the coding box is empty";
    std::vector<std::uint8_t> bytes_;
    std::uint32_t shortValue_ = 0;
    Plus plus_ = Plus::None;
    std::size_t digitCount_ = 0;
};

struct NextCoding {
    std::optional<Coding> coding;
    std::string why;  // when there is none
    explicit operator bool() const { return coding.has_value(); }
};

// Letter case is no difference between two coding texts: 0a1b is 0A1B.
bool SameCoding(const std::string& a, const std::string& b);

// Without the blanks, tabs and line ends a paste brings around a coding.
std::string TrimBlanks(const std::string& text);

// Only characters a coding or its shorthands are written with: printable
// ASCII without blanks. A control character or a line end never is one.
bool CodingCharactersOnly(const std::string& text);

// Decimal digits with a "+" before or after them, 10 characters or more: the
// user meant a short coding, but from 10 characters on a coding is read as
// byte pairs, which the "+" can never be part of.
bool IsOverlongShortCoding(const std::string& text);

// A line of a short-coding list: "+4096 Trailer hitch". The weight is the
// characters after the first one up to the first blank; the text follows it.
struct ShortListLine {
    bool hasBlank = false;
    std::string weightDigits;  // "4096"
    std::string text;          // "Trailer hitch"
    // the weight when the line has a blank and its digits are a decimal
    // number, else nothing
    std::optional<std::int64_t> weight() const;
};
ShortListLine SplitShortListLine(const std::string& line);

// The index of the list's entry that names this weight (of its own: a line
// without a blank names none), searched from the entry after `after` on;
// nothing when no entry does.
std::optional<int> ShortListEntry(const ShortLabelTable& list, std::int64_t weight, int after = 0);

}  // namespace zelmor
