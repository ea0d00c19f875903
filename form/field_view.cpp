#include "form/form_model.h"
#include "core/field_math.h"

namespace zelmor {

void FormModel::FieldView() {
    // A nested refresh (a bit box set during this one) has already filled the
    // lists and selected the current values; keep what it did. Every refresh
    // empties all three lists first, so items in any of them come from there.
    const bool fill = ComboBox1->count() == 0 && ComboBox2->count() == 0 && ComboBox3->count() == 0;
    ComboBox* combos[3] = {ComboBox1, ComboBox2, ComboBox3};
    if (fill) {
        const std::shared_ptr<const ShownByte> reading = ShowSelectedByte();
        const ShownByte& shown = *reading;
        Label* ranges[3] = {_resolutionbyte1, _resolutionbyte2, Label30};
        for (std::size_t k = 0; k < 3; ++k) {
            for (const ShownByte::Option& option : shown.options[k]) combos[k]->addItem(option.code + " " + option.text);
            const ShownByte::Range& range = shown.ranges[k];
            if (range.shown) ranges[k]->setText(BitCaptionText(range.low, range.high));
        }
        // list 1's options hide the range captions a numeric view shows, and
        // the other way round: the later entry has the last word
        const bool list1 = !shown.options[0].empty();
        if (list1) ComboBoxOff(lists::All);
        if (shown.numeric) {
            ComboBoxOn(lists::RangeCaptions);
            DecByteOn();
            if (list1 && shown.last.list1 > shown.last.number) ComboBoxOff(lists::RangeCaptions);
        }
        const ShownByte::Number& first = shown.numbers[0];
        if (first.shown) {
            if (first.named) _resolutionbyte1->setTop(95);
            Edit7->setText(std::to_string(first.factor));
            Edit1->setText(std::to_string(first.value));
            LResResult1->setText(" " + std::to_string(static_cast<std::uint64_t>(first.factor) * first.value));
        }
        const ShownByte::Number& second = shown.numbers[1];
        if (second.shown) {
            DecByte2On();
            Edit5->setText(std::to_string(second.factor));
            Edit6->setText(std::to_string(second.value));
            LResResult2->setText(" " + std::to_string(static_cast<std::uint64_t>(second.factor) * second.value));
        }
        if (shown.overridden) {
            OverrideBitShown = true;
            Edit3->setReadOnly(true);
            // an override after the second view takes its flag back
            if (shown.last.override > shown.last.secondNumber) DecByte2Shown = false;
        }
        for (std::size_t b = 0; b < 8; ++b) {
            const ShownByte::Bit& bit = shown.bits[b];
            if (bit.override) BitCaption[b]->setFontColor(colors::OverrideRed);
            // the refresh sets the labels' and the note's texts after this
            if (bit.from == ShownByte::From::FieldName || bit.from == ShownByte::From::Override)
                BitCaption[b]->setText(bit.text);
        }
        if (shown.overrideNote) {
            Label38->setVisible(true);
            OverrideNote = *shown.overrideNote;
            Label38->setText(OverrideNote.substr(0, 15) + "...");
        }
        for (std::size_t k = 0; k < 3; ++k) combos[k]->setItemIndex(shown.chosen[k]);
    }

    for (int k = 0; k < 3; ++k) {
        if (combos[k]->count() > 0)
            ComboBoxOn(lists::List1 + k);
        else
            ComboBoxOff(lists::List1 + k);
    }
}

}  // namespace zelmor
