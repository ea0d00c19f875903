#include "core/coding.h"
#include "form/form_model.h"
#include "core/texts.h"
#include "core/binary.h"
#include "core/text.h"

namespace zelmor {

void FormModel::ResetFontcolor() {
    for (EditBox* box : E_Byte) box->setFontColor(colors::Lime);
}

void FormModel::HighlightSelectedByte() {
    if (SelectedByte >= 1 && SelectedByte <= 40) E_Byte[SelectedByte - 1]->setFontColor(colors::Yellow);
}

void FormModel::DecByteOn() {
    for (Control* c : std::initializer_list<Control*>{Edit1, Edit7, Label23, LResResult1, Label26, Label27})
        c->setVisible(true);
}

void FormModel::DecByteOff() {
    for (Control* c : std::initializer_list<Control*>{Edit1, Edit7, Label23, LResResult1, Label26, Label27})
        c->setVisible(false);
}

void FormModel::DecByte2On() {
    DecByte2Shown = true;
    for (Control* c : std::initializer_list<Control*>{Edit6, Edit5, LResResult2, Label32, Label36, Label37})
        c->setVisible(true);
}

void FormModel::DecByte2Off() {
    DecByte2Shown = false;
    for (Control* c : std::initializer_list<Control*>{Edit6, Edit5, LResResult2, Label32, Label36, Label37})
        c->setVisible(false);
}

void FormModel::E_ByteClick(int n) {
    if (n < 0 || n > 39) return;
    ResetFontcolor();
    SelectedByte = static_cast<std::uint8_t>(n + 1);
    E_Byte[n]->setFontColor(colors::Yellow);
    DecByteOff();
    DecByte2Off();
    if (E_Byte[n]->text().empty()) Edit3->setText("");
    if (!Edit2->text().empty()) EditChange();
}

void FormModel::E_Byte28Exit() {
    const int s = SelectedByte;
    if (s >= 1 && s <= 40) {
        EditBox* box = E_Byte[s - 1];
        box->setFontColor(colors::Lime);
        // a box beyond the coding holds nothing worth keeping
        if (s > ByteCount) {
            if (s <= 3) {
                box->setText("");
            } else if (s <= 27) {
                if (!ShortCodingMode) box->setText("");
                Edit3->setText("");
            } else {
                box->setText("");
                Edit3->setText("");
            }
        }
    }
    // A box the user did not type into that differs from the coding holds a
    // byte of an earlier coding (the coding box took a text it cannot show):
    // it is no edit, and writing it back would change the coding unasked.
    const bool stale = s >= 1 && s <= 40 && typedInto_ != E_Byte[s - 1] && !ByteBoxShowsCoding(s - 1);
    // Leaving a byte box applies the box. A bit click writes its byte at once;
    // its flag may be left from a click the refresh made, and would make this
    // exit (Page Down included) write the binary view's digits unasked.
    BitClicked = false;
    if ((s <= ByteCount || ShortCodingMode) && !stale) EditBit();
    BitEntryMode = false;
    if (!SameCoding(Edit2->text(), InitialCoding)) StatusBar1->setPanelText(0, texts::CodingChanged);
}

bool FormModel::ByteBoxShowsCoding(int index) const {
    // as the coding box fills it: the byte's digits, or what there is of them
    return UpperAscii(E_Byte[static_cast<std::size_t>(index)]->text()) ==
           UpperAscii(Coding::ReadLong(CodingText).byteDigits(index));
}

void FormModel::ByteBoxLeft(int index) {
    if (typedInto_ != E_Byte[static_cast<std::size_t>(index)] || ShortCodingMode || index == SelectedByte - 1) return;
    if (ByteBoxShowsCoding(index)) return;
    E_Byte[static_cast<std::size_t>(index)]->setText(Coding::ReadLong(CodingText).byteDigits(index));
    platform_.showError(texts::ByteNotSelected(index));
}

}  // namespace zelmor
