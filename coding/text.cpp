/*
 * Character tests and case changes for ASCII text, done by direct range comparison, so the locale
 * has no influence and other bytes pass through unchanged.
 */
#include "coding/text.h"

#include <algorithm>

namespace zelmor {

namespace {

bool isHexLetter(char c) { return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool HasHexLetters(const std::string& s) { return std::any_of(s.begin(), s.end(), isHexLetter); }

bool IsHexDigits(const std::string& s) {
    // all_of is true for an empty range, so empty text is rejected first.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || isHexLetter(c); });
}

}  // namespace zelmor
