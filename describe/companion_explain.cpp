/*
 * Prints a described coding as plain text or as a single JSON object, and supplies the wording for
 * bits, fields and numbers that the diff command prints too. The text form walks the description
 * and writes a line per item, giving just the chosen option of a field. The JSON form builds
 * strings from the inside out: each item becomes a JsonObject, jsonList joins the items into an
 * array, and the array goes into its parent as a raw value. Nothing reaches the stream until the
 * outermost object is complete.
 */
#include "describe/companion_view.h"

#include <algorithm>

namespace zelmor::companion {

namespace fs = std::filesystem;

namespace {

// The text is turned into UTF-8 before escaping, so label bytes in another encoding still give
// readable JSON. Quotes and backslashes get a backslash, and control characters become four-digit
// escapes: a tab (0x09) ends in 0009.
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
    // A leading minus is not counted as a digit, so "-12" has two digits and the search starts at
    // index 1. A lone "-" or an empty text has none and is written as a quoted string.
    const std::size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
    const bool number = digits > 0 && text.find_first_not_of("0123456789", text.size() - digits) == std::string::npos;
    return number ? text : json(text);
}

}  // namespace

// With code 01 and text Manual the result is 01 "Manual". A chosen index of -1, or one past the
// list, gives the field's digits instead, so two unmatched values still read differently in a
// diff.
std::string optionValue(const FieldDescription& field) {
    if (field.chosen >= 0 && static_cast<std::size_t>(field.chosen) < field.options.size()) {
        const OptionDescription& option = field.options[static_cast<std::size_t>(field.chosen)];
        return option.code + " " + quoted(option.text);
    }
    return "no option for bits " + field.digits;
}

// Value 12 with factor 5 starts as 12 (5 x 12 = and ends with whatever result() returns.
std::string numberValue(const NumberDescription& number) {
    const std::string value = std::to_string(number.value);
    return value + " (" + std::to_string(number.factor) + " x " + value + " = " + std::to_string(number.result()) + ")";
}

// Empty parts are left out together with their space: bits 0-3 and the name Speed give field bits
// 0-3 "Speed", while two empty arguments give just "field".
std::string fieldHead(const std::string& bits, const std::string& name) {
    std::string head = "field";
    if (!bits.empty()) head += " bits " + bits;
    if (!name.empty()) head += " " + quoted(name);
    return head;
}

std::string bitHead(int bit, const std::string& label) {
    return "bit " + std::to_string(bit) + (label.empty() ? "" : " " + quoted(label));
}

void explainText(const CodingDescription& coding, std::ostream& out) {
    if (coding.isShort) {
        out << "short coding " << coding.coding << ": " << coding.binary << "\n";
        for (const ShortBitDescription& bit : coding.setBits)
            out << "  bit " << bit.bit << ": " << utf8(bit.text) << "\n";
        if (coding.setBits.empty()) out << "  no bit set\n";
        return;
    }
    for (const ByteDescription& b : coding.bytes) {
        out << "byte " << b.byte << ": " << b.hex << " " << b.binary;
        // The span is added only where it says more than the byte number already printed, as for a
        // field over several bytes.
        if (b.spanText() != std::to_string(b.byte)) out << " (bytes " << b.spanText() << ")";
        if (b.unlabelled()) out << " (no labels)";
        out << "\n";
        if (!b.note.empty()) out << "  note: " << quoted(b.note) << "\n";
        for (const BitDescription& bit : b.bits)
            if (bit.shown)
                out << "  " << bitHead(bit.bit, bit.label) << ": " << onOff(bit.set)
                    << (bit.override ? " (override)" : "") << "\n";
        if (b.overrideNote) out << "  override note: " << quoted(*b.overrideNote) << "\n";
        for (const FieldDescription& field : b.fields)
            out << "  " << fieldHead(field.bitsText(), "") << ": " << optionValue(field) << "\n";
        for (const NumberDescription& number : b.numbers)
            out << "  " << fieldHead(number.bitsText(), number.name) << ": " << numberValue(number) << "\n";
        for (const RowText& row : b.rows) out << "  row " << row.row << ": " << quoted(row.text) << "\n";
    }
}

namespace {

// Six hex digits are taken from the top down, so the value 0x00FF80 gives #00FF80. Anything above
// the low 24 bits is dropped.
std::string colorName(Rgb color) {
    static const char* hex = "0123456789ABCDEF";
    std::string name = "#";
    for (int shift = 20; shift >= 0; shift -= 4) name += hex[(color >> shift) & 0xF];
    return name;
}

// {"key":value,...}, keys in the order they are added.
class JsonObject {
  public:
    // The value goes in unescaped and must already be valid JSON; plain text belongs in text().
    // Keys are not checked for duplicates.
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

// The callback must return something with str(), here a JsonObject. An empty vector gives [].
template <class T, class F>
std::string jsonList(const std::vector<T>& items, F each) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + each(items[i]).str();
    return out + "]";
}

// The chain ends in a reference to a temporary, so returning by value is what copies the object
// before the temporary is gone.
JsonObject jsonOption(const OptionDescription& option) {
    return JsonObject().text("code", option.code).text("text", option.text);
}

JsonObject jsonByte(const ByteDescription& b) {
    JsonObject o;
    o.number("byte", b.byte).text("bytes", b.spanText()).text("hex", b.hex).text("binary", b.binary);
    o.textOrNull("note", b.note.empty() ? std::nullopt : std::optional<std::string>(b.note));
    // Hidden bits are left out, so a reader has to go by the "bit" number and not by the position
    // in the array.
    std::vector<BitDescription> shown;
    for (const BitDescription& bit : b.bits)
        if (bit.shown) shown.push_back(bit);
    o.raw("bits", jsonList(shown, [](const BitDescription& bit) {
              return JsonObject()
                  .number("bit", bit.bit)
                  .text("label", bit.label)
                  .flag("set", bit.set)
                  .text("color", colorName(bit.color))
                  .flag("override", bit.override);
          }));
    o.textOrNull("overrideNote", b.overrideNote);
    o.raw("options", jsonList(b.fields, [](const FieldDescription& field) {
              // The same range check as in optionValue: a field without a matching option gets
              // null for "selected" but still lists its items.
              const bool chosen = field.chosen >= 0 && static_cast<std::size_t>(field.chosen) < field.options.size();
              return JsonObject()
                  .number("field", field.list)
                  .text("bits", field.bitsText())
                  .text("digits", field.digits)
                  .raw("selected",
                       chosen ? jsonOption(field.options[static_cast<std::size_t>(field.chosen)]).str() : "null")
                  .raw("items", jsonList(field.options, jsonOption));
          }));
    o.raw("numbers", jsonList(b.numbers, [](const NumberDescription& n) {
              return JsonObject()
                  .number("view", n.view)
                  .text("bits", n.bitsText())
                  .text("label", n.name)
                  .raw("factor", jsonNumber(std::to_string(n.factor)))
                  .raw("value", jsonNumber(std::to_string(n.value)))
                  .raw("result", jsonNumber(std::to_string(n.result())));
          }));
    o.raw("rows", jsonList(b.rows, [](const RowText& row) {
              return JsonObject().number("row", row.row).text("text", row.text);
          }));
    return o;
}

}  // namespace

// The "kind" tells a reader which keys follow: "binary" and "bits" for a short coding, "bytes" for
// a long one.
void explainJson(const CodingDescription& view, const std::string& labels, std::ostream& out) {
    JsonObject o;
    o.text("coding", view.coding).text("kind", view.isShort ? "short" : "long").text("labels", labels);
    if (view.isShort) {
        o.text("binary", view.binary)
            .raw("bits", jsonList(view.setBits, [](const ShortBitDescription& bit) {
                     // Bits of a short coding run from 0 to 23, so the largest weight is 8388608,
                     // which fits even a 32-bit long.
                     return JsonObject().number("bit", bit.bit).number("weight", 1L << bit.bit).text("text", bit.text);
                 }));
    } else {
        o.raw("bytes", jsonList(view.bytes, jsonByte));
    }
    out << o.str() << "\n";
}

}  // namespace zelmor::companion
