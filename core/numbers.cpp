#include "core/numbers.h"

#include "core/text.h"

#include <limits>
#include <optional>

namespace zelmor {

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + TextForMessage(std::string(text)) + "' is not a valid integer value") {}

namespace {

// Hexadecimal digits may fill the whole unsigned width of the target (so
// $FFFFFFFF reads as -1 in 32 bits, as the platform does); decimal must fit the
// signed range.
// decimalOnly: an optional sign and decimal digits, nothing before or between.
std::optional<std::int64_t> parse(std::string_view s, int bits, bool decimalOnly = false) {
    std::size_t i = 0;
    while (!decimalOnly && i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (!decimalOnly) {
        if (i < s.size() && s[i] == '$') {
            base = 16;
            ++i;
        } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
            base = 16;
            ++i;
        } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            base = 16;
            i += 2;
        }
    }
    if (i >= s.size()) return std::nullopt;
    const std::uint64_t unsignedMax =
        bits == 64 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << bits) - 1;
    const std::uint64_t signedMax = unsignedMax >> 1;
    const std::uint64_t limit = base == 16 ? unsignedMax : signedMax + (negative ? 1 : 0);
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        int d = HexDigitValue(s[i]);
        if (d < 0 || d >= base) return std::nullopt;
        if (value > (limit - static_cast<std::uint64_t>(d)) / static_cast<std::uint64_t>(base)) return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    }
    if (base == 16 && value > signedMax) {
        // wraps into the negative half of the signed type; a sign negates the
        // wrapped value within the same width ("-$80000000" stays the minimum),
        // done unsigned so the 64-bit minimum cannot overflow
        if (negative) value = (0 - value) & unsignedMax;
        if (value <= signedMax) return static_cast<std::int64_t>(value);
        return bits == 64 ? static_cast<std::int64_t>(value)
                          : static_cast<std::int64_t>(value) - static_cast<std::int64_t>(unsignedMax) - 1;
    }
    if (negative)
        return value == signedMax + 1 ? std::numeric_limits<std::int64_t>::min() >> (64 - bits)
                                      : -static_cast<std::int64_t>(value);
    return static_cast<std::int64_t>(value);
}

std::int64_t required(std::string_view text, int bits, bool decimalOnly) {
    const auto v = parse(text, bits, decimalOnly);
    if (!v) throw ConversionError(text);
    return *v;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    return static_cast<std::int32_t>(required(text, 32, false));
}
std::int64_t StrToInt64(std::string_view text) {
    return required(text, 64, false);
}
std::int32_t DecimalToInt(std::string_view text) {
    return static_cast<std::int32_t>(required(text, 32, true));
}
std::int64_t DecimalToInt64(std::string_view text) {
    return required(text, 64, true);
}

std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback) {
    auto v = parse(text, 64);
    return v ? *v : fallback;
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace zelmor
