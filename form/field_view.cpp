#include "form/form_model.h"
#include "core/binary.h"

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

// Bits low..high of value, each in place, ignoring bits above the cap.
std::uint64_t rangeSum(std::int64_t value, int low, int high, int cap) {
    std::uint64_t sum = 0;
    for (int b = std::max(low, 0); b <= high && b <= cap; ++b)
        if ((value >> b) & 1) sum += std::uint64_t{1} << b;
    return sum;
}

// The field's own value: bits 0..(high - low) of value, none above maxBit.
std::uint64_t ownValue(std::int64_t value, int low, int high, int maxBit) {
    std::uint64_t sum = 0;
    for (int d = 0; d <= high - low && d <= maxBit; ++d)
        if ((value >> d) & 1) sum += std::uint64_t{1} << d;
    return sum;
}

std::string bitRange(int low, int high) {
    if (low < 0 && high < 0) return "";
    return "Bit " + std::to_string(low) + "-" + std::to_string(high);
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
        while (i < kSlots && !record.Text[static_cast<std::size_t>(i)].empty()) {
            const int passStart = i;
            const FieldEntry* e = entry();
            if (e && e->Field1Low >= 0 && e->Value == -1) {
                const std::uint64_t sum = bits.size() < 8 ? ownValue(v, e->Field1Low, e->Field1High, 6)
                                                          : rangeSum(v, e->Field1Low, e->Field1High, 31);
                const Option option = splitOption(text());
                ComboBox1->addItem(option.code + " " + option.description);
                OptionCodes[0].push_back(option.code);
                OptionSlots[0].push_back(i);
                fieldCode[0] = ValueToHex(sum, static_cast<int>(option.code.size()));
                ComboBoxOff(4);
                _resolutionbyte1->setText(bitRange(e->Field1Low, e->Field1High));
                ++i;
            }
            e = entry();
            if (e && e->Field2Low >= 0 && e->Value == -1) {
                const Option option = splitOption(text());
                ComboBox2->addItem(option.code + " " + option.description);
                OptionCodes[1].push_back(option.code);
                OptionSlots[1].push_back(i);
                fieldCode[1] = ValueToHex(rangeSum(v, e->Field2Low, e->Field2High, 7), 2);
                _resolutionbyte2->setText(bitRange(e->Field2Low, e->Field2High));
                ++i;
            }
            e = entry();
            if (e && e->Field3Low >= 0) {
                const Option option = splitOption(text());
                ComboBox3->addItem(option.code + " " + option.description);
                OptionCodes[2].push_back(option.code);
                OptionSlots[2].push_back(i);
                fieldCode[2] = ValueToHex(rangeSum(v, e->Field3Low, e->Field3High, 7), 2);
                Label30->setText(bitRange(e->Field3Low, e->Field3High));
                ++i;
            }
            e = entry();
            if (e && e->Value >= 0) {
                ComboBoxOn(5);
                DecByteOn();
                if (i == 8) {
                    const std::uint64_t sum = rangeSum(v, e->Field1Low, e->Field1High, 7);
                    Label11->setText(text());
                    if (e->Field1Low >= 0 || e->Field1High >= 0) {
                        _resolutionbyte1->setTop(95);
                        _resolutionbyte1->setText("Bit " + std::to_string(e->Field1Low) + "-" +
                                                  std::to_string(e->Field1High));
                    } else {
                        _resolutionbyte1->setText("");
                    }
                    Edit7->setText(std::to_string(e->Value));
                    Edit1->setText(std::to_string(sum));
                    LResResult1->setText(" " + std::to_string(static_cast<std::uint64_t>(e->Value) * sum));
                } else if (i == 9) {
                    Label12->setText(text());
                } else if (i == 10) {
                    DecByte2On();
                    // Edit3 holds bit 7 first: bits high..low start at character 8 - high
                    const int start = std::max(8 - e->Field2High, 1) - 1;
                    const int count = e->Field2High - e->Field2Low + 1;
                    std::string cut;
                    if (count > 0 && static_cast<std::size_t>(start) < bits.size())
                        cut = bits.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
                    const std::uint64_t sum = ownValue(BinToInt(cut), e->Field2Low, e->Field2High, 7);
                    Label13->setText(text());
                    _resolutionbyte2->setText(bitRange(e->Field2Low, e->Field2High));
                    Edit5->setText(std::to_string(e->Value));
                    Edit6->setText(std::to_string(sum));
                    LResResult2->setText(" " + std::to_string(static_cast<std::uint64_t>(e->Value) * sum));
                } else if (i >= 11 && i <= 15) {
                    BitCaption[i - 8]->setText(text());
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
                        const auto close = t.find("]]");
                        OverrideNote = close != std::string::npos && close > open ? t.substr(open + 2, close - open - 2)
                                                                                  : std::string();
                        Label38->setText(OverrideNote.substr(0, 15) + "...");
                        BitCaption[k]->setText(t.substr(0, open));
                    } else {
                        BitCaption[k]->setText(t);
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
        }
        if (combos[k]->count() > 0)
            ComboBoxOn(k + 1);
        else
            ComboBoxOff(k + 1);
    }
}

}  // namespace zelmor
