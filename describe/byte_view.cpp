/*
 * Turns a coding text and the label record of one byte into what a window shows for that byte.
 * ReadByteWindow cuts the hexadecimal digits the first field needs and spreads them into binary
 * digits; ScanFields walks the record's field slots against those digits and returns one step per
 * entry; ShowByte runs both and folds the steps into bit boxes, option lists, numeric views and
 * notes. In ShowByte later stages overwrite earlier ones, so the order of its blocks decides which
 * text or colour wins. Bytes are counted from 1 throughout, digits from 0.
 */
#include "describe/byte_view.h"

#include "core/binary.h"

#include <algorithm>

namespace zelmor {

// The high bit of the record's first field alone decides how much is read: up to 7 means one byte,
// anything higher a field over several bytes.
ByteWindow ReadByteWindow(const std::string& codingText, int selectedByte, const ByteLabelRecord& record) {
    const FieldEntry& first = record.Entry[kFirstFieldSlot];
    ByteWindow w;
    w.selectedByte = selectedByte;
    if (first.Field1High <= 7) {
        w.hex = CodingWindow(codingText, selectedByte, 2);
        w.bits = ByteToBin(static_cast<std::uint64_t>(HexToValue(w.hex)));
        w.read = true;
        // False when the coding ended before both digits were there; `bits` is filled all the
        // same, from what was found.
        w.whole = w.hex.size() == 2;
        // Byte 3 starts at digit 4. Raising the byte to at least 1 keeps 0 from wrapping to a huge
        // unsigned number.
        w.start = 2 * static_cast<std::size_t>(std::max(selectedByte, 1) - 1);
        w.digits = 2;
    } else {
        w.multiByte = true;
        // The width counts from bit 0 to the high bit, whatever the low bit is: a field from 4 to
        // 11 counts as 12 bits wide.
        w.fieldWidth = first.Field1High + 1;
        int windowByte = selectedByte;
        if (w.fieldWidth <= 16) {
            // a field from bit 1 or higher starts at the byte before
            windowByte = first.Field1Low >= 1 ? selectedByte - 1 : selectedByte;
            w.hex = CodingWindow(codingText, windowByte, 4);
            w.bits = WordToBin(static_cast<std::uint64_t>(HexToValue(w.hex)));
        } else if (w.fieldWidth <= 24) {
            w.hex = CodingWindow(codingText, selectedByte, 6);
            w.bits = Int24ToBin(static_cast<std::uint32_t>(HexToValue(w.hex)));
        } else if (w.fieldWidth >= 32 && w.fieldWidth <= 40) {
            w.hex = CodingWindow(codingText, selectedByte, 8);
            w.bits = DwordToBin(HexToValue(w.hex));
        }
        // Widths of 25 to 31 and above 40 match no branch, leave `bits` empty and so skip this
        // block, which alone marks a wide field as read.
        if (!w.bits.empty()) {
            w.read = true;
            // Four binary digits make one hexadecimal digit. This has to be taken before `bits` is
            // cut below, or a field's own width would replace that of the window.
            w.digits = w.bits.size() / 4;
            w.whole = w.hex.size() == w.digits;
            w.start = 2 * static_cast<std::size_t>(std::max(windowByte, 1) - 1);
            w.cutFrom = static_cast<std::size_t>(std::max(first.Field1Low + 1, 1) - 1);
            // For low 4 and high 11 the window has 16 digits; the cut starts at digit 4 from the
            // left and takes 12, to the end. A start past the end gives an empty text, since
            // substr would throw there.
            w.bits = w.cutFrom < w.bits.size()
                         ? w.bits.substr(w.cutFrom, static_cast<std::size_t>(first.Field1High + 1))
                         : std::string();
        }
    }
    // The span is asked for with the byte counted from 0, hence the minus 1.
    w.span = FieldByteSpan(selectedByte - 1, w.fieldWidth, first.Field1Low, first.Field1High);
    return w;
}

// Gives the digits a view depends on as a range whose last is one past the end. The selected
// byte's own two are included even when nothing could be read.
DigitRange DigitsRead(const std::string& codingText, int selectedByte, const ByteLabelRecord& record) {
    DigitRange r;
    r.first = 2 * static_cast<std::size_t>(std::max(selectedByte, 1) - 1);
    r.last = r.first + 2;
    const ByteWindow window = ReadByteWindow(codingText, selectedByte, record);
    if (window.read) {
        // For byte 3 with a field from 4 to 11, the window starts a byte earlier: its digits 2 to
        // 6 widen the byte's own 4 to 6 into 2 to 6.
        r.first = std::min(r.first, window.start);
        r.last = std::max(r.last, window.start + window.digits);
    }
    return r;
}

namespace {

// An option text looks like this: "01,Heater on" (code, comma, description).
void splitOption(FieldStep& step) {
    // Only the first comma divides, so "01,On, dimmed" keeps "On, dimmed" as its description.
    // Without a comma the code stays empty.
    const auto comma = step.text.find(',');
    if (comma == std::string::npos) {
        step.description = step.text;
        return;
    }
    step.code = step.text.substr(0, comma);
    step.description = step.text.substr(comma + 1);
}

}  // namespace

// Each pass tries the five kinds in a fixed order and moves to the next slot whenever one takes
// the entry, so a single pass can take up to five slots. Three options of list 1 need three
// passes, because a kind is tried once per pass.
std::vector<FieldStep> ScanFields(const ByteLabelRecord& record, const std::string& bits) {
    std::vector<FieldStep> steps;
    const std::int64_t v = BinToInt(bits);
    int i = kFirstFieldSlot;
    auto entry = [&]() -> const FieldEntry* {
        // Null past the last slot: a kind taken earlier in the same pass may have moved i there,
        // so the entry is fetched and tested anew before each kind.
        return i < kSlots ? &record.Entry[static_cast<std::size_t>(i)] : nullptr;
    };
    auto step = [&](FieldStepKind kind, int low, int high) {
        FieldStep s;
        s.kind = kind;
        s.slot = i;
        s.low = low;
        s.high = high;
        s.text = record.Text[static_cast<std::size_t>(i)];
        return s;
    };
    while (i < kSlots && !record.Text[static_cast<std::size_t>(i)].empty()) {
        const int passStart = i;
        const FieldEntry* e = entry();
        // An entry with a Value of 0 or more is a number even though it names field bits, which is
        // why lists 1 and 2 ask for -1.
        if (e && e->Field1Low >= 0 && e->Value == -1) {
            FieldStep s = step(FieldStepKind::List1, e->Field1Low, e->Field1High);
            splitOption(s);
            // This is what the coding holds in the field now, not the code of this option;
            // ShowByte compares the two later.
            s.value = ListValue(v, ListBits(1, e->Field1Low, e->Field1High, bits.size()));
            steps.push_back(std::move(s));
            ++i;
        }
        e = entry();
        if (e && e->Field2Low >= 0 && e->Value == -1) {
            FieldStep s = step(FieldStepKind::List2, e->Field2Low, e->Field2High);
            splitOption(s);
            s.value = ListValue(v, ListBits(2, e->Field2Low, e->Field2High, bits.size()));
            steps.push_back(std::move(s));
            ++i;
        }
        e = entry();
        // Value is not asked here, so an entry with a field 3 is taken as a list option before the
        // number test can see it.
        if (e && e->Field3Low >= 0) {
            FieldStep s = step(FieldStepKind::List3, e->Field3Low, e->Field3High);
            splitOption(s);
            s.value = ListValue(v, ListBits(3, e->Field3Low, e->Field3High, bits.size()));
            steps.push_back(std::move(s));
            ++i;
        }
        e = entry();
        if (e && e->Value >= 0) {
            // the first view names field 1's bits, the second field 2's
            const bool second = i == kSecondNumberSlot;
            FieldStep s = step(FieldStepKind::Number, second ? e->Field2Low : e->Field1Low,
                               second ? e->Field2High : e->Field1High);
            s.factor = e->Value;
            // Only the two number slots get a value; a number entry in another slot carries just
            // its text, factor and bit range.
            if (i == kFirstNumberSlot) s.value = FirstViewValue(v, e->Field1Low, e->Field1High);
            if (second) s.value = SecondViewValue(bits, e->Field2Low, e->Field2High);
            steps.push_back(std::move(s));
            ++i;
        }
        e = entry();
        if (e && e->OverrideBit >= 0) {
            FieldStep s = step(FieldStepKind::Override, -1, -1);
            s.overrideBit = e->OverrideBit;
            // a text looks like this: "Locked[[not to be changed by the user]]"
            const auto open = s.text.find("[[");
            // With "Locked[[not to be changed by the user]]" the label is "Locked" and the note
            // the words between the brackets. A text that begins with "[[" has no label before it
            // and is kept whole; a missing "]]" gives an empty note.
            if (open != std::string::npos && open >= 1) {
                const auto close = s.text.find("]]");
                s.overrideNote = close != std::string::npos && close > open
                                     ? s.text.substr(open + 2, close - open - 2)
                                     : std::string();
                s.overrideLabel = s.text.substr(0, open);
            } else {
                s.overrideLabel = s.text;
            }
            steps.push_back(std::move(s));
            ++i;
        }
        // an entry no kind takes (a value written as 128 or more, a byte
        // note in a field slot) is passed over, so the scan always ends
        if (i == passStart) ++i;
    }
    return steps;
}

namespace {

// Bits outside 0 to 7 are ignored, so callers can pass a computed number. A later call for the
// same bit replaces the earlier text.
void showText(ShownByte& shown, int bit, ShownByte::From from, const std::string& text) {
    if (bit < 0 || bit > 7) return;
    shown.bits[static_cast<std::size_t>(bit)].from = from;
    shown.bits[static_cast<std::size_t>(bit)].text = text;
}

// Clears only the box flag; text, colour and the set state of each bit remain.
void hideAllBoxes(ShownByte& shown) {
    for (ShownByte::Bit& b : shown.bits) b.box = false;
}

// A label text without its two leading characters ("0,Heater on" -> "Heater on").
std::string labelText(const std::string& text) {
    // The limit keeps substr from throwing on a text shorter than two characters, which gives an
    // empty label.
    return text.substr(std::min<std::size_t>(2, text.size()));
}

}  // namespace

ShownByte ShowByte(const std::string& codingText, int selectedByte, const ByteLabelRecord& record,
                   bool labelFileFound) {
    ShownByte shown;
    shown.byte = selectedByte;
    shown.window = ReadByteWindow(codingText, selectedByte, record);
    const ByteWindow& window = shown.window;
    // a field over several bytes shows its digits; a byte its box
    shown.hex = window.multiByte && !window.bits.empty() && !window.hex.empty()
                    ? window.hex
                    : CodingWindow(codingText, selectedByte, 2);

    // the bit boxes show the first eight digits of the view
    for (int k = 7, p = 0; k >= 0; --k, ++p) {
        // The leftmost digit belongs to bit 7: "00000101" sets bits 2 and 0. Missing digits count
        // as not set.
        ShownByte::Bit& bit = shown.bits[static_cast<std::size_t>(k)];
        bit.labelled = !record.Text[static_cast<std::size_t>(k)].empty();
        bit.set = static_cast<std::size_t>(p) < window.bits.size() && window.bits[static_cast<std::size_t>(p)] == '1';
        if (bit.set && bit.labelled) bit.color = colors::Blue;
    }

    std::array<std::string, 3> fieldCode;
    int position = 0;
    for (const FieldStep& step : ScanFields(record, window.bits)) {
        switch (step.kind) {
            case FieldStepKind::List1:
            case FieldStepKind::List2:
            case FieldStepKind::List3: {
                // Relies on List1, List2 and List3 following one another in the enumeration; a
                // kind put between them would shift the array index.
                const auto k =
                    static_cast<std::size_t>(static_cast<int>(step.kind) - static_cast<int>(FieldStepKind::List1));
                shown.options[k].push_back({step.code, step.description, step.slot});
                shown.listValues[k] = step.value;
                // list 1's codes are as wide as its own; the others two digits
                fieldCode[k] = ValueToHex(step.value, k == 0 ? static_cast<int>(step.code.size()) : 2);
                shown.ranges[k] = {true, step.low, step.high};
                if (k == 0) shown.last.list1 = position;
                break;
            }
            case FieldStepKind::Number:
                // a numeric view takes the place of the bit boxes
                shown.numeric = true;
                shown.last.number = position;
                hideAllBoxes(shown);
                if (step.slot == kFirstNumberSlot) {
                    showText(shown, 0, ShownByte::From::FieldName, step.text);
                    shown.ranges[0] = {true, step.low, step.high};
                    // The last member tells whether the view has field bits behind it: one bound
                    // of 0 or more is enough.
                    shown.numbers[0] = {true, step.factor, step.value, step.text, step.low >= 0 || step.high >= 0};
                } else if (step.slot == kFirstNumberSlot + 1) {
                    showText(shown, 1, ShownByte::From::FieldName, step.text);
                } else if (step.slot == kSecondNumberSlot) {
                    showText(shown, 2, ShownByte::From::FieldName, step.text);
                    shown.ranges[1] = {true, step.low, step.high};
                    shown.numbers[1] = {true, step.factor, step.value, step.text, step.low >= 0 || step.high >= 0};
                    shown.last.secondNumber = position;
                } else if (step.slot >= kFirstRowNameSlot && step.slot <= kLastRowNameSlot) {
                    showText(shown, step.slot - kFirstFieldSlot, ShownByte::From::FieldName, step.text);
                }
                break;
            case FieldStepKind::Override:
                shown.overridden = true;
                shown.last.override = position;
                // The bound protects the array of eight. An override of a higher bit still marks
                // the byte as overridden but changes no box.
                if (step.overrideBit <= 7) {
                    ShownByte::Bit& bit = shown.bits[static_cast<std::size_t>(step.overrideBit)];
                    bit.override = true;
                    bit.color = colors::OverrideRed;
                    if (step.overrideNote) shown.overrideNote = *step.overrideNote;
                    showText(shown, step.overrideBit, ShownByte::From::Override, step.overrideLabel);
                }
                break;
        }
        ++position;
    }
    // an option list takes the place of the bit boxes too, as does a label
    // file, which gives a box to the bits it names alone
    for (const auto& options : shown.options)
        if (!options.empty()) hideAllBoxes(shown);
    // Has to come before the loop below, which gives the box back to each bit with a label of its
    // own.
    if (labelFileFound) hideAllBoxes(shown);
    for (int b = 0; b < 8; ++b) {
        const std::string& text = record.Text[static_cast<std::size_t>(b)];
        if (text.empty()) continue;
        shown.bits[static_cast<std::size_t>(b)].box = true;
        showText(shown, b, ShownByte::From::Label, labelText(text));
    }
    const std::string& noteText = record.Text[kByteNoteSlot];
    if (!noteText.empty()) {
        shown.note = labelText(noteText);
        shown.bits[0].color = colors::OverrideRed;
        // Comes last, so a byte note takes the place of whatever text bit 0 had, be it label,
        // override or field name.
        showText(shown, 0, ShownByte::From::Note, *shown.note);
    }

    // the option whose item begins with the list's code, as the list selects it
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string& code = fieldCode[k];
        // Empty for a list without options, whose `chosen` is then left as it was.
        if (code.empty()) continue;
        const auto& options = shown.options[k];
        for (std::size_t n = 0; n < options.size(); ++n)
            if ((options[n].code + " " + options[n].text).rfind(code, 0) == 0) {
                // The comparison asks whether the item starts with the code: "01" picks "01 Heater
                // on". The first match wins when several options share a code.
                shown.chosen[k] = static_cast<int>(n);
                break;
            }
    }
    return shown;
}

// Finds the entry whose field bounds place a list. List 1 uses the first field slot without a
// search; the others take the first slot that names their field. The reference points into
// `record`, so it is valid only as long as that is.
const FieldEntry& ListPlacementEntry(const ByteLabelRecord& record, int list) {
    auto low = [list](const FieldEntry& e) { return list == 1 ? e.Field1Low : list == 2 ? e.Field2Low : e.Field3Low; };
    if (list == 1) return record.Entry[kFirstFieldSlot];
    for (int s = kFirstFieldSlot; s <= kLastListPlacementSlot; ++s)
        if (low(record.Entry[static_cast<std::size_t>(s)]) != -1) return record.Entry[static_cast<std::size_t>(s)];
    // Reached when no slot up to the last placement slot names the field; this slot's entry stands
    // in, so the caller gets a reference in any case.
    return record.Entry[kNoListPlacementSlot];
}

}  // namespace zelmor
