/*
 * Reads coding texts into Coding values and derives the next coding from an edit. Read is the one
 * place that judges a text: it fills the bytes or the short value, or records a refusal while
 * still keeping the text. The edits change no object; they build a new text from the written
 * digits and send it through Read again, so the result is judged afresh and may itself be refused.
 * The free functions around the class handle the typed shorthands and the lines of short-coding
 * lists.
 */
#include "core/coding.h"

#include "core/binary.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/texts.h"

#include <algorithm>

namespace zelmor {

namespace {

// The empty text is tested apart because all_of is true for it.
bool isDecimal(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "'G' at character 11": where the first character no coding has stands.
std::string stray(const std::string& text, std::size_t at) {
    // The unsigned value lets a byte above 0x7F be reported as 128 to 255 instead of a negative
    // number. Only a single printable character gets quotes: "1G" with at = 1 gives 'G' at
    // character 2, a tab gives byte 9.
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::string shown = c > ' ' && c < 0x7F ? std::string(1, static_cast<char>(c))
                              : c == ' '          ? std::string("a blank")
                                                  : "byte " + std::to_string(c);
    const std::string quoted = shown.size() == 1 ? "'" + shown + "'" : shown;
    return quoted + " at character " + std::to_string(at + 1);
}

const char* const kShortRule = "a short coding is a decimal number from 0 to 16777215";

}  // namespace

std::optional<CodingKind> KindByLength(std::size_t length) {
    if (length >= kShortestLongOnlyText) return CodingKind::Long;
    switch (length) {
        case 3:
        case 5:
        case 7:
        case 9:
            return CodingKind::Short;
        case 4:
        case 6:
        case 8:
            return CodingKind::Long;
        default:
            return std::nullopt;
    }
}

// Only the small letters count: a capital D at the end is a hexadecimal digit, so "1FD" asks for
// nothing.
Shorthand ShorthandOf(const std::string& text) {
    if (text.empty()) return Shorthand::None;
    switch (text.back()) {
        case '+':
            return Shorthand::Plus;
        case 'd':
            return Shorthand::Decimal;
        case 'h':
            return Shorthand::Hex;
        default:
            return Shorthand::None;
    }
}

std::optional<std::string> DecimalOfHexDigits(const std::string& hex) {
    if (!IsHexDigits(hex)) throw ConversionError(hex);
    std::int64_t value = 0;
    try {
        value = StrToInt64("$" + hex);
    } catch (const ConversionError&) {
        // Thrown anew so that the error names the digits as typed, without the "$" put in front
        // for the conversion.
        throw ConversionError(hex);
    }
    if (value > static_cast<std::int64_t>(kShortCodingMax)) return std::nullopt;
    return IntToStr(value);
}

// "1Fd" arrives as "31" with typed = 2 and becomes "031". "0001Fd" has typed = 5: "31" becomes
// "031", then "00031".
std::string DecimalShorthandForm(std::string decimal, std::size_t typed) {
    if (decimal.size() < 8) decimal.insert(0, 1, '0');
    if (decimal.size() < typed) decimal.insert(0, typed - decimal.size(), '0');
    return decimal;
}

std::string HexOfDecimalDigits(const std::string& decimal) {
    std::string hex = ValueToHex(static_cast<std::uint32_t>(DecimalToInt(decimal)), static_cast<int>(decimal.size()));
    const std::size_t n = hex.size();
    // An odd width would not make whole bytes, so one padding zero goes: "100" is padded to "064"
    // and becomes "64". "999" gives "3E7" and stays, since its first digit carries value.
    if ((n == 3 || n == 5 || n == 7) && hex[0] == '0') hex.erase(0, 1);
    return hex;
}

std::optional<std::uint8_t> ReadByteDigits(std::string_view digits) {
    if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), IsHexDigit))
        return std::nullopt;
    int value = 0;
    for (char c : digits) value = value * 16 + HexDigitValue(c);
    return static_cast<std::uint8_t>(value);
}

// Length is tested before the "+", so "+123456789" with its ten characters is Long. Texts of no,
// one or two characters without a "+" fall back to Long.
CodingKind Coding::KindOf(const std::string& text) {
    if (text.size() >= kShortestLongOnlyText) return CodingKind::Long;
    if (!text.empty() && (text.front() == '+' || text.back() == '+')) return CodingKind::Short;
    return KindByLength(text.size()).value_or(CodingKind::Long);
}

Coding Coding::Read(const std::string& text, CodingKind kind) {
    Coding c;
    c.kind_ = kind;
    c.text_ = text;
    // A fresh Coding starts out refused as empty, so the refusal has to be cleared before the
    // checks.
    c.refusal_.clear();
    // A refused coding keeps its kind, text, "+" and digit count, which the views and edits still
    // use; only the bytes and the value are emptied.
    auto refuse = [&c](std::string why) {
        c.refusal_ = std::move(why);
        c.bytes_.clear();
        c.shortValue_ = 0;
        return c;
    };
    if (text.empty()) return refuse("the coding box is empty");
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] > ' ' && text[i] < 0x7F)) return refuse(stray(text, i) + " is no part of a coding");

    if (kind == CodingKind::Short) {
        std::size_t from = 0, to = text.size();
        // One "+" at most is taken off. For "+" alone, a second test in place of the else would
        // put `to` before `from` and wrap the digit count; in "+5+" the last "+" is reported as a
        // stray character.
        if (text.front() == '+') {
            c.plus_ = Plus::Front;
            from = 1;
        } else if (text.back() == '+') {
            c.plus_ = Plus::Back;
            to = text.size() - 1;
        }
        c.digitCount_ = to - from;
        if (c.digitCount_ == 0) return refuse("a \"+\" alone is no short coding: " + std::string(kShortRule));
        for (std::size_t i = from; i < to; ++i)
            if (text[i] < '0' || text[i] > '9') return refuse(stray(text, i) + " is no decimal digit: " + kShortRule);
        // Counts the "+" too, so "+123456789" is refused despite its nine digits. The check also
        // has to precede stoul, which could overflow on a longer number.
        if (text.size() >= kShortestLongOnlyText)
            return refuse("ten characters or more are read as byte pairs: " + std::string(kShortRule) +
                          " of at most nine digits");
        // nine digits at most: always within an unsigned long
        const unsigned long value = std::stoul(text.substr(from, c.digitCount_));
        if (value > kShortCodingMax) return refuse(kShortRule);
        c.shortValue_ = static_cast<std::uint32_t>(value);
        return c;
    }

    c.digitCount_ = text.size();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsHexDigit(text[i]))
            return refuse(stray(text, i) + " is no hexadecimal digit: a coding holds 0-9 and A-F only");
    if (text.size() > kLongestCoding) return refuse("a coding holds at most 40 bytes (80 hexadecimal digits)");
    if (text.size() % 2 != 0) return refuse("its digits do not make whole bytes (an odd number of them)");
    // The length is even by now, so every digit has its partner: "1F0A" gives the bytes 31 and 10.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        c.bytes_.push_back(static_cast<std::uint8_t>(HexDigitValue(text[i]) * 16 + HexDigitValue(text[i + 1])));
    return c;
}

// Going through Read means a value above kShortCodingMax comes back as a refused coding, not as an
// exception.
Coding Coding::Short(std::uint32_t value, std::size_t digits, Plus plus) {
    std::string number = std::to_string(value);
    if (number.size() < digits) number.insert(0, digits - number.size(), '0');
    const std::string text = plus == Plus::Front  ? "+" + number
                             : plus == Plus::Back ? number + "+"
                                                  : number;
    return Read(text, CodingKind::Short);
}

// A short or refused coding has no bytes, so every index gives nothing there.
std::optional<std::uint8_t> Coding::byte(int index) const {
    if (index < 0 || index >= byteCount()) return std::nullopt;
    return bytes_[static_cast<std::size_t>(index)];
}

std::string Coding::hex() const {
    return isShort() ? std::string() : UpperAscii(text_);
}

std::string Coding::byteDigits(int index) const {
    if (index < 0) return {};
    return digitsAt(static_cast<std::size_t>(index) * 2, 2);
}

std::string Coding::digitsAt(std::size_t start, std::size_t count) const {
    // substr throws for a start past the end, hence the test.
    return start < text_.size() ? text_.substr(start, count) : std::string();
}

std::optional<std::string> Coding::fieldBits(std::size_t start, std::size_t count) const {
    if (start + count > text_.size()) return std::nullopt;
    return WindowToBin(std::string_view(text_).substr(start, count));
}

std::string Coding::digits() const {
    if (plus_ == Plus::Front) return text_.substr(1);
    if (plus_ == Plus::Back) return text_.substr(0, text_.size() - 1);
    return text_;
}

Coding Coding::withShortValue(std::uint32_t value) const {
    const std::size_t needed = std::to_string(value).size();
    std::size_t width = std::max<std::size_t>(digitCount_, 1);
    // Without a "+", only an odd length reads as short again. "04115+" set to 16777215 needs 8
    // digits and gets 9; the "+" would make ten characters, so the text becomes "016777215". Set
    // to 99 it stays at five digits: "00099+".
    if (needed > width) width = needed % 2 == 0 ? needed + 1 : needed;
    Plus plus = plus_;
    if (plus != Plus::None && width + 1 >= kShortestLongOnlyText) plus = Plus::None;
    return Short(value, width, plus);
}

Coding Coding::withShortBit(int bit, bool on) const {
    if (bit < 0 || bit >= kShortCodingBits) return *this;
    // Bit 0 is the lowest: switching on bit 12 of "00000" gives "04096".
    const std::uint32_t mask = 1u << bit;
    return withShortValue(on ? shortValue_ | mask : shortValue_ & ~mask);
}

NextCoding Coding::withShortBits(const std::string& bits) const {
    // BinToInt would silently take any other character as a zero, so the digits are checked first.
    // 24 of them cannot exceed kShortCodingMax.
    if (bits.size() != static_cast<std::size_t>(kShortCodingBits) || bits.find_first_not_of("01") != std::string::npos)
        return {std::nullopt, texts::ShortDigitsOnly};
    return {withShortValue(static_cast<std::uint32_t>(BinToInt(bits))), {}};
}

Coding Coding::withByte(int index, std::uint8_t value) const {
    // Reaching the byte's first digit is enough: in "1F0", byte 1 set to 42 replaces the lone "0"
    // and gives "1F2A".
    if (isShort() || index < 0 || static_cast<std::size_t>(index) * 2 >= text_.size()) return *this;
    return withDigits(static_cast<std::size_t>(index) * 2, ValueToHex(value, 2));
}

Coding Coding::withDigits(std::size_t start, const std::string& digits) const {
    // A start equal to the length is allowed and appends; beyond it, replace would throw.
    if (isShort() || start > text_.size()) return *this;
    std::string text = text_;
    text.replace(start, digits.size(), digits);
    return Read(text, CodingKind::Long);
}

NextCoding Coding::withBits(std::size_t start, std::size_t count, std::size_t cutFrom, const std::string& bits) const {
    std::optional<std::string> all = isShort() ? std::nullopt : fieldBits(start, count);
    if (!all) return {std::nullopt, texts::FieldPastEnd};
    if (cutFrom + bits.size() > all->size()) return {std::nullopt, "Too many binary digits for this field."};
    // In "0A" the field is "00001010"; "1111" from cutFrom 4 makes it "00001111", written back as
    // "0F". Passing count as the width keeps that leading zero.
    all->replace(cutFrom, bits.size(), bits);
    return {withDigits(start, ValueToHex(static_cast<std::uint64_t>(BinToInt(*all)), static_cast<int>(count))), {}};
}

// Compares the written form, not the value: "04115" and "4115" differ, as do "+04115" and
// "04115+".
bool Coding::sameAs(const Coding& other) const {
    return kind_ == other.kind_ && SameCoding(text_, other.text_);
}

bool SameCoding(const std::string& a, const std::string& b) {
    return UpperAscii(a) == UpperAscii(b);
}

std::string TrimBlanks(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // A text of blanks only must leave here, as npos would make substr throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsOverlongShortCoding(const std::string& text) {
    // Also guarantees that front() and back() below have a character to read.
    if (text.size() < kShortestLongOnlyText) return false;
    if (text.front() == '+') return isDecimal(text.substr(1));
    return text.back() == '+' && isDecimal(text.substr(0, text.size() - 1));
}

bool CodingCharactersOnly(const std::string& text) {
    // True for an empty text. Bytes above 0x7F fail whether char is signed or not: they are either
    // negative or too large.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

ShortListLine SplitShortListLine(const std::string& line) {
    ShortListLine split;
    const std::size_t blank = line.find(' ');
    split.hasBlank = blank != std::string::npos;
    // a blank first ends the weight before it begins: it has no digits
    if (line.size() > 1 && blank != 0)
        split.weightDigits = line.substr(1, split.hasBlank ? blank - 1 : std::string::npos);
    if (split.hasBlank) split.text = line.substr(blank + 1);
    return split;
}

std::optional<int> ShortListEntry(const ShortLabelTable& list, std::int64_t weight, int after) {
    // Entry 0 is not searched, even with a negative `after`. Passing the index just found
    // continues with the next match; a line without a weight yields an empty optional, which
    // equals no number.
    for (int i = std::max(after, 0) + 1; i < kShortLabelCount; ++i) {
        const std::string& entry = list[static_cast<std::size_t>(i)];
        if (!entry.empty() && SplitShortListLine(entry).weight() == weight) return i;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ShortListLine::weight() const {
    // ten digits are more than any weight of 24 bits; a line without a
    // blank names no weight of its own
    if (!hasBlank || !isDecimal(weightDigits) || weightDigits.size() > 9) return std::nullopt;
    // Nine digits at most, so stoll cannot overflow.
    return std::stoll(weightDigits);
}

}  // namespace zelmor
