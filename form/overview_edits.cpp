/*
 * Connects the window with its overview views in both directions. Reading goes from the coding box
 * through the label tables to an Overview or a text of changes, compared with the received coding
 * where there is one. Editing goes from a row back to the window: activate selects the byte and
 * focuses a control, and setChecked builds on it for bits and options, while a short-coding bit is
 * put in directly.
 */
#include "form/overview_edits.h"

namespace zelmor {

LabelSet LabelsOf(const TFormZelmor& form) {
    LabelSet labels;
    // The set points at the form's own tables, so it must not outlive the form.
    labels.bytes = &form.ByteLabels;
    labels.labelFileFound = form.LabelFileFound;
    labels.shortList = form.ShortLabelsLoaded ? &form.ShortLabels : nullptr;
    return labels;
}

}  // namespace zelmor

namespace zelmor::overview {

namespace {

// The received coding as a long coding to compare bytes with; none when it is
// no such coding (none received, or a short one).
std::optional<CodingDescription> receivedBytes(const TFormZelmor& form, const LabelSet& labels) {
    const Coding received = form.Received();
    if (!received.valid() || received.isShort()) return std::nullopt;
    return Interpret(received, labels);
}

}  // namespace

Overview ofWindow(const TFormZelmor& form) {
    // A fresh holder has nothing read yet, so this form interprets the received coding anew on
    // each call that gets as far as comparing bytes.
    ReceivedInterpretation received;
    return ofWindow(form, received);
}

Overview ofWindow(const TFormZelmor& form, ReceivedInterpretation& kept) {
    const Coding now = form.CodingNow();
    const LabelSet labels = LabelsOf(form);
    if (now.isShort()) {
        const Coding received = form.Received();
        return buildShort(now, received.valid() ? &received : nullptr, labels.shortList);
    }
    if (!now.valid()) {
        Overview ov;
        ov.noCoding = now.refusal();
        ov.coding = now.text();
        return ov;
    }
    const CodingDescription current = Interpret(now, labels);
    // The flag is set even when the result is none, so that a missing long coding is remembered
    // too and not looked for again.
    if (!kept.read) {
        kept.bytes = receivedBytes(form, labels);
        kept.read = true;
    }
    return build(current, kept.bytes ? &*kept.bytes : nullptr);
}

std::string changesOfWindow(const TFormZelmor& form) {
    // With nothing received the result is empty even if the box holds no coding; the reason is
    // given when there was something to compare with.
    if (form.InitialCoding.empty()) return {};
    const Coding now = form.CodingNow();
    if (!now.valid()) return noCodingText(now.refusal()) + "\n";
    const Coding received = form.Received();
    if (!received.valid()) return {};
    const LabelSet labels = LabelsOf(form);
    return changesText(Interpret(received, labels), Interpret(now, labels));
}

void activate(TFormZelmor& form, const Overview& ov, std::size_t index) {
    if (index >= ov.rows.size() || ov.isShort) return;
    const Row& row = ov.rows[index];
    if (row.byte < 0 || row.byte >= 40) return;
    form.userClick("E_Byte" + std::to_string(row.byte));
    // then the row's own control, where the window shows it
    const Control* own = nullptr;
    if (row.kind == RowKind::Bit && row.bit >= 0 && row.bit <= 7) {
        own = form.CB[static_cast<std::size_t>(row.bit)];
    } else if ((row.kind == RowKind::Field || row.kind == RowKind::Option) && row.field >= 1 && row.field <= 3) {
        own = row.field == 1 ? form.ComboBox1 : row.field == 2 ? form.ComboBox2 : form.ComboBox3;
    } else if (row.kind == RowKind::Number) {
        own = row.field == 2 ? form.Edit6 : form.Edit1;
    }
    // Asked after the click, when the controls belong to the row's byte. A hidden control leaves
    // the focus where the click put it.
    if (own && own->visible() && own->focusable()) form.userFocus(own->name());
}

void setChecked(TFormZelmor& form, const Overview& ov, std::size_t index, bool on) {
    if (index >= ov.rows.size()) return;
    // The row is a reference into ov and is read again after the click, so the caller must not
    // rebuild ov during these events.
    const Row& row = ov.rows[index];
    switch (row.kind) {
        case RowKind::Bit: {
            // The bit boxes show the selected byte, so the byte must be selected before checked()
            // is compared; a click on a box already in the wanted state would flip it.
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
            const Coding now = form.CodingNow();
            if (!form.ShortCodingMode || !now.valid() || !now.isShort()) return;
            const Coding next = now.withShortBit(row.bit, on);
            // Setting a bit that is already set gives the same text, and then nothing is put into
            // the window.
            if (next.text() != now.text()) form.PutCoding(next);
            return;
        }
        default:
            return;
    }
}

}  // namespace zelmor::overview
