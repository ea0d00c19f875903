/*
 * Converts between numbers, hexadecimal text and binary digit text, and cuts byte windows out of a
 * coding. The fixed-width binary functions share nibblesToBin, and WindowToBin picks among them by
 * the length of its window. Nothing is kept between calls.
 */
#include "core/binary.h"

#include "core/text.h"

#include <algorithm>
#include <array>

namespace zelmor {

namespace {

// Entry i holds the four binary digits of i, highest first.
constexpr std::array<std::string_view, 16> NibbleBits = {"0000", "0001", "0010", "0011", "0100", "0101",
                                                         "0110", "0111", "1000", "1001", "1010", "1011",
                                                         "1100", "1101", "1110", "1111"};

// Each nibble is masked, so a value wider than the text cannot index past
// the table; its extra high bits are simply not shown.
std::string nibblesToBin(std::uint64_t value, int nibbles) {
    std::string text;
    text.reserve(static_cast<std::size_t>(nibbles) * 4);
    // Runs from the highest nibble down: 0x1A3 with two nibbles gives "1010" for A, then "0011"
    // for 3, and the 1 is dropped.
    for (int shift = (nibbles - 1) * 4; shift >= 0; shift -= 4) text += NibbleBits[(value >> shift) & 0xF];
    return text;
}

}  // namespace

std::string ByteToBin(std::uint64_t value) {
    return nibblesToBin(value, 2);
}

std::string WordToBin(std::uint64_t value) {
    return nibblesToBin(value, 4);
}

std::string Int24ToBin(std::uint32_t value) {
    return nibblesToBin(value, 6);
}

std::string DwordToBin(std::int64_t value) {
    return nibblesToBin(static_cast<std::uint64_t>(value), 8);
}

std::int64_t BinToInt(std::string_view digits) {
    // The front is kept, so in a longer text character 32 becomes the lowest bit.
    digits = digits.substr(0, std::min<std::size_t>(digits.size(), 32));
    std::int64_t sum = 0;
    std::int64_t weight = 1;
    // Walks from the last character, doubling the weight: "101" gives 1 + 4 = 5, and so does
    // "1x1".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, weight *= 2)
        if (*it == '1') sum += weight;
    return sum;
}

std::string CodingWindow(std::string_view coding, int byteNumber, int digits) {
    // 64-bit so that an absurd byte number cannot overflow the position
    const std::int64_t start = std::max<std::int64_t>(0, 2 * std::int64_t{byteNumber} - 2);
    // substr throws for a start past the end, and a negative count would turn into a huge unsigned
    // one.
    if (digits <= 0 || start >= static_cast<std::int64_t>(coding.size())) return {};
    return std::string(coding.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(digits)));
}

std::int64_t HexToValue(std::string_view hex) {
    // More than 16 digits would push the first ones out of the 64 bits unnoticed.
    if (hex.empty() || hex.size() > 16) throw ConversionError(hex);
    std::uint64_t value = 0;
    for (char c : hex) {
        const int d = HexDigitValue(c);
        if (d < 0) throw ConversionError(hex);
        value = value << 4 | static_cast<std::uint64_t>(d);
    }
    return static_cast<std::int64_t>(value);
}

std::string ValueToHex(std::uint64_t value, int minWidth) {
    std::string text;
    // Runs at least once, so zero yields "0" rather than empty text.
    do {
        text.insert(text.begin(), HexDigitChar(static_cast<unsigned>(value)));
        value >>= 4;
    } while (value != 0);
    // Only pads: 10 with width 2 gives "0A", while 0x123 with width 2 stays "123".
    if (static_cast<int>(text.size()) < minWidth) text.insert(0, static_cast<std::size_t>(minWidth) - text.size(), '0');
    return text;
}

std::string WindowToBin(std::string_view window) {
    // Throws on empty or non-hexadecimal windows before a width is chosen; lengths other than 2, 4
    // and 6 get 32 binary digits.
    const std::int64_t value = HexToValue(window);
    switch (window.size()) {
        case 2:
            return ByteToBin(static_cast<std::uint64_t>(value));
        case 4:
            return WordToBin(static_cast<std::uint64_t>(value));
        case 6:
            return Int24ToBin(static_cast<std::uint32_t>(value));
        default:
            return DwordToBin(value);
    }
}

}  // namespace zelmor
