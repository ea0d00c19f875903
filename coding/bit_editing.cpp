/*
 * Changes CodingText from the bit boxes, the byte boxes or a run of binary digits, then copies it
 * to Edit2. CBClick records which bit was clicked and calls EditBit, which works out one new byte
 * from the bit boxes or the byte box and hands it to WriteSelectedByte. WriteSelectedBits instead
 * splices digits into the field that Shown describes. Both writers keep the length of CodingText,
 * so later bytes stay in place.
 */
#include "app/form_model.h"
#include "app/texts.h"
#include "coding/binary.h"

#include <algorithm>

namespace zelmor {

namespace {

bool isHexByte(const std::string& s) {
    // at most two digits: the write-back replaces exactly one byte
    return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

}  // namespace

// Box 0 comes first and so becomes the highest bit in BinToInt. An empty box adds no digit: 1, 0,
// 1, 1 and twenty empty boxes give "1011", which is 11.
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
        // Used up here, so the next call without a new click reads the byte box instead.
        BitClicked = false;
        if (t.size() == 8) {
            for (int n = 7; n >= 0; --n) {
                // Character 0 is bit 7. An unchecked box clears its digit only if it was the one
                // clicked: "00010010" with bit 4 just unchecked and bit 1 checked becomes
                // "00000010".
                char& digit = t[static_cast<std::size_t>(7 - n)];
                if (CB[n]->checked())
                    digit = '1';
                else if (ClickedBit == n)
                    digit = '0';
            }
            value = static_cast<std::uint32_t>(BinToInt(t));
        } else if (2 * static_cast<std::size_t>(s) <= CodingText.size()) {
            // A wider field (or none) in the binary view: change only the
            // clicked bit of the selected byte.
            std::uint32_t byte = static_cast<std::uint32_t>(HexToValue(CodingWindow(CodingText, s, 2)));
            const std::uint32_t mask = 1u << ClickedBit;
            byte = CB[ClickedBit]->checked() ? (byte | mask) : (byte & ~mask);
            value = byte;
        }
    } else {
        EditBox* box = E_Byte[s - 1];
        if (!box->text().empty()) {
            if (s <= 24 && ShortCodingMode && !HostMode) {
                // A short coding is one decimal number, so the whole text is rebuilt and the
                // two-digit write below is bypassed.
                CodingText = std::to_string(BinToInt(JoinByteBoxes()));
                Edit2->setText(CodingText);
                EditChange();
                return;
            }
            if (isHexByte(box->text()))
                value = static_cast<std::uint32_t>(HexToValue(box->text()));
            else
                platform_.showError(box->text() + texts::InvalidByte);
        }
    }

    // Stays empty after an empty or invalid byte box, which leaves the coding as it was.
    if (value && !ShortCodingMode) WriteSelectedByte(*value);
}

void TFormZelmor::WriteSelectedByte(std::uint32_t value) {
    const int s = SelectedByte;
    if (s < 1 || s > 40 || 2 * static_cast<std::size_t>(s) > CodingText.size()) return;
    // Byte 3 sits at offset 4, so writing 0x2D into "0A1B2C" gives "0A1B2D". The mask matters
    // because ValueToHex never shortens a larger value.
    CodingText.replace(static_cast<std::size_t>(2 * s - 2), 2, ValueToHex(value & 0xFF, 2));
    Edit2->setText(CodingText);
    SettingBitBoxes = false;
}

void TFormZelmor::WriteSelectedBits(const std::string& bits) {
    if (!Shown.valid || Shown.start + Shown.digits > CodingText.size())
        throw std::runtime_error("The field runs past the end of the coding; it cannot be changed here.");
    const std::string window = CodingText.substr(Shown.start, Shown.digits);
    const std::uint64_t value = static_cast<std::uint64_t>(HexToValue(window));
    std::string all = Shown.digits == 2 ? ByteToBin(value)
                      : Shown.digits == 4 ? WordToBin(value)
                      : Shown.digits == 6 ? Int24ToBin(static_cast<std::uint32_t>(value))
                                          : DwordToBin(static_cast<std::int64_t>(value));
    // Checked before CodingText is touched, so a throw leaves the coding unchanged.
    if (Shown.cutFrom + bits.size() > all.size()) throw std::runtime_error("Too many binary digits for this field.");
    all.replace(Shown.cutFrom, bits.size(), bits);
    // Padding to the field width keeps leading zeros. Window "0A1B" with cutFrom 4 and bits "1111"
    // becomes "0F1B".
    CodingText.replace(Shown.start, Shown.digits, ValueToHex(static_cast<std::uint64_t>(BinToInt(all)), static_cast<int>(Shown.digits)));
    Edit2->setText(CodingText);
    SettingBitBoxes = false;
}

void TFormZelmor::CBClick(int n) {
    if (n < 0 || n > 7) return;
    ResetFontcolor();
    HighlightSelectedByte();
    BitCaption[n]->setFontColor(CB[n]->checked() ? colors::Blue : colors::Black);
    // Both must be set before EditBit, which reads them to choose its branch and bit.
    ClickedBit = static_cast<std::uint8_t>(n);
    BitClicked = true;
    EditBit();
    if (!SettingBitBoxes) EditChange();
    if (BitEntryMode && SelectedByte >= 1 && SelectedByte <= 40) E_Byte[SelectedByte - 1]->setFocus();
}

}  // namespace zelmor
