#include "describe/companion_view.h"

#include "core/binary.h"
#include "core/text.h"

#include <algorithm>

namespace zelmor::companion {

namespace fs = std::filesystem;

namespace {

// The last byte a view covers: its caption's "4-5", or the byte itself.
std::size_t lastByteOf(const ByteView& v) {
    const auto dash = v.span.rfind('-');
    if (dash == std::string::npos) return static_cast<std::size_t>(v.byte);
    try {
        return static_cast<std::size_t>(std::stoul(v.span.substr(dash + 1)));
    } catch (const std::exception&) {
        return static_cast<std::size_t>(v.byte);
    }
}

}  // namespace

// One line per changed bit or field; false when nothing differs.
bool diffViews(const CodingView& a, const CodingView& b, std::ostream& out) {
    auto kind = [](const CodingView& v) {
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
            const std::size_t at = static_cast<std::size_t>(23 - bit);
            const bool was = a.binary.size() == 24 && a.binary[at] == '1';
            const bool is = b.binary.size() == 24 && b.binary[at] == '1';
            if (was == is) continue;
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
        changed = true;
    }
    const std::size_t shorter = std::min(a.bytes.size(), b.bytes.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        const ByteView& x = a.bytes[i];
        const ByteView& y = b.bytes[i];
        bool byteChanged = false;
        auto line = [&](const std::string& what, const std::string& from, const std::string& to) {
            out << "byte " << i << (what.empty() ? "" : " " + what) << ": " << from << " -> " << to << "\n";
            byteChanged = true;
        };

        // A field reaching past the shorter coding would compare bytes only
        // one coding has: such a byte is compared by its own digits alone.
        if (lastByteOf(x) >= shorter || lastByteOf(y) >= shorter) {
            const int n = static_cast<int>(i) + 1;
            const std::string own = CodingWindow(a.coding, n, 2), other = CodingWindow(b.coding, n, 2);
            if (UpperAscii(own) != UpperAscii(other)) line("", own, other);
            changed = changed || byteChanged;
            continue;
        }

        std::array<bool, 8> covered{};
        auto cover = [&covered](const std::string& range) {
            if (const auto bits = bitRange(range))
                for (int b = std::max(bits->first, 0); b <= std::min(bits->second, 7); ++b)
                    covered[static_cast<std::size_t>(b)] = true;
        };
        for (const ByteView* v : {&x, &y}) {
            for (const OptionView& o : v->options) cover(o.bits);
            for (const NumberView& n : v->numbers) cover(n.bits);
        }
        for (int bit = 0; bit < 8; ++bit) {
            const std::size_t at = static_cast<std::size_t>(bit);
            if (x.checked[at] == y.checked[at]) continue;
            const BitView* shown = nullptr;
            for (const ByteView* v : {&x, &y})
                for (const BitView& candidate : v->bits)
                    if (candidate.bit == bit && !shown) shown = &candidate;
            // a bit inside a field counts as the field's change, unless it has a label of its own
            if (!shown && covered[at]) continue;
            line(bitHead(bit, shown ? shown->label : ""), onOff(x.checked[at]), onOff(y.checked[at]));
        }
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

}  // namespace zelmor::companion
