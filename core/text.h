#pragma once
// Small text rules shared by the coding box, the label files, the byte boxes
// and the tools: each rule is written here once.
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelmor {

// ASCII letters only: label names and keywords are plain ASCII.
std::string UpperAscii(std::string s);
std::string LowerAscii(std::string s);

// 0-9, a-f or A-F: the one rule of what a hexadecimal digit is.
constexpr bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// The value of a hexadecimal digit of either case, -1 for any other character.
int HexDigitValue(char c);
// The upper-case hexadecimal digit of the low four bits of v.
char HexDigitChar(unsigned v);

// At least one of a-f or A-F: such a text cannot be a short coding.
bool HasHexLetters(const std::string& s);

// One or more of 0-9, a-f, A-F and nothing else.
bool IsHexDigits(const std::string& s);

// Well-formed UTF-8: no overlong forms (C0 80 is no NUL), no surrogates,
// nothing past U+10FFFF. An empty text is valid.
bool IsValidUtf8(const std::string& s);

// Label files and the host use a single-byte character set; screens and
// terminals want UTF-8. Valid UTF-8 stays as it is, anything else is read as
// Windows-1252.
std::string LabelBytesToUtf8(const std::string& bytes);
// Characters of a text: of valid UTF-8 (a file name here) its code points,
// of anything else its bytes; and the text from character n on, counted so.
std::size_t CharacterCount(const std::string& s);
std::string FromCharacter(const std::string& s, std::size_t n);
// Bytes of the character at s[i]: a valid UTF-8 sequence is one character,
// any other byte one on its own.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i);
// Back to the single-byte set; a character it cannot hold becomes '?'.
std::string Utf8ToLabelBytes(const std::string& utf8);

// A text from a file or the user as a message box quotes it: control
// characters but the tab become '?', and a text longer than maxBytes is cut
// (never inside a UTF-8 character) and ends in "...". A box of a megabyte or
// one that ends at a NUL is no message a user can read.
std::string TextForMessage(const std::string& text, std::size_t maxBytes = 200);

// A text for one line of a line-based file (the exchange file's
// identification): every control character, the tab too, and DEL becomes
// '?', so that no CR or LF in it starts a line of its own. Bytes from 0x80
// stay: the host's identification may be in its own code page.
std::string OneLine(std::string text);

// A text for a terminal or another program that acts on control
// characters: every C0 control but those in `kept`, DEL and every C1 control
// becomes '?'. A C1 control is U+0080..U+009F written as UTF-8, or such a
// byte on its own outside a UTF-8 sequence, which an 8-bit terminal acts on.
std::string WithoutControls(const std::string& text, std::string_view kept = "\t");

// A label text as the readers keep it: a window shows a few hundred
// characters of a label at most, and a line of many megabytes would cost
// seconds and gigabytes at every turn. Longer texts are cut after
// kMaxLabelTextBytes (never inside a UTF-8 character) and `shortened` is set;
// shorter ones are returned as they are and leave it alone.
inline constexpr std::size_t kMaxLabelTextBytes = 1000;
std::string_view BoundedLabelText(std::string_view text, bool& shortened);

// UTF-16 text, which a label file must not be: it starts with a UTF-16
// byte-order mark, or its first bytes are characters of one byte each with a
// NUL beside every one (as plain ASCII is written in UTF-16). A binary file
// with a NUL here and there is no UTF-16.
bool LooksLikeUtf16(std::string_view bytes);

// A JSON string with its quotes: '"', '\\', control characters and DEL are
// escaped (\u00XX); a text that is not valid UTF-8 has each byte from 0x80 on
// written as the Latin-1 character of that code, so the result is always JSON.
std::string JsonString(const std::string& text);

// A colour 0xRRGGBB as "#RRGGBB", upper-case digits.
std::string ColorText(std::uint32_t rgb);

}  // namespace zelmor
