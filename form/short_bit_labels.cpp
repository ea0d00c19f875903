#include "form/form_model.h"
#include "core/coding.h"
#include "core/numbers.h"

namespace zelmor {

void FormModel::ShowShortCodeBitLabel(std::uint8_t k, const std::string& weightText) {
    if (k > 23) return;
    L_SCode[k]->setVisible(true);
    if (k == 0) ShortLabelCursor = 0;
    std::string shown = weightText;
    // the list's entry of this weight after the one matched last, as the
    // explanation and the overview find it; else the bare weight "+4096"
    const std::optional<int> entry =
        ShortLabelsLoaded ? ShortListEntry(ShortLabels, DecimalToInt64(weightText.substr(1)), ShortLabelCursor)
                          : std::nullopt;
    if (entry) {
        shown = ShortLabels[static_cast<std::size_t>(*entry)];
        ShortLabelCursor = static_cast<std::uint8_t>(*entry);
    }
    L_SCode[k]->setText(shown);
    if (k == 0)
        ShortBitTexts = shown;
    else
        ShortBitTexts += "\r\n" + shown;
}

}  // namespace zelmor
