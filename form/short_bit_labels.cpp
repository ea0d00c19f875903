#include "form/short_bit_labels.h"

#include "form/window.h"
#include "core/coding.h"
#include "core/numbers.h"

namespace zelmor {

void ShowShortCodeBitLabel(TFormZelmor& f, std::uint8_t k, const std::string& weightText) {
    if (k > 23) return;
    f.L_SCode[k]->setVisible(true);
    if (k == 0) f.ShortLabelCursor = 0;
    std::string shown = weightText;
    // the list's entry of this weight after the one matched last, as the
    // explanation and the overview find it; else the bare weight "+4096"
    const std::optional<int> entry =
        f.ShortLabelsLoaded ? ShortListEntry(f.ShortLabels, DecimalToInt64(weightText.substr(1)), f.ShortLabelCursor)
                            : std::nullopt;
    if (entry) {
        shown = f.ShortLabels[static_cast<std::size_t>(*entry)];
        f.ShortLabelCursor = static_cast<std::uint8_t>(*entry);
    }
    f.L_SCode[k]->setText(shown);
    if (k == 0)
        f.ShortBitTexts = shown;
    else
        f.ShortBitTexts += "\r\n" + shown;
}

}  // namespace zelmor
