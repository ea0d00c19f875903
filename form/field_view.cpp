#include "form/form_model.h"
#include "core/binary.h"
#include "core/field_math.h"

namespace zelmor {

namespace {

// An option text looks like this: "01,Heater on" (code, comma, description).
struct Option {
    std::string code;
    std::string description;
};

Option splitOption(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return {"", text};
    return {text.substr(0, comma), text.substr(comma + 1)};
}

}  // namespace

void TFormZelmor::FieldView() {
    const ByteLabelRecord& record = SelectedRecord();
    std::string fieldCode[3];
    // A nested refresh (a bit box set during this one) has already filled the
    // lists and selected the current values; keep what it did. Every refresh
    // empties all three lists first, so items in any of them come from there.
    const bool scan = ComboBox1->count() == 0 && ComboBox2->count() == 0 && ComboBox3->count() == 0;
    if (scan) {
        const std::string bits = Edit3->text();
        const std::int64_t v = BinToInt(bits);
        int i = kFirstFieldSlot;
        auto entry = [&]() -> const FieldEntry* {
            return i < kSlots ? &record.Entry[static_cast<std::size_t>(i)] : nullptr;
        };
        auto text = [&]() -> const std::string& { return record.Text[static_cast<std::size_t>(i)]; };
        ComboBox* lists[3] = {ComboBox1, ComboBox2, ComboBox3};
        auto addOption = [&](std::size_t k, const Option& option) {
            lists[k]->addItem(option.code + " " + option.description);
            OptionCodes[k].push_back(option.code);
            OptionSlots[k].push_back(i);
            Recorded.optionTexts[k].push_back(option.description);
        };
        Label* ranges[3] = {_resolutionbyte1, _resolutionbyte2, Label30};
        auto showRange = [&](std::size_t k, int low, int high) {
            ranges[k]->setText(BitCaptionText(low, high));
            Recorded.ranges[k] = {low, high};
        };
        while (i < kSlots && !record.Text[static_cast<std::size_t>(i)].empty()) {
            const int passStart = i;
            const FieldEntry* e = entry();
            if (e && e->Field1Low >= 0 && e->Value == -1) {
                const std::uint64_t sum = ListValue(v, ListBits(1, e->Field1Low, e->Field1High, bits.size()));
                const Option option = splitOption(text());
                addOption(0, option);
                Recorded.listValues[0] = sum;
                fieldCode[0] = ValueToHex(sum, static_cast<int>(option.code.size()));
                ComboBoxOff(lists::All);
                showRange(0, e->Field1Low, e->Field1High);
                ++i;
            }
            e = entry();
            if (e && e->Field2Low >= 0 && e->Value == -1) {
                const Option option = splitOption(text());
                addOption(1, option);
                Recorded.listValues[1] = ListValue(v, ListBits(2, e->Field2Low, e->Field2High, bits.size()));
                fieldCode[1] = ValueToHex(Recorded.listValues[1], 2);
                showRange(1, e->Field2Low, e->Field2High);
                ++i;
            }
            e = entry();
            if (e && e->Field3Low >= 0) {
                const Option option = splitOption(text());
                addOption(2, option);
                Recorded.listValues[2] = ListValue(v, ListBits(3, e->Field3Low, e->Field3High, bits.size()));
                fieldCode[2] = ValueToHex(Recorded.listValues[2], 2);
                showRange(2, e->Field3Low, e->Field3High);
                ++i;
            }
            e = entry();
            if (e && e->Value >= 0) {
                ComboBoxOn(lists::RangeCaptions);
                DecByteOn();
                if (i == kFirstNumberSlot) {
                    const std::uint64_t sum = FirstViewValue(v, e->Field1Low, e->Field1High);
                    RecordBitText(0, FieldRecord::BitText::FieldName, text());
                    if (e->Field1Low >= 0 || e->Field1High >= 0) _resolutionbyte1->setTop(95);
                    showRange(0, e->Field1Low, e->Field1High);
                    Recorded.numbers[0] = {true, e->Value, sum, text()};
                    Edit7->setText(std::to_string(e->Value));
                    Edit1->setText(std::to_string(sum));
                    LResResult1->setText(" " + std::to_string(static_cast<std::uint64_t>(e->Value) * sum));
                } else if (i == kFirstNumberSlot + 1) {
                    RecordBitText(1, FieldRecord::BitText::FieldName, text());
                } else if (i == kSecondNumberSlot) {
                    DecByte2On();
                    const std::uint64_t sum = SecondViewValue(bits, e->Field2Low, e->Field2High);
                    RecordBitText(2, FieldRecord::BitText::FieldName, text());
                    showRange(1, e->Field2Low, e->Field2High);
                    Recorded.numbers[1] = {true, e->Value, sum, text()};
                    Edit5->setText(std::to_string(e->Value));
                    Edit6->setText(std::to_string(sum));
                    LResResult2->setText(" " + std::to_string(static_cast<std::uint64_t>(e->Value) * sum));
                } else if (i >= kFirstRowNameSlot && i <= kLastRowNameSlot) {
                    RecordBitText(i - kFirstFieldSlot, FieldRecord::BitText::FieldName, text());
                }
                ++i;
            }
            e = entry();
            if (e && e->OverrideBit >= 0) {
                OverrideBitShown = true;
                Edit3->setReadOnly(true);
                if (e->OverrideBit <= 7) {
                    const int k = e->OverrideBit;
                    const std::string& t = text();
                    BitCaption[k]->setFontColor(colors::OverrideRed);
                    // a text looks like this: "Locked[[not to be changed by the user]]"
                    const auto open = t.find("[[");
                    if (open != std::string::npos && open >= 1) {
                        Label38->setVisible(true);
                        Recorded.overrideNoteShown = true;
                        const auto close = t.find("]]");
                        OverrideNote = close != std::string::npos && close > open ? t.substr(open + 2, close - open - 2)
                                                                                  : std::string();
                        Label38->setText(OverrideNote.substr(0, 15) + "...");
                        RecordBitText(k, FieldRecord::BitText::Override, t.substr(0, open));
                    } else {
                        RecordBitText(k, FieldRecord::BitText::Override, t);
                    }
                }
                ++i;
                DecByte2Shown = false;
            }
            // an entry no kind takes (a value written as 128 or more, a byte
            // note in a field slot) is passed over, so the scan always ends
            if (i == passStart) ++i;
        }
    }

    ComboBox* combos[3] = {ComboBox1, ComboBox2, ComboBox3};
    for (int k = 0; k < 3; ++k) {
        if (scan) {
            int found = -1;
            const std::string& code = fieldCode[k];
            if (!code.empty())
                for (int n = 0; n < combos[k]->count() && found < 0; ++n)
                    if (combos[k]->items()[static_cast<std::size_t>(n)].rfind(code, 0) == 0) found = n;
            combos[k]->setItemIndex(found);
            Recorded.chosen[static_cast<std::size_t>(k)] = found;
        }
        if (combos[k]->count() > 0)
            ComboBoxOn(lists::List1 + k);
        else
            ComboBoxOff(lists::List1 + k);
    }
}

}  // namespace zelmor
