#pragma once
// What may go back to the host as a coding. A module takes a wrong coding
// without a word, so the editor checks the text itself before returning it.
#include <string>

namespace zelmor {

// Why the text of the coding box is no coding the host can take; empty when
// it is one. shortCoding: the editor shows it as a short coding (decimal
// digits, maybe with a "+" before or after them), else hexadecimal byte pairs.
std::string CodingRefusal(const std::string& text, bool shortCoding);

// Letter case is no difference between two codings: 0a1b is 0A1B.
bool SameCoding(const std::string& a, const std::string& b);

// Without the blanks, tabs and line ends a paste brings around a coding.
std::string TrimBlanks(const std::string& text);

// Only characters a coding or its shorthands are written with: printable
// ASCII without blanks. A control character or a line end never is one.
bool CodingCharactersOnly(const std::string& text);

// Decimal digits with a "+" before or after them, 10 characters or more: the
// user meant a short coding, but from 10 characters on a coding is read as
// byte pairs, which the "+" can never be part of.
bool IsOverlongShortCoding(const std::string& text);

}  // namespace zelmor
