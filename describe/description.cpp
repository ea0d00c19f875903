/*
 * Turns a coding and its label tables into description structures that can be used without a
 * window. A long coding goes byte by byte: ShowByte works out what the window shows, and
 * DescribeShown copies that into a ByteDescription. A short coding becomes one line for each set
 * bit instead. DescribeCoding does the whole path from text and label file and reports refusals as
 * DescriptionError. MarkChanges comes last, on two finished descriptions, because building one
 * only fills the received values with the current ones.
 */
#include "describe/description.h"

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

// Two negative ends mean that no bits were named, which gives an empty text; a single negative end
// still goes to BitRangeText.
std::string rangeText(int low, int high) {
    return low < 0 && high < 0 ? std::string() : BitRangeText(low, high);
}

// Puts a list's result into one comparable text. Without a matching option the digits stand in for
// the code, so going from unmatched 01 to unmatched 10 still counts as a change.
std::string optionOutcome(const std::vector<OptionDescription>& options, int chosen, const std::string& digits) {
    return chosen >= 0 && static_cast<std::size_t>(chosen) < options.size()
               ? options[static_cast<std::size_t>(chosen)].code
               : "no option for bits " + digits;
}

// A static table, so that InterpretByte can keep a reference to it after this call returns.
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

// An override note counts by being present, even when its text is empty, while the byte's own note
// counts only when it has text.
bool ByteDescription::unlabelled() const {
    const bool anyBit = std::any_of(bits.begin(), bits.end(), [](const BitDescription& b) { return b.shown; });
    return note.empty() && !anyBit && rows.empty() && fields.empty() && numbers.empty() && !overrideNote;
}

// Here bytes count from 0, while ShowByte counts from 1. The clamp limits only the record looked
// up: a byte past the table is read against the last record but keeps its own number. A
// ConversionError from ShowByte passes through to the caller.
ByteDescription InterpretByte(const Coding& coding, const LabelSet& labels, int byte) {
    const ByteLabelTable& table = labels.bytes ? *labels.bytes : noLabels();
    const ByteLabelRecord& record = table[static_cast<std::size_t>(std::clamp(byte, 0, kByteRecords - 1))];
    return DescribeShown(ShowByte(coding.text(), byte + 1, record, labels.labelFileFound));
}

ByteDescription DescribeShown(const ShownByte& shown) {
    ByteDescription d;
    d.byte = shown.byte - 1;
    d.span = shown.window.span;
    d.binary = shown.window.bits;
    // The received values start as copies of the current ones, here and for bits, lists and
    // numbers below, until MarkByteChanges overwrites them.
    d.hex = d.receivedHex = shown.hex;
    d.note = shown.note.value_or(std::string());

    for (std::size_t b = 0; b < 8; ++b) {
        const ShownByte::Bit& bit = shown.bits[b];
        BitDescription& out = d.bits[b];
        out.bit = static_cast<int>(b);
        out.set = out.receivedSet = bit.set;
        if (b == 0 && !d.note.empty()) {
            // the note takes the place of bit 0's text
            out.shown = bit.box;
            continue;
        }
        // An override is told by its colour and is listed even when its check box is hidden.
        const bool override = bit.color == colors::OverrideRed;
        if (bit.box || override) {
            out.shown = true;
            out.label = bit.text;
            out.color = bit.color;
            out.override = override;
        } else if (!bit.text.empty()) {
            // the name of a numeric view stands beside its row as the view's own
            const bool numberName = bit.from == ShownByte::From::FieldName &&
                                    ((b == 0 && shown.numbers[0].shown) || (b == 2 && shown.numbers[1].shown));
            // Row 0 belongs to the first numeric view and row 2 to the second. Their names go out
            // with the numbers below, so a row here would give them twice.
            if (!numberName) d.rows.push_back({static_cast<int>(b), bit.text});
        }
    }

    for (std::size_t k = 0; k < 3; ++k) {
        const auto& options = shown.options[k];
        // Lists without options are left out, so a position in d.fields is not the list number:
        // with only lists 1 and 3 filled, fields[1] is list 3.
        if (options.empty()) continue;
        FieldDescription field;
        field.list = static_cast<int>(k) + 1;
        field.low = shown.ranges[k].low;
        field.high = shown.ranges[k].high;
        field.bytes = shown.window.span;
        field.value = shown.listValues[k];
        field.digits = field.receivedDigits = FieldDigits(d.binary, field.low, field.high);
        // With -1 no option matches, since n starts at 0, and every option stays unchosen.
        const int chosen = shown.chosen[k];
        for (std::size_t n = 0; n < options.size(); ++n)
            field.options.push_back(
                {options[n].code, options[n].text, static_cast<int>(n) == chosen, static_cast<int>(n) == chosen});
        field.chosen = field.receivedChosen = chosen;
        d.fields.push_back(std::move(field));
    }
    for (std::size_t v = 0; v < 2; ++v) {
        const ShownByte::Number& number = shown.numbers[v];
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
    // The cursor moves only on a match, so a bit without an entry leaves the next search starting
    // where it was.
    int cursor = 0;
    for (int bit = 0; bit < kShortCodingBits; ++bit) {
        // A value of 5 is binary 101: bits 0 and 2 pass, with weights 1 and 4, and without a list
        // they read "+1" and "+4".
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
    // A refused coding gives no exception here, just a description with nothing but isShort filled
    // in.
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

// Fills only the table for the kind asked for. The fail helper always throws, so no code after a
// call to it runs.
void readLabelFile(const fs::path& path, bool shortList, const std::string& context, LabelFileTables& out) {
    auto fail = [&context](const std::string& why) { throw DescriptionError(context + ": " + why); };
    // The file name is checked only for long codings; a short list may have any name.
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
        // Each status message replaces the one before, so an incomplete read is reported with the
        // last one.
        const bool complete = ReadShortCodingList(
            *file, out.shortList, [&status](const std::string& text) { status = text; },
            texts::ShortListLineWithoutPlus);
        if (!complete) fail(status);
    } catch (const DescriptionError&) {
        // Raised by fail above and already carrying the context; the general handler below would
        // put it in front a second time.
        throw;
    } catch (const LabelReadError& e) {
        // by its line, as --lint names it
        fail("line " + std::to_string(e.lineNumber) + ": " + e.what());
    } catch (const ConversionError& e) {
        // This error brings no line number of its own, so the position the source has reached is
        // used.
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
    // The coding is checked before the label file is opened, so a bad coding is reported first
    // when both are bad.
    const Coding coding = Coding::Read(text, Coding::KindOf(text));
    if (!coding.valid()) throw DescriptionError(context + ": " + coding.refusal());

    const std::string labelContext = labels.string() + (coding.isShort() ? " (read as a short-coding list)" : "");
    const LabelFileTables read = ReadLabelsByHand(fs::absolute(labels), coding.isShort(), labelContext);
    LabelSet set;
    // The set only points into the tables held by read, which must therefore outlive every use of
    // it.
    set.bytes = &read.bytes;
    set.labelFileFound = true;
    set.shortList = coding.isShort() ? &read.shortList : nullptr;
    if (coding.isShort()) return Interpret(coding, set);

    CodingDescription description;
    description.coding = coding.text();
    // The same loop as in Interpret, repeated so that a failing byte can be named in the message,
    // counted from 0.
    for (int i = 0; i < coding.byteCount(); ++i) {
        try {
            description.bytes.push_back(InterpretByte(coding, set, i));
        } catch (const ConversionError& e) {
            throw DescriptionError(context + ", byte " + std::to_string(i) + ": " + e.what());
        }
    }
    return description;
}

// Expects both descriptions to be of the same byte. A list or number found only in the newer one
// has no partner and keeps its own values as received.
void MarkByteChanges(ByteDescription& now, const ByteDescription& was) {
    now.receivedHex = was.hex;
    // Upper case on both sides, so "0a" against "0A" is no change.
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
            // Compares codes, not positions, so a matching code at another place in the list is no
            // change.
            field.changed = optionOutcome(field.options, field.chosen, field.digits) !=
                            optionOutcome(before.options, before.chosen, before.digits);
        }
    for (NumberDescription& number : now.numbers)
        for (const NumberDescription& before : was.numbers) {
            if (number.view != before.view) continue;
            number.receivedValue = before.value;
            number.changed = number.value != before.value;
        }
    // The byte's flag follows its digits and bits; lists and numbers keep flags of their own.
    now.changed =
        now.changed || std::any_of(now.bits.begin(), now.bits.end(), [](const BitDescription& b) { return b.changed; });
}

void MarkChanges(CodingDescription& current, const CodingDescription& received) {
    current.received = received.coding;
    // Only bytes present in both are compared: with five bytes against three, bytes 3 and 4 stay
    // as built. Short codings have no bytes, so they get just the received text.
    const std::size_t shorter = std::min(current.bytes.size(), received.bytes.size());
    for (std::size_t i = 0; i < shorter; ++i) MarkByteChanges(current.bytes[i], received.bytes[i]);
}

}  // namespace zelmor
