/*
 * Compares two described codings and writes a line for each difference. Short codings are compared
 * bit by bit, long ones byte by byte up to the shorter length. Within a byte the bits come first,
 * then the option fields, then the numbers, with the raw digits as the fallback when none of these
 * tells the bytes apart. The result is true exactly when a line was written, so the return value
 * and the output agree.
 */
#include "describe/companion_view.h"

#include "core/binary.h"
#include "core/text.h"

#include <algorithm>

namespace zelmor::companion {

namespace fs = std::filesystem;

namespace {

// The last byte a view covers, as its byte caption names it.
std::size_t lastByteOf(const ByteDescription& v) {
    // A range whose last byte is negative counts as ending at byte 0, because the unsigned result
    // would otherwise become huge.
    return static_cast<std::size_t>(v.span.range ? std::max(v.span.last, 0) : v.byte);
}

}  // namespace

// One line per changed bit or field; false when nothing differs.
bool diffViews(const CodingDescription& a, const CodingDescription& b, std::ostream& out) {
    auto kind = [](const CodingDescription& v) {
        const std::size_t n = v.bytes.size();
        return v.isShort ? std::string("a short coding")
                         : "a long coding of " + std::to_string(n) + (n == 1 ? " byte" : " bytes");
    };
    if (a.isShort != b.isShort) {
        out << "old coding is " << kind(a) << ", new coding " << kind(b) << ": not compared\n";
        return true;
    }
    bool changed = false;
    if (a.isShort) {
        for (int bit = 0; bit < 24; ++bit) {
            // The binary text begins with bit 23, so bit 0 is read at index 23 and bit 5 at index
            // 18.
            const std::size_t at = static_cast<std::size_t>(23 - bit);
            const bool was = a.binary.size() == 24 && a.binary[at] == '1';
            const bool is = b.binary.size() == 24 && b.binary[at] == '1';
            if (was == is) continue;
            // The label must come from the coding in which the bit is on, as the other one has no
            // entry for it.
            const auto& bits = was ? a.setBits : b.setBits;
            std::string label;
            for (const ShortBitDescription& s : bits)
                if (s.bit == bit) label = s.text;
            out << bitHead(bit, label) << ": " << onOff(was) << " -> " << onOff(is) << "\n";
            changed = true;
        }
        return changed;
    }
    if (a.bytes.size() != b.bytes.size()) {
        out << "old coding has " << a.bytes.size() << " bytes, new coding " << b.bytes.size()
            << ": compared up to the shorter\n";
        changed = true;
    }
    const std::size_t shorter = std::min(a.bytes.size(), b.bytes.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        const ByteDescription& x = a.bytes[i];
        const ByteDescription& y = b.bytes[i];
        bool byteChanged = false;
        auto line = [&](const std::string& what, const std::string& from, const std::string& to) {
            out << "byte " << i << (what.empty() ? "" : " " + what) << ": " << from << " -> " << to << "\n";
            byteChanged = true;
        };

        // A field reaching past the shorter coding would compare bytes only
        // one coding has: such a byte is compared by its own digits alone.
        if (lastByteOf(x) >= shorter || lastByteOf(y) >= shorter) {
            // CodingWindow counts bytes from 1, so the byte at index 0 is read at position 1.
            const int n = static_cast<int>(i) + 1;
            const std::string own = CodingWindow(a.coding, n, 2), other = CodingWindow(b.coding, n, 2);
            if (UpperAscii(own) != UpperAscii(other)) line("", own, other);
            changed = changed || byteChanged;
            continue;
        }

        std::array<bool, 8> covered{};
        // Bounds are clamped to the eight bits of a byte: a field of bits 4 to 11 covers 4 to 7,
        // and one without a range (-1, -1) covers nothing.
        auto cover = [&covered](int low, int high) {
            for (int b = std::max(low, 0); b <= std::min(high, 7); ++b) covered[static_cast<std::size_t>(b)] = true;
        };
        for (const ByteDescription* v : {&x, &y}) {
            for (const FieldDescription& f : v->fields) cover(f.low, f.high);
            for (const NumberDescription& n : v->numbers) cover(n.low, n.high);
        }
        for (int bit = 0; bit < 8; ++bit) {
            const std::size_t at = static_cast<std::size_t>(bit);
            if (x.bits[at].set == y.bits[at].set) continue;
            // The old coding's label wins when both show the bit. A bit that neither shows and no
            // field covers is still reported, without a label.
            const BitDescription* shown = x.bits[at].shown ? &x.bits[at] : y.bits[at].shown ? &y.bits[at] : nullptr;
            // a bit inside a field counts as the field's change, unless it has a label of its own
            if (!shown && covered[at]) continue;
            line(bitHead(bit, shown ? shown->label : ""), onOff(x.bits[at].set), onOff(y.bits[at].set));
        }
        // Comparing the printed outcome catches another option as well as other digits that match
        // no option. A list that only one side has is left to the digits below.
        for (const FieldDescription& o : x.fields)
            for (const FieldDescription& p : y.fields)
                if (o.list == p.list && optionValue(o) != optionValue(p))
                    line(fieldHead(o.bitsText(), ""), optionValue(o), optionValue(p));
        for (const NumberDescription& n : x.numbers)
            for (const NumberDescription& m : y.numbers)
                if (n.view == m.view && n.value != m.value)
                    line(fieldHead(n.bitsText(), n.name), numberValue(n), numberValue(m));
        // whatever the views above do not tell apart still shows in the digits
        if (!byteChanged && UpperAscii(x.hex) != UpperAscii(y.hex)) line("", x.hex, y.hex);
        changed = changed || byteChanged;
    }
    return changed;
}

}  // namespace zelmor::companion
