#include "core/coding.h"

#include "core/text.h"

#include <algorithm>

namespace zelmor {

namespace {

bool isDecimal(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// "'G' at character 11": where the first character no coding has stands.
std::string stray(const std::string& text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::string shown = c > ' ' && c < 0x7F ? std::string(1, static_cast<char>(c))
                              : c == ' '          ? std::string("a blank")
                                                  : "byte " + std::to_string(c);
    const std::string quoted = shown.size() == 1 ? "'" + shown + "'" : shown;
    return quoted + " at character " + std::to_string(at + 1);
}

const char* const kShortRule = "a short coding is a decimal number from 0 to 16777215";

}  // namespace

CodingKind Coding::KindOf(const std::string& text) {
    if (text.size() >= kShortestLongOnlyText) return CodingKind::Long;
    if (!text.empty() && (text.front() == '+' || text.back() == '+')) return CodingKind::Short;
    const std::size_t n = text.size();
    return n == 3 || n == 5 || n == 7 || n == 9 ? CodingKind::Short : CodingKind::Long;
}

Coding Coding::Read(const std::string& text, CodingKind kind) {
    Coding c;
    c.kind_ = kind;
    c.text_ = text;
    c.refusal_.clear();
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
        if (!isHexDigit(text[i]))
            return refuse(stray(text, i) + " is no hexadecimal digit: a coding holds 0-9 and A-F only");
    if (text.size() > kLongestCoding) return refuse("a coding holds at most 40 bytes (80 hexadecimal digits)");
    if (text.size() % 2 != 0) return refuse("its digits do not make whole bytes (an odd number of them)");
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        c.bytes_.push_back(static_cast<std::uint8_t>(hexValue(text[i]) * 16 + hexValue(text[i + 1])));
    return c;
}

Coding Coding::Short(std::uint32_t value, std::size_t digits, Plus plus) {
    std::string number = std::to_string(value);
    if (number.size() < digits) number.insert(0, digits - number.size(), '0');
    const std::string text = plus == Plus::Front  ? "+" + number
                             : plus == Plus::Back ? number + "+"
                                                  : number;
    return Read(text, CodingKind::Short);
}

std::optional<std::uint8_t> Coding::byte(int index) const {
    if (index < 0 || index >= byteCount()) return std::nullopt;
    return bytes_[static_cast<std::size_t>(index)];
}

std::string Coding::hex() const {
    return isShort() ? std::string() : UpperAscii(text_);
}

Coding Coding::withShortValue(std::uint32_t value) const {
    const std::size_t needed = std::to_string(value).size();
    std::size_t width = std::max<std::size_t>(digitCount_, 1);
    if (needed > width) width = needed % 2 == 0 ? needed + 1 : needed;
    Plus plus = plus_;
    if (plus != Plus::None && width + 1 >= kShortestLongOnlyText) plus = Plus::None;
    return Short(value, width, plus);
}

Coding Coding::withShortBit(int bit, bool on) const {
    if (bit < 0 || bit >= kShortCodingBits) return *this;
    const std::uint32_t mask = 1u << bit;
    return withShortValue(on ? shortValue_ | mask : shortValue_ & ~mask);
}

Coding Coding::withByte(int index, std::uint8_t value) const {
    if (isShort() || index < 0 || index >= byteCount()) return *this;
    static const char digits[] = "0123456789ABCDEF";
    std::string text = text_;
    const std::size_t at = static_cast<std::size_t>(index) * 2;
    text[at] = digits[value >> 4];
    text[at + 1] = digits[value & 0xF];
    return Read(text, CodingKind::Long);
}

bool Coding::sameAs(const Coding& other) const {
    return kind_ == other.kind_ && SameCoding(text_, other.text_);
}

bool SameCoding(const std::string& a, const std::string& b) {
    return UpperAscii(a) == UpperAscii(b);
}

std::string TrimBlanks(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsOverlongShortCoding(const std::string& text) {
    if (text.size() < kShortestLongOnlyText) return false;
    if (text.front() == '+') return isDecimal(text.substr(1));
    return text.back() == '+' && isDecimal(text.substr(0, text.size() - 1));
}

bool CodingCharactersOnly(const std::string& text) {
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

std::optional<std::int64_t> ShortListLine::weight() const {
    // ten digits are more than any weight of 24 bits; a line without a
    // blank names no weight of its own
    if (!hasBlank || !isDecimal(weightDigits) || weightDigits.size() > 9) return std::nullopt;
    return std::stoll(weightDigits);
}

}  // namespace zelmor
