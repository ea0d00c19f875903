#include "form/form_model.h"
#include "core/coding.h"
#include "core/texts.h"
#include "core/binary.h"
#include "core/field_math.h"
#include "core/numbers.h"
#include "core/text.h"

#include <algorithm>

namespace zelmor {

std::string FormModel::JoinByteBoxes() const {
    std::string joined;
    for (int i = 0; i < 24; ++i) joined += E_Byte[i]->text();
    return joined;
}

void FormModel::EditBit() {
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
                const NextCoding next = Coding::ReadLong(CodingText)
                                            .withBits(Shown.start, Shown.digits, Shown.cutFrom + shownAt, one ? "1" : "0");
                if (next) {
                    ReplaceCodingDigits(Shown.start, next.coding->digitsAt(Shown.start, Shown.digits));
                    SettingBitBoxes = false;
                }
            }
        } else if (2 * static_cast<std::size_t>(s) <= CodingText.size()) {
            // no window behind the binary view: the box stands for its bit of the selected byte
            const std::string digits = Coding::ReadLong(CodingText).byteDigits(s - 1);
            const std::optional<std::uint8_t> byte = ReadByteDigits(digits);
            if (!byte) throw ConversionError(digits);
            const auto mask = static_cast<std::uint32_t>(BitMask(n, n));
            value = one ? (*byte | mask) : (*byte & ~mask);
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
            // at most two digits: the write-back replaces exactly one byte
            if (const std::optional<std::uint8_t> typed = ReadByteDigits(box->text()))
                value = *typed;
            else
                platform_.showError(TextForMessage(box->text()) + texts::InvalidByte);
        }
    }

    if (value && !ShortCodingMode) WriteSelectedByte(*value);
}

void FormModel::WriteSelectedByte(std::uint32_t value) {
    const int s = SelectedByte;
    // A coding cut short while its byte count stayed (an emptied coding box
    // leaves "1") still takes a byte whose first digit it holds; a byte past
    // its end is not added behind the user's back.
    const std::size_t at = static_cast<std::size_t>(2 * s - 2);
    if (s < 1 || s > 40 || s > ByteCount || at >= CodingText.size()) return;
    const Coding next = Coding::ReadLong(CodingText).withByte(s - 1, static_cast<std::uint8_t>(value & 0xFF));
    ReplaceCodingDigits(at, next.byteDigits(s - 1));
    SettingBitBoxes = false;
}

void FormModel::WriteSelectedBits(const std::string& bits) {
    if (!Shown.valid) throw std::runtime_error(texts::FieldPastEnd);
    const NextCoding next = Coding::ReadLong(CodingText).withBits(Shown.start, Shown.digits, Shown.cutFrom, bits);
    if (!next) throw std::runtime_error(next.why);
    if (AcceptCodingDigits(Shown.start, next.coding->digitsAt(Shown.start, Shown.digits))) {
        CodingText = next.coding->text();
        // While Edit1 has the focus the coding box does not empty the byte boxes,
        // and the refresh's bit boxes write the selected box back: it must already
        // hold the new digits, or the old byte would come back.
        for (std::size_t at = Shown.start; at + 2 <= Shown.start + Shown.digits && at / 2 < E_Byte.size(); at += 2)
            if (!E_Byte[at / 2]->text().empty()) E_Byte[at / 2]->setText(next.coding->byteDigits(static_cast<int>(at / 2)));
        Edit2->setText(CodingText);
    }
    SettingBitBoxes = false;
}

void FormModel::CBClick(int n) {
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
