/*
 * Judges whether a text can go back as a coding and words the reason when it cannot. CodingRefusal
 * tests from the general to the particular and returns at the first failure, so the user sees one
 * reason at a time. The other functions compare, trim or classify a text and keep no state.
 */
#include "core/coding_check.h"

#include "core/text.h"

#include <algorithm>

namespace zelmor {

namespace {

constexpr std::size_t kLongestCoding = 80;               // 40 bytes
constexpr unsigned long kLargestShortCoding = 16777215;  // 24 option bits

bool isDecimal(const std::string& s) {
    // all_of is true for an empty range, so the empty test is what turns down a lone "+" once its
    // sign is removed.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string CodingRefusal(const std::string& text, bool shortCoding) {
    if (text.empty()) return "the coding box is empty";
    if (!CodingCharactersOnly(text)) return "it holds characters no coding has";
    if (shortCoding) {
        // Works on a copy and removes one "+" at most, so "+12+" leaves "12+" and is refused.
        std::string digits = text;
        if (digits.front() == '+')
            digits.erase(0, 1);
        else if (digits.back() == '+')
            digits.pop_back();
        // more than 9 digits is always more than 24 bits
        if (!isDecimal(digits) || digits.size() > 9 || std::stoul(digits) > kLargestShortCoding)
            return "a short coding is a decimal number from 0 to 16777215";
        return {};
    }
    // Length is tested before the digits, so an overlong text is refused for its length even when
    // it also holds wrong characters.
    if (text.size() > kLongestCoding) return "a coding holds at most 40 bytes (80 hexadecimal digits)";
    if (!IsHexDigits(text)) return "a coding holds hexadecimal digits only (0-9, A-F)";
    if (text.size() % 2 != 0) return "its digits do not make whole bytes (an odd number of them)";
    return {};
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
    if (text.size() < 10) return false;
    if (text.front() == '+') return isDecimal(text.substr(1));
    return text.back() == '+' && isDecimal(text.substr(0, text.size() - 1));
}

bool CodingCharactersOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace zelmor
