/*
 * Fills the lists and decimal views of the selected byte from the steps ScanFields derives from
 * its record and the digits in Edit3. A step adds a list option, shows a number as factor times
 * value, names a bit row or marks an override bit; much of what is shown is also noted in
 * Recorded. Once all steps are handled, the current option is selected in each list and the lists
 * are turned on or off. When the lists were already filled, only that last on or off part runs.
 */
#include "form/form_model.h"
#include "core/binary.h"
#include "core/field_math.h"
#include "describe/byte_view.h"

namespace zelmor {

void TFormZelmor::FieldView() {
    const ByteLabelRecord& record = SelectedRecord();
    std::string fieldCode[3];
    // A nested refresh (a bit box set during this one) has already filled the
    // lists and selected the current values; keep what it did. Every refresh
    // empties all three lists first, so items in any of them come from there.
    const bool scan = ComboBox1->count() == 0 && ComboBox2->count() == 0 && ComboBox3->count() == 0;
    if (scan) {
        ComboBox* lists[3] = {ComboBox1, ComboBox2, ComboBox3};
        Label* ranges[3] = {_resolutionbyte1, _resolutionbyte2, Label30};
        auto showRange = [&](std::size_t k, int low, int high) {
            ranges[k]->setText(BitCaptionText(low, high));
            Recorded.ranges[k] = {low, high};
        };
        for (const FieldStep& step : ScanFields(record, Edit3->text())) {
            switch (step.kind) {
                case FieldStepKind::List1:
                case FieldStepKind::List2:
                case FieldStepKind::List3: {
                    // The list kinds are consecutive, so List1, List2 and List3 give k = 0, 1 and
                    // 2, the index into the per-list arrays.
                    const auto k = static_cast<std::size_t>(static_cast<int>(step.kind) -
                                                            static_cast<int>(FieldStepKind::List1));
                    // Item, code, slot and description are appended together, so the same position
                    // in each describes the same option. The item must begin with its code,
                    // because the selection further down matches on that prefix.
                    lists[k]->addItem(step.code + " " + step.description);
                    OptionCodes[k].push_back(step.code);
                    OptionSlots[k].push_back(step.slot);
                    Recorded.optionTexts[k].push_back(step.description);
                    Recorded.listValues[k] = step.value;
                    // list 1's codes are as wide as its own; the others two digits
                    fieldCode[k] = ValueToHex(step.value, k == 0 ? static_cast<int>(step.code.size()) : 2);
                    // Clears lists and captions still visible from an earlier view; the closing
                    // loop turns those with items back on.
                    if (k == 0) ComboBoxOff(lists::All);
                    showRange(k, step.low, step.high);
                    break;
                }
                case FieldStepKind::Number:
                    // Numeric fields use the range captions without their lists, and this call
                    // also hides the bit rows.
                    ComboBoxOn(lists::RangeCaptions);
                    DecByteOn();
                    // The slot decides where a number goes. The first number slot fills the first
                    // decimal view and names row 0, the one after it only names row 1, and the
                    // second number slot fills the second view and names row 2. Row name slots
                    // count their row from kFirstFieldSlot.
                    if (step.slot == kFirstNumberSlot) {
                        RecordBitText(0, FieldRecord::BitText::FieldName, step.text);
                        if (step.low >= 0 || step.high >= 0) _resolutionbyte1->setTop(95);
                        showRange(0, step.low, step.high);
                        Recorded.numbers[0] = {true, step.factor, step.value, step.text};
                        Edit7->setText(std::to_string(step.factor));
                        Edit1->setText(std::to_string(step.value));
                        // The factor is widened before multiplying, so the product is formed in 64
                        // bits. Factor 100 and value 250 show as 25000 after a leading space.
                        LResResult1->setText(" " + std::to_string(static_cast<std::uint64_t>(step.factor) * step.value));
                    } else if (step.slot == kFirstNumberSlot + 1) {
                        RecordBitText(1, FieldRecord::BitText::FieldName, step.text);
                    } else if (step.slot == kSecondNumberSlot) {
                        DecByte2On();
                        RecordBitText(2, FieldRecord::BitText::FieldName, step.text);
                        showRange(1, step.low, step.high);
                        Recorded.numbers[1] = {true, step.factor, step.value, step.text};
                        Edit5->setText(std::to_string(step.factor));
                        Edit6->setText(std::to_string(step.value));
                        LResResult2->setText(" " + std::to_string(static_cast<std::uint64_t>(step.factor) * step.value));
                    } else if (step.slot >= kFirstRowNameSlot && step.slot <= kLastRowNameSlot) {
                        RecordBitText(step.slot - kFirstFieldSlot, FieldRecord::BitText::FieldName, step.text);
                    }
                    break;
                case FieldStepKind::Override:
                    OverrideBitShown = true;
                    Edit3->setReadOnly(true);
                    // The flag and the read-only digits apply whichever bit overrides, but a bit
                    // above 7 has no caption to colour.
                    if (step.overrideBit <= 7) {
                        const int k = step.overrideBit;
                        BitCaption[k]->setFontColor(colors::OverrideRed);
                        if (step.overrideNote) {
                            Label38->setVisible(true);
                            Recorded.overrideNoteShown = true;
                            // OverrideNote keeps the whole note, while the label shows at most its
                            // first 15 bytes. The dots are added to a shorter note too.
                            OverrideNote = *step.overrideNote;
                            Label38->setText(OverrideNote.substr(0, 15) + "...");
                        }
                        RecordBitText(k, FieldRecord::BitText::Override, step.overrideLabel);
                    }
                    DecByte2Shown = false;
                    break;
            }
        }
    }

    ComboBox* combos[3] = {ComboBox1, ComboBox2, ComboBox3};
    for (int k = 0; k < 3; ++k) {
        if (scan) {
            // Stays -1, meaning no selection, when the list received no option or no item starts
            // with the code of the current value. The first matching item wins.
            int found = -1;
            const std::string& code = fieldCode[k];
            if (!code.empty())
                for (int n = 0; n < combos[k]->count() && found < 0; ++n)
                    if (combos[k]->items()[static_cast<std::size_t>(n)].rfind(code, 0) == 0) found = n;
            combos[k]->setItemIndex(found);
            Recorded.chosen[static_cast<std::size_t>(k)] = found;
        }
        // This also runs when the scan was skipped, so visibility always follows the item counts.
        // Turning off an empty list 1 or 2 leaves a caption that has text, which keeps a number's
        // bit range on screen.
        if (combos[k]->count() > 0)
            ComboBoxOn(lists::List1 + k);
        else
            ComboBoxOff(lists::List1 + k);
    }
}

}  // namespace zelmor
