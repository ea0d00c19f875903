#include "describe/overview.h"

#include "form/form_model.h"
#include "form/headless_platform.h"
#include "core/binary.h"
#include "core/text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace zelmor::overview {

using namespace companion;

namespace {

constexpr int kShortBits = 24;
constexpr std::uint32_t kShortMax = (1u << kShortBits) - 1;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The two digits of byte i (from 0) of a long coding, "" beyond its end.
std::string byteDigits(const std::string& coding, int i) {
    const std::size_t at = static_cast<std::size_t>(i) * 2;
    return at + 2 <= coding.size() ? UpperAscii(coding.substr(at, 2)) : std::string();
}

std::optional<std::uint8_t> byteValue(const std::string& digits) {
    if (digits.size() != 2 || !std::isxdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isxdigit(static_cast<unsigned char>(digits[1])))
        return std::nullopt;
    return static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16));
}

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

// "4-7" -> 4, 7
std::optional<std::pair<int, int>> bitRange(const std::string& range) {
    const auto dash = range.find('-', 1);
    if (dash == std::string::npos) return std::nullopt;
    try {
        return std::make_pair(std::stoi(range.substr(0, dash)), std::stoi(range.substr(dash + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<ShortEntry> shortEntries(const ShortLabelTable& list) {
    std::vector<ShortEntry> entries;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::string& line = list[i];
        if (line.size() < 2 || line[0] != '+') continue;
        const std::size_t blank = line.find(' ');
        const std::string digits = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        entries.push_back({std::stoll(digits), blank == std::string::npos ? std::string() : line.substr(blank + 1)});
    }
    return entries;
}

std::optional<std::uint32_t> shortValue(const std::string& coding) {
    const std::string digits = coding.rfind('+', 0) == 0 ? coding.substr(1) : coding;
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long long value = std::stoll(digits);
    if (value > static_cast<long long>(kShortMax)) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

CodingDescription shortView(const std::string& coding, const ShortLabelTable* list) {
    CodingDescription view;
    view.coding = coding;
    view.isShort = true;
    const std::uint32_t value = shortValue(coding).value_or(0);
    for (int bit = kShortBits - 1; bit >= 0; --bit) view.binary += (value >> bit) & 1u ? '1' : '0';
    const std::vector<ShortEntry> entries = list ? shortEntries(*list) : std::vector<ShortEntry>();
    for (int bit = 0; bit < kShortBits; ++bit) {
        if (!((value >> bit) & 1u)) continue;
        const std::int64_t weight = std::int64_t{1} << bit;
        std::string text = "+" + std::to_string(weight);
        for (const ShortEntry& e : entries)
            if (e.weight == weight) {
                text += " " + e.text;
                break;
            }
        view.setBits.push_back({bit, text});
    }
    return view;
}

Overview build(const CodingDescription& current, const CodingDescription* received) {
    Overview ov;
    ov.coding = current.coding;
    ov.hasReceived = received && !received->isShort;
    if (ov.hasReceived) ov.received = received->coding;
    for (std::size_t i = 0; i < current.bytes.size(); ++i) {
        const ByteDescription& b = current.bytes[i];
        const ByteDescription* r = ov.hasReceived && i < received->bytes.size() ? &received->bytes[i] : nullptr;
        const int byteIndex = static_cast<int>(i);

        Row byte;
        byte.kind = RowKind::Byte;
        byte.byte = byteIndex;
        byte.label = utf8(b.note);
        byte.current = byteDigits(current.coding, byteIndex);
        if (ov.hasReceived) byte.received = byteDigits(ov.received, byteIndex);
        byte.changed = ov.hasReceived && byte.current != byte.received;
        const int byteRow = static_cast<int>(ov.rows.size());
        ov.rows.push_back(byte);

        auto child = [&](RowKind kind) {
            Row row;
            row.kind = kind;
            row.byte = byteIndex;
            row.parent = byteRow;
            return row;
        };
        for (const BitDescription& bit : b.bits) {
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
            ov.rows.push_back(row);
        }
        if (b.overrideNote) {
            Row row = child(RowKind::Note);
            row.label = utf8(*b.overrideNote);
            row.override = true;
            ov.rows.push_back(row);
        }
        for (const FieldDescription& f : b.fields) {
            const FieldDescription* rf = sameField(r, f.list);
            Row field = child(RowKind::Field);
            field.field = f.list;
            field.bits = f.bitsText();
            field.current = optionValue(f);
            if (rf) {
                field.received = optionValue(*rf);
                field.changed = field.current != field.received;
            }
            const int fieldRow = static_cast<int>(ov.rows.size());
            ov.rows.push_back(field);
            for (std::size_t n = 0; n < f.options.size(); ++n) {
                Row option = child(RowKind::Option);
                option.parent = fieldRow;
                option.field = f.list;
                option.option = static_cast<int>(n);
                option.bits = field.bits;
                option.current = f.options[n].code;
                option.label = utf8(f.options[n].text);
                option.checkable = true;
                option.checked = f.chosen == static_cast<int>(n);
                if (rf) {
                    option.receivedChecked = rf->chosen == static_cast<int>(n);
                    option.received = option.receivedChecked ? "chosen" : "";
                    option.changed = option.checked != option.receivedChecked;
                }
                ov.rows.push_back(option);
            }
        }
        for (const NumberDescription& n : b.numbers) {
            const NumberDescription* rn = sameNumber(r, n.view);
            Row row = child(RowKind::Number);
            row.field = n.view;
            row.bits = n.bitsText();
            row.label = utf8(n.name);
            row.current = numberValue(n);
            if (rn) {
                row.received = numberValue(*rn);
                row.changed = n.value != rn->value;
            }
            ov.rows.push_back(row);
        }
    }
    return ov;
}

Overview buildShort(const std::string& coding, const std::string* received, const ShortLabelTable* list) {
    Overview ov;
    ov.isShort = true;
    ov.coding = coding;
    const std::optional<std::uint32_t> receivedValue = received ? shortValue(*received) : std::nullopt;
    ov.hasReceived = receivedValue.has_value();
    if (ov.hasReceived) ov.received = *received;
    const std::uint32_t value = shortValue(coding).value_or(0);
    const std::vector<ShortEntry> entries = list ? shortEntries(*list) : std::vector<ShortEntry>();
    for (int bit = 0; bit < kShortBits; ++bit) {
        const std::int64_t weight = std::int64_t{1} << bit;
        const bool set = (value >> bit) & 1u;
        const bool wasSet = receivedValue && ((*receivedValue >> bit) & 1u);
        const ShortEntry* entry = nullptr;
        for (const ShortEntry& e : entries)
            if (e.weight == weight) {
                entry = &e;
                break;
            }
        // a set bit the list does not name still shows, by its weight
        if (!entry && !set && !wasSet) continue;
        Row row;
        row.kind = RowKind::ShortBit;
        row.bit = bit;
        row.bits = "+" + std::to_string(weight);
        row.label = entry ? utf8(entry->text) : std::string();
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

std::vector<MapByte> map(const Overview& ov) {
    std::vector<MapByte> bytes;
    if (ov.isShort) {
        const std::uint32_t value = shortValue(ov.coding).value_or(0);
        const std::uint32_t received = shortValue(ov.received).value_or(0);
        for (int k = 0; k < 3; ++k) {
            MapByte m;
            m.byte = k;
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
    for (const Row& row : ov.rows) {
        if (row.kind == RowKind::Byte) {
            MapByte m;
            m.byte = row.byte;
            m.value = byteValue(row.current).value_or(0);
            m.hasReceived = ov.hasReceived;
            const std::optional<std::uint8_t> r = byteValue(row.received);
            m.beyondReceived = ov.hasReceived && !r;
            m.received = r.value_or(0);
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
            if (const auto range = bitRange(row.bits)) {
                const int low = std::max(0, std::min(range->first, range->second));
                const int high = std::min(7, std::max(range->first, range->second));
                if (low <= high &&
                    std::find(m.fields.begin(), m.fields.end(), std::make_pair(low, high)) == m.fields.end())
                    m.fields.emplace_back(low, high);
            }
        }
    }
    return bytes;
}

Filtered filter(const Overview& ov, const std::string& query) {
    Filtered f;
    const std::size_t n = ov.rows.size();
    f.shown.assign(n, query.find_first_not_of(' ') == std::string::npos);
    f.hit.assign(n, false);
    if (f.shown.empty() || f.shown.front()) return f;

    std::vector<std::string> words;
    std::istringstream in(lower(query));
    for (std::string w; in >> w;) words.push_back(w);
    for (std::size_t i = 0; i < n; ++i) {
        const Row& row = ov.rows[i];
        std::string text = row.label;
        if (row.kind == RowKind::Option || row.kind == RowKind::ShortBit) text += " " + row.current + " " + row.bits;
        text = lower(text);
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&text](const std::string& w) { return text.find(w) != std::string::npos; });
        if (!all) continue;
        f.hit[i] = true;
        ++f.hits;
        for (int p = static_cast<int>(i); p >= 0; p = ov.rows[static_cast<std::size_t>(p)].parent)
            f.shown[static_cast<std::size_t>(p)] = true;
    }
    // a byte or field that matched by itself shows what lies beneath it
    for (std::size_t i = 0; i < n; ++i) {
        const int parent = ov.rows[i].parent;
        if (parent < 0) continue;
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

// ---- the window's coding

namespace {

// A directory that cannot exist: the copy of the window reads and writes nothing.
const std::filesystem::path kNoDirectory = "/dev/null/zelmor-overview";

}  // namespace

namespace {

// A window of its own with the form's label tables and the given coding:
// describing a coding never touches the window the user works in.
void startCopy(TFormZelmor& copy, const TFormZelmor& form, const std::string& coding) {
    copy.start({});
    copy.ByteLabels = form.ByteLabels;
    copy.LabelFileFound = form.LabelFileFound;
    copy.userPaste("Edit2", coding);
}

}  // namespace

CodingDescription viewOfWindow(const TFormZelmor& form, const std::string& coding) {
    HeadlessPlatform platform(kNoDirectory);
    TFormZelmor copy(platform);
    startCopy(copy, form, coding);
    CodingDescription view;
    view.coding = copy.CodingText;
    view.isShort = copy.ShortCodingMode;
    if (view.isShort || copy.CodingText.size() < 2) return view;
    for (int i = 0; i < copy.ByteCount && i < 40; ++i) {
        copy.userClick("E_Byte" + std::to_string(i));
        view.bytes.push_back(DescribeShownByte(copy));
    }
    // what the copy could not show, the window has shown already
    platform.takeMessages();
    return view;
}

std::optional<ByteDescription> byteOfWindow(const TFormZelmor& form, const std::string& coding, int byte) {
    HeadlessPlatform platform(kNoDirectory);
    TFormZelmor copy(platform);
    startCopy(copy, form, coding);
    if (copy.ShortCodingMode || byte < 0 || byte >= copy.ByteCount || byte >= 40) return std::nullopt;
    copy.userClick("E_Byte" + std::to_string(byte));
    platform.takeMessages();
    if (copy.Recorded.byte != byte + 1) return std::nullopt;
    return DescribeShownByte(copy);
}

namespace {

std::string currentCoding(const TFormZelmor& form) {
    // an empty coding box leaves "1" in the coding: there is nothing to show
    return form.Edit2->text().empty() ? std::string() : form.CodingText;
}

}  // namespace

Overview ofWindow(const TFormZelmor& form) {
    const std::string coding = currentCoding(form);
    if (form.ShortCodingMode) {
        const ShortLabelTable* list = form.ShortLabelsLoaded ? &form.ShortLabels : nullptr;
        return buildShort(coding, form.InitialCoding.empty() ? nullptr : &form.InitialCoding, list);
    }
    if (coding.empty()) return {};
    const CodingDescription current = viewOfWindow(form, coding);
    if (form.InitialCoding.empty()) return build(current, nullptr);
    const CodingDescription received = viewOfWindow(form, form.InitialCoding);
    return build(current, &received);
}

std::string changesOfWindow(const TFormZelmor& form) {
    if (form.InitialCoding.empty()) return {};
    const std::string coding = currentCoding(form);
    if (form.ShortCodingMode) {
        const ShortLabelTable* list = form.ShortLabelsLoaded ? &form.ShortLabels : nullptr;
        if (shortValue(form.InitialCoding))
            return changesText(shortView(form.InitialCoding, list), shortView(coding, list));
    }
    const CodingDescription received = viewOfWindow(form, form.InitialCoding);
    const CodingDescription current = form.ShortCodingMode ? shortView(coding, nullptr) : viewOfWindow(form, coding);
    return changesText(received, current);
}

// ---- edits, through the window's user events

void activate(TFormZelmor& form, const Overview& ov, std::size_t index) {
    if (index >= ov.rows.size() || ov.isShort) return;
    const int byte = ov.rows[index].byte;
    if (byte < 0 || byte >= 40) return;
    form.userClick("E_Byte" + std::to_string(byte));
}

namespace {

// A short coding as the coding box takes one: an odd number of decimal digits
// (an even number reads as byte pairs), at least as many as it has now.
std::string shortCodingText(std::uint32_t value, const std::string& now) {
    std::string digits = std::to_string(value);
    std::size_t width = std::max<std::size_t>({digits.size(), now.size(), 3});
    if (width % 2 == 0) ++width;
    return std::string(width - digits.size(), '0') + digits;
}

}  // namespace

void setChecked(TFormZelmor& form, const Overview& ov, std::size_t index, bool on) {
    if (index >= ov.rows.size()) return;
    const Row& row = ov.rows[index];
    switch (row.kind) {
        case RowKind::Bit: {
            activate(form, ov, index);
            if (row.bit < 0 || row.bit > 7) return;
            if (form.CB[static_cast<std::size_t>(row.bit)]->checked() != on)
                form.userClick("CB" + std::to_string(row.bit));
            return;
        }
        case RowKind::Option: {
            // an option is cleared by choosing another one
            if (!on || row.field < 1 || row.field > 3) return;
            activate(form, ov, index);
            const ComboBox* combo = row.field == 1 ? form.ComboBox1 : row.field == 2 ? form.ComboBox2 : form.ComboBox3;
            if (row.option < combo->count() && combo->itemIndex() != row.option)
                form.userChoose(combo->name(), row.option);
            return;
        }
        case RowKind::ShortBit: {
            if (!form.ShortCodingMode || row.bit < 0 || row.bit >= kShortBits) return;
            const std::string now = currentCoding(form);
            const std::uint32_t value = shortValue(now).value_or(0);
            const std::uint32_t mask = 1u << row.bit;
            const std::uint32_t next = on ? value | mask : value & ~mask;
            if (next != value || now.empty()) form.userPaste("Edit2", shortCodingText(next, now));
            return;
        }
        default:
            return;
    }
}

}  // namespace zelmor::overview
