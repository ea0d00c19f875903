#include "form/form_model.h"
#include "core/coding.h"
#include "core/numbers.h"

namespace zelmor {

namespace {

// A list line looks like this: "+4096 Mirror heating"; its number is 4096.
// One without a blank has no number: it fails as a conversion of nothing.
std::int64_t entryNumber(const std::string& entry) {
    const ShortListLine line = SplitShortListLine(entry);
    return DecimalToInt64(line.hasBlank ? line.weightDigits : std::string());
}

}  // namespace

void TFormZelmor::ShowShortCodeBitLabel(std::uint8_t k, const std::string& weightText) {
    if (k > 23) return;
    L_SCode[k]->setVisible(true);
    if (k == 0) ShortLabelCursor = 0;
    std::string shown = weightText;
    bool matched = false;
    if (ShortLabelsLoaded) {
        const std::int64_t weight = DecimalToInt64(weightText.substr(1));
        for (int i = ShortLabelCursor + 1; i <= 24; ++i) {
            const std::string& entry = ShortLabels[static_cast<std::size_t>(i)];
            if (entry.empty() || entryNumber(entry) != weight) continue;
            L_SCode[k]->setText(entry);
            ShortLabelCursor = static_cast<std::uint8_t>(i);
            shown = entry;
            matched = true;
            break;
        }
    }
    if (!matched) L_SCode[k]->setText(weightText);
    if (k == 0)
        ShortBitTexts = shown;
    else
        ShortBitTexts += "\r\n" + shown;
}

}  // namespace zelmor
