#pragma once
// A coding as a value: read once from the text a door received, it knows its
// kind, its bytes or short value, how the user wrote it, and whether a module
// may take it. Every door builds the next coding from it and writes it back
// in the user's own form; every view reads it instead of reading the text
// again. A module takes a wrong coding without a word, so this is also where
// "can the host take it" is answered.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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

class Coding {
  public:
    enum class Plus { None, Front, Back };

    Coding() = default;
    // The text read as a coding of this kind. Nothing is changed in it: the
    // value keeps the text exactly as written.
    static Coding Read(const std::string& text, CodingKind kind);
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

    // Short codings: the value (0 unless valid) and its bits.
    std::uint32_t shortValue() const { return shortValue_; }
    bool shortBit(int bit) const { return bit >= 0 && bit < kShortCodingBits && ((shortValue_ >> bit) & 1u); }
    // "04115+": Back; "+04115": Front.
    Plus plus() const { return plus_; }
    // The decimal digits without the "+": "04115+" has 5.
    std::size_t digitCount() const { return digitCount_; }

    // The next coding, written as this one is. A short coding keeps its digit
    // count, leading zeros and "+"; a value that needs more digits takes the
    // least odd count that holds it, and a "+" that would make it ten
    // characters long (byte pairs then) is left off.
    Coding withShortValue(std::uint32_t value) const;
    Coding withShortBit(int bit, bool on) const;
    // A long coding with byte `index` (from 0) set; its digits in upper case.
    Coding withByte(int index, std::uint8_t value) const;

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

}  // namespace zelmor
