/*
 * Flattens a described coding into one list of rows and reads that list back as a byte map, a
 * search result or lines of text. A long coding goes through build and appendByte; a short one
 * goes through buildShort, which works from the coding and its list directly. Rows name their
 * parent by index, and a parent stands before its children, so built rows must not be reordered or
 * removed. The map relies on that order, while the search and the row texts follow the indexes.
 */
#include "describe/overview.h"

#include "describe/description.h"
#include "core/binary.h"
#include "core/text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace zelmor::overview {

using namespace companion;

namespace {

// The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
// 0x7F are where char is signed.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Looks a field up by its list number, not by its place in the vector, so a received byte with
// fewer fields still pairs correctly. A null byte gives null, which lets appendByte pass on a
// received byte it does not have.
const FieldDescription* sameField(const ByteDescription* byte, int list) {
    if (!byte) return nullptr;
    for (const FieldDescription& f : byte->fields)
        if (f.list == list) return &f;
    return nullptr;
}

const NumberDescription* sameNumber(const ByteDescription* byte, int view) {
    if (!byte) return nullptr;
    for (const NumberDescription& n : byte->numbers)
        if (n.view == view) return &n;
    return nullptr;
}

}  // namespace

std::string noCodingText(const std::string& why) {
    return "No coding to describe: " + why;
}

// The coding texts go in before the loop because appendByte reads them from the overview. A short
// received coding is dropped as if none were given. With 10 bytes now and 8 received, bytes 8 and
// 9 get a null counterpart, though hasReceived stays true for them.
Overview build(const CodingDescription& current, const CodingDescription* received) {
    Overview ov;
    ov.coding = current.coding;
    ov.hasReceived = received && !received->isShort;
    if (ov.hasReceived) ov.received = received->coding;
    for (std::size_t i = 0; i < current.bytes.size(); ++i)
        appendByte(ov, current.bytes[i], ov.hasReceived && i < received->bytes.size() ? &received->bytes[i] : nullptr);
    return ov;
}

// The byte row takes its values from the coding texts in ov, the rows beneath it from b and r. A
// null r leaves the received side of those children empty and unchanged, even when the byte row
// itself is marked changed.
void appendByte(Overview& ov, const ByteDescription& b, const ByteDescription* r) {
    const int byteIndex = b.byte;
    Row byte;
    byte.kind = RowKind::Byte;
    byte.byte = byteIndex;
    byte.label = utf8(b.note);
    byte.current = UpperAscii(CodingWindow(ov.coding, byteIndex + 1, 2));
    if (byte.current.size() == 2) byte.value = static_cast<std::uint8_t>(HexToValue(byte.current));
    if (ov.hasReceived) {
        byte.received = UpperAscii(CodingWindow(ov.received, byteIndex + 1, 2));
        // Keeps a received 00 apart from a byte that was not received; map turns the latter into
        // beyondReceived, so its bits are not compared.
        byte.hasReceivedValue = byte.received.size() == 2;
        if (byte.hasReceivedValue) byte.receivedValue = static_cast<std::uint8_t>(HexToValue(byte.received));
    }
    byte.changed = ov.hasReceived && byte.current != byte.received;
    // Taken before the push, so it is the byte row's own index. Children keep an index because a
    // pointer would dangle once rows reallocates.
    const int byteRow = static_cast<int>(ov.rows.size());
    ov.rows.push_back(std::move(byte));

    auto child = [&](RowKind kind) {
        Row row;
        row.kind = kind;
        row.byte = byteIndex;
        row.parent = byteRow;
        return row;
    };
    for (const BitDescription& bit : b.bits) {
        // An override bit gets a row even without a label; other bits need one.
        if (!bit.shown || (bit.label.empty() && !bit.override)) continue;
        Row row = child(RowKind::Bit);
        row.bit = bit.bit;
        row.label = utf8(bit.label);
        row.override = bit.override;
        row.checkable = true;
        row.checked = bit.set;
        row.current = onOff(row.checked);
        if (r) {
            row.receivedChecked = r->bits[static_cast<std::size_t>(bit.bit)].set;
            row.received = onOff(row.receivedChecked);
            row.changed = row.checked != row.receivedChecked;
        }
        ov.rows.push_back(std::move(row));
    }
    if (b.overrideNote) {
        Row row = child(RowKind::Note);
        row.label = utf8(*b.overrideNote);
        row.override = true;
        ov.rows.push_back(std::move(row));
    }
    for (const FieldDescription& f : b.fields) {
        const FieldDescription* rf = sameField(r, f.list);
        Row field = child(RowKind::Field);
        field.field = f.list;
        field.bits = f.bitsText();
        field.low = f.low;
        field.high = f.high;
        field.current = optionValue(f);
        if (rf) {
            field.received = optionValue(*rf);
            field.changed = field.current != field.received;
        }
        const int fieldRow = static_cast<int>(ov.rows.size());
        // Copied out because the next line moves field away, and each option row below repeats the
        // text.
        const std::string bits = field.bits;
        ov.rows.push_back(std::move(field));
        for (std::size_t n = 0; n < f.options.size(); ++n) {
            Row option = child(RowKind::Option);
            // Replaces the byte row set by child, making options the third level: byte, field,
            // option.
            option.parent = fieldRow;
            option.field = f.list;
            option.option = static_cast<int>(n);
            option.bits = bits;
            option.current = f.options[n].code;
            option.label = utf8(f.options[n].text);
            option.checkable = true;
            // chosen is a place in the list, and -1 equals no n, so a field without a match has no
            // checked option. With 2 chosen now and 0 received, options 0 and 2 become changed and
            // the others do not.
            option.checked = f.chosen == static_cast<int>(n);
            if (rf) {
                option.receivedChecked = rf->chosen == static_cast<int>(n);
                option.received = option.receivedChecked ? "chosen" : "";
                option.changed = option.checked != option.receivedChecked;
            }
            ov.rows.push_back(std::move(option));
        }
    }
    for (const NumberDescription& n : b.numbers) {
        const NumberDescription* rn = sameNumber(r, n.view);
        Row row = child(RowKind::Number);
        row.field = n.view;
        row.bits = n.bitsText();
        row.low = n.low;
        row.high = n.high;
        row.label = utf8(n.name);
        row.current = numberValue(n);
        if (rn) {
            row.received = numberValue(*rn);
            row.changed = n.value != rn->value;
        }
        ov.rows.push_back(std::move(row));
    }
}

// A refused coding sets noCoding, which makes map return nothing, but the loop still runs. The
// received coding counts only when it is valid and short itself. Bit 12, of weight 4096, gets the
// bits text "+4096".
Overview buildShort(const Coding& coding, const Coding* received, const ShortLabelTable* list) {
    Overview ov;
    ov.isShort = true;
    ov.coding = coding.text();
    if (!coding.valid()) ov.noCoding = coding.refusal();
    const bool hasReceived = received && received->valid() && received->isShort();
    ov.hasReceived = hasReceived;
    if (hasReceived) ov.received = received->text();
    for (int bit = 0; bit < kShortCodingBits; ++bit) {
        const std::int64_t weight = std::int64_t{1} << bit;
        const bool set = coding.shortBit(bit);
        const bool wasSet = hasReceived && received->shortBit(bit);
        // the list's entry of this weight: "+4096 Trailer hitch"
        const std::optional<int> at = list ? ShortListEntry(*list, weight) : std::nullopt;
        const std::string* entry = at ? &(*list)[static_cast<std::size_t>(*at)] : nullptr;
        // a set bit the list does not name still shows, by its weight
        if (!entry && !set && !wasSet) continue;
        Row row;
        row.kind = RowKind::ShortBit;
        row.bit = bit;
        row.low = row.high = bit;
        row.bits = "+" + std::to_string(weight);
        row.label = entry ? utf8(SplitShortListLine(*entry).text) : std::string();
        row.checkable = true;
        row.checked = set;
        row.current = onOff(set);
        if (ov.hasReceived) {
            row.receivedChecked = wasSet;
            row.received = onOff(wasSet);
            row.changed = set != wasSet;
        }
        ov.rows.push_back(row);
    }
    return ov;
}

// The short branch rebuilds the 24-bit value from the checked rows. That loses nothing, as
// buildShort gives a row to every bit set now or in the received coding.
std::vector<MapByte> map(const Overview& ov) {
    std::vector<MapByte> bytes;
    if (!ov.noCoding.empty()) return bytes;
    if (ov.isShort) {
        std::uint32_t value = 0, received = 0;
        for (const Row& row : ov.rows) {
            if (row.checked) value |= 1u << row.bit;
            if (row.receivedChecked) received |= 1u << row.bit;
        }
        for (int k = 0; k < 3; ++k) {
            MapByte m;
            m.byte = k;
            // Byte 0 takes bits 23 to 16, byte 2 bits 7 to 0. A lone bit 12 lands in byte 1, where
            // shift is 8, as its bit 4, so the three values are 00, 10 and 00 in hexadecimal.
            const int shift = 8 * (2 - k);  // bit 23 first
            m.value = static_cast<std::uint8_t>(value >> shift);
            m.received = static_cast<std::uint8_t>(received >> shift);
            m.hasReceived = ov.hasReceived;
            for (const Row& row : ov.rows)
                if (row.hasLabel() && row.bit >= shift && row.bit < shift + 8)
                    m.labelled = static_cast<std::uint8_t>(m.labelled | (1u << (row.bit - shift)));
            bytes.push_back(m);
        }
        return bytes;
    }
    // Child rows are credited to the last byte pushed, so this depends on each byte row standing
    // before its own children and after those of the byte before.
    for (const Row& row : ov.rows) {
        if (row.kind == RowKind::Byte) {
            MapByte m;
            m.byte = row.byte;
            m.value = row.value;
            m.hasReceived = ov.hasReceived;
            m.beyondReceived = ov.hasReceived && !row.hasReceivedValue;
            m.received = row.receivedValue;
            bytes.push_back(m);
            continue;
        }
        if (bytes.empty()) continue;
        MapByte& m = bytes.back();
        if (row.kind == RowKind::Bit) {
            const auto mask = static_cast<std::uint8_t>(1u << row.bit);
            if (row.hasLabel()) m.labelled = static_cast<std::uint8_t>(m.labelled | mask);
            if (row.override) m.overrides = static_cast<std::uint8_t>(m.overrides | mask);
        } else if (row.kind == RowKind::Field || row.kind == RowKind::Number) {
            if (row.low >= 0 || row.high >= 0) {
                // Trims a span to the eight bits of one byte: 4 to 11 becomes 4 to 7, and 8 to 11
                // is dropped because its low end then exceeds 7. A field and a number over the
                // same bits add the span once.
                const int low = std::max(0, std::min(row.low, row.high));
                const int high = std::min(7, std::max(row.low, row.high));
                if (low <= high &&
                    std::find(m.fields.begin(), m.fields.end(), std::make_pair(low, high)) == m.fields.end())
                    m.fields.emplace_back(low, high);
            }
        }
    }
    return bytes;
}

const std::vector<SearchField>& SearchFields() {
    static const std::vector<SearchField> fields = {
        {"label", "labels", [](RowKind) { return true; }, [](const Row& row) { return row.label; }},
        // an option's code and bits, chosen or not (its text is a label)
        {"option", "options", [](RowKind kind) { return kind == RowKind::Option || kind == RowKind::ShortBit; },
         [](const Row& row) { return row.current + " " + row.bits; }},
    };
    return fields;
}

std::string searchedFields(bool plural) {
    const std::vector<SearchField>& fields = SearchFields();
    std::string names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) names += i + 1 < fields.size() ? ", " : plural ? " and " : " or ";
        names += plural ? fields[i].plural : fields[i].name;
    }
    return names;
}

Filtered filter(const Overview& ov, const std::string& query) {
    Filtered f;
    const std::size_t n = ov.rows.size();
    f.shown.assign(n, query.find_first_not_of(' ') == std::string::npos);
    f.hit.assign(n, false);
    // A query of spaces alone has filled shown with true, so the first element tells whether the
    // work is done; hit stays false and hits 0. An overview without rows returns here too.
    if (f.shown.empty() || f.shown.front()) return f;

    std::vector<std::string> words;
    std::istringstream in(lower(query));
    for (std::string w; in >> w;) words.push_back(w);
    for (std::size_t i = 0; i < n; ++i) {
        const Row& row = ov.rows[i];
        std::string text;
        bool first = true;
        for (const SearchField& field : SearchFields()) {
            if (!field.applies(row.kind)) continue;
            text += (first ? "" : " ") + field.text(row);
            first = false;
        }
        text = lower(text);
        // Words may match inside longer words and in any order: "4096 hitch" finds a short bit
        // labelled "Trailer hitch" with bits "+4096".
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&text](const std::string& w) { return text.find(w) != std::string::npos; });
        if (!all) continue;
        f.hit[i] = true;
        ++f.hits;
        // Starts at the row itself and climbs to the top, so a hit option brings its field and
        // byte along but not its sibling options.
        for (int p = static_cast<int>(i); p >= 0; p = ov.rows[static_cast<std::size_t>(p)].parent)
            f.shown[static_cast<std::size_t>(p)] = true;
    }
    // a byte or field that matched by itself shows what lies beneath it
    for (std::size_t i = 0; i < n; ++i) {
        const int parent = ov.rows[i].parent;
        if (parent < 0) continue;
        // Two levels up are enough, since an option lies two below its byte. A hit byte thus shows
        // its fields and their options.
        const int grand = ov.rows[static_cast<std::size_t>(parent)].parent;
        if (f.hit[static_cast<std::size_t>(parent)] || (grand >= 0 && f.hit[static_cast<std::size_t>(grand)]))
            f.shown[i] = true;
    }
    return f;
}

std::string describeRow(const Overview& ov, std::size_t index) {
    const Row& row = ov.rows.at(index);
    const std::string at = "byte " + std::to_string(row.byte);
    auto q = [](const std::string& text) { return "\"" + text + "\""; };
    switch (row.kind) {
        case RowKind::Byte:
            return at + ": " + row.current + (row.label.empty() ? "" : " " + q(row.label));
        case RowKind::Note:
            return at + " note " + q(row.label);
        case RowKind::Bit:
            return at + " bit " + std::to_string(row.bit) + (row.label.empty() ? "" : " " + q(row.label)) + ": " +
                   row.current;
        case RowKind::Field:
            return at + " field bits " + row.bits + ": " + row.current;
        case RowKind::Option: {
            // Needs parent to be the option's field row: an option that is not chosen is printed
            // with the field's current value.
            const Row& field = ov.rows.at(static_cast<std::size_t>(row.parent));
            return at + " field bits " + row.bits + ": " + row.current + " " + q(row.label) +
                   (row.checked ? " (chosen)" : " (now " + field.current + ")");
        }
        case RowKind::Number:
            return at + " field bits " + row.bits + (row.label.empty() ? "" : " " + q(row.label)) + ": " + row.current;
        case RowKind::ShortBit:
            return "bit " + std::to_string(row.bit) + " " + row.bits + (row.label.empty() ? "" : " " + q(row.label)) +
                   ": " + row.current;
    }
    return at;
}

std::string changesText(const CodingDescription& received, const CodingDescription& current) {
    std::ostringstream out;
    diffViews(received, current, out);
    return out.str();
}

}  // namespace zelmor::overview
