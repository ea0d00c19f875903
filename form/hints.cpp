#include "form/hints.h"

#include "form/window.h"

#include <algorithm>
#include <string>

namespace zelmor {

// Hints are tooltips: set them all whenever the mouse moves over the window,
// so each shows what the views hold now.
void ShowHints(TFormZelmor& f) {
    f.Button2->setHint("Open a label file for this coding by hand (Ctrl+O)");
    for (int n = 0; n < 8; ++n) {
        const std::string& text = f.BitCaption[n]->text();
        f.CB[n]->setHint(text.empty() ? "Bit " + std::to_string(n) : text);
        f.BitCaption[n]->setHint(text);
    }
    const bool digitBoxes = f.ShortCodingMode && !f.HostMode;
    for (int i = 0; i < 40; ++i)
        f.E_Byte[i]->setHint(
            digitBoxes && i < 24
                ? "Bit " + std::to_string(23 - i) + " of the short coding: type 0 or 1 and leave the box"
                : "Byte " + std::to_string(i) +
                      ": click to select it; type two hexadecimal digits and leave the box to change it");
    f.Edit1->setHint("Field value with its bits in place: type a decimal number, then Enter");
    f.Edit6->setHint("The field's own value: type a decimal number, then Enter");
    f.Edit2->setHint("The coding: hexadecimal byte pairs, or a decimal short coding");
    f.Edit3->setHint("The selected byte or field in binary: type the digits, then Enter");
    f.Label38->setHint(f.OverrideNote);
    f.LResResult1->setHint("Factor times value");
    f.Label21->setHint("Open a short-coding list (Ctrl+O)");
}

std::string MapBitKeptText(bool isShort, int byte, int bit) {
    if (isShort)
        return "Bit " + std::to_string(bit) +
               " is no option of the short-coding list and is not switched in the map: type the coding instead.";
    return "Bit " + std::to_string(bit) + " of byte " + std::to_string(byte) +
           " lies in a field wider than a byte and is not switched in the map: change the field in the window.";
}

std::string ReadOnlyBoxText(const TFormZelmor& f, const EditBox& box) {
    const bool byteBox = std::find(f.E_Byte.begin(), f.E_Byte.end(), &box) != f.E_Byte.end();
    if (!byteBox && &box != f.Edit3) return "The factor comes from the label file; it is not typed over.";
    std::string bit;
    for (int b = 0; b < 8; ++b)
        if (f.Recorded->bits[static_cast<std::size_t>(b)].override) {
            const std::string& text = f.Recorded->bits[static_cast<std::size_t>(b)].text;
            bit = "bit " + std::to_string(b) + (text.empty() ? std::string() : " (\"" + text + "\")");
            break;
        }
    const int byte = f.Recorded->byte > 0 ? f.Recorded->byte - 1 : std::max(0, f.SelectedByte - 1);
    return "Byte " + std::to_string(byte) + " is not typed over: the label file protects " +
           (bit.empty() ? std::string("a bit of it") : bit) + ". Its other bits switch in the bit boxes.";
}

}  // namespace zelmor
