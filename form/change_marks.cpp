#include "form/change_marks.h"
#include "form/window.h"

#include "form/overview_edits.h"
#include "core/binary.h"
#include "core/text.h"

namespace zelmor {

namespace {

void markShort(const TFormZelmor& form, std::vector<std::string>& out) {
    const Coding now = form.CodingNow();
    const Coding was = form.Received();
    if (!now.valid() || !was.valid() || !now.isShort() || !was.isShort()) return;
    const std::uint32_t changed = now.shortValue() ^ was.shortValue();
    // digit box i shows bit 23 - i
    for (std::size_t i = 0; i < 24; ++i) {
        const EditBox* box = form.E_Byte[i];
        if (box->visible() && ((changed >> (23 - i)) & 1u)) out.push_back(box->name());
    }
}

// The selected byte's bit boxes, lists and value boxes against the same byte received.
void markSelectedByte(const TFormZelmor& form, const Coding& coding, const Coding& received,
                      std::vector<std::string>& out) {
    const int byte = form.SelectedByte - 1;
    // a view the last refresh left for another byte or coding shows nothing to compare
    if (form.Recorded->byte != form.SelectedByte || byte < 0 || byte >= coding.byteCount()) return;
    const std::string digits = form.CodingText.substr(static_cast<std::size_t>(byte) * 2, 2);
    if (form.RecordedBox.size() == 2 && UpperAscii(form.RecordedBox) != UpperAscii(digits)) return;
    if (byte >= received.byteCount()) return;
    const LabelSet labels = LabelsOf(form);
    // the refresh has read this byte of this coding already, as a rule
    const ShownByte* kept = form.KeptReading(coding.text(), byte);
    ByteDescription now = kept ? DescribeShown(*kept) : InterpretByte(coding, labels, byte);
    MarkByteChanges(now, InterpretByte(received, labels, byte));
    for (std::size_t b = 0; b < 8; ++b)
        if (now.bits[b].changed && form.CB[b]->visible()) out.push_back(form.CB[b]->name());
    const ComboBox* lists[] = {form.ComboBox1, form.ComboBox2, form.ComboBox3};
    for (const FieldDescription& field : now.fields) {
        const ComboBox* list = lists[std::clamp(field.list, 1, 3) - 1];
        if (field.changed && list->visible()) out.push_back(list->name());
    }
    for (const NumberDescription& number : now.numbers) {
        const EditBox* value = number.view == 1 ? form.Edit1 : form.Edit6;
        if (number.changed && value->visible()) out.push_back(value->name());
    }
}

}  // namespace

std::vector<std::string> ChangedControls(const TFormZelmor& form) {
    std::vector<std::string> out;
    // an empty coding box leaves "1" in the coding: nothing is shown to mark
    if (form.InitialCoding.empty() || form.Edit2->text().empty()) return out;
    if (form.ShortCodingMode) {
        markShort(form, out);
        return out;
    }
    const Coding received = form.Received();
    const Coding coding = form.CodingNow();
    // no marks against a short coding, and none on a text that is no coding
    if (!received.valid() || received.isShort() || !coding.valid()) return out;
    for (int i = 0; i < coding.byteCount() && i < 40; ++i) {
        const EditBox* box = form.E_Byte[static_cast<std::size_t>(i)];
        // a byte beyond the received coding is new, and so changed
        const bool changed = coding.byte(i) != received.byte(i);
        if (changed && box->visible()) out.push_back(box->name());
    }
    markSelectedByte(form, coding, received, out);
    return out;
}

std::vector<std::string> UnappliedByteBoxes(const TFormZelmor& form) {
    std::vector<std::string> out;
    if (form.ShortCodingMode) return out;
    // an empty coding box leaves "1" in the coding: no box holds a byte then
    const bool noCoding = form.Edit2->text().empty();
    for (int i = 0; i < 40; ++i) {
        const EditBox* box = form.E_Byte[static_cast<std::size_t>(i)];
        // the box being typed into is applied when it is left
        if (box == form.focused() || !box->visible()) continue;
        const std::string held =
            noCoding || i >= form.ByteCount ? std::string() : CodingWindow(form.CodingText, i + 1, 2);
        if (UpperAscii(box->text()) != UpperAscii(held)) out.push_back(box->name());
    }
    return out;
}

}  // namespace zelmor
