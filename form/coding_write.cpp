// The one door through which new digits enter the coding, and the write-back
// of a short coding's digit boxes.
#include "core/coding.h"
#include "core/text.h"
#include "form/form_model.h"
#include "core/texts.h"

#include <algorithm>

namespace zelmor {

namespace {

// The label text of an override entry without its note: "Locked[[note]]" gives "Locked".
std::string withoutNote(const std::string& text) {
    return text.substr(0, text.find("[["));
}

}  // namespace

bool FormModel::AcceptCodingDigits(std::size_t start, const std::string& digits) {
    if (start > CodingText.size()) return false;
    const Coding now = Coding::ReadLong(CodingText);
    const std::string old = now.digitsAt(start, digits.size());
    if (SameCoding(old, digits)) return false;

    // A bit the label file marks as not to be changed keeps its value, by
    // whichever view the write comes. It belongs to the byte the views show.
    const int byte = Shown.byte > 0 ? Shown.byte : SelectedByte;
    if (!OverrideBitShown || byte < 1) return true;
    const std::size_t at = 2 * static_cast<std::size_t>(byte - 1);
    if (at < start || at + 2 > start + digits.size() || at + 2 > start + old.size()) return true;
    const std::optional<std::uint8_t> before = ReadByteDigits(now.byteDigits(byte - 1)), after = ReadByteDigits(digits.substr(at - start, 2));
    if (!before || !after) return true;
    const auto changed = static_cast<std::uint32_t>(*before ^ *after);
    const ByteLabelRecord& record = ShownRecord();
    for (int i = kFirstFieldSlot; i < kSlots && !record.Text[static_cast<std::size_t>(i)].empty(); ++i) {
        const int k = record.Entry[static_cast<std::size_t>(i)].OverrideBit;
        if (k < 0 || k > 7 || !((changed >> k) & 1)) continue;
        const std::string message =
            texts::OverrideBitKept(byte - 1, k, withoutNote(record.Text[static_cast<std::size_t>(i)]));
        EditChange();  // the boxes, lists and views as the coding has them
        throw std::runtime_error(message);
    }
    return true;
}

void FormModel::ReplaceCodingDigits(std::size_t start, const std::string& digits) {
    if (!AcceptCodingDigits(start, digits)) return;
    CodingText = Coding::ReadLong(CodingText).withDigits(start, digits).text();
    Edit2->setText(CodingText);
}

void FormModel::WriteShortDigits() {
    // a coding the view could not show has no digit boxes to join
    const Coding now = CodingNow();
    if (!now.valid()) return;

    const NextCoding next = now.withShortBits(JoinByteBoxes());
    if (!next) {
        EditChange();
        throw std::runtime_error(next.why);
    }
    // moving between the digits changes nothing
    if (next.coding->shortValue() == now.shortValue()) return;
    Edit2->setText(next.coding->text());
}

}  // namespace zelmor
