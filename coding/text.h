#pragma once
// Small text rules shared by the coding box, the label files and the byte boxes.
#include <string>

namespace zelmor {

// ASCII letters only: label names and keywords are plain ASCII.
std::string UpperAscii(std::string s);
std::string LowerAscii(std::string s);

// At least one of a-f or A-F: such a text cannot be a short coding.
bool HasHexLetters(const std::string& s);

// One or more of 0-9, a-f, A-F and nothing else.
bool IsHexDigits(const std::string& s);

}  // namespace zelmor
