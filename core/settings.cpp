#include "core/settings.h"

#include "core/file_io.h"
#include "core/numbers.h"
#include "core/text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <vector>

// The file is kept as text and changed line by line, not parsed into a tree
// and written out again: it is shared with other tools and people, and an INI
// library writes its own layout (spacing, comment places, a byte-order mark,
// sections that differ only in case), which loses what they put there. Only
// the lines of keys the editor writes change; every other byte stays.

namespace zelmor {

namespace {

// Larger is no settings file of ours; it is read as missing and kept.
constexpr std::size_t kMaxBytes = 1 << 20;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    return LowerAscii(std::string(a)) == LowerAscii(std::string(b));
}

struct Line {
    std::size_t begin = 0, end = 0;  // the text without its line end
    std::size_t next = 0;            // the start of the following line
    bool section = false;
    std::string name;                          // section or key name, as written
    std::size_t valueBegin = 0, valueEnd = 0;  // a key's value, blanks around it left out
    bool key = false;
};

}  // namespace

struct Settings::Impl {
    std::string text;
    std::vector<Line> lines;
    bool readable = true;  // read whole, or missing: it may be written
    bool binary = false;
    bool changed = false;

    void parse() {
        lines.clear();
        std::size_t at = 0;
        // a UTF-8 byte-order mark belongs to no line's text
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
        while (at < text.size()) {
            Line line;
            line.begin = at;
            std::size_t end = text.find_first_of("\r\n", at);
            if (end == std::string::npos) end = text.size();
            line.end = end;
            line.next = end;
            if (text.compare(end, 2, "\r\n") == 0)
                line.next = end + 2;
            else if (end < text.size())
                line.next = end + 1;
            const std::string_view body = trimmed(std::string_view(text).substr(at, end - at));
            if (!body.empty() && body.front() == '[' && body.find(']') != std::string_view::npos) {
                line.section = true;
                line.name = std::string(trimmed(body.substr(1, body.find(']') - 1)));
            } else if (!body.empty() && body.front() != ';' && body.front() != '#' &&
                       body.find('=') != std::string_view::npos) {
                line.key = true;
                const std::size_t eq = text.find('=', at);
                line.name = std::string(trimmed(std::string_view(text).substr(at, eq - at)));
                line.valueBegin = eq + 1;
                line.valueEnd = end;
                while (line.valueBegin < line.valueEnd && isBlank(text[line.valueBegin])) ++line.valueBegin;
                while (line.valueEnd > line.valueBegin && isBlank(text[line.valueEnd - 1])) --line.valueEnd;
            }
            lines.push_back(std::move(line));
            at = lines.back().next;
        }
    }

    // Indexes of the lines of `key` in every section named `section`, in file order.
    std::vector<std::size_t> find(const std::string& section, const std::string& key) const {
        std::vector<std::size_t> found;
        bool inside = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].section)
                inside = sameName(lines[i].name, section);
            else if (inside && lines[i].key && sameName(lines[i].name, key))
                found.push_back(i);
        }
        return found;
    }

    std::optional<std::string> value(const std::string& section, const std::string& key) const {
        const auto found = find(section, key);
        if (found.empty()) return std::nullopt;
        const Line& l = lines[found.front()];
        return text.substr(l.valueBegin, l.valueEnd - l.valueBegin);
    }

    std::string lineEnd() const {
        const std::size_t at = text.find_first_of("\r\n");
        if (at == std::string::npos) return "\r\n";
        if (text[at] == '\n') return "\n";
        return text.compare(at, 2, "\r\n") == 0 ? "\r\n" : "\r";
    }

    void replace(std::size_t begin, std::size_t end, const std::string& with) {
        text.replace(begin, end - begin, with);
        changed = true;
        parse();
    }

    void set(const std::string& section, const std::string& key, const std::string& newValue,
             std::optional<std::pair<std::size_t, std::size_t>> (*span)(const std::string&, const Line&)) {
        auto found = find(section, key);
        if (!found.empty()) {
            const Line& first = lines[found.front()];
            const auto where = span(text, first);
            const std::size_t b = where ? where->first : first.valueBegin;
            const std::size_t e = where ? where->second : first.valueEnd;
            if (text.compare(b, e - b, newValue) == 0) return;
            // later copies of the key go, which would read as the old value elsewhere; the first takes the value
            for (std::size_t k = found.size(); k-- > 1;) {
                const Line& copy = lines[found[k]];
                // after a lone CR, a line end of LF that came next would join it and
                // swallow the blank line it ends: the CR goes instead, the copy's own end stays
                if (copy.begin > 0 && text[copy.begin - 1] == '\r' && copy.next < text.size() &&
                    text[copy.next] == '\n')
                    replace(copy.begin - 1, copy.end, "");
                else
                    replace(copy.begin, copy.next, "");
            }
            replace(b, e, newValue);
            return;
        }
        const std::string eol = lineEnd();
        std::string entry = key + "=" + newValue + eol;
        // at the end of the first section of that name, before its trailing blank lines
        bool inside = false;
        std::optional<std::size_t> after;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].section) {
                if (after) break;
                inside = sameName(lines[i].name, section);
                if (inside) after = i;
            } else if (inside &&
                       !trimmed(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin)).empty()) {
                after = i;
            }
        }
        if (after) {
            const Line& l = lines[*after];
            // a lone CR before a line that begins with LF would join it into one
            // line end, and the blank line that followed would be gone
            if (eol == "\r" && l.next < text.size() && text[l.next] == '\n') entry += '\n';
            // a last line without its line end gets one first
            if (l.next == l.end)
                replace(l.next, l.next, eol + entry);
            else
                replace(l.next, l.next, entry);
            return;
        }
        std::string tail;
        // a byte-order mark alone is no line to end
        const std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        if (text.size() > start && text.back() != '\n' && text.back() != '\r') tail += eol;
        replace(text.size(), text.size(), tail + "[" + section + "]" + eol + entry);
    }
};

namespace {

// The leading number of a value ("150 ; left" holds 150), as the platform's
// own INI reader takes it: a sign, then decimal digits or hexadecimal digits
// after "0x", "0X" or "$". Its place in the text; nothing without digits, or
// when other characters are joined to them: "-50x" is no number, so it gives
// the default and is written over whole, never kept beside a new number.
std::optional<std::pair<std::size_t, std::size_t>> leadingNumber(const std::string& text, const Line& l) {
    std::size_t at = l.valueBegin;
    if (at < l.valueEnd && (text[at] == '+' || text[at] == '-')) ++at;
    bool hex = false;
    if (at + 1 < l.valueEnd && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        hex = true;
        at += 2;
    } else if (at < l.valueEnd && text[at] == '$') {
        hex = true;
        at += 1;
    }
    const std::size_t digits = at;
    while (at < l.valueEnd &&
           (hex ? IsHexDigit(text[at]) : (text[at] >= '0' && text[at] <= '9')))
        ++at;
    if (at == digits) return std::nullopt;
    if (at < l.valueEnd && !isBlank(text[at]) && text[at] != ';') return std::nullopt;
    return std::make_pair(l.valueBegin, at);
}

std::optional<std::pair<std::size_t, std::size_t>> wholeValue(const std::string&, const Line&) {
    return std::nullopt;
}

}  // namespace

Settings::Settings(std::filesystem::path path) : impl_(std::make_unique<Impl>()), path_(std::move(path)) {
    std::error_code ec;
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
    std::string bytes;
    if (!ReadWholeFile(path_, bytes, kMaxBytes)) {
        // unreadable, no regular file or too large: it is not ours to replace
        impl_->readable = !there;
        return;
    }
    // a NUL byte: binary, or UTF-16 as some editors save it; lines of it cannot be changed
    impl_->binary = bytes.find('\0') != std::string::npos;
    if (impl_->binary) return;
    impl_->text = std::move(bytes);
    impl_->parse();
}

Settings::~Settings() = default;

std::string Settings::readString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    return impl_->value(section, key).value_or(fallback);
}

std::string Settings::readText(const std::string& section, const std::string& key,
                               const std::string& fallback) const {
    const auto raw = impl_->value(section, key);
    if (!raw) return fallback;
    const std::string_view v(*raw);
    auto isComment = [&](std::string_view rest) { return rest.empty() || rest.front() == ';' || rest.front() == '#'; };
    if (!v.empty() && v.front() == '"') {
        const std::size_t close = v.find('"', 1);
        if (close != std::string_view::npos && isComment(trimmed(v.substr(close + 1))))
            return std::string(v.substr(1, close - 1));
    }
    for (std::size_t i = 0; i < v.size(); ++i)
        if ((v[i] == ';' || v[i] == '#') && (i == 0 || isBlank(v[i - 1]))) return std::string(trimmed(v.substr(0, i)));
    return std::string(v);
}

int Settings::readInteger(const std::string& section, const std::string& key, int fallback) const {
    const auto found = impl_->find(section, key);
    if (found.empty()) return fallback;
    const auto number = leadingNumber(impl_->text, impl_->lines[found.front()]);
    if (!number) return fallback;
    try {
        return StrToInt(std::string_view(impl_->text).substr(number->first, number->second - number->first));
    } catch (const ConversionError&) {
        return fallback;  // out of range
    }
}

bool Settings::readBool(const std::string& section, const std::string& key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void Settings::writeInteger(const std::string& section, const std::string& key, int value) {
    // the same number stays as it is written ("0150", "$96")
    if (impl_->value(section, key) && readInteger(section, key, value == 0 ? 1 : 0) == value) return;
    if (impl_->binary || !impl_->readable) return;
    impl_->set(section, key, std::to_string(value), leadingNumber);
}

void Settings::writeString(const std::string& section, const std::string& key, const std::string& value) {
    // a line end would start a line of its own in the file, read back as
    // another key, and other control characters are no text a reader of the
    // file expects (DOS-era readers end the file at ^Z); such a value cannot
    // be kept, so the old one stays
    if (std::any_of(value.begin(), value.end(),
                    [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F'; }))
        return;
    if (impl_->binary || !impl_->readable) return;
    // blanks around a value are not read back
    if (trimmed(value).size() != value.size()) return;
    impl_->set(section, key, value, wholeValue);
}

void Settings::save() const {
    if (impl_->binary) throw std::runtime_error(path_.string() + " is no text file; it is left as it is");
    if (!impl_->readable) throw std::runtime_error(path_.string() + " could not be read; it is left as it is");
    if (!impl_->changed) return;
    WriteFileAtomic(path_, impl_->text);
    impl_->changed = false;
}

}  // namespace zelmor
