/*
 * Measures, cleans and converts short texts byte by byte: UTF-8 against Windows-1252, control
 * characters, length limits, hexadecimal digits and JSON quoting. The UTF-8 work rests on
 * utf8Sequence, which decodes one character or reports 0; loops that go on after a 0 step over a
 * single byte, so malformed input cannot stall them. CharacterCount, FromCharacter,
 * LabelBytesToUtf8 and JsonString first ask IsValidUtf8 and then read the whole text one way or
 * the other. Nothing is kept between calls.
 */
#include "core/text.h"

#include <algorithm>
#include <array>

namespace zelmor {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned codes keep their Latin-1
// control characters, as Windows itself maps them.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Length of the UTF-8 sequence starting at s[i] and its code point; 0 when invalid.
std::size_t utf8Sequence(const std::string& s, std::size_t i, char32_t& code) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text is refused here, before the loop below would read
    // past it.
    if (n == 0 || i + n > s.size()) return 0;
    code = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
        // 0x20AC.
        code = (code << 6) | (t & 0x3F);
    }
    // overlong forms and surrogates are no UTF-8
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The length picks the least code it may carry: C0 80 decodes to 0, below the 0x80 that two
    // bytes need, and is refused.
    if (code < kLeast[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// Writes at most three bytes, so u must not pass U+FFFF; the codes of kHigh and single bytes stay
// well below that.
void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

int HexDigitValue(char c) {
    if (!IsHexDigit(c)) return -1;
    if (c <= '9') return c - '0';
    // Setting bit 0x20 turns an upper-case letter into its lower-case one: 'B' becomes 'b' and
    // gives 11.
    return (c | 0x20) - 'a' + 10;
}

char HexDigitChar(unsigned v) {
    // The mask lets callers pass a whole shifted value without cutting it to one digit first.
    return "0123456789ABCDEF"[v & 0xF];
}

bool IsValidUtf8(const std::string& s) {
    char32_t code = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8Sequence(s, i, code);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::size_t CharacterCount(const std::string& s) {
    if (!IsValidUtf8(s)) return s.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += Utf8SequenceLength(s, i)) ++count;
    return count;
}

std::string FromCharacter(const std::string& s, std::size_t n) {
    // substr throws when its start lies past the end, so a large n is answered with an empty text
    // here; the loop below stops at the end by itself.
    if (!IsValidUtf8(s)) return n < s.size() ? s.substr(n) : std::string();
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k) i += Utf8SequenceLength(s, i);
    return s.substr(i);
}

std::size_t Utf8SequenceLength(const std::string& s, std::size_t i) {
    char32_t code = 0;
    const std::size_t n = utf8Sequence(s, i, code);
    // An invalid byte counts as 1, not 0, because callers add the result to their index and would
    // otherwise loop forever.
    return n == 0 ? 1 : n;
}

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

bool HasHexLetters(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return HexDigitValue(c) >= 10; });
}

bool IsHexDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), IsHexDigit);
}

std::string LabelBytesToUtf8(const std::string& bytes) {
    if (IsValidUtf8(bytes)) return bytes;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    // Only 0x80 to 0x9F need the table: 0x80 becomes U+20AC, written E2 82 AC, while 0xE4 is its
    // own code point and becomes C3 A4.
    for (unsigned char c : bytes) appendUtf8(out, c >= 0x80 && c <= 0x9F ? kHigh[c - 0x80] : c);
    return out;
}

std::string Utf8ToLabelBytes(const std::string& utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    char32_t u = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = utf8Sequence(utf8, i, u);
        if (n == 0) {  // not UTF-8 after all: keep the byte
            bytes += utf8[i++];
            continue;
        }
        i += n;
        // Codes that equal their byte are copied; U+0080 to U+009F must go through the table,
        // where most of those bytes mean another character.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        char out = '?';
        // The position in the table gives the byte: U+20AC stands at 0 and becomes 0x80. A code
        // found nowhere leaves the '?'.
        for (std::size_t k = 0; k < kHigh.size(); ++k)
            if (kHigh[k] == u) out = static_cast<char>(0x80 + k);
        bytes += out;
    }
    return bytes;
}

std::string TextForMessage(const std::string& text, std::size_t maxBytes) {
    std::size_t end = text.size();
    if (end > maxBytes) {
        end = maxBytes;
        // back to the first byte of a UTF-8 character cut in two (at most
        // three: single-byte text has such bytes as characters of their own)
        for (int k = 0; k < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++k) --end;
    }
    std::string shown = text.substr(0, end);
    for (char& c : shown)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F') c = '?';
    // The dots come on top of maxBytes, so a cut text can be up to three bytes longer than the
    // limit.
    if (end < text.size()) shown += "...";
    return shown;
}

std::string OneLine(std::string text) {
    // The cast matters where char is signed: bytes from 0x80 would be negative there, pass for
    // less than 0x20 and be replaced.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = '?';
    return text;
}

std::string WithoutControls(const std::string& whole, std::string_view kept) {
    std::string out;
    out.reserve(whole.size());
    char32_t code = 0;
    for (std::size_t i = 0; i < whole.size();) {
        const auto c = static_cast<unsigned char>(whole[i]);
        const std::size_t n = utf8Sequence(whole, i, code);
        // A byte from 0x80 to 0x9F is judged alone only outside a sequence, so the 0x80 within E2
        // 80 A6 stays. C2 85 is one control character and becomes a single '?'.
        const bool control = n == 0 ? (c >= 0x80 && c <= 0x9F)
                                    : (code < 0x20 && kept.find(whole[i]) == std::string_view::npos) ||
                                          (code >= 0x7F && code <= 0x9F);
        if (control) {
            out += '?';
        } else {
            out.append(whole, i, n == 0 ? 1 : n);
        }
        i += n == 0 ? 1 : n;
    }
    return out;
}

std::string_view BoundedLabelText(std::string_view text, bool& shortened) {
    if (text.size() <= kMaxLabelTextBytes) return text;
    // Only ever set, not cleared, so one flag can gather the answer over many labels. The view
    // returned points into the caller's text, which must outlive it.
    shortened = true;
    std::size_t end = kMaxLabelTextBytes;
    // as in TextForMessage: back to the first byte of a UTF-8 character cut in two
    for (int k = 0; k < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++k) --end;
    return text.substr(0, end);
}

bool LooksLikeUtf16(std::string_view bytes) {
    if (bytes.size() < 2) return false;
    if ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')) return true;
    // the first pairs: a NUL on one side of most, never one on the other side
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    std::size_t nulFirst = 0;
    std::size_t nulSecond = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        nulFirst += bytes[2 * i] == '\0' ? 1 : 0;
        nulSecond += bytes[2 * i + 1] == '\0' ? 1 : 0;
    }
    if (pairs < 2) return false;
    // With 2B 00 31 00 there are two pairs, no NUL first and two NULs second, so 4 >= 2 holds and
    // the text counts as UTF-16. NULs on both sides fail both halves.
    return (nulFirst == 0 && 2 * nulSecond >= pairs) || (nulSecond == 0 && 2 * nulFirst >= pairs);
}

std::string JsonString(const std::string& text) {
    const bool utf8 = IsValidUtf8(text);
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && !utf8)) {
            out += "\\u00";
            out += HexDigitChar(c >> 4);
            out += HexDigitChar(c);
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string ColorText(std::uint32_t rgb) {
    std::string text = "#";
    // Six digits from the highest down, leading zeros kept: 0x0000FF gives #0000FF, and bits above
    // the 24 of the colour are dropped.
    for (int shift = 20; shift >= 0; shift -= 4) text += HexDigitChar(rgb >> shift);
    return text;
}

}  // namespace zelmor
