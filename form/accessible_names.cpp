/*
 * Builds the spoken name and description of one control by comparing its address with the form's
 * own controls, then reading the texts, ranges, options and numbers the form holds at that moment.
 * The name is chosen by trying byte boxes, bit boxes, option lists, number boxes and single views
 * in turn; any other control falls back on its own text. Helpers return an empty string for a part
 * that is not known, and joining skips it. The form is only read, so a result is as current as the
 * last refresh.
 */
#include "form/accessible_names.h"

#include "form/window.h"
#include "core/field_math.h"

#include <algorithm>

namespace zelmor {

namespace {

std::string trimmed(std::string s) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && blank(s[start])) ++start;
    return s.substr(start);
}

std::string joined(const std::string& a, const std::string& b) {
    // An empty part adds no blank, so callers can chain parts without testing them first.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + " " + b;
}

// Position of a control in one of the form's arrays, found by address and not by text; -1 when it
// is not a member.
template <class Family>
int indexIn(const Family& family, const Control* c) {
    const auto at = std::find(family.begin(), family.end(), c);
    return at == family.end() ? -1 : static_cast<int>(at - family.begin());
}

// The bytes the views show: "Byte 3", or "Byte 3-4" for a field over two.
std::string shownBytes(const TFormZelmor& f) {
    const std::string caption = trimmed(f.Label35->text());
    if (!caption.empty()) return caption;
    // SelectedByte counts from 1 and spoken bytes from 0, so 4 gives "Byte 3"; below 1 nothing is
    // selected.
    return f.SelectedByte >= 1 ? "Byte " + std::to_string(f.SelectedByte - 1) : std::string();
}

// The words every option of a list begins with ("Region Asia", "Region
// America": "Region"), which name the field itself.
std::string fieldName(const std::vector<std::string>& options) {
    // A single option would count as its own common beginning and be read out whole as the field's
    // name.
    if (options.size() < 2) return {};
    std::string common = trimmed(options.front());
    for (const std::string& o : options) {
        const std::string t = trimmed(o);
        std::size_t n = 0;
        while (n < common.size() && n < t.size() && common[n] == t[n]) ++n;
        common.resize(n);
    }
    // whole words only: where every option has a blank or its end
    for (bool cut = true; cut && !common.empty();) {
        // "Region Asia" and "Region America" share "Region A"; the next character of the first is
        // "s", so the text is cut at its last blank to "Region". With no blank left it becomes
        // empty, and the field goes unnamed.
        cut = false;
        for (const std::string& o : options) {
            const std::string t = trimmed(o);
            if (common.size() < t.size() && t[common.size()] != ' ') {
                const auto blank = common.rfind(' ');
                common.resize(blank == std::string::npos ? 0 : blank);
                cut = true;
                break;
            }
        }
    }
    return trimmed(common);
}

std::string bitRange(const ShownByte::Range& r) {
    // A negative low means no range; a negative high alone makes it a single bit, low to low.
    if (r.low < 0) return {};
    return "bits " + BitRangeText(r.low, r.high < 0 ? r.low : r.high);
}

}  // namespace

std::string AccessibleName(const TFormZelmor& f, const Control& c, bool changed) {
    std::string name;
    if (const int byte = indexIn(f.E_Byte, &c); byte >= 0) {
        const std::string digits = trimmed(c.text());
        name = (f.ShortCodingMode ? "Digit " : "Byte ") + std::to_string(byte) + ", " +
               (digits.empty() ? std::string("empty") : digits);
        if (byte + 1 == f.SelectedByte) name += ", selected";
    } else if (const int bit = indexIn(f.CB, &c); bit >= 0) {
        name = joined("Bit " + std::to_string(bit), trimmed(f.BitCaption[static_cast<std::size_t>(bit)]->text()));
    } else if (&c == f.ComboBox1 || &c == f.ComboBox2 || &c == f.ComboBox3) {
        const int k = &c == f.ComboBox1 ? 0 : &c == f.ComboBox2 ? 1 : 2;
        const auto ku = static_cast<std::size_t>(k);
        std::vector<std::string> options;
        for (const ShownByte::Option& option : f.Recorded->options[ku]) options.push_back(option.text);
        std::string field = fieldName(options);
        name = joined(joined(shownBytes(f), bitRange(f.Recorded->ranges[ku])), field);
        if (name.empty()) name = "Option list " + std::to_string(k + 1);
    } else if (&c == f.Edit1 || &c == f.Edit6 || &c == f.Edit7 || &c == f.Edit5) {
        // Edit1 and its factor box Edit7 belong to the first recorded number, Edit6 and Edit5 to
        // the second.
        const int k = (&c == f.Edit1 || &c == f.Edit7) ? 0 : 1;
        const auto& number = f.Recorded->numbers[static_cast<std::size_t>(k)];
        const bool factor = &c == f.Edit7 || &c == f.Edit5;
        name = joined(joined(shownBytes(f), bitRange(f.Recorded->ranges[static_cast<std::size_t>(k)])),
                      trimmed(number.name));
        name = (factor ? "Factor of " : "Value of ") + (name.empty() ? std::string("the field") : name);
        if (!factor && number.shown) name += ", factor " + std::to_string(number.factor);
    } else if (&c == f.Edit3) {
        name = joined("Binary view of", shownBytes(f));
        if (f.Edit3->text().empty()) name = "Binary view";
    } else if (&c == f.Edit2) {
        name = "Coding";
    } else if (&c == f.RichEdit1) {
        name = "Help";
    } else {
        name = trimmed(c.text());
        // the menu's "&" marks the key letter, not a word
        name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
    }
    // Added last, whichever branch built the name.
    if (changed) name += ", changed";
    return name;
}

std::string AccessibleDescription(const TFormZelmor& f, const Control& c) {
    if (&c == f.Edit2) {
        // Tested before the mode, so an empty box explains what to type in either mode.
        if (f.Edit2->text().empty()) return "Empty: type hexadecimal byte pairs or a decimal short coding";
        if (f.ShortCodingMode) return "Short coding";
        // Two hexadecimal digits make a byte: 6 digits are read as 3 bytes.
        return "Long coding of " + std::to_string(f.CodingText.size() / 2) +
               (f.CodingText.size() / 2 == 1 ? " byte" : " bytes");
    }
    if (indexIn(f.E_Byte, &c) >= 0)
        return "Left and Right or Page Up and Down select another byte; type two hexadecimal digits to change it";
    if (&c == f.Edit3) return "Type the binary digits, then Enter";
    if (&c == f.Edit1 || &c == f.Edit6) {
        const int k = &c == f.Edit1 ? 0 : 1;
        const Label* result = k == 0 ? f.LResResult1 : f.LResResult2;
        const auto& number = f.Recorded->numbers[static_cast<std::size_t>(k)];
        std::string d = "Type a decimal value, then Enter";
        // The product is read from the result label, not worked out here, so speech and screen
        // agree.
        if (number.shown)
            d = std::to_string(number.factor) +
                " x value =" + (result->text().empty() ? "" : " " + trimmed(result->text())) + ". " + d;
        return d;
    }
    if (indexIn(f.CB, &c) >= 0) return "Space switches the bit";
    return {};
}

}  // namespace zelmor
