#pragma once
// Text-to-number reading with the platform's rules and wording. Every number
// the editor reads from a label file, a coding or the settings goes through here.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelmor {

// A text that should hold a number and does not. The message is the one the
// user sees in the message box: 'TEXT' is not a valid integer value.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
};

// Reads like the platform's integer conversion: leading blanks, an optional
// sign, decimal digits, or hexadecimal digits after "$", "0x", "0X", "x", "X".
// Anything else, an empty text or a value out of range throws ConversionError.
std::int32_t StrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);

// What must be a decimal number (label files, short codings): an optional sign
// and decimal digits only. Fails with the same wording as StrToInt.
std::int32_t DecimalToInt(std::string_view text);
std::int64_t DecimalToInt64(std::string_view text);

// The general rules, with a default instead of a failure (settings values).
std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback);

// Decimal text of a number, no padding.
std::string IntToStr(std::int64_t value);

}  // namespace zelmor
