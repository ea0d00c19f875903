#pragma once
// Binary digit texts (highest bit first) of bytes and fields, and the small
// hexadecimal text rules the coding views share. All pure, no state.
#include "core/numbers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmor {

// Only the low 8 / 16 bits of a wider argument are shown.
std::string ByteToBin(std::uint64_t value);
std::string WordToBin(std::uint64_t value);

// Callers keep the value in 0..16777215 and 0..4294967295; bits above the
// width are dropped rather than shown.
std::string Int24ToBin(std::uint32_t value);
std::string DwordToBin(std::int64_t value);

// Reads at most the first 32 characters; only '1' adds, any other character
// still takes its bit position. So the result lies in 0..4294967295.
std::int64_t BinToInt(std::string_view digits);

// The `digits` characters of the coding text that begin at byte n's first
// hex digit (character 2n-1, n from 1); shorter where the text ends, empty
// when it starts past the end. A start before the first character counts
// as the first character.
std::string CodingWindow(std::string_view coding, int byteNumber, int digits);

// 1..16 hexadecimal digits of either case and nothing else; otherwise throws
// ConversionError naming the text. 16 digits wrap like a signed 64-bit value.
std::int64_t HexToValue(std::string_view hex);

// Upper-case digits, no prefix, padded with "0" on the left to minWidth.
// The binary digits of a window of 2, 4, 6 or 8 hexadecimal digits of the
// coding, as wide as the window (8, 16, 24 or 32 digits).
std::string WindowToBin(std::string_view window);

std::string ValueToHex(std::uint64_t value, int minWidth);

}  // namespace zelmor
