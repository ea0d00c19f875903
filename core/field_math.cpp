/*
 * Moves values between a number, its binary digit text and the bits low..high of a field. Two
 * forms of a field's value run through it: bits left in place, and the field's own value counted
 * from bit 0. The view functions build on the mask, sum and digit helpers, and DigitCut, BitSpan
 * and ByteSpan carry a computed range on to the next step.
 */
#include "core/field_math.h"

#include "core/binary.h"

#include <algorithm>

namespace zelmor {

std::uint64_t BitMask(int low, int high) {
    std::uint64_t mask = 0;
    // Stops at bit 63 because shifting by 64 is undefined. Bits 4 to 7 give 240; a high below low
    // gives 0.
    for (int b = std::max(low, 0); b <= high && b < 64; ++b) mask |= std::uint64_t{1} << b;
    return mask;
}

// Bit 63, the sign bit, is never read, so the sum always fits a signed 64-bit number.
std::uint64_t RangeSum(std::int64_t value, int low, int high, int cap) {
    std::uint64_t sum = 0;
    for (int b = std::max(low, 0); b <= high && b <= cap && b < 63; ++b)
        if ((value >> b) & 1) sum += std::uint64_t{1} << b;
    return sum;
}

// Expects the value already moved down to bit 0: low and high only tell how many bits count.
std::uint64_t OwnValue(std::int64_t value, int low, int high, int maxBit) {
    std::uint64_t sum = 0;
    for (int d = 0; d <= high - low && d <= maxBit && d < 63; ++d)
        if ((value >> d) & 1) sum += std::uint64_t{1} << d;
    return sum;
}

// Value has its bits in place: 48 put into bits 4-7 of "00000000" gives "00110000".
std::string WithBits(std::string bits, std::uint64_t value, int low, int high) {
    const int width = static_cast<int>(bits.size());
    for (int b = std::max(low, 0); b <= high && b < width && b < 64; ++b)
        bits[static_cast<std::size_t>(width - 1 - b)] = ((value >> b) & 1) ? '1' : '0';
    return bits;
}

// Bits the text does not have are skipped, not filled with zeros, so the result can be shorter
// than the field.
std::string FieldDigits(const std::string& binary, int low, int high) {
    std::string digits;
    for (int b = high; b >= low; --b)
        if (b >= 0 && static_cast<std::size_t>(b) < binary.size())
            digits += binary[binary.size() - 1 - static_cast<std::size_t>(b)];
    return digits;
}

std::string BitRangeText(int low, int high) {
    return std::to_string(low) + "-" + std::to_string(high);
}

std::string BitCaptionText(int low, int high) {
    if (low < 0 && high < 0) return "";
    return "Bit " + BitRangeText(low, high);
}

std::uint64_t FirstViewMask(int low, int high) {
    return BitMask(low, std::min(high, 7));
}

std::uint64_t FirstViewValue(std::int64_t value, int low, int high) {
    return RangeSum(value, low, high, 7);
}

DigitCut SecondViewCut(const std::string& binary, int low, int high) {
    // bit 7 is the first digit: bits high..low start at digit 7 - high
    const std::size_t start = static_cast<std::size_t>(std::max(8 - high, 1) - 1);
    const int count = high - low + 1;
    // Width is 0 when the field is empty or starts past the text. For bits 4-7 of "00110000" the
    // cut starts at 0 with width 4, giving "0011".
    const std::size_t width =
        count > 0 && start < binary.size() ? std::min(static_cast<std::size_t>(count), binary.size() - start) : 0;
    return {start, width};
}

std::uint64_t SecondViewValue(const std::string& binary, int low, int high) {
    const DigitCut cut = SecondViewCut(binary, low, high);
    if (cut.width == 0) return 0;
    return OwnValue(BinToInt(binary.substr(cut.start, cut.width)), low, high, 7);
}

std::string WithSecondView(std::string binary, const DigitCut& cut, std::uint64_t value) {
    for (std::size_t d = 0; d < cut.width && cut.start + d < binary.size(); ++d) {
        // The cut's last digit takes bit 0: value 5 over the first four digits of "00110000" gives
        // "01010000".
        const std::size_t bit = cut.width - 1 - d;
        binary[cut.start + d] = bit < 64 && ((value >> bit) & 1) ? '1' : '0';
    }
    return binary;
}

// For bits 4-7, list 1 of a four-digit view gets bits 0 to 3, while list 2 of an eight-digit view
// gets 4 to 7.
BitSpan ListBits(int list, int low, int high, std::size_t viewWidth) {
    const bool ownValue = list == 1 && viewWidth < 8;
    const int lowest = ownValue ? 0 : low;
    const int highest =
        std::min({ownValue ? std::min(high - low, 6) : high, list == 1 ? 31 : 7, static_cast<int>(viewWidth) - 1});
    return {lowest, highest};
}

std::uint64_t ListValue(std::int64_t value, const BitSpan& span) {
    return RangeSum(value, span.lowest, span.highest, 63);
}

// With n = 3, a 16-bit field whose firstLow is 1 or more covers 2-3; one with firstLow 0 and
// firstHigh 15 covers 3-4.
ByteSpan FieldByteSpan(int n, int fieldWidth, int firstLow, int firstHigh) {
    if (fieldWidth <= 7) return {n, n, false};
    if (firstLow >= 1) return {n - 1, n - 1 + fieldWidth / 8 - 1, true};
    const int w = firstHigh + 1;
    if (w <= 16) return {n, n + 1, true};
    if (w <= 22) return {n, n + 2, true};
    // a 23-bit field has always been named by its first byte alone
    if (w == 23) return {n, n, false};
    return {n, n + 3, true};
}

std::string ByteSpanText(const ByteSpan& span) {
    return span.range ? std::to_string(span.first) + "-" + std::to_string(span.last) : std::to_string(span.first);
}

}  // namespace zelmor
