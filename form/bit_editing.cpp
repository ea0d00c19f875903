#include "form/form_model.h"
#include "core/texts.h"
#include "core/binary.h"
#include "core/field_math.h"
#include "core/text.h"

#include <algorithm>

namespace zelmor {

namespace {

bool isHexByte(const std::string& s) {
    // at most two digits: the write-back replaces exactly one byte
    return s.size() <= 2 && IsHexDigits(s);
}

}  // namespace

std::string TFormZelmor::JoinByteBoxes() const {
    std::string joined;
    for (int i = 0; i < 24; ++i) joined += E_Byte[i]->text();
    return joined;
}

void TFormZelmor::EditBit() {
    const int s = SelectedByte;
    if (s < 1 || s > 40) return;
    std::string t = Edit3->text();
    std::optional<std::uint32_t> value;

    if (BitClicked && BitEntryMode && !ShortCodingMode && !SettingBitBoxes) {
        BitClicked = false;
        const int n = ClickedBit;
        const bool one = CB[n]->checked();
        const std::size_t shownAt = static_cast<std::size_t>(7 - n);  // the box's digit in Edit3
        // Eight digits are the byte's own unless the view stands for a wider
        // field; after a failed refresh there is no view, and Edit3 is kept.
        if (t.size() == 8 && (!Shown.valid || Shown.digits == 2)) {
            for (int k = 7; k >= 0; --k) {
                char& digit = t[static_cast<std::size_t>(7 - k)];
                if (CB[k]->checked())
                    digit = '1';
                else if (ClickedBit == k)
                    digit = '0';
            }
            value = static_cast<std::uint32_t>(BinToInt(t));
        } else if (Shown.valid && Shown.start + Shown.digits <= CodingText.size()) {
            // A field wider than a byte: the boxes show the first eight digits
            // of its cut, which need not be the selected byte's, so only the
            // digit the clicked box shows changes, in the window it came from.
            if (shownAt < t.size()) {
                std::string bits = WindowToBin(CodingText.substr(Shown.start, Shown.digits));
                const std::size_t at = Shown.cutFrom + shownAt;
                if (at < bits.size()) {
                    bits[at] = one ? '1' : '0';
                    ReplaceCodingDigits(Shown.start, ValueToHex(static_cast<std::uint64_t>(BinToInt(bits)),
                                                                static_cast<int>(Shown.digits)));
                    SettingBitBoxes = false;
                }
            }
        } else if (2 * static_cast<std::size_t>(s) <= CodingText.size()) {
            // no window behind the binary view: the box stands for its bit of the selected byte
            std::uint32_t byte = static_cast<std::uint32_t>(HexToValue(CodingWindow(CodingText, s, 2)));
            const auto mask = static_cast<std::uint32_t>(BitMask(n, n));
            value = one ? (byte | mask) : (byte & ~mask);
        }
    } else {
        EditBox* box = E_Byte[s - 1];
        // A box that holds a byte of an earlier coding (the coding box took a
        // text it shows no bytes for) and was not typed into is no edit: the
        // refresh's own bit clicks would write it back into the coding.
        const bool stale = !ShortCodingMode && typedInto_ != box && !ByteBoxShowsCoding(s - 1);
        if (!box->text().empty() && !stale) {
            if (s <= 24 && ShortCodingMode) {
                WriteShortDigits();
                return;
            }
            if (isHexByte(box->text()))
                value = static_cast<std::uint32_t>(HexToValue(box->text()));
            else
                platform_.showError(TextForMessage(box->text()) + texts::InvalidByte);
        }
    }

    if (value && !ShortCodingMode) WriteSelectedByte(*value);
}

void TFormZelmor::WriteSelectedByte(std::uint32_t value) {
    const int s = SelectedByte;
    // A coding cut short while its byte count stayed (an emptied coding box
    // leaves "1") still takes a byte whose first digit it holds; a byte past
    // its end is not added behind the user's back.
    const std::size_t at = static_cast<std::size_t>(2 * s - 2);
    if (s < 1 || s > 40 || s > ByteCount || at >= CodingText.size()) return;
    ReplaceCodingDigits(at, ValueToHex(value & 0xFF, 2));
    SettingBitBoxes = false;
}

void TFormZelmor::WriteSelectedBits(const std::string& bits) {
    if (!Shown.valid || Shown.start + Shown.digits > CodingText.size()) throw std::runtime_error(texts::FieldPastEnd);
    std::string all = WindowToBin(CodingText.substr(Shown.start, Shown.digits));
    if (Shown.cutFrom + bits.size() > all.size()) throw std::runtime_error("Too many binary digits for this field.");
    all.replace(Shown.cutFrom, bits.size(), bits);
    const std::string digits = ValueToHex(static_cast<std::uint64_t>(BinToInt(all)), static_cast<int>(Shown.digits));
    if (AcceptCodingDigits(Shown.start, digits)) {
        CodingText.replace(Shown.start, Shown.digits, digits);
        // While Edit1 has the focus the coding box does not empty the byte boxes,
        // and the refresh's bit boxes write the selected box back: it must already
        // hold the new digits, or the old byte would come back.
        for (std::size_t at = Shown.start; at + 2 <= Shown.start + Shown.digits && at / 2 < E_Byte.size(); at += 2)
            if (!E_Byte[at / 2]->text().empty()) E_Byte[at / 2]->setText(CodingText.substr(at, 2));
        Edit2->setText(CodingText);
    }
    SettingBitBoxes = false;
}

void TFormZelmor::CBClick(int n) {
    if (n < 0 || n > 7) return;
    ResetFontcolor();
    HighlightSelectedByte();
    BitCaption[n]->setFontColor(CB[n]->checked() ? colors::Blue : colors::Black);
    ClickedBit = static_cast<std::uint8_t>(n);
    BitClicked = true;
    EditBit();
    if (!SettingBitBoxes) EditChange();
    // a bit toggled from the keyboard keeps the focus, so Tab goes on from it
    if (BitEntryMode && !togglingByKey_ && SelectedByte >= 1 && SelectedByte <= 40)
        E_Byte[SelectedByte - 1]->setFocus();
}

}  // namespace zelmor
