/*
 * Runs the command-line explain, diff and lint commands. Explain and diff drive the real form
 * through a headless platform: showInWindow types the coding, opens the label file, selects each
 * byte and copies what the controls show into plain view structs, which are then printed as text
 * or JSON or compared. Lint leaves the form out and runs the label reader twice, once per variant,
 * while a Recorder notes which line changed which table slot; the two records are then compared
 * line by line and slot by slot. Failures travel as exceptions to RunCompanion, which turns them
 * into a message and exit status 2.
 */
#include "app/companion.h"

#include "app/form_model.h"
#include "app/headless_platform.h"
#include "app/texts.h"
#include "coding/text.h"
#include "labels/label_tables.h"
#include "labels/line_source.h"
#include "labels/long_coding_reader.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

// Bad input: the command ends with exit status 2 and this message.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arguments that make no command.
class UsageError : public InputError {
public:
    using InputError::InputError;
};

// As the window shows label bytes: valid UTF-8 as it is, anything else as Windows-1252.
std::string utf8(const std::string& bytes) { return LabelBytesToUtf8(bytes); }

std::string quoted(const std::string& text) { return "\"" + utf8(text) + "\""; }

// Builds a complete JSON string with its quotes. The text goes through utf8 first, so label bytes
// in the Windows code page come out as valid UTF-8.
std::string json(const std::string& text) {
    std::string out = "\"";
    for (char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A decimal the window wrote as a number, else the text.
std::string jsonNumber(const std::string& text) {
    // A leading minus is not counted as a digit, so "-12" is written bare, while "-", an empty
    // text and "1.5" become JSON strings.
    const std::size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
    const bool number = digits > 0 && text.find_first_not_of("0123456789", text.size() - digits) == std::string::npos;
    return number ? text : json(text);
}

// Strips spaces only, not tabs or line ends; a text of nothing but spaces becomes empty.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

struct BitView {
    int bit;
    std::string label;  // empty: the box is shown without a text of its own
    Rgb color;
};

struct OptionView {
    int field;         // 1..3: ComboBox1..3
    std::string bits;  // "4-7"
    // each item's code and description
    std::vector<std::pair<std::string, std::string>> items;
    int selected;        // -1: no option matches
    std::string digits;  // the field's digits in the binary view
};

// The numbers stay in the text form the window gave them, so diffViews compares what is displayed
// and jsonNumber decides at output whether quotes are needed.
struct NumberView {
    int view;  // 1: Edit7 x Edit1 = LResResult1; 2: Edit5 x Edit6 = LResResult2
    std::string bits, name, factor, value, result;
};

// A copy of what the window shows for one selected byte. It is needed because the same controls
// are filled again when the next byte is selected.
struct ByteView {
    int byte = 0;
    std::string hex;     // the byte box, or the window of a field over several bytes
    std::string span;    // the bytes the view covers, as the byte caption says: "4-5"
    std::string binary;  // the binary view
    // Indexed by bit number and filled for all eight boxes, hidden ones included, so that
    // diffViews can notice a change in a bit without a label.
    std::array<bool, 8> checked{};
    std::string note;
    std::vector<BitView> bits;
    std::vector<std::pair<int, std::string>> rows;  // texts beside a bit row that belong to a field
    std::vector<OptionView> options;
    std::vector<NumberView> numbers;
    std::optional<std::string> overrideNote;

    // The hex and binary digits do not count here: this is true when the label file contributed
    // nothing to the view, and the text output then says so.
    bool unlabelled() const {
        return note.empty() && bits.empty() && rows.empty() && options.empty() && numbers.empty() && !overrideNote;
    }
};

struct ShortBitView {
    int bit;
    std::string text;  // the label line, or the bare weight "+2"
};

// The flag isShort decides which members are filled: binary and setBits for a short coding, bytes
// for a long one.
struct CodingView {
    std::string coding;
    bool isShort = false;
    std::string binary;  // short coding: the 24 digit boxes
    std::vector<ByteView> bytes;
    std::vector<ShortBitView> setBits;
};

// The window's program directory: fresh and removed again, so that nothing
// the window reads, deletes or writes there touches anyone's files.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp replaces the six X characters in the buffer it is given, so the path is built as
        // a modifiable string and stored only after the call succeeded.
        std::string pattern = (fs::temp_directory_path() / "zelmor-companion-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw InputError("cannot create a temporary directory");
        path_ = pattern;
    }
    ~ScratchDir() {
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Each object owns its directory; with a copy, the first destructor would delete the directory
    // under the other one.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A message box the window would have shown ends the command.
void failOnMessages(HeadlessPlatform& platform, const std::string& context) {
    // Taking the messages also checks everything since the previous call, so it is called after
    // each simulated action to tie a message to its step. Only the first message is reported.
    const auto messages = platform.takeMessages();
    if (!messages.empty()) throw InputError(context + ": " + trimmed(messages.front()));
}

// "Bit 4-7" -> "4-7"
std::string rangeOf(const Label* caption) {
    const std::string& text = caption->text();
    return text.rfind("Bit ", 0) == 0 ? text.substr(4) : text;
}

// "4-7" -> 4, 7
std::optional<std::pair<int, int>> bitRange(const std::string& range) {
    // The search starts at index 1 so that a minus sign in front is not taken for the separator:
    // "-1-7" gives -1 and 7. Text without two numbers gives no range.
    const auto dash = range.find('-', 1);
    if (dash == std::string::npos) return std::nullopt;
    try {
        return std::make_pair(std::stoi(range.substr(0, dash)), std::stoi(range.substr(dash + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The digits of a field's bits in the binary view, whose last digit is bit 0.
std::string digitsOf(const std::string& binary, const std::string& range) {
    // Walks from the high bit down so the digits keep their reading order: "10110001" with "4-7"
    // gives "1011". Positions outside the binary text are skipped, and an unreadable range gives
    // an empty result.
    const auto bits = bitRange(range);
    std::string digits;
    for (int b = bits ? bits->second : -1; bits && b >= bits->first; --b)
        if (b >= 0 && static_cast<std::size_t>(b) < binary.size())
            digits += binary[binary.size() - 1 - static_cast<std::size_t>(b)];
    return digits;
}

// Stored texts carry two leading characters that are not part of what is shown; a text of two
// characters or fewer counts as no note.
std::string shownText(const std::string& stored) { return stored.size() > 2 ? stored.substr(2) : std::string(); }

// Byte i must have been selected just before, because the captions, lists and value boxes hold the
// selected byte's data while the label record is looked up by i.
ByteView readByteView(const TFormZelmor& form, int i) {
    ByteView view;
    view.byte = i;
    view.binary = form.Edit3->text();
    const std::string caption = form.Label35->text();
    const std::string prefix = texts::SelectedBytePrefix;
    view.span = caption.rfind(prefix, 0) == 0 ? caption.substr(prefix.size()) : caption;
    view.hex = form.E_Byte[static_cast<std::size_t>(i)]->text();
    // A field over several bytes replaces the single byte box by its whole window; the first
    // character of SelectedHex is not one of the digits.
    if (form.MultiByteField && !view.binary.empty() && form.SelectedHex.size() > 1)
        view.hex = form.SelectedHex.substr(1);

    const ByteLabelRecord& record = form.ByteLabels[static_cast<std::size_t>(i)];
    view.note = shownText(record.Text[kByteNoteSlot]);
    const FieldEntry& slot8 = record.Entry[8];
    const FieldEntry& slot10 = record.Entry[10];
    // the numeric views keep their last values when hidden, and they show one only for these slots
    const bool view1 = form.Edit7->visible() && !record.Text[8].empty() && slot8.Value >= 0;
    const bool view2 = form.Edit5->visible() && !record.Text[10].empty() && slot10.Value >= 0;

    for (int b = 0; b < 8; ++b) {
        const CheckBox* box = form.CB[static_cast<std::size_t>(b)];
        const Label* label = form.BitCaption[static_cast<std::size_t>(b)];
        view.checked[static_cast<std::size_t>(b)] = box->checked();
        if (b == 0 && !view.note.empty()) {
            // the note takes the place of bit 0's text
            if (box->visible()) view.bits.push_back({0, "", colors::Black});
            continue;
        }
        // A bit marked as overridden is listed even when its box is hidden. A caption beside a
        // hidden box is otherwise a row text that belongs to a field.
        if (box->visible() || label->fontColor() == colors::OverrideRed) {
            view.bits.push_back({b, label->text(), label->fontColor()});
        } else if (!label->text().empty()) {
            // The captions of bits 0 and 2 double as the names of the numeric views. Such a name
            // is already reported with its number, so listing it as a row would show it twice.
            const bool numberName = (b == 0 && view1 && label->text() == record.Text[8]) ||
                                    (b == 2 && view2 && label->text() == record.Text[10]);
            if (!numberName) view.rows.emplace_back(b, label->text());
        }
    }

    const ComboBox* combos[3] = {form.ComboBox1, form.ComboBox2, form.ComboBox3};
    const Label* ranges[3] = {form._resolutionbyte1, form._resolutionbyte2, form.Label30};
    for (int k = 0; k < 3; ++k) {
        const ComboBox* combo = combos[k];
        // A list without items means that this byte has no such option field, so no empty entry is
        // made for it.
        if (combo->count() == 0) continue;
        OptionView option{k + 1, rangeOf(ranges[k]), {}, combo->itemIndex(), ""};
        const auto& codes = form.OptionCodes[static_cast<std::size_t>(k)];
        for (int n = 0; n < combo->count(); ++n) {
            const std::string& item = combo->items()[static_cast<std::size_t>(n)];
            const std::string code =
                static_cast<std::size_t>(n) < codes.size() ? codes[static_cast<std::size_t>(n)] : "";
            // An item reads as code, one separator, description: for code "10" the item "10 Region
            // America" is cut after three characters. An item no longer than its code has an empty
            // description.
            option.items.emplace_back(code, item.size() > code.size() ? item.substr(code.size() + 1) : std::string());
        }
        // The digits are kept beside the selection so that a value matching no option can still be
        // printed.
        option.digits = digitsOf(view.binary, option.bits);
        view.options.push_back(std::move(option));
    }
    if (view1)
        view.numbers.push_back({1, rangeOf(form._resolutionbyte1), record.Text[8], form.Edit7->text(),
                                form.Edit1->text(), trimmed(form.LResResult1->text())});
    if (view2)
        view.numbers.push_back({2, rangeOf(form._resolutionbyte2), record.Text[10], form.Edit5->text(),
                                form.Edit6->text(), trimmed(form.LResResult2->text())});
    if (form.Label38->visible()) view.overrideNote = form.OverrideNote;
    return view;
}

// Starts the window without a host, types the coding, opens the label file
// by hand (in short-coding mode that reads a short-coding list) and selects
// every byte in turn.
CodingView showInWindow(const std::string& coding, const fs::path& labels) {
    if (coding.empty()) throw InputError("the coding is empty");
    // The declaration order matters: locals are destroyed in reverse, so the form and the platform
    // are gone before their directory is removed.
    ScratchDir dir;
    HeadlessPlatform platform(dir.path());
    TFormZelmor form(platform);
    form.start({});
    failOnMessages(platform, "start");

    const std::string context = "coding " + coding;
    // The coding goes in as a paste into the edit box, so the form itself decides whether it is
    // long or short and normalises it; the checks below read the form's verdict.
    form.userPaste("Edit2", coding);
    failOnMessages(platform, context);
    // These two errors appear in the status bar rather than in a message box, so failOnMessages
    // would not see them.
    const std::string status = form.StatusBar1->panelText(0);
    if (status == texts::InvalidShortCoding || status == texts::ShortCodingOutOfRange)
        throw InputError(context + ": " + status);
    if (!form.ShortCodingMode) {
        // Text that the form did not take as a coding leaves no bytes. Without this test it would
        // pass as a long coding with an empty list of bytes.
        if (form.ByteCount == 0)
            throw InputError(context +
                             ": neither hexadecimal byte pairs nor a short coding (3, 5, 7 or 9 decimal digits, "
                             "or a number followed by +)");
        if (form.CodingText.size() % 2 != 0) throw InputError(context + ": an odd number of hexadecimal digits");
        if (form.CodingText.size() > 80) throw InputError(context + ": more than 40 bytes");
    }

    const std::string labelContext = labels.string() + (form.ShortCodingMode ? " (read as a short-coding list)" : "");
    // The answer must be queued before the click, since the click opens the file dialog and nobody
    // is there to fill it in. The path is made absolute so that it does not depend on the
    // directory the dialog works from.
    platform.queueDialogAnswer(fs::absolute(labels).string());
    form.userClick("Button2");
    failOnMessages(platform, labelContext);
    // A bad short-coding list also reports through the status bar; only the start of the text is
    // compared because the rest varies.
    if (form.ShortCodingMode && form.StatusBar1->panelText(0).rfind(texts::ShortListLineWithoutPlus, 0) == 0)
        throw InputError(labelContext + ": " + trimmed(form.StatusBar1->panelText(0)));

    CodingView view;
    view.coding = form.CodingText;
    view.isShort = form.ShortCodingMode;
    if (view.isShort) {
        // In short-coding mode the first 24 byte boxes hold one binary digit each, with bit 23
        // first and bit 0 last.
        for (int i = 0; i < 24; ++i) view.binary += form.E_Byte[static_cast<std::size_t>(i)]->text();
        // line k shows the k-th set bit counted from the lowest
        std::size_t line = 0;
        for (int bit = 0; bit < 24 && view.binary.size() == 24; ++bit) {
            if (view.binary[static_cast<std::size_t>(23 - bit)] != '1') continue;
            const Label* shown = line < form.L_SCode.size() ? form.L_SCode[line] : nullptr;
            view.setBits.push_back({bit, shown && shown->visible() ? shown->text() : std::string()});
            ++line;
        }
        return view;
    }
    for (int i = 0; i < form.ByteCount; ++i) {
        // The click fills the controls that readByteView reads, so the two must stay paired within
        // one pass of the loop.
        form.userClick("E_Byte" + std::to_string(i));
        failOnMessages(platform, context + ", byte " + std::to_string(i));
        view.bytes.push_back(readByteView(form, i));
    }
    return view;
}

std::string onOff(bool set) { return set ? "on" : "off"; }

// Also the key by which diffViews compares two options. When nothing matches, the field's digits
// are part of the text, so two different unmatched values still compare as different.
std::string optionValue(const OptionView& option) {
    if (option.selected >= 0 && static_cast<std::size_t>(option.selected) < option.items.size()) {
        const auto& [code, description] = option.items[static_cast<std::size_t>(option.selected)];
        return code + " " + quoted(description);
    }
    return "no option for bits " + option.digits;
}

std::string numberValue(const NumberView& number) {
    return number.value + " (" + number.factor + " x " + number.value + " = " + number.result + ")";
}

std::string fieldHead(const std::string& bits, const std::string& name) {
    std::string head = "field";
    if (!bits.empty()) head += " bits " + bits;
    if (!name.empty()) head += " " + quoted(name);
    return head;
}

std::string bitHead(int bit, const std::string& label) {
    return "bit " + std::to_string(bit) + (label.empty() ? "" : " " + quoted(label));
}

// Prints a view that is already complete; it does no checking, and an absent part leaves out its
// line.
void explainText(const CodingView& view, std::ostream& out) {
    if (view.isShort) {
        out << "short coding " << view.coding << ": " << view.binary << "\n";
        for (const ShortBitView& bit : view.setBits) out << "  bit " << bit.bit << ": " << utf8(bit.text) << "\n";
        if (view.setBits.empty()) out << "  no bit set\n";
        return;
    }
    for (const ByteView& b : view.bytes) {
        out << "byte " << b.byte << ": " << b.hex << " " << b.binary;
        // The byte span is printed only where it differs from the byte's own number, as for a
        // field that covers bytes 4-5.
        if (b.span != std::to_string(b.byte)) out << " (bytes " << b.span << ")";
        if (b.unlabelled()) out << " (no labels)";
        out << "\n";
        if (!b.note.empty()) out << "  note: " << quoted(b.note) << "\n";
        for (const BitView& bit : b.bits)
            out << "  " << bitHead(bit.bit, bit.label) << ": " << onOff(b.checked[static_cast<std::size_t>(bit.bit)])
                << (bit.color == colors::OverrideRed ? " (override)" : "") << "\n";
        if (b.overrideNote) out << "  override note: " << quoted(*b.overrideNote) << "\n";
        for (const OptionView& option : b.options)
            out << "  " << fieldHead(option.bits, "") << ": " << optionValue(option) << "\n";
        for (const NumberView& number : b.numbers)
            out << "  " << fieldHead(number.bits, number.name) << ": " << numberValue(number) << "\n";
        for (const auto& [row, text] : b.rows) out << "  row " << row << ": " << quoted(text) << "\n";
    }
}

std::string colorName(Rgb color) {
    static const char* hex = "0123456789ABCDEF";
    std::string name = "#";
    // Takes six hexadecimal digits from bit 23 down to bit 0, so 0x00FF00 becomes "#00FF00" with
    // its leading zeros.
    for (int shift = 20; shift >= 0; shift -= 4) name += hex[(color >> shift) & 0xF];
    return name;
}

// {"key":value,...}, keys in the order they are added.
class JsonObject {
public:
    // The value must be finished JSON, since only the key is escaped here. The other adders go
    // through this one and differ in how they build the value; returning the object lets calls be
    // chained.
    JsonObject& raw(const char* key, const std::string& value) {
        body_ += (body_.empty() ? "" : ",") + json(key) + ":" + value;
        return *this;
    }
    JsonObject& text(const char* key, const std::string& value) { return raw(key, json(value)); }
    JsonObject& textOrNull(const char* key, const std::optional<std::string>& value) {
        return raw(key, value ? json(*value) : "null");
    }
    JsonObject& number(const char* key, long long value) { return raw(key, std::to_string(value)); }
    JsonObject& flag(const char* key, bool value) { return raw(key, value ? "true" : "false"); }
    std::string str() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

// The callback returns a JsonObject for each item, and an empty vector gives "[]".
template <class T, class F>
std::string jsonList(const std::vector<T>& items, F each) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + each(items[i]).str();
    return out + "]";
}

JsonObject jsonOption(const std::pair<std::string, std::string>& item) {
    return JsonObject().text("code", item.first).text("text", item.second);
}

// Options, numbers, rows and bits are always present, as empty lists where there are none, while a
// missing note or override note is written as null. A consumer can therefore rely on the same keys
// for each byte.
JsonObject jsonByte(const ByteView& b) {
    JsonObject o;
    o.number("byte", b.byte).text("bytes", b.span).text("hex", b.hex).text("binary", b.binary);
    o.textOrNull("note", b.note.empty() ? std::nullopt : std::optional<std::string>(b.note));
    o.raw("bits", jsonList(b.bits, [&b](const BitView& bit) {
              return JsonObject()
                  .number("bit", bit.bit)
                  .text("label", bit.label)
                  .flag("set", b.checked[static_cast<std::size_t>(bit.bit)])
                  .text("color", colorName(bit.color))
                  .flag("override", bit.color == colors::OverrideRed);
          }));
    o.textOrNull("overrideNote", b.overrideNote);
    o.raw("options", jsonList(b.options, [](const OptionView& option) {
              // The selected index is checked against both ends before use; -1 leads to null, and
              // the digits beside it still tell what the field holds.
              const bool chosen =
                  option.selected >= 0 && static_cast<std::size_t>(option.selected) < option.items.size();
              return JsonObject()
                  .number("field", option.field)
                  .text("bits", option.bits)
                  .text("digits", option.digits)
                  .raw("selected",
                       chosen ? jsonOption(option.items[static_cast<std::size_t>(option.selected)]).str() : "null")
                  .raw("items", jsonList(option.items, jsonOption));
          }));
    o.raw("numbers", jsonList(b.numbers, [](const NumberView& n) {
              return JsonObject()
                  .number("view", n.view)
                  .text("bits", n.bits)
                  .text("label", n.name)
                  .raw("factor", jsonNumber(n.factor))
                  .raw("value", jsonNumber(n.value))
                  .raw("result", jsonNumber(n.result));
          }));
    o.raw("rows", jsonList(b.rows, [](const std::pair<int, std::string>& row) {
              return JsonObject().number("row", row.first).text("text", row.second);
          }));
    return o;
}

// The path in labels is repeated as given. The kind tells a reader of the output which keys
// follow: binary and bits, or bytes.
void explainJson(const CodingView& view, const std::string& labels, std::ostream& out) {
    JsonObject o;
    o.text("coding", view.coding).text("kind", view.isShort ? "short" : "long").text("labels", labels);
    if (view.isShort) {
        o.text("binary", view.binary)
            .raw("bits", jsonList(view.setBits, [](const ShortBitView& bit) {
                     // The weight is the bit's decimal share of the short coding: bit 3 counts 8.
                     return JsonObject().number("bit", bit.bit).number("weight", 1L << bit.bit).text("text", bit.text);
                 }));
    } else {
        o.raw("bytes", jsonList(view.bytes, jsonByte));
    }
    out << o.str() << "\n";
}

// One line per changed bit or field; false when nothing differs.
bool diffViews(const CodingView& a, const CodingView& b, std::ostream& out) {
    auto kind = [](const CodingView& v) {
        const std::size_t n = v.bytes.size();
        return v.isShort ? std::string("a short coding")
                         : "a long coding of " + std::to_string(n) + (n == 1 ? " byte" : " bytes");
    };
    // A short and a long coding have no bits in common to compare, so one line is printed and the
    // result counts as different.
    if (a.isShort != b.isShort) {
        out << "old coding is " << kind(a) << ", new coding " << kind(b) << ": not compared\n";
        return true;
    }
    bool changed = false;
    if (a.isShort) {
        for (int bit = 0; bit < 24; ++bit) {
            // The digit text starts with bit 23, so bit 0 is at index 23 and bit 23 at index 0. A
            // text of any other length than 24 counts as having no bit set.
            const std::size_t at = static_cast<std::size_t>(23 - bit);
            const bool was = a.binary.size() == 24 && a.binary[at] == '1';
            const bool is = b.binary.size() == 24 && b.binary[at] == '1';
            if (was == is) continue;
            // Only set bits carry a label in setBits, so the text has to come from the side where
            // this bit is on.
            const auto& bits = was ? a.setBits : b.setBits;
            std::string label;
            for (const ShortBitView& s : bits)
                if (s.bit == bit) label = s.text;
            out << bitHead(bit, label) << ": " << onOff(was) << " -> " << onOff(is) << "\n";
            changed = true;
        }
        return changed;
    }
    if (a.bytes.size() != b.bytes.size()) {
        out << "old coding has " << a.bytes.size() << " bytes, new coding " << b.bytes.size()
            << ": compared up to the shorter\n";
        // Different lengths are a difference of their own, even when all bytes both codings share
        // are equal.
        changed = true;
    }
    for (std::size_t i = 0; i < std::min(a.bytes.size(), b.bytes.size()); ++i) {
        const ByteView& x = a.bytes[i];
        const ByteView& y = b.bytes[i];
        bool byteChanged = false;
        // Each printed line also marks the byte as changed; the last check for this byte depends
        // on that flag.
        auto line = [&](const std::string& what, const std::string& from, const std::string& to) {
            out << "byte " << i << (what.empty() ? "" : " " + what) << ": " << from << " -> " << to << "\n";
            byteChanged = true;
        };

        std::array<bool, 8> covered{};
        // Only bits 0 to 7 can be covered, because the array describes one byte; a range reaching
        // further is cut at 7, and an unreadable range covers nothing.
        auto cover = [&covered](const std::string& range) {
            if (const auto bits = bitRange(range))
                for (int b = std::max(bits->first, 0); b <= std::min(bits->second, 7); ++b)
                    covered[static_cast<std::size_t>(b)] = true;
        };
        // Fields of both sides count, since a changed bit can make another option field or numeric
        // view appear in the new coding.
        for (const ByteView* v : {&x, &y}) {
            for (const OptionView& o : v->options) cover(o.bits);
            for (const NumberView& n : v->numbers) cover(n.bits);
        }
        for (int bit = 0; bit < 8; ++bit) {
            const std::size_t at = static_cast<std::size_t>(bit);
            if (x.checked[at] == y.checked[at]) continue;
            // The old view is searched first, so its label is used when both have one. A bit
            // without a label or field is still reported, by its number alone.
            const BitView* shown = nullptr;
            for (const ByteView* v : {&x, &y})
                for (const BitView& candidate : v->bits)
                    if (candidate.bit == bit && !shown) shown = &candidate;
            // a bit inside a field counts as the field's change, unless it has a label of its own
            if (!shown && covered[at]) continue;
            line(bitHead(bit, shown ? shown->label : ""), onOff(x.checked[at]), onOff(y.checked[at]));
        }
        // Fields are paired by their number. One that exists on one side only has no partner and
        // prints nothing here, which leaves it to the comparison of the digits.
        for (const OptionView& o : x.options)
            for (const OptionView& p : y.options)
                if (o.field == p.field && optionValue(o) != optionValue(p))
                    line(fieldHead(o.bits, ""), optionValue(o), optionValue(p));
        for (const NumberView& n : x.numbers)
            for (const NumberView& m : y.numbers)
                if (n.view == m.view && n.value != m.value)
                    line(fieldHead(n.bits, n.name), numberValue(n), numberValue(m));
        // whatever the views above do not tell apart still shows in the digits
        if (!byteChanged && UpperAscii(x.hex) != UpperAscii(y.hex)) line("", x.hex, y.hex);
        changed = changed || byteChanged;
    }
    return changed;
}

using TablePtr = std::unique_ptr<ByteLabelTable>;

// Tables are cleared the same way before use, so a table and its shadow start out equal and the
// first difference found is one that a line of the file made.
TablePtr emptyTable() {
    auto table = std::make_unique<ByteLabelTable>();
    ClearByteLabels(*table);
    return table;
}

// Writes and reader differences are both found through this comparison. A member of FieldEntry
// that is left out here could change without lint noticing.
bool sameEntry(const FieldEntry& a, const FieldEntry& b) {
    return a.Field1Low == b.Field1Low && a.Field1High == b.Field1High && a.Field2Low == b.Field2Low &&
           a.Field2High == b.Field2High && a.Value == b.Value && a.Field3Low == b.Field3Low &&
           a.Field3High == b.Field3High && a.OverrideBit == b.OverrideBit;
}

bool sameSlot(const ByteLabelRecord& a, const ByteLabelRecord& b, std::size_t slot) {
    return a.Text[slot] == b.Text[slot] && sameEntry(a.Entry[slot], b.Entry[slot]);
}

// The events after which the label table may have changed; the others need no search through the
// table.
bool stores(ReaderEvent e) {
    return e == ReaderEvent::BitLine || e == ReaderEvent::ByteLine || e == ReaderEvent::FieldLine;
}

// What one reader variant made of the file, line by line.
struct VariantRead {
    // The name is kept as a pointer and must outlive the object; lint passes string literals. It
    // appears in the findings and in the closing summary.
    explicit VariantRead(const char* variantName) : name(variantName) {}
    const char* name;
    TablePtr table = emptyTable();
    // A map, so the first key is the first line of the section that gave an event. The line on
    // which the section ended is not entered here but in end.
    std::map<int, std::vector<ReaderEvent>> events;
    std::optional<LabelReadError> failure;
    int end = 0;                                                 // the line in hand when the section ended
    std::array<std::array<int, kSlots>, kByteRecords> writer{};  // the line that last changed a slot
};

// Watches the reader: which line each event belongs to, and which slots the
// line changed.
class Recorder : public ReaderTrace {
public:
    // Holds a reference to the read and compares its table after each storing line, so the
    // VariantRead must outlive the recorder. The shadow is the table as it was after the previous
    // comparison.
    explicit Recorder(VariantRead& read) : read_(read), shadow_(emptyTable()) {}

    void lineSeen(int lineNumber, ReaderEvent event) override {
        // The end is recorded apart from the other events because the ending line was not used;
        // lineStatus treats it as a case of its own.
        if (event == ReaderEvent::SectionEnd) {
            read_.end = lineNumber;
            return;
        }
        read_.events[lineNumber].push_back(event);
        if (stores(event)) noteWrites(lineNumber);
    }

    // Compares the whole table instead of relying on what the line claims to store. A slot changed
    // twice keeps the later line, and a line that stores an identical value is not recorded as its
    // writer.
    void noteWrites(int lineNumber) {
        for (std::size_t byte = 0; byte < kByteRecords; ++byte)
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                if (sameSlot((*read_.table)[byte], (*shadow_)[byte], slot)) continue;
                read_.writer[byte][slot] = lineNumber;
                (*shadow_)[byte].Text[slot] = (*read_.table)[byte].Text[slot];
                (*shadow_)[byte].Entry[slot] = (*read_.table)[byte].Entry[slot];
            }
    }

private:
    VariantRead& read_;
    TablePtr shadow_;
};

// The source comes in by value, so each variant reads its own copy from the start and lint can use
// the same file for both. A read error is kept in the result instead of ending the command.
void readVariant(LineSource source, ReaderVariant variant, VariantRead& read) {
    Recorder recorder(read);
    try {
        ReadLongCodingSection(source, *read.table, variant, &recorder);
    } catch (const LabelReadError& e) {
        read.failure = e;
        // what the failing line stored before the number that failed
        recorder.noteWrites(e.lineNumber);
    }
}

// What a variant did with one line, in words; empty when it did not read the
// line or only searched it for the section.
std::string lineStatus(const VariantRead& read, int n, const std::string& text) {
    // A reader stops at its first failure, so the lines after it have no status of their own.
    if (read.failure && n == read.failure->lineNumber) return "fails";
    if (read.failure && n > read.failure->lineNumber) return "";
    const auto found = read.events.find(n);
    if (found != read.events.end()) {
        // A line can give several events. Storing outranks being looked at, and "passed over"
        // outranks "comment", whichever of the two came first.
        std::string stored, looked;
        for (ReaderEvent e : found->second) {
            if (e == ReaderEvent::BitLine) stored = "bit line";
            if (e == ReaderEvent::ByteLine) stored = "byte line";
            if (e == ReaderEvent::FieldLine) stored = "field line";
            if (e == ReaderEvent::PassedOver) looked = "passed over";
            // by hand, lines after a comment are passed over like comments
            if (e == ReaderEvent::Comment && looked.empty())
                looked = text.rfind(';', 0) == 0 ? "comment" : "passed over";
        }
        return stored.empty() ? looked : stored;
    }
    // Without a section, or with a failure further on, a line that gave no event was at most
    // searched, so it has nothing to report.
    if (read.events.empty() || read.failure) return "";
    if (n == read.end) {
        // A line with "LC," looks like label data, so its loss is worded more strongly than the
        // plain end of the section. An empty line or a comment as the end is normal and gives no
        // status.
        if (text.find("LC,") != std::string::npos) return "not stored: the section ends at this line";
        if (!text.empty() && text[0] != ';') return "ends the section";
        return "";
    }
    if (n > read.end && !trimmed(text).empty()) return "after the end of the section";
    return "";
}

std::string summary(const VariantRead& read) {
    int stored = 0;
    for (const auto& [n, events] : read.events)
        if (std::any_of(events.begin(), events.end(), stores)) ++stored;
    const std::string count = std::to_string(stored) + " stored";
    if (read.failure) return "fails at line " + std::to_string(read.failure->lineNumber) + ", " + count + " before";
    if (read.events.empty()) return "no long-coding section, the search stopped at line " + std::to_string(read.end);
    return "section lines " + std::to_string(read.events.begin()->first) + "-" + std::to_string(read.end) + ", " + count;
}

// A slot in words for the findings: -1 marks a part that is not set and is left out, and a slot
// with neither text nor numbers becomes "-". A name with field 1 at 4 and 7 reads "Region" field 1
// bits 4-7.
std::string slotText(const ByteLabelRecord& record, std::size_t slot) {
    const FieldEntry& e = record.Entry[slot];
    std::string s = record.Text[slot].empty() ? "" : quoted(record.Text[slot]);
    auto add = [&s](const std::string& part) { s += (s.empty() ? "" : " ") + part; };
    auto pair = [&](int which, int low, int high) {
        if (low != -1 || high != -1)
            add("field " + std::to_string(which) + " bits " + std::to_string(low) + "-" + std::to_string(high));
    };
    pair(1, e.Field1Low, e.Field1High);
    pair(2, e.Field2Low, e.Field2High);
    pair(3, e.Field3Low, e.Field3High);
    if (e.Value != -1) add("value " + std::to_string(e.Value));
    if (e.OverrideBit != -1) add("override bit " + std::to_string(e.OverrideBit));
    return s.empty() ? "-" : s;
}

// The lines as the readers count them.
std::vector<std::string> splitLines(LineSource source) {
    // Works on its own copy of the source and reads with the same readLine as the reader, so index
    // n - 1 belongs to the line number n that the events use.
    std::vector<std::string> lines;
    while (!source.eof()) lines.push_back(source.readLine());
    return lines;
}

int lint(const fs::path& path, std::ostream& out) {
    // The lambda lets the source be constant although opening it may fail, and it turns any such
    // failure into an InputError with exit status 2 instead of a finding.
    const LineSource file = [&] {
        try {
            return LineSource::fromFile(path);
        } catch (const std::exception& e) {
            throw InputError(e.what());
        }
    }();
    VariantRead startup{"start-up"};
    VariantRead byHand{"by hand"};
    readVariant(file, ReaderVariant::Startup, startup);
    readVariant(file, ReaderVariant::ByHand, byHand);
    const std::vector<std::string> lines = splitLines(file);

    // findings by line; one line's findings keep their order
    std::multimap<int, std::string> findings;
    const std::string afterEnd = "after the end of the section";
    const std::string outside = "outside the section";
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
        const std::string& text = lines[static_cast<std::size_t>(n - 1)];
        const std::string s = lineStatus(startup, n, text);
        const std::string h = lineStatus(byHand, n, text);
        auto failed = [n](const VariantRead& read) { return read.failure && read.failure->lineNumber == n; };
        auto failure = [](const LabelReadError& e) {
            return std::string(e.what()) + "; line in hand \" Line: " + utf8(e.lineInHand) + "\"";
        };
        // When both variants fail here with the same message and the same line in hand, one
        // finding names both; otherwise each failure gets its own.
        if (failed(startup) && failed(byHand) && failure(*startup.failure) == failure(*byHand.failure)) {
            findings.emplace(n, "fails (start-up, by hand): " + failure(*startup.failure));
        } else {
            for (const VariantRead* read : {&startup, &byHand})
                if (failed(*read))
                    findings.emplace(n, std::string("fails (") + read->name + "): " + failure(*read->failure));
        }
        // Equal readings are normally of no interest. Listed are only those where a line's content
        // was lost or the section stopped.
        if (s == h) {
            if (s == "passed over" || s.rfind("not stored", 0) == 0 || s == "ends the section" || s == afterEnd)
                findings.emplace(n, s + " (start-up, by hand)");
        } else if ((s.empty() || s == afterEnd) && (h.empty() || h == afterEnd)) {
            // not a different reading: one variant never came this far
            findings.emplace(n, afterEnd + (s.empty() ? " (by hand)" : " (start-up)"));
        } else if (s != "fails" || h != "fails") {
            findings.emplace(n, "read differently: start-up " + (s.empty() ? outside : s) + ", by hand " +
                                    (h.empty() ? outside : h));
        }
    }
    // Two readers can classify a line alike and still store different contents, so the finished
    // tables are compared as well as the line statuses.
    for (std::size_t byte = 0; byte < kByteRecords; ++byte)
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if (sameSlot((*startup.table)[byte], (*byHand.table)[byte], slot)) continue;
            const int a = startup.writer[byte][slot];
            const int b = byHand.writer[byte][slot];
            // A writer of 0 means that this variant never changed the slot, so the other one's
            // line is used; with 28 and 31 the finding goes to 28, the earlier one.
            const int at = a == 0 ? b : b == 0 ? a : std::min(a, b);
            findings.emplace(at, "byte " + std::to_string(byte) + " slot " + std::to_string(slot) +
                                     " differs: start-up " + slotText((*startup.table)[byte], slot) + ", by hand " +
                                     slotText((*byHand.table)[byte], slot));
        }

    for (const auto& [n, finding] : findings) out << "line " << n << ": " << finding << "\n";
    if (findings.empty()) out << "no findings\n";
    for (const VariantRead* read : {&startup, &byHand}) out << read->name << ": " << summary(*read) << "\n";
    return startup.failure || byHand.failure ? 1 : 0;
}

// labels is optional so that parse can tell a missing option from an empty path.
struct Request {
    std::string command;
    std::vector<std::string> operands;
    std::optional<std::string> labels;
    bool json = false;
    bool help = false;
};

// Collects the arguments in a first pass and checks the combination afterwards, so options and
// operands may come in any order. If an option with a value is repeated, the last value counts.
Request parse(const std::vector<std::string>& args) {
    Request r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the shared index on, so the loop does not see the value as an argument again. The
        // next argument is taken whatever it looks like, even if it starts with two dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--explain" || arg == "--diff" || arg == "--lint") {
            if (!r.command.empty()) throw UsageError(r.command + " and " + arg + " cannot be combined");
            r.command = arg;
        } else if (arg == "--labels") {
            r.labels = value();
        } else if (arg == "--format") {
            const std::string format = value();
            if (format != "text" && format != "json") throw UsageError("--format is text or json, not " + format);
            r.json = format == "json";
        } else if (arg == "--help" || arg == "-h") {
            r.help = true;
        } else if (arg.size() > 2 && arg.rfind("--", 0) == 0) {
            throw UsageError("unknown option " + arg);
        } else {
            // A bare "--" and anything with a single dash other than -h also land here, because
            // the test above needs two dashes and at least one more character.
            r.operands.push_back(arg);
        }
    }
    // Help is answered before the completeness checks, so it works without a command, operands or
    // label file.
    if (r.help) return r;
    if (r.command.empty()) throw UsageError("no command: --explain, --diff or --lint");
    const std::size_t wanted = r.command == "--diff" ? 2 : 1;
    if (r.operands.size() != wanted)
        throw UsageError(r.command + (wanted == 2             ? " needs two codings"
                                      : r.command == "--lint" ? " needs one label file"
                                                              : " needs one coding"));
    // RunCompanion dereferences labels for explain and diff without testing it again and relies on
    // this check.
    if (r.command != "--lint" && !r.labels) throw UsageError(r.command + " needs --labels FILE");
    if (r.command == "--lint" && r.labels) throw UsageError("--lint takes the label file itself, without --labels");
    // Only json is refused for the other commands; "--format text" asks for what they print anyway
    // and is accepted.
    if (r.json && r.command != "--explain") throw UsageError("--format json is for --explain");
    return r;
}

}  // namespace

// Looks at all positions, because parse also accepts the command after other options. Help alone
// gives false here, although RunCompanion can answer it.
bool IsCompanionCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args)
        if (arg == "--explain" || arg == "--diff" || arg == "--lint") return true;
    return false;
}

std::string CompanionHelpText() {
    return "Without a window:\n"
           "  zelmor --explain CODING --labels FILE [--format text|json]\n"
           "      Each byte of a long coding as the editor shows it with the label file\n"
           "      opened by hand: hex and binary digits, each labelled bit and its state,\n"
           "      the byte note, each option field with its option, each numeric field\n"
           "      with its value and result, override notes. CODING is taken as the\n"
           "      editor takes a typed coding: hexadecimal byte pairs, or a short coding\n"
           "      of 3, 5, 7 or 9 decimal digits or ending in +. For a short coding FILE\n"
           "      is a short-coding list, and each set bit is shown with its label.\n"
           "  zelmor --diff OLD NEW --labels FILE\n"
           "      Only what differs, one line per changed bit or field:\n"
           "        byte 0 bit 1 \"Rear window defrost\": off -> on\n"
           "        byte 1 field bits 4-7: 10 \"Region America\" -> 20 \"Region Asia\"\n"
           "      Exit status 0 when nothing differs, 1 when something does.\n"
           "  zelmor --lint FILE\n"
           "      Reads the long-coding section with the start-up and the by-hand reader\n"
           "      and lists by line number the lines passed over, the lines that fail,\n"
           "      the lines and table slots the two read differently, and the lines after\n"
           "      the end of the section. Exit status 1 when a reader fails.\n"
           "  Bad input (a missing label file, an unreadable coding) gives a message and\n"
           "  exit status 2. These commands write no file.\n";
}

int RunCompanion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Request r = parse(args);
        if (r.help) {
            out << CompanionHelpText();
            return 0;
        }
        if (r.command == "--lint") return lint(r.operands[0], out);
        if (r.command == "--explain") {
            // The view is complete before anything is printed, so a bad coding or label file
            // leaves no partial output.
            const CodingView view = showInWindow(r.operands[0], *r.labels);
            if (r.json)
                explainJson(view, *r.labels, out);
            else
                explainText(view, out);
            return 0;
        }
        // Each coding gets a window and a directory of its own, so nothing left over from the
        // first coding can show up as a difference in the second.
        const CodingView before = showInWindow(r.operands[0], *r.labels);
        const CodingView after = showInWindow(r.operands[1], *r.labels);
        return diffViews(before, after, out) ? 1 : 0;
    } catch (const UsageError& e) {
        // This handler must stand before the general one, which would also match a UsageError and
        // lose the hint about the help text.
        err << "zelmor: " << e.what() << "\n(zelmor --help lists the commands)\n";
    } catch (const std::exception& e) {
        err << "zelmor: " << e.what() << "\n";
    }
    // Reached only after an exception. Status 1 is taken for a found difference or a failing
    // reader, so scripts can tell those results from bad input.
    return 2;
}

}  // namespace zelmor
