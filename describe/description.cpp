#include "describe/description.h"

#include "describe/byte_view.h"
#include "core/binary.h"
#include "core/label_open.h"
#include "core/line_source.h"
#include "core/long_coding_reader.h"
#include "core/numbers.h"
#include "core/short_coding_reader.h"
#include "core/text.h"
#include "core/texts.h"

#include <algorithm>
#include <memory>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

std::string rangeText(int low, int high) {
    return low < 0 && high < 0 ? std::string() : BitRangeText(low, high);
}

std::string optionOutcome(const std::vector<OptionDescription>& options, int chosen, const std::string& digits) {
    return chosen >= 0 && static_cast<std::size_t>(chosen) < options.size()
               ? options[static_cast<std::size_t>(chosen)].code
               : "no option for bits " + digits;
}

// What the window shows of the selected byte, in the order its refresh sets
// it: later texts of a bit replace earlier ones.
struct Shown {
    enum class From { None, Label, FieldName, Override, Note };
    struct Bit {
        From from = From::None;
        std::string text;
        bool box = true;
        bool set = false;
        Rgb color = colors::Black;
    };
    struct Range {
        int low = -1, high = -1;
    };
    struct Number {
        bool shown = false;
        int factor = 0;
        std::uint64_t value = 0;
        std::string name;
    };
    std::array<Bit, 8> bits;
    std::array<Range, 3> ranges;
    std::array<std::vector<std::string>, 3> codes, texts;
    std::array<std::string, 3> fieldCode;
    std::array<std::uint64_t, 3> listValues{};
    std::array<Number, 2> numbers;
    std::optional<std::string> overrideNote;

    void text(int bit, From from, const std::string& t) {
        if (bit < 0 || bit > 7) return;
        bits[static_cast<std::size_t>(bit)].from = from;
        bits[static_cast<std::size_t>(bit)].text = t;
    }
    void hideAllBoxes() {
        for (Bit& b : bits) b.box = false;
    }
};

const ByteLabelTable& noLabels() {
    // no "{}": Debian's clang 14 crashes on "{}" of nested arrays of strings
    static const ByteLabelTable empty;
    return empty;
}

}  // namespace

std::string FieldDescription::bitsText() const {
    return rangeText(low, high);
}

std::string NumberDescription::bitsText() const {
    return rangeText(low, high);
}

bool ByteDescription::unlabelled() const {
    const bool anyBit = std::any_of(bits.begin(), bits.end(), [](const BitDescription& b) { return b.shown; });
    return note.empty() && !anyBit && rows.empty() && fields.empty() && numbers.empty() && !overrideNote;
}

ByteDescription InterpretByte(const Coding& coding, const LabelSet& labels, int byte) {
    const ByteLabelTable& table = labels.bytes ? *labels.bytes : noLabels();
    const ByteLabelRecord& record = table[static_cast<std::size_t>(std::clamp(byte, 0, kByteRecords - 1))];
    const ByteWindow window = ReadByteWindow(coding.text(), byte + 1, record);

    Shown shown;
    // the bit boxes show the first eight digits of the view
    for (int k = 7, p = 0; k >= 0; --k, ++p) {
        Shown::Bit& bit = shown.bits[static_cast<std::size_t>(k)];
        bit.set = static_cast<std::size_t>(p) < window.bits.size() && window.bits[static_cast<std::size_t>(p)] == '1';
        if (bit.set && !record.Text[static_cast<std::size_t>(k)].empty()) bit.color = colors::Blue;
    }

    const std::vector<FieldStep> steps = ScanFields(record, window.bits);
    for (const FieldStep& step : steps) {
        switch (step.kind) {
            case FieldStepKind::List1:
            case FieldStepKind::List2:
            case FieldStepKind::List3: {
                const auto k = static_cast<std::size_t>(static_cast<int>(step.kind) - static_cast<int>(FieldStepKind::List1));
                shown.codes[k].push_back(step.code);
                shown.texts[k].push_back(step.description);
                shown.listValues[k] = step.value;
                shown.fieldCode[k] =
                    ValueToHex(step.value, k == 0 ? static_cast<int>(step.code.size()) : 2);
                shown.ranges[k] = {step.low, step.high};
                break;
            }
            case FieldStepKind::Number:
                // a numeric view takes the place of the bit boxes
                shown.hideAllBoxes();
                if (step.slot == kFirstNumberSlot) {
                    shown.text(0, Shown::From::FieldName, step.text);
                    shown.ranges[0] = {step.low, step.high};
                    shown.numbers[0] = {true, step.factor, step.value, step.text};
                } else if (step.slot == kFirstNumberSlot + 1) {
                    shown.text(1, Shown::From::FieldName, step.text);
                } else if (step.slot == kSecondNumberSlot) {
                    shown.text(2, Shown::From::FieldName, step.text);
                    shown.ranges[1] = {step.low, step.high};
                    shown.numbers[1] = {true, step.factor, step.value, step.text};
                } else if (step.slot >= kFirstRowNameSlot && step.slot <= kLastRowNameSlot) {
                    shown.text(step.slot - kFirstFieldSlot, Shown::From::FieldName, step.text);
                }
                break;
            case FieldStepKind::Override:
                if (step.overrideBit <= 7) {
                    shown.bits[static_cast<std::size_t>(step.overrideBit)].color = colors::OverrideRed;
                    if (step.overrideNote) shown.overrideNote = *step.overrideNote;
                    shown.text(step.overrideBit, Shown::From::Override, step.overrideLabel);
                }
                break;
        }
    }
    // an option list takes the place of the bit boxes too
    for (const auto& codes : shown.codes)
        if (!codes.empty()) shown.hideAllBoxes();
    if (labels.labelFileFound) shown.hideAllBoxes();
    for (int b = 0; b < 8; ++b) {
        const std::string& text = record.Text[static_cast<std::size_t>(b)];
        if (text.empty()) continue;
        shown.bits[static_cast<std::size_t>(b)].box = true;
        shown.text(b, Shown::From::Label, text.substr(std::min<std::size_t>(2, text.size())));
    }
    const std::string& noteText = record.Text[kByteNoteSlot];
    if (!noteText.empty()) {
        shown.bits[0].color = colors::OverrideRed;
        shown.text(0, Shown::From::Note, noteText.substr(std::min<std::size_t>(2, noteText.size())));
    }

    ByteDescription d;
    d.byte = byte;
    d.span = window.span;
    d.binary = window.bits;
    // a field over several bytes shows its digits; a byte its box
    d.hex = window.multiByte && !window.bits.empty() && !window.hex.empty() ? window.hex
                                                                            : CodingWindow(coding.text(), byte + 1, 2);
    d.receivedHex = d.hex;
    d.note = noteText.size() > 2 ? noteText.substr(2) : std::string();

    for (std::size_t b = 0; b < 8; ++b) {
        const Shown::Bit& bit = shown.bits[b];
        BitDescription& out = d.bits[b];
        out.bit = static_cast<int>(b);
        out.set = out.receivedSet = bit.set;
        if (b == 0 && !d.note.empty()) {
            // the note takes the place of bit 0's text
            out.shown = bit.box;
            continue;
        }
        const bool override = bit.color == colors::OverrideRed;
        if (bit.box || override) {
            out.shown = true;
            out.label = bit.text;
            out.color = bit.color;
            out.override = override;
        } else if (!bit.text.empty()) {
            // the name of a numeric view stands beside its row as the view's own
            const bool numberName = bit.from == Shown::From::FieldName &&
                                    ((b == 0 && shown.numbers[0].shown) || (b == 2 && shown.numbers[1].shown));
            if (!numberName) d.rows.push_back({static_cast<int>(b), bit.text});
        }
    }

    for (std::size_t k = 0; k < 3; ++k) {
        const auto& codes = shown.codes[k];
        if (codes.empty()) continue;
        FieldDescription field;
        field.list = static_cast<int>(k) + 1;
        field.low = shown.ranges[k].low;
        field.high = shown.ranges[k].high;
        field.bytes = window.span;
        field.value = shown.listValues[k];
        field.digits = field.receivedDigits = FieldDigits(d.binary, field.low, field.high);
        // the option whose item begins with the list's code, as the list selects it
        int chosen = -1;
        const std::string& code = shown.fieldCode[k];
        if (!code.empty())
            for (std::size_t n = 0; n < codes.size() && chosen < 0; ++n)
                if ((codes[n] + " " + shown.texts[k][n]).rfind(code, 0) == 0) chosen = static_cast<int>(n);
        for (std::size_t n = 0; n < codes.size(); ++n)
            field.options.push_back({codes[n], shown.texts[k][n], static_cast<int>(n) == chosen,
                                     static_cast<int>(n) == chosen});
        field.chosen = field.receivedChosen = chosen;
        d.fields.push_back(std::move(field));
    }
    for (std::size_t v = 0; v < 2; ++v) {
        const auto& number = shown.numbers[v];
        if (!number.shown) continue;
        NumberDescription n;
        n.view = static_cast<int>(v) + 1;
        n.low = shown.ranges[v].low;
        n.high = shown.ranges[v].high;
        n.name = number.name;
        n.factor = number.factor;
        n.value = n.receivedValue = number.value;
        d.numbers.push_back(std::move(n));
    }
    d.overrideNote = shown.overrideNote;
    return d;
}

namespace {

// The line a short-coding list gives a set bit: the entry of its weight, found
// from the entry matched last on, or the bare weight "+4".
std::vector<ShortBitDescription> shortBitLines(std::uint32_t value, const ShortLabelTable* list) {
    std::vector<ShortBitDescription> lines;
    int cursor = 0;
    for (int bit = 0; bit < kShortCodingBits; ++bit) {
        if (!((value >> bit) & 1u)) continue;
        const std::int64_t weight = std::int64_t{1} << bit;
        std::string text = "+" + std::to_string(weight);
        if (const std::optional<int> entry = list ? ShortListEntry(*list, weight, cursor) : std::nullopt) {
            text = (*list)[static_cast<std::size_t>(*entry)];
            cursor = *entry;
        }
        lines.push_back({bit, text});
    }
    return lines;
}

}  // namespace

CodingDescription Interpret(const Coding& coding, const LabelSet& labels) {
    CodingDescription description;
    description.isShort = coding.isShort();
    if (!coding.valid()) return description;
    if (coding.isShort()) {
        const std::uint32_t value = coding.shortValue();
        // the digits without the "+", as the window keeps a short coding
        description.coding = coding.digits();
        description.binary = Int24ToBin(value);
        description.setBits = shortBitLines(value, labels.shortList);
        return description;
    }
    description.coding = coding.text();
    for (int i = 0; i < coding.byteCount(); ++i) description.bytes.push_back(InterpretByte(coding, labels, i));
    return description;
}

namespace {

void readLabelFile(const fs::path& path, bool shortList, const std::string& context, LabelFileTables& out) {
    auto fail = [&context](const std::string& why) { throw DescriptionError(context + ": " + why); };
    if (!shortList && !IsLabelFileName(path.filename().string())) fail(texts::NotALabelFile);
    std::string refusal;
    const std::unique_ptr<LineSource> file = OpenLabelFileByHand(path, refusal);
    if (!file) fail(refusal);
    try {
        if (!shortList) {
            ClearByteLabels(out.bytes);
            ReadLongCodingSection(*file, out.bytes, ReaderVariant::ByHand);
            return;
        }
        std::string status;
        const bool complete = ReadShortCodingList(
            *file, out.shortList, [&status](const std::string& text) { status = text; },
            texts::ShortListLineWithoutPlus);
        if (!complete) fail(status);
    } catch (const DescriptionError&) {
        throw;
    } catch (const LabelReadError& e) {
        // by its line, as --lint names it
        fail("line " + std::to_string(e.lineNumber) + ": " + e.what());
    } catch (const ConversionError& e) {
        fail("line " + std::to_string(file->lineNumber()) + ": " + e.what());
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

}  // namespace

LabelFileTables ReadLabelsByHand(const fs::path& path, bool shortList, const std::string& context) {
    LabelFileTables tables;
    readLabelFile(path, shortList, context, tables);
    return tables;
}

CodingDescription DescribeCoding(const std::string& text, const fs::path& labels) {
    const std::string context = "coding " + text;
    if (text.empty()) throw DescriptionError("the coding is empty");
    const Coding coding = Coding::Read(text, Coding::KindOf(text));
    if (!coding.valid()) throw DescriptionError(context + ": " + coding.refusal());

    const std::string labelContext = labels.string() + (coding.isShort() ? " (read as a short-coding list)" : "");
    const LabelFileTables read = ReadLabelsByHand(fs::absolute(labels), coding.isShort(), labelContext);
    LabelSet set;
    set.bytes = &read.bytes;
    set.labelFileFound = true;
    set.shortList = coding.isShort() ? &read.shortList : nullptr;
    if (coding.isShort()) return Interpret(coding, set);

    CodingDescription description;
    description.coding = coding.text();
    for (int i = 0; i < coding.byteCount(); ++i) {
        try {
            description.bytes.push_back(InterpretByte(coding, set, i));
        } catch (const ConversionError& e) {
            throw DescriptionError(context + ", byte " + std::to_string(i) + ": " + e.what());
        }
    }
    return description;
}

void MarkByteChanges(ByteDescription& now, const ByteDescription& was) {
    now.receivedHex = was.hex;
    now.changed = UpperAscii(now.hex) != UpperAscii(was.hex);
    for (std::size_t b = 0; b < 8; ++b) {
        now.bits[b].receivedSet = was.bits[b].set;
        now.bits[b].changed = now.bits[b].set != was.bits[b].set;
    }
    for (FieldDescription& field : now.fields)
        for (const FieldDescription& before : was.fields) {
            if (field.list != before.list) continue;
            field.receivedDigits = before.digits;
            field.receivedChosen = before.chosen;
            for (std::size_t n = 0; n < field.options.size(); ++n)
                field.options[n].receivedChosen = static_cast<int>(n) == before.chosen;
            field.changed = optionOutcome(field.options, field.chosen, field.digits) !=
                            optionOutcome(before.options, before.chosen, before.digits);
        }
    for (NumberDescription& number : now.numbers)
        for (const NumberDescription& before : was.numbers) {
            if (number.view != before.view) continue;
            number.receivedValue = before.value;
            number.changed = number.value != before.value;
        }
    now.changed =
        now.changed || std::any_of(now.bits.begin(), now.bits.end(), [](const BitDescription& b) { return b.changed; });
}

void MarkChanges(CodingDescription& current, const CodingDescription& received) {
    current.received = received.coding;
    const std::size_t shorter = std::min(current.bytes.size(), received.bytes.size());
    for (std::size_t i = 0; i < shorter; ++i) MarkByteChanges(current.bytes[i], received.bytes[i]);
}

}  // namespace zelmor
