#include "describe/companion_view.h"

#include <algorithm>

namespace zelmor::companion {

namespace fs = std::filesystem;

namespace {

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
    const std::size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
    const bool number = digits > 0 && text.find_first_not_of("0123456789", text.size() - digits) == std::string::npos;
    return number ? text : json(text);
}

}  // namespace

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

void explainText(const CodingView& view, std::ostream& out) {
    if (view.isShort) {
        out << "short coding " << view.coding << ": " << view.binary << "\n";
        for (const ShortBitView& bit : view.setBits) out << "  bit " << bit.bit << ": " << utf8(bit.text) << "\n";
        if (view.setBits.empty()) out << "  no bit set\n";
        return;
    }
    for (const ByteView& b : view.bytes) {
        out << "byte " << b.byte << ": " << b.hex << " " << b.binary;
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

namespace {

std::string colorName(Rgb color) {
    static const char* hex = "0123456789ABCDEF";
    std::string name = "#";
    for (int shift = 20; shift >= 0; shift -= 4) name += hex[(color >> shift) & 0xF];
    return name;
}

// {"key":value,...}, keys in the order they are added.
class JsonObject {
  public:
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

template <class T, class F>
std::string jsonList(const std::vector<T>& items, F each) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + each(items[i]).str();
    return out + "]";
}

JsonObject jsonOption(const std::pair<std::string, std::string>& item) {
    return JsonObject().text("code", item.first).text("text", item.second);
}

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

}  // namespace

void explainJson(const CodingView& view, const std::string& labels, std::ostream& out) {
    JsonObject o;
    o.text("coding", view.coding).text("kind", view.isShort ? "short" : "long").text("labels", labels);
    if (view.isShort) {
        o.text("binary", view.binary)
            .raw("bits", jsonList(view.setBits, [](const ShortBitView& bit) {
                     return JsonObject().number("bit", bit.bit).number("weight", 1L << bit.bit).text("text", bit.text);
                 }));
    } else {
        o.raw("bytes", jsonList(view.bytes, jsonByte));
    }
    out << o.str() << "\n";
}

}  // namespace zelmor::companion
